// gaugebench on panel.cfg files: gauges chosen by name from modules found in any case, windows
// drawn side by side, aircraft found by name, unused keys listed with --verbose.
#include "input_test_support.h"
#include "png_file.h"

#include "bitmap8.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace bench_input_test;

const std::string ProbeIcon0 = "tick 0 gauge 1 element 1 icon 0 picture 4100\n";
const std::string LitIcon3 = "tick 0 gauge 1 element 1 icon 3 picture 4109\n";

BenchRun RunPanel(const std::string& panel, const std::string& sim,
                  std::vector<std::string> more = {}) {
    std::vector<std::string> arguments = {panel,        "--sim-folder", sim,
                                          "--headless", "--seconds",    "0.05"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return RunBench(arguments);
}

// The simulator's users name modules as Windows finds them: the Gauges folder and the module's
// file in any case. The gauge is the module's gauge of that name in any case, else its first.
TEST(PanelRun, GaugesAreChosenByNameAndModulesFoundInAnyCase) {
    const std::string sim = MakeSimFolder("sim", "gAuGeS", "benchPROBE.GAU");
    struct Case {
        std::string GaugeLine, Trace;
    };
    const std::vector<Case> cases = {
        {"gauge00=BenchProbe!lit, 0, 0", LitIcon3},     {"gauge00=BENCHPROBE!Lit, 0, 0", LitIcon3},
        {"gauge00=benchprobe!probe, 0, 0", ProbeIcon0}, {"gauge00=BenchProbe, 0, 0", ProbeIcon0},
        {"gauge00=BenchProbe!, 0, 0", ProbeIcon0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.GaugeLine);
        WriteText("panel.cfg", "[Window00]\nsize_mm=40,20\n" + c.GaugeLine + "\n");
        const BenchRun run = RunPanel(Folder() + "/panel.cfg", sim, {"--trace"});
        EXPECT_EQ(run.Code, 0) << run.Err;
        EXPECT_EQ(run.Out, c.Trace);
    }
}

bool IsBlack(uint32_t pixel) {
    return (pixel & 0x00FFFFFFu) == (bench::PackRgba(0, 0, 0) & 0x00FFFFFFu);
}

// Three windows, the last hidden: the first shows its background picture stretched to its size,
// the second its colour with the probe on it; below the shorter first window the frame is black.
TEST(PanelRun, TwoWindowsAreDrawnSideBySideHeadless) {
    const std::string sim = MakeSimFolder("sim");
    Bitmap8 picture(3, 2);
    picture.Palette[1] = {10, 20, 30};
    picture.Palette[2] = {250, 240, 230};
    picture.Set(1, 0, 1);
    picture.Set(2, 1, 2);
    const std::vector<uint8_t> bmp = EncodeBmp(picture);
    WriteBytes("PANEL.bmp", bmp);
    WriteText("panel.cfg", "[Window00]\nsize_mm=30,24\nbackground=panel.BMP\n"
                           "[Window01]\nsize_mm=50,30\nBACKGROUND_COLOR=200,100,50\n"
                           "gauge00=BenchProbe, 5, 4\n"
                           "[Window02]\nvisible=0\nsize_mm=900,900\ngauge00=BenchProbe, 0, 0\n");
    const std::string png = Folder() + "/two.png";
    const BenchRun run = RunPanel(Folder() + "/panel.cfg", sim, {"--png", png});
    ASSERT_EQ(run.Code, 0) << run.Err;
    bench::Frame frame;
    ASSERT_TRUE(bench::ReadPng(png, frame));
    ASSERT_EQ(frame.Width, 80);
    ASSERT_EQ(frame.Height, 30);
    // Each picture pixel covers 10 x 12 frame pixels.
    EXPECT_EQ(frame.At(0, 0), bench::PackRgba(0, 0, 0));
    EXPECT_EQ(frame.At(10, 0), bench::PackRgba(10, 20, 30));
    EXPECT_EQ(frame.At(19, 11), bench::PackRgba(10, 20, 30));
    EXPECT_EQ(frame.At(20, 11), bench::PackRgba(0, 0, 0));
    EXPECT_EQ(frame.At(29, 23), bench::PackRgba(250, 240, 230));
    EXPECT_EQ(frame.At(29, 24), bench::PackRgba(0, 0, 0)); // below the first window
    EXPECT_EQ(frame.At(30, 0), bench::PackRgba(200, 100, 50));
    EXPECT_EQ(frame.At(79, 29), bench::PackRgba(200, 100, 50));

    // The probe stands at 5,4 of the second window: its own frame, alone, shifted by 35,4.
    const std::string alonePng = Folder() + "/alone.png";
    ASSERT_EQ(RunBench({"--gauge", "tests/gauges/BenchProbe.gau", "--headless", "--seconds", "0.05",
                        "--png", alonePng})
                  .Code,
              0);
    bench::Frame alone;
    ASSERT_TRUE(bench::ReadPng(alonePng, alone));
    int compared = 0;
    for (int y = 0; y < alone.Height; ++y)
        for (int x = 0; x < alone.Width; ++x)
            if (!IsBlack(alone.At(x, y))) {
                ++compared;
                EXPECT_EQ(frame.At(35 + x, 4 + y), alone.At(x, y)) << x << "," << y;
            }
    EXPECT_GT(compared, 100);
}

TEST(PanelRun, AircraftAreFoundByNameInAnyCase) {
    const std::string sim = MakeSimFolder("sim");
    const std::string panel = "[Window00]\nsize_mm=40,20\ngauge00=BenchProbe!lit, 0, 0\n";
    std::filesystem::create_directories(sim + "/Aircraft/Alpha/Panel");
    std::filesystem::create_directories(sim + "/Aircraft/beta/PANEL");
    WriteText("sim/Aircraft/Alpha/Panel/panel.cfg", panel);
    WriteText("sim/Aircraft/beta/PANEL/Panel.CFG", panel);
    for (const char* name : {"Alpha", "ALPHA", "beta"}) {
        SCOPED_TRACE(name);
        const BenchRun run = RunBench({"--aircraft", name, "--sim-folder", sim, "--headless",
                                       "--seconds", "0.05", "--trace"});
        EXPECT_EQ(run.Code, 0) << run.Err;
        EXPECT_EQ(run.Out, LitIcon3);
    }
    std::filesystem::create_directories(Folder() + "/bare/Aircraft/Gamma");
    const std::vector<BadCase> cases = {
        {{"--aircraft", "Delta", "--sim-folder", sim}, "Aircraft (there: Alpha, beta)"},
        {{"--aircraft", "../Aircraft/Alpha", "--sim-folder", sim},
         "no aircraft '../Aircraft/Alpha' in "},
        {{"--sim-folder", sim},
         "no panel given, and the default aircraft's is missing: no aircraft 'VELDRA_Demo'"},
        {{"--aircraft", "gamma", "--sim-folder", Folder() + "/bare"},
         "aircraft 'gamma' has no Panel/panel.cfg"},
        {{"--aircraft", "Alpha", "--sim-folder", Folder()}, "has no Aircraft folder"},
    };
    ExpectEachFailsCleanly(cases);
}

TEST(PanelRun, VerboseListsEachUnusedKeyOnce) {
    const std::string sim = MakeSimFolder("sim");
    WriteText("panel.cfg", "[Window Titles]\nWindow00=Main\n"
                           "[Window00]\nsize_mm=40,20\nident=MAIN_PANEL\nfancy=1\n"
                           "gauge00=BenchProbe, 0, 0\n"
                           "[Window01]\nsize_mm=40,20\nident=2\nFANCY=2\n");
    const std::string panel = Folder() + "/panel.cfg";
    const BenchRun quiet = RunPanel(panel, sim);
    EXPECT_EQ(quiet.Code, 0) << quiet.Err;
    EXPECT_EQ(quiet.Err, "");
    const BenchRun verbose = RunPanel(panel, sim, {"--verbose"});
    EXPECT_EQ(verbose.Code, 0) << verbose.Err;
    EXPECT_EQ(verbose.Err, "gaugebench: " + panel +
                               ":1: section [Window Titles] is not used by the bench\n"
                               "gaugebench: " +
                               panel +
                               ":5: ident in [Window00] is not used by the bench\n"
                               "gaugebench: " +
                               panel + ":6: fancy in [Window00] is not used by the bench\n");
}

} // namespace
