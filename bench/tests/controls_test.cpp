// Controls files and the scenario command press: bad files and bad presses end with one line
// and exit 1; a press is the same click as click-gauge at the control's point.
#include "controls_file.h"
#include "input_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace bench_input_test;

const std::string Probe = "tests/gauges/BenchProbe.gau";

// The probe's background is 40 x 20: areas top left (0-19, 0-9), top right (10-29, 0-9, behind
// the first) and bottom (0-39, 10-19).
const char* const ProbeControls = "# the probe's three areas\n"
                                  "LEFT    5  5  L KP_1\n"
                                  "RIGHT  25  5  r\n"
                                  "BOTTOM 20 15  B Space\n";

// Copies the probe module, replacing an earlier run's copy. The destination is removed first:
// mingw's copy_file refuses an existing file even when asked to overwrite it.
void CopyProbe(const std::string& destination) {
    std::error_code ignored;
    std::filesystem::remove(destination, ignored);
    std::filesystem::copy_file(Probe, destination);
}

// A copy of the probe module in a folder of the test's own, with `controls` beside it.
std::string ProbeWithControls(const std::string& folder, const std::string& controls) {
    const std::string dir = Folder() + "/" + folder;
    std::filesystem::create_directories(dir);
    CopyProbe(dir + "/BenchProbe.gau");
    WriteText(folder + "/BenchProbe.controls", controls);
    return dir + "/BenchProbe.gau";
}

TEST(Controls, ParsedWithCanonicalKeyNames) {
    bench::ControlSet set;
    std::string error;
    ASSERT_TRUE(bench::ParseControls(ProbeControls, "BenchProbe.controls", set, error)) << error;
    ASSERT_EQ(set.Controls.size(), 3u);
    EXPECT_EQ(set.Names(), "LEFT RIGHT BOTTOM");
    EXPECT_EQ(set.Find("RIGHT")->X, 25);
    EXPECT_EQ(set.Find("RIGHT")->Keys, std::vector<std::string>{"R"});
    EXPECT_EQ(set.ForKey("Space")->Name, "BOTTOM");
    EXPECT_EQ(set.ForKey("KP_1")->Line, 2);
    EXPECT_EQ(set.Find("right"), nullptr); // control names are exact
    EXPECT_TRUE(bench::CheckControlsInside(set, 40, 20, error)) << error;
    EXPECT_FALSE(bench::CheckControlsInside(set, 25, 20, error));
    EXPECT_EQ(error, "BenchProbe.controls:3: the point 25, 5 of RIGHT lies outside the "
                     "background picture (25 x 20)");
}

TEST(Controls, BadControlsFilesEndWithOneLineAndExitOne) {
    struct Case {
        std::string Text, Message;
    };
    const std::vector<Case> bad = {
        {"LEFT 5 5 Hyper\n", "BenchProbe.controls:1: unknown key name 'Hyper'"},
        {"LEFT 5 5 F1\n", "BenchProbe.controls:1: unknown key name 'F1'"}, // the window's help
        {"LEFT 5 5 L\nFAR 40 5 F\n",
         "BenchProbe.controls:2: the point 40, 5 of FAR lies outside the background"},
        {"LEFT 5 5 L\nUP 5 -1 U\n", "BenchProbe.controls:2: the point 5, -1 of UP lies outside"},
        {"LEFT 5 5 L\n\nLEFT 6 6 M\n",
         "BenchProbe.controls:3: control 'LEFT' is named twice (first on line 1)"},
        {"LEFT 5 5 L\nRIGHT 25 5 l\n", "BenchProbe.controls:2: key L already presses LEFT"},
        {"LEFT 5 5 L L\n", "BenchProbe.controls:1: key L already presses LEFT"},
        {"LEFT 5\n", "BenchProbe.controls:1: expected: <control name> <x> <y> <key>"},
        {"LEFT five 5 L\n", "BenchProbe.controls:1: expected: <control name> <x> <y>"},
        {"LEFT 5 5 L\n\x7f"
         "ELF\x01\x01\x01",
         "BenchProbe.controls:2: binary data: it is no text file"},
        {std::string("LEFT 5 5 L\nRIGHT 25 5 \0R\n", 24),
         "BenchProbe.controls:2: binary data: it is no text file"},
        {"LEFT \"5 5 L\n", "BenchProbe.controls:1: unclosed quote"},
        {std::string(bench::MaxControlsFileBytes + 1, '#'), "it is larger than 65536 bytes"},
    };
    std::vector<BadCase> cases;
    for (size_t i = 0; i < bad.size(); ++i)
        cases.push_back({{"--gauge", ProbeWithControls("case" + std::to_string(i), bad[i].Text)},
                         bad[i].Message});
    // A folder where the controls file should be.
    const std::string folderCase = Folder() + "/folder";
    std::filesystem::create_directories(folderCase + "/BenchProbe.controls");
    CopyProbe(folderCase + "/BenchProbe.gau");
    cases.push_back({{"--gauge", folderCase + "/BenchProbe.gau"}, "cannot read controls file"});
    ExpectEachFailsCleanly(cases);
}

