/* Offsets of the shared records as a C compiler lays them out (ins_records_c_test.c). */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

extern const size_t CInsStateOffsets[];
extern const size_t CInsStateOffsetCount;
extern const size_t CInsTransferOffsets[];
void CWriteNavigationFields(void* state, void* transfer);

#ifdef __cplusplus
}
#endif
