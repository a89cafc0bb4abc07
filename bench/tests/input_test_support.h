// Helpers of the bench's input tests: files in the test's folder, in-process gaugebench runs,
// and a table check that each bad input fails with one line, exit 1 and no file changed.
#pragma once

#include "bench_commands.h"
#include "cli.h"
#include "input_file.h"
#include "ins_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bench_input_test {

// Each test works in a folder of its own, so that tests may run in parallel.
inline std::string Folder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string("bench-input-") + test->test_suite_name() + "-" + test->name();
}

inline void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::string& name, const std::string& text) {
    WriteBytes(name, std::vector<uint8_t>(text.begin(), text.end()));
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Copies a file, replacing an earlier run's copy. The destination is removed first: mingw's
// copy_file refuses an existing file even when asked to overwrite it.
inline void CopyReplacing(const std::string& source, const std::string& destination) {
    std::error_code ignored;
    std::filesystem::remove(destination, ignored);
    std::filesystem::copy_file(source, destination);
}

// A simulator folder of the test's own, Folder()/<name>, whose gauges folder (named `gauges`)
// holds the probe module as `probeFile`. Returns its path.
inline std::string MakeSimFolder(const std::string& name, const std::string& gauges = "Gauges",
                                 const std::string& probeFile = "BenchProbe.gau") {
    const std::string folder = Folder() + "/" + name;
    std::filesystem::create_directories(folder + "/" + gauges);
    CopyReplacing("tests/gauges/BenchProbe.gau", folder + "/" + gauges + "/" + probeFile);
    return folder;
}

struct BenchRun {
    int Code;
    std::string Out, Err;
};

inline BenchRun RunBench(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "gaugebench");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    std::ostringstream out, err;
    bench::InsWorld world;
    const int code =
        bench::RunGaugeBench(static_cast<int>(argv.size()), argv.data(), {}, &world, out, err);
    return {code, out.str(), err.str()};
}

// Every file under the test's folder with its size and time of last change.
inline std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> Snapshot() {
    std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> files;
    std::filesystem::create_directories(Folder());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
        const bool regular = entry.is_regular_file();
        files[entry.path().generic_string()] = {regular ? entry.file_size() : 0,
                                                entry.last_write_time()};
    }
    return files;
}

struct BadCase {
    std::vector<std::string> Arguments;
    std::string Message; // a part of the one line expected on stderr
};

// Runs each case with a PNG and a frames folder asked for: neither may appear, nothing in the
// test's folder may change, and stderr must be one line "gaugebench: ..." naming the fault.
inline void ExpectEachFailsCleanly(const std::vector<BadCase>& cases) {
    const std::string png = Folder() + "/never.png";
    const std::string frames = Folder() + "/never-frames";
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.Message);
        std::vector<std::string> arguments = c.Arguments;
        arguments.insert(arguments.end(), {"--headless", "--png", png, "--frames", frames});
        const auto before = Snapshot();
        const BenchRun run = RunBench(arguments);
        EXPECT_EQ(run.Code, 1);
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        EXPECT_EQ(run.Err.rfind("gaugebench: ", 0), 0u) << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(Snapshot() == before) << "a file changed";
    }
}

} // namespace bench_input_test
