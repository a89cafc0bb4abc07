// gaugebench's command line on good and bad input: each bad input ends with one line
// "gaugebench: ...", exit code 1 and no file changed, never an abort, a hang or a fault.
#include "input_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace bench_input_test;

const std::string Probe = "tests/gauges/BenchProbe.gau";

TEST(Input, BadFilesAndLinesEndWithOneLineAndExitOne) {
    const std::string sim = MakeSimFolder("sim");
    const std::string window = "[Window00]\nsize_mm=100,50\n";
    WriteText("missing.cfg", window + "gauge00=nosuch!probe, 0, 0\n");
    WriteText("sim/Gauges/text.gau", "this is no module\n");
    WriteText("text.cfg", window + "gauge00=text, 0, 0\n");
    WriteText("malformed.cfg", "// two gauges\n" + window + "gauge00=BenchProbe, 0, zero\n");
    WriteText("keyword.cfg", "\n\n[Window00]\nscreen 1\n");
    WriteText("empty.cfg", "; nothing\n");
    WriteText("name.cfg", window + "gauge00=BenchProbe!dial, 0, 0\n");
    WriteText("spill.cfg", "[Window00]\nsize_mm=50,50\ngauge00=BenchProbe!lit, 20, 0\n");
    WriteText("command.scenario", "0 set 0x45 1\n0.5 ramp 0x51 0 90 1\n1 jump 3\n");
    WriteText("time.scenario", "soon set 1 2\n");
    WriteText("count.scenario", "# clicks\n0 click 10\n");
    WriteText("field.scenario", "0 ins DistanceToGo 15\n1 ins WptLat[10] 2\n");
    WriteText("insvalue.scenario", "0 ins-ramp DistanceToGo 15 x 3\n");
    const std::string probe = Probe;
    const auto panel = [&sim](const std::string& name) {
        return std::vector<std::string>{Folder() + "/" + name, "--sim-folder", sim};
    };
    const std::vector<BadCase> cases = {
        {panel("missing.cfg"), "missing.cfg:3: no module nosuch: nosuch.gau is not in "},
        {panel("text.cfg"), "text.gau is not a gauge module"},
        {{"--gauge", "tests/gauges/NoLinkage.gau"}, "exports no Linkage"},
        {{"--gauge", "tests/gauges/BenchMissingPicture.gau"}, "module holds no picture 4109"},
        {panel("malformed.cfg"), "malformed.cfg:4: gauge00: bad number 'zero' for y"},
        {panel("keyword.cfg"), "keyword.cfg:4: expected [Section], key=value or a comment"},
        {panel("empty.cfg"), "empty.cfg: the panel lists no gauge"},
        {panel("none.cfg"), "cannot read panel file"},
        {panel("name.cfg"), "name.cfg:3: "},
        {panel("name.cfg"), "BenchProbe.gau: no gauge named 'dial' (it holds probe, lit)"},
        {panel("spill.cfg"), "spill.cfg:3: gauge00, drawn 40 x 20 at 20,0, reaches outside its "
                             "window [Window00], 50 x 50"},
        {{Folder() + "/name.cfg", "--sim-folder", Folder()}, "has no Gauges folder"},
        {{"--gauge", probe, "--scenario", Folder() + "/command.scenario"},
         "command.scenario:3: unknown command 'jump'"},
        {{"--gauge", probe, "--scenario", Folder() + "/time.scenario"},
         "time.scenario:1: expected"},
        {{"--gauge", probe, "--scenario", Folder() + "/count.scenario"},
         "count.scenario:2: expected: <time> click <x> <y>"},
        {{"--gauge", probe, "--scenario", Folder() + "/none.scenario"}, "cannot read scenario"},
        {{"--gauge", probe, "--scenario", Folder() + "/field.scenario"},
         "field.scenario:2: unknown INS field \"WptLat[10]\""},
        {{"--gauge", probe, "--scenario", Folder() + "/insvalue.scenario"},
         "insvalue.scenario:1: ins-ramp needs a field name, two finite numbers"},
    };
    ExpectEachFailsCleanly(cases);
}

