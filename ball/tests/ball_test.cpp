// The Ball gauge: its static tables, the host services each routine calls, and the ball callback.
#include "ball_gauge.h"
#include "gauge_checks.h"
#include "host_calls.h"
#include "panel_checks.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

extern "C" LinkageRecord Linkage;

namespace {

using BallRoutines = GaugeRoutinesTest<ball::Field>;

const uintptr_t Root = AddressOf(&ball::Field.Header);
const uintptr_t Areas = AddressOf(ball::MouseAreas);
const uintptr_t Header = AddressOf(&ball::Gauge);

// ---------------------------------------------------------------------------------------------
// Exported records and the gauge header
// ---------------------------------------------------------------------------------------------

TEST(BallTables, LinkageNamesTheOneGauge) {
    ExpectLinkageOfOneGauge(Linkage, ModuleWithoutSetUp::Init, ModuleWithoutSetUp::Deinit,
                            &ball::Gauge);
}

TEST(BallTables, ImportTableWaitsForTheHost) {
    ExpectImportTableUnfilled(ImportTable);
}

TEST(BallTables, GaugeHeaderNamesPlumblineAndItsRoutines) {
    ExpectGaugeHeaderWords(ball::Gauge, "Plumbline", ball::Elements, &ball::Field.Header, 50);
    ExpectHeaderNamesRoutines<ball::Routines>(ball::Gauge);
}

// ---------------------------------------------------------------------------------------------
// The element tree
// ---------------------------------------------------------------------------------------------

TEST(BallTables, ElementHeaders) {
    const ElementExpectation cases[] = {
        {"field (root)",
         &ball::Field.Header,
         ElementStaticImage,
         4096,
         0,
         0,
         21,
         {1, 3},
         {&ball::Ball.Header},
         true},
        {"ball", &ball::Ball.Header, ElementSlidingImage, 4352, 17, 5, 7, {}, {}, false},
    };
    ExpectElementHeaders(cases, &ball::Gauge);
    EXPECT_EQ(ByValue(ball::Field.LoadedPicture), nullptr);
}

TEST(BallTables, BallSlidesOnXOnly) {
    const SlidingImage& ball = ball::Ball;
    EXPECT_EQ(ball.AxisX.Variable.Id, 0x45);
    EXPECT_EQ(ByValue(ball.AxisX.Callback), ball::BallCallback);
    EXPECT_EQ(ByValue(ball.AxisX.Scale), 0.2);
    EXPECT_EQ(ball.AxisY.Variable.Id, 0);
    EXPECT_EQ(ByValue(ball.AxisY.Callback), nullptr);
    EXPECT_EQ(ByValue(ball.AxisY.Scale), 0.0);
}

TEST(BallTables, MouseAreasAreOneParentThenTheEnd) {
    struct AreaCase {
        int32_t Type, X, Y, Width, Height, Cursor, HelpId, EventMask;
    };
    const AreaCase expected[] = {{1, 0, 0, 0, 0, -1, 41995, 0}, {3, 0, 0, 0, 0, -1, 0, 0}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("area " + std::to_string(i));
        const MouseArea& area = ball::MouseAreas[i];
        const AreaCase& want = expected[i];
        EXPECT_EQ(area.Type, want.Type);
        EXPECT_EQ(area.X, want.X);
        EXPECT_EQ(area.Y, want.Y);
        EXPECT_EQ(area.Width, want.Width);
        EXPECT_EQ(area.Height, want.Height);
        EXPECT_EQ(area.Cursor, want.Cursor);
        EXPECT_EQ(area.HelpId, want.HelpId);
        EXPECT_EQ(area.EventMask, want.EventMask);
        EXPECT_EQ(area.Reserved32, 0);
        EXPECT_EQ(ByValue(area.Handler), nullptr); // no area has a handler: no click reaches us
        EXPECT_EQ(area.Reserved40, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Gauge routines: exactly these services, in this order
// ---------------------------------------------------------------------------------------------

TEST_F(BallRoutines, EachRoutineCallsItsServicesInOrder) {
    // The host's loaded picture: a tag word, then width and height.
    int32_t picture[3] = {0x7A6, 50, 22};
    ball::Field.LoadedPicture = picture;
    const uintptr_t size = AddressOf(picture) + 4;

    using Routines = ball::Routines;
    const RoutineExpectation cases[] = {
        {"install",
         [] { Routines::Install(77); },
         {{"InstallElementList", Root, 77},
          {"InstallMouseAreas", Areas, Header, size},
          {"RegisterMouseAreas", Areas, Header}}},
        {"initialize", [] { Routines::Initialize(); }, {{"InitializeElementList", Root}}},
        {"update", [] { Routines::Update(); }, {{"UpdateElementList", Root}}},
        {"generate", [] { Routines::Generate(5); }, {{"GenerateElementList", Root, 5}}},
        {"draw", [] { Routines::Draw(); }, {{"DrawElementList", Root}}},
        {"kill",
         [] { Routines::Kill(); },
         {{"UnregisterMouseAreas", Areas, Header}, {"KillElementList", Root}}},
        {"module init", [] { Linkage.ModuleInit(); }, {}},
        {"module deinit", [] { Linkage.ModuleDeinit(); }, {}},
    };
    ExpectRoutineCalls(Host, cases);
}

TEST_F(BallRoutines, QueryReturnsTheServicesResult) {
    ExpectQueryPassesTheAnswerOn<ball::Routines>();
}

// A host that failed to load the root's picture must not be handed an address computed from
// a null pointer.
TEST_F(BallRoutines, InstallWithoutALoadedPictureHandsNoPictureSize) {
    ball::Routines::Install(0);
    ASSERT_EQ(Host.Calls.size(), 3u);
    EXPECT_EQ(Host.Calls[1], (RecordedCall{"InstallMouseAreas", Areas, Header, 0}));
}

// ---------------------------------------------------------------------------------------------
// Ball callback
// ---------------------------------------------------------------------------------------------

TEST(BallCallback, PassesAnyValueThrough) {
    const double values[] = {0.0,
                             10.0,
                             -10.0,
                             -0.0,
                             1e300,
                             -85.5,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min()};
    for (double value : values) {
        SCOPED_TRACE(value);
        HostVariable variable{0x45, 0, 0, value, 0.0};
        const double result = ball::BallCallback(&variable);
        EXPECT_EQ(result, value);
        EXPECT_EQ(std::signbit(result), std::signbit(value));
    }
    HostVariable notANumber{0x45, 0, 0, std::nan(""), 0.0};
    EXPECT_TRUE(std::isnan(ball::BallCallback(&notANumber)));
    EXPECT_EQ(ball::BallCallback(nullptr), 0.0);
}

// The host draws the ball at its x plus scale times the callback's value.
TEST(BallCallback, OneColumnOfTravelPerFiveUnits) {
    const struct {
        double Value;
        double Column;
    } cases[] = {{0.0, 17.0}, {10.0, 19.0}, {-10.0, 15.0}};
    for (const auto& c : cases) {
        HostVariable variable{0x45, 0, 0, c.Value, 0.0};
        const double scale = ball::Ball.AxisX.Scale;
        EXPECT_DOUBLE_EQ(ball::Ball.Header.X + scale * ball::BallCallback(&variable), c.Column)
            << "value " << c.Value;
    }
}

} // namespace
