// The C header of the shared records as C lays it out agrees with the records the unit uses, and
// its block helpers hold the blocks as the unit's own shared blocks do.
#include "ins_records_c_offsets.h"
#include "ins_state.h"
#include "shared_block.h"
#include "veldra_ins_records.h" // again after ins_state.h: its block helpers compile as C++ too

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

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

// Block names no other test process uses.
struct TestBlockNames {
    TestBlockNames() {
        static const unsigned process = std::random_device{}();
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        const std::string tag =
            "veldra-test-c-" + std::to_string(process) + "-" + std::to_string(now);
        Ins = tag + "-ins";
        Transfer = tag + "-xfer";
    }
    ~TestBlockNames() {
        CReleaseInsBlocks();
        RemoveSharedBlock(Ins.c_str());
        RemoveSharedBlock(Transfer.c_str());
    }
    TestBlockNames(const TestBlockNames&) = delete;
    TestBlockNames& operator=(const TestBlockNames&) = delete;
    std::string Ins, Transfer;
};

InsState& HeldState() {
    return *static_cast<InsState*>(CHeldInsState());
}
InsTransfer& HeldTransfer() {
    return *static_cast<InsTransfer*>(CHeldInsTransfer());
}

// The unit opening blocks that a C source holds finds what the source wrote, and the reverse.
TEST(InsRecordsCHeader, TheUnitAndACSourceHoldingTheBlocksShareWhatEachWrote) {
    TestBlockNames names;
    ASSERT_EQ(CHoldInsBlocks(names.Ins.c_str(), names.Transfer.c_str()), 1);
    CWriteNavigationFields(CHeldInsState(), CHeldInsTransfer());

    auto* unit = static_cast<InsState*>(
        MapSharedBlock(CreateSharedBlock(sizeof(InsState), names.Ins.c_str())));
    auto* unitTransfer = static_cast<InsTransfer*>(
        MapSharedBlock(CreateSharedBlock(sizeof(InsTransfer), names.Transfer.c_str())));
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unitTransfer, nullptr);
    EXPECT_EQ(unit->PresentLat, 49.5);
    EXPECT_EQ(unit->DistanceToGo, 123.5);
    EXPECT_EQ(unitTransfer->TkeReference, 95);

    // The source lets go and comes back while the unit holds: nothing is cleared.
    unit->WptLat[1] = 12.25;
    CReleaseInsBlocks();
    EXPECT_EQ(CHeldInsState(), nullptr);
    ASSERT_EQ(CHoldInsBlocks(names.Ins.c_str(), names.Transfer.c_str()), 1);
    EXPECT_EQ(HeldState().WptLat[1], 12.25);
    EXPECT_EQ(HeldState().PresentLat, 49.5);
    EXPECT_EQ(HeldTransfer().TkeReference, 95);
    UnmapSharedBlock(unit);
    UnmapSharedBlock(unitTransfer);
}

// Once its last holder has let go, a block starts afresh, zero-filled, for the next opener.
TEST(InsRecordsCHeader, ABlockThatNobodyHoldsStartsZeroFilled) {
    TestBlockNames names;
    ASSERT_EQ(CHoldInsBlocks(names.Ins.c_str(), names.Transfer.c_str()), 1);
    CWriteNavigationFields(CHeldInsState(), CHeldInsTransfer());
    CReleaseInsBlocks();

    ASSERT_EQ(CHoldInsBlocks(names.Ins.c_str(), names.Transfer.c_str()), 1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(CHeldInsState());
    for (size_t i = 0; i < sizeof(InsState); ++i)
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
    EXPECT_EQ(HeldTransfer().TkeReference, 0);
}

TEST(InsRecordsCHeader, HoldingBlocksOfABadNameHoldsNothing) {
    EXPECT_EQ(CHoldInsBlocks("no/such\\name", "no/such\\other"), 0);
    EXPECT_EQ(CHeldInsState(), nullptr);
    EXPECT_EQ(CHeldInsTransfer(), nullptr);
    CReleaseInsBlocks(); // releasing nothing is harmless
}

} // namespace
