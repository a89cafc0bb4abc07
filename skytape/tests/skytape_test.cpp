// The skytape gauge: its static tables, the host services each routine calls, and the tape's
// callbacks.
#include "gauge_checks.h"
#include "host_calls.h"
#include "panel_checks.h"
#include "recording_host.h"
#include "skytape_gauge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

extern "C" LinkageRecord Linkage;

namespace {

using SkytapeRoutines = GaugeRoutinesTest<skytape::Window>;

const uintptr_t Root = AddressOf(&skytape::Window.Header);

// ---------------------------------------------------------------------------------------------
// Exported records and the gauge header
// ---------------------------------------------------------------------------------------------

TEST(SkytapeTables, LinkageNamesTheOneGauge) {
    ExpectLinkageOfOneGauge(Linkage, ModuleWithoutSetUp::Init, ModuleWithoutSetUp::Deinit,
                            &skytape::Gauge);
}

TEST(SkytapeTables, ImportTableWaitsForTheHost) {
    ExpectImportTableUnfilled(ImportTable);
}

TEST(SkytapeTables, GaugeHeaderNamesSkytapeAndItsRoutines) {
    ExpectGaugeHeaderWords(skytape::Gauge, "skytape", skytape::Elements, &skytape::Window.Header,
                           57);
    ExpectHeaderNamesRoutines<skytape::Routines>(skytape::Gauge);
}

// ---------------------------------------------------------------------------------------------
// The element tree
// ---------------------------------------------------------------------------------------------

TEST(SkytapeTables, ElementHeaders) {
    const ElementExpectation cases[] = {
        {"window (root)",
         &skytape::Window.Header,
         ElementStaticImage,
         4096,
         0,
         0,
         3,
         {},
         {&skytape::Tape.Header},
         true},
        {"tape", &skytape::Tape.Header, ElementMovingImage, 8192, 0, 0, 7, {1, 3}, {}, false},
    };
    ExpectElementHeaders(cases, &skytape::Gauge);
    EXPECT_EQ(ByValue(skytape::Window.LoadedPicture), nullptr);
    EXPECT_EQ(skytape::MaskPicture, 8195); // the host finds the mask at the strip's number + 3
}

TEST(SkytapeTables, TapeAxes) {
    struct AxisCase {
        const char* Name;
        const MovingAxis& Axis;
        int32_t VariableId;
        ElementCallback Callback;
        double FirstLimit, SecondLimit;
    };
    const AxisCase cases[] = {
        {"x", skytape::Tape.AxisX, 0x51, skytape::TapeCallback, 360.0, 0.0},
        {"y", skytape::Tape.AxisY, 0, skytape::PassThroughCallback, 0.0, 0.0},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Axis.Variable.Id, c.VariableId);
        EXPECT_EQ(ByValue(c.Axis.Callback), c.Callback);
        EXPECT_EQ(ByValue(c.Axis.FirstLimit), c.FirstLimit);
        EXPECT_EQ(ByValue(c.Axis.SecondLimit), c.SecondLimit);
        EXPECT_EQ(c.Axis.Reserved, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Gauge routines: one service each, on the root; no mouse areas anywhere
// ---------------------------------------------------------------------------------------------

TEST_F(SkytapeRoutines, EachRoutineCallsItsOneService) {
    int32_t picture[3] = {0x7A6, 90, 26};
    skytape::Window.LoadedPicture = picture;

    using Routines = skytape::Routines;
    const RoutineExpectation cases[] = {
        {"install", [] { Routines::Install(77); }, {{"InstallElementList", Root, 77}}},
        {"initialize", [] { Routines::Initialize(); }, {{"InitializeElementList", Root}}},
        {"update", [] { Routines::Update(); }, {{"UpdateElementList", Root}}},
        {"generate", [] { Routines::Generate(5); }, {{"GenerateElementList", Root, 5}}},
        {"draw", [] { Routines::Draw(); }, {{"DrawElementList", Root}}},
        {"kill", [] { Routines::Kill(); }, {{"KillElementList", Root}}},
        {"module init", [] { Linkage.ModuleInit(); }, {}},
        {"module deinit", [] { Linkage.ModuleDeinit(); }, {}},
    };
    ExpectRoutineCalls(Host, cases);
}

TEST_F(SkytapeRoutines, QueryReturnsTheServicesResult) {
    ExpectQueryPassesTheAnswerOn<skytape::Routines>();
}

// ---------------------------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------------------------

double TapeValue(double heading) {
    HostVariable variable{0x51, 0, 0, heading, 0.0};
    return skytape::TapeCallback(&variable);
}

TEST(TapeCallback, ValueIs360MinusHeadingWithinTheCircle) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* Name;
        double Heading;
        double Value;
    } cases[] = {
        {"north", 0.0, 360.0},
        {"east", 90.0, 270.0},
        {"south", 180.0, 180.0},
        {"a quarter degree short of north", 359.75, 0.25},
        {"north again", 360.0, 0.0},
        {"negative zero", -0.0, 360.0},
        {"just below 0", -0.5, 0.0},
        {"a hair below 0", -1e-9, 0.0},
        {"just above 360", 360.5, 0.0},
        {"far above", 1e300, 0.0},
        {"plus infinity", inf, 0.0},
        {"minus infinity", -inf, 0.0},
        {"not a number", std::nan(""), 0.0},
        {"negative not a number", -std::nan(""), 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TapeValue(c.Heading), c.Value) << c.Name << ": heading " << c.Heading;
    EXPECT_EQ(skytape::TapeCallback(nullptr), 0.0);
}

// Between the limits 360 and 0 the host shifts the 651-column strip left by up to 651 - 90.
TEST(TapeCallback, HeadingPlacesTheStripBetweenItsEnds) {
    const double first = skytape::Tape.AxisX.FirstLimit;
    const double second = skytape::Tape.AxisX.SecondLimit;
    const struct {
        double Heading;
        double Shift; // columns the strip's left edge stands left of the window's
    } cases[] = {{0.0, 0.0}, {180.0, 280.5}, {360.0, 561.0}, {-0.5, 561.0}, {std::nan(""), 561.0}};
    for (const auto& c : cases) {
        const double shift = (first - TapeValue(c.Heading)) / (first - second) * (651 - 90);
        EXPECT_DOUBLE_EQ(shift, c.Shift) << "heading " << c.Heading;
    }
}

TEST(PassThroughCallback, ReturnsTheValueAsItIs) {
    for (double value : {0.0, -3.0, 1e300}) {
        HostVariable variable{0, 0, 0, value, 0.0};
        EXPECT_EQ(skytape::PassThroughCallback(&variable), value);
    }
    HostVariable notANumber{0, 0, 0, std::nan(""), 0.0};
    EXPECT_TRUE(std::isnan(skytape::PassThroughCallback(&notANumber)));
    EXPECT_EQ(skytape::PassThroughCallback(nullptr), 0.0);
}

} // namespace
