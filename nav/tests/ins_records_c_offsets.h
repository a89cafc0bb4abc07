/* The shared-records header as a C compiler sees it (ins_records_c_test.c): the records' offsets,
 * and its block helpers holding one set of blocks at a time. */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

extern const size_t CInsStateOffsets[];
extern const size_t CInsStateOffsetCount;
extern const size_t CInsTransferOffsets[];
void CWriteNavigationFields(void* state, void* transfer);

int CHoldInsBlocks(const char* stateName, const char* transferName); /* 1 when both are held */
void* CHeldInsState(void);    /* null while nothing is held */
void* CHeldInsTransfer(void); /* null while nothing is held */
void CReleaseInsBlocks(void);

#ifdef __cplusplus
}
#endif
