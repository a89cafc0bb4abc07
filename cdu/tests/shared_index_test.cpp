// A WptIndex outside 0-9, left by another process, must never reach outside the waypoint
// arrays: it indexes waypoint 0. The thumbwheel steps from it by its own arithmetic, which
// indexes nothing.
#include "byte_order.h"
#include "cdu_test_support.h"

#include "controls.h"
#include "keypad.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>

namespace {

constexpr int32_t ForeignIndexes[] = {-1, 10, INT32_MIN, INT32_MAX};

// The shared record sits alone on the heap, so that the sanitizer sees any access outside it.
class ForeignWptIndex : public CduTest, public ::testing::WithParamInterface<int32_t> {
  protected:
    void SetUp() override {
        CduTest::SetUp();
        SharedIns = Block.get();
        for (int w = 0; w < WaypointCount; ++w) {
            Block->WptLat[w] = 60.0 + w;
            Block->WptLon[w] = 120.0 + w;
            Block->WptNorth[w] = 0.0;
            Block->WptEast[w] = 0.0;
        }
        Block->WptLat[0] = 12.5;
        Block->WptLon[0] = 100.25;
        Block->WptNorth[0] = 1.0;
        Block->WptEast[0] = 1.0;
        Block->WptIndex = GetParam();
    }

    std::unique_ptr<InsState> Block = std::make_unique<InsState>();
};

TEST_P(ForeignWptIndex, HemisphereKeyOpensOnWaypoint0) {
    Press(Key6Handler); // E: keeps the waypoint's latitude
    EXPECT_NEAR(Entry.EntryLat, 12.3, 1e-12);
    EXPECT_EQ(Entry.EntryNorth, 1.0);
    EXPECT_EQ(Entry.EntryEast, 1.0);
    EXPECT_EQ(int32_t{Block->WptIndex}, GetParam());
}

TEST_P(ForeignWptIndex, InsertStoresIntoWaypoint0AndNothingElse) {
    InsState expected = *Block;
    Press(Key2Handler);
    for (MouseHandler key : {Key1Handler, Key1Handler, Key0Handler, Key0Handler, Key0Handler})
        Press(key);
    Press(InsertHandler);

    EXPECT_EQ(double{Block->WptLat[0]}, 11.0);
    EXPECT_NEAR(double{Block->WptLon[0]}, 100.25, 1e-12); // written back up to rounding
    expected.WptLat[0] = 11.0;
    expected.WptLon[0] = Block->WptLon[0];
    EXPECT_EQ(BytesOf(*Block), BytesOf(expected));
}

// Up, then down from the same value again.
TEST_P(ForeignWptIndex, WheelStepsFromItByItsOwnArithmetic) {
    struct Steps {
        int32_t From, Up, Down;
    };
    constexpr Steps Rows[] = {{-1, 0, 9},
                              {10, 1, 9},
                              {INT32_MIN, INT32_MIN + 1, INT32_MAX},
                              {INT32_MAX, INT32_MIN, INT32_MAX - 1}};
    const Steps* row = std::ranges::find(Rows, GetParam(), &Steps::From);
    ASSERT_NE(row, std::end(Rows));
    Press(WptWheelUpHandler);
    EXPECT_EQ(int32_t{Block->WptIndex}, row->Up);
    Block->WptIndex = GetParam();
    Press(WptWheelDownHandler);
    EXPECT_EQ(int32_t{Block->WptIndex}, row->Down);
}

// The digit is a picture number: it is handed on as it stands.
TEST_P(ForeignWptIndex, WptDigitShowsTheValueAsItStands) {
    EXPECT_EQ(Call(WptDigitCallback), static_cast<double>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Values, ForeignWptIndex, ::testing::ValuesIn(ForeignIndexes));

} // namespace