TEST(Controls, BadPressesNameTheLineAndTheControls) {
    const std::string probe = ProbeWithControls("probe", ProbeControls);
    WriteText("unknown.scenario", "0 press BenchProbe LEFT\n# next\n1 press BenchProbe LEFT UP\n");
    WriteText("gauge.scenario", "0 press 2 LEFT\n");
    WriteText("name.scenario", "0 press Ball LEFT\n");
    WriteText("empty.scenario", "0 press BenchProbe\n");
    WriteText("plain.scenario", "0 press 1 LEFT\n");
    const std::vector<BadCase> cases = {
        {{"--gauge", probe, "--scenario", Folder() + "/unknown.scenario"},
         "unknown.scenario:3: unknown control 'UP' of BenchProbe (controls: LEFT RIGHT BOTTOM)"},
        {{"--gauge", probe, "--scenario", Folder() + "/gauge.scenario"},
         "gauge.scenario:1: no gauge '2' (gauges: 1 BenchProbe)"},
        {{"--gauge", probe, "--scenario", Folder() + "/name.scenario"},
         "name.scenario:1: no gauge 'Ball'"},
        {{"--gauge", probe, "--scenario", Folder() + "/empty.scenario"},
         "empty.scenario:1: expected: <time> press <gauge> <control> ..."},
        {{"--gauge", Probe, "--scenario", Folder() + "/plain.scenario"},
         "plain.scenario:1: gauge 1 has no controls file"},
    };
    ExpectEachFailsCleanly(cases);
}

// A press is a click at the control's point, and the controls of one press follow each other
// bench::PressSpacingTicks apart: the traces of both scenarios are the same.
TEST(Controls, PressesAreClicksAtTheirPointsAFewTicksApart) {
    const std::string probe = ProbeWithControls("probe", ProbeControls);
    const std::string gap = std::to_string(bench::PressSpacingTicks) + "t";
    WriteText("press.scenario", "0 press benchprobe BOTTOM LEFT\n3t press 1 RIGHT\n");
    WriteText("click.scenario",
              "0 click-gauge 1 20 15\n" + gap + " click-gauge 1 5 5\n" + "3t click-gauge 1 25 5\n");
    const BenchRun pressed = RunBench({"--gauge", probe, "--scenario", Folder() + "/press.scenario",
                                       "--headless", "--seconds", "1", "--trace"});
    const BenchRun clicked = RunBench({"--gauge", probe, "--scenario", Folder() + "/click.scenario",
                                       "--headless", "--seconds", "1", "--trace"});
    ASSERT_EQ(pressed.Code, 0) << pressed.Err;
    ASSERT_EQ(clicked.Code, 0) << clicked.Err;
    EXPECT_EQ(pressed.Out, clicked.Out);
    // Bottom at tick 0, right (its area lies behind the left one, so 2) at 3, left at the gap.
    EXPECT_NE(pressed.Out.find("tick 0 gauge 1 element 1 icon 3 "), std::string::npos);
    EXPECT_NE(pressed.Out.find("tick 3 gauge 1 element 1 icon 2 "), std::string::npos);
    EXPECT_NE(pressed.Out.find("tick " + std::to_string(bench::PressSpacingTicks) +
                               " gauge 1 element 1 icon 1 "),
              std::string::npos);
}

} // namespace