// Folders, NUL bytes, oversized files, modules cut short or with headers pointing outside the
// file, more gauges or a larger frame than the bench allows.
TEST(Input, HostileInputIsRefusedBeforeItCostsMemoryOrFaults) {
    const std::string sim = MakeSimFolder("sim");
    const std::string window = "[Window00]\nsize_mm=100,50\n";
    std::filesystem::create_directories(Folder() + "/folder.cfg");
    WriteText("nulbyte.cfg", window + std::string("gauge00=Bench\0Probe, 0, 0\n", 26));
    WriteText("nulbyte.scenario", std::string("0 set 1 2\n0 se\0t 1 2\n", 21));
    WriteText("huge.cfg", "; " + std::string(bench::MaxTextFileBytes, 'x') + "\n");
    std::string many = window;
    for (int i = 0; i < 10000; ++i)
        many += "gauge" + std::to_string(i) + "=BenchProbe, 0, 0\n";
    WriteText("many.cfg", many);
    WriteText("wide.cfg", window + "gauge00=BenchProbe, 8192, 8192, 8192\n");
    WriteText("frame.cfg", "[Window00]\nsize_mm=4000,10\ngauge00=BenchProbe, 0, 0\n"
                           "[Window01]\nsize_mm=200,10\n");
    WriteText("window.cfg", "[Window00]\nsize_mm=8192,8192\ngauge00=BenchProbe, 0, 0\n");
    const std::vector<uint8_t> module = ReadBytes(Probe);
    ASSERT_GT(module.size(), 8192u);
    WriteBytes("short.gau", {module.begin(), module.begin() + 4096});
    WriteBytes("half.gau", {module.begin(), module.begin() + module.size() / 2});
    std::vector<uint8_t> farHeaders = module;
    // ELF64's program header offset and PE's offset of its PE header, both sent far away.
    for (size_t i : {32u, 33u, 34u, 35u, 36u, 37u, 38u, 39u, 60u, 61u, 62u, 63u})
        farHeaders[i] = 0xFF;
    WriteBytes("far.gau", farHeaders);
    const auto panel = [&sim](const std::string& name) {
        return std::vector<std::string>{Folder() + "/" + name, "--sim-folder", sim};
    };
    const std::vector<BadCase> cases = {
        {panel("folder.cfg"), "folder.cfg: it is not a regular file"},
        {{"--gauge", Probe, "--scenario", Folder()}, Folder() + ": it is not a regular file"},
        {{"--gauge", Folder()}, "cannot load module"},
        {panel("nulbyte.cfg"), "nulbyte.cfg: line 3 holds a NUL byte"},
        {{"--gauge", Probe, "--scenario", Folder() + "/nulbyte.scenario"},
         "line 2 holds a NUL byte"},
        {panel("huge.cfg"), "huge.cfg: it is larger than 1048576 bytes"},
        {panel("many.cfg"), "many.cfg:67: a panel holds at most 64 gauges"},
        {panel("wide.cfg"), "wide.cfg:3: gauge00: bad number '8192' for x"},
        {panel("frame.cfg"), "frame.cfg:4: [Window01] would reach beyond the largest frame"},
        {panel("window.cfg"), "window.cfg:2: size_mm: expected width,height"},
        {{"--gauge", Folder() + "/short.gau"}, "short.gau is not a gauge module: it is cut short"},
        {{"--gauge", Folder() + "/half.gau"}, "half.gau is not a gauge module: it is cut short"},
        {{"--gauge", Folder() + "/far.gau"}, "far.gau is not a gauge module"},
    };
    ExpectEachFailsCleanly(cases);
}

TEST(Input, OptionErrorsAreOneLineAndExitOne) {
    const std::vector<BadCase> cases = {
        {{"--gauge", Probe, "--seconds", "nan"}, "--seconds: must be a number from 0 to 86400"},
        {{"--gauge", Probe, "--seconds", "inf"}, "--seconds: must be a number from 0 to 86400"},
        {{"--gauge", Probe, "--seconds", "-1"}, "--seconds: must be a number from 0 to 86400"},
        {{"--gauge", Probe, "--seconds", "86401"}, "must be a number from 0 to 86400"},
        {{"--gauge", Probe, "--zoom", "0"}, "--zoom"},
        {{"--gauge", Probe, "--bogus"}, "--bogus"},
        {{"--gauge", Probe, "--zoom", "two"}, "--zoom"},
        {{"one.cfg", "two.cfg"}, "two.cfg"},
        {{"one.cfg", "--aircraft", "VELDRA_Demo"}, "panel excludes --aircraft"},
        {{"--gauge", Probe, "--sim-folder", Folder() + "/nowhere"}, "nowhere the working folder"},
    };
    ExpectEachFailsCleanly(cases);
}

TEST(Input, HelpExitsZeroAndNamesTheSimFolder) {
    const BenchRun run = RunBench({"--help"});
    EXPECT_EQ(run.Code, 0);
    EXPECT_NE(run.Out.find("--sim-folder"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Err, "");
}

// Paths on the command line are the user's, relative to where the bench was started, even though
// the bench works in the simulator folder; afterwards the working folder is as before.
TEST(Input, RelativePathsHoldAcrossTheSimFolder) {
    std::filesystem::create_directories(Folder() + "/sim");
    WriteText("one.scenario", "0 set 0x45 1\n");
    std::filesystem::remove(Folder() + "/sim-run.png");
    const auto before = std::filesystem::current_path();
    const BenchRun run = RunBench({"--gauge", Probe, "--headless", "--seconds", "0.1",
                                   "--sim-folder", Folder() + "/sim", "--scenario",
                                   Folder() + "/one.scenario", "--png", Folder() + "/sim-run.png"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_TRUE(std::filesystem::is_regular_file(Folder() + "/sim-run.png"));
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(Input, ProbeRunTracesWhatEachScriptedClickHit) {
    WriteText("clicks.scenario", "# picture pixels: areas 1 and 2 overlap at x 10 to 19\n"
                                 "0 click 15 5\n"
                                 "2t click-gauge 1 25 5\n"
                                 "4t click 5 15\n"
                                 "6t quit\n");
    const BenchRun run = RunBench({"--gauge", "tests/gauges/BenchProbe.gau", "--headless",
                                   "--trace", "--scenario", Folder() + "/clicks.scenario"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out, "tick 0 gauge 1 element 1 icon 1 picture 4103\n"
                       "tick 1 gauge 1 element 1 icon 1 picture 4103\n"
                       "tick 2 gauge 1 element 1 icon 2 picture 4106\n"
                       "tick 3 gauge 1 element 1 icon 2 picture 4106\n"
                       "tick 4 gauge 1 element 1 icon 3 picture 4109\n"
                       "tick 5 gauge 1 element 1 icon 3 picture 4109\n");
}

} // namespace
