/* The shared-records header compiled as C: its offsets, for the C++ side to compare. */
#include "veldra_ins_records.h"

#include "ins_records_c_offsets.h"

const size_t CInsStateOffsets[] = {offsetof(VeldraInsState, WptLat),
                                   offsetof(VeldraInsState, WptLon),
                                   offsetof(VeldraInsState, WptNorth),
                                   offsetof(VeldraInsState, WptEast),
                                   offsetof(VeldraInsState, WptIndex),
                                   offsetof(VeldraInsState, DataSelector),
                                   offsetof(VeldraInsState, InsertActive),
                                   offsetof(VeldraInsState, HoldActive),
                                   offsetof(VeldraInsState, SpareWord),
                                   offsetof(VeldraInsState, ModeSelector),
                                   offsetof(VeldraInsState, TrackChangeActive),
                                   offsetof(VeldraInsState, FromWpt),
                                   offsetof(VeldraInsState, ToWpt),
                                   offsetof(VeldraInsState, XtkSide),
                                   offsetof(VeldraInsState, CrossTrack),
                                   offsetof(VeldraInsState, StatusCode),
                                   offsetof(VeldraInsState, DesiredTrack),
                                   offsetof(VeldraInsState, DistanceToGo),
                                   offsetof(VeldraInsState, PresentLat),
                                   offsetof(VeldraInsState, PresentLon),
                                   offsetof(VeldraInsState, PresentEast),
                                   offsetof(VeldraInsState, PresentNorth),
                                   sizeof(VeldraInsState)};
const size_t CInsStateOffsetCount = sizeof(CInsStateOffsets) / sizeof(CInsStateOffsets[0]);

const size_t CInsTransferOffsets[] = {offsetof(VeldraInsTransfer, TkeReference),
                                      sizeof(VeldraInsTransfer)};

/* What a C navigation source writes, through the names of the header. */
void CWriteNavigationFields(void* state, void* transfer) {
    VeldraInsState* ins = (VeldraInsState*)state;
    ins->DistanceToGo = 123.5;
    ins->PresentLat = 49.5;
    ins->PresentNorth = 1;
    ins->StatusCode = 7;
    ((VeldraInsTransfer*)transfer)->TkeReference = 95;
}

/* The block helpers as a C navigation source calls them: one set of blocks held at a time. */
static VeldraInsBlocks held = {NULL, NULL, -1, -1};

int CHoldInsBlocks(const char* stateName, const char* transferName) {
    return VeldraHoldInsBlocksNamed(&held, stateName, transferName);
}

void* CHeldInsState(void) {
    return held.State;
}

void* CHeldInsTransfer(void) {
    return held.Transfer;
}

void CReleaseInsBlocks(void) {
    VeldraReleaseInsBlocks(&held);
}
