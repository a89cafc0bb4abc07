// The C header of the shared records agrees with the records the unit itself uses.
#include "ins_records_c_offsets.h"
#include "ins_state.h"
#include "veldra_ins_records.h"

#include <gtest/gtest.h>

namespace {

TEST(InsRecordsCHeader, OffsetsAsCompiledAsCAgreeWithTheUnitsRecords) {
    const size_t expected[] = {offsetof(InsState, WptLat),
                               offsetof(InsState, WptLon),
                               offsetof(InsState, WptNorth),
                               offsetof(InsState, WptEast),
                               offsetof(InsState, WptIndex),
                               offsetof(InsState, DataSelector),
                               offsetof(InsState, InsertActive),
                               offsetof(InsState, HoldActive),
                               offsetof(InsState, SpareWord),
                               offsetof(InsState, ModeSelector),
                               offsetof(InsState, TrackChangeActive),
                               offsetof(InsState, FromWpt),
                               offsetof(InsState, ToWpt),
                               offsetof(InsState, XtkSide),
                               offsetof(InsState, CrossTrack),
                               offsetof(InsState, StatusCode),
                               offsetof(InsState, DesiredTrack),
                               offsetof(InsState, DistanceToGo),
                               offsetof(InsState, PresentLat),
                               offsetof(InsState, PresentLon),
                               offsetof(InsState, PresentEast),
                               offsetof(InsState, PresentNorth),
                               sizeof(InsState)};
    ASSERT_EQ(CInsStateOffsetCount, std::size(expected));
    for (size_t k = 0; k < std::size(expected); ++k)
        EXPECT_EQ(CInsStateOffsets[k], expected[k]) << "entry " << k;
    EXPECT_EQ(CInsTransferOffsets[0], offsetof(InsTransfer, TkeReference));
    EXPECT_EQ(CInsTransferOffsets[1], sizeof(InsTransfer));
}

TEST(InsRecordsCHeader, ACNavigationSourceWritesTheFieldsTheUnitReads) {
    InsState ins{};
    InsTransfer transfer{};
    CWriteNavigationFields(&ins, &transfer);
    EXPECT_EQ(ins.DistanceToGo, 123.5);
    EXPECT_EQ(ins.PresentLat, 49.5);
    EXPECT_EQ(ins.PresentNorth, 1);
    EXPECT_EQ(ins.StatusCode, 7);
    EXPECT_EQ(transfer.TkeReference, 95);
}

TEST(InsRecordsCHeader, BlockNamesAreTheUnits) {
    EXPECT_STREQ(VELDRA_INS_STATE_BLOCK, InsStateBlockName);
    EXPECT_STREQ(VELDRA_INS_TRANSFER_BLOCK, InsTransferBlockName);
}

} // namespace
