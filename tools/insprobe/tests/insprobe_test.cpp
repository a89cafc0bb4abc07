// insprobe as a separate process on blocks that this test holds: bad commands end with one line
// and exit code 1 and change no byte; good ones change the record this process sees.
#include "ins_fields.h"
#include "shared_block.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct ProbeRun {
    int Code;
    std::string Out, Err;
};

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class InsprobeTest : public ::testing::Test {
  protected:
    InsprobeTest() {
        const std::string tag = "insprobe-test-" + std::to_string(std::random_device{}());
        InsName = tag + "-ins";
        TransferName = tag + "-xfer";
        // This process holds the blocks for the whole test, so they outlive each insprobe run.
        Ins = static_cast<unsigned char*>(
            MapSharedBlock(CreateSharedBlock(sizeof(InsState), InsName.c_str())));
        Transfer = static_cast<unsigned char*>(
            MapSharedBlock(CreateSharedBlock(sizeof(InsTransfer), TransferName.c_str())));
    }
    ~InsprobeTest() override {
        UnmapSharedBlock(Ins);
        UnmapSharedBlock(Transfer);
        RemoveSharedBlock(InsName.c_str());
        RemoveSharedBlock(TransferName.c_str());
    }

    ProbeRun Probe(const std::vector<std::string>& arguments) {
        std::string command = Quoted(INSPROBE) + " --ins-block " + Quoted(InsName) +
                              " --transfer-block " + Quoted(TransferName);
        for (const std::string& argument : arguments)
            command += " " + Quoted(argument);
        const int status = std::system((command + " >out.txt 2>err.txt").c_str());
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return {code, ReadAll("out.txt"), ReadAll("err.txt")};
    }

    // Starts insprobe with these arguments on the test's blocks, without waiting for it.
    pid_t StartProbe(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         {INSPROBE, "--ins-block", InsName, "--transfer-block", TransferName});
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        return posix_spawn(&pid, INSPROBE, nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
    }

    std::vector<unsigned char> Bytes() const {
        std::vector<unsigned char> bytes(Ins, Ins + sizeof(InsState));
        bytes.insert(bytes.end(), Transfer, Transfer + sizeof(InsTransfer));
        return bytes;
    }

    std::string InsName, TransferName;
    unsigned char* Ins = nullptr;
    unsigned char* Transfer = nullptr;
};

TEST_F(InsprobeTest, BadCommandsEndWithOneLineAndChangeNothing) {
    ASSERT_NE(Ins, nullptr);
    ASSERT_NE(Transfer, nullptr);
    for (size_t i = 0; i < sizeof(InsState); ++i)
        Ins[i] = static_cast<unsigned char>(i * 7 + 1);
    for (size_t i = 0; i < sizeof(InsTransfer); ++i)
        Transfer[i] = static_cast<unsigned char>(i * 5 + 3);
    const std::vector<unsigned char> before = Bytes();

    const struct Case {
        std::vector<std::string> Arguments;
        std::string Message;
    } cases[] = {
        {{"set", "WptIndex", "3", "Bad", "1"}, "unknown field \"Bad\""},
        {{"set", "WptIndex", "4294967299"}, "WptIndex takes a whole number"},
        {{"set", "WptIndex", "-2147483649"}, "WptIndex takes a whole number"},
        {{"set", "TkeReference", "nan"}, "TkeReference takes a whole number"},
        {{"set", "FromWpt", "2.5"}, "FromWpt takes a whole number"},
        {{"set", "FromWpt", " 2"}, "FromWpt takes a whole number"},
        {{"set", "DistanceToGo", "1e400"}, "DistanceToGo takes a number that a double holds"},
        {{"set", "DistanceToGo", "15 miles"}, "DistanceToGo takes a number"},
        {{"set", "DistanceToGo", ""}, "DistanceToGo takes a number"},
        {{"set", "DistanceToGo", "15", "WptIndex"}, "set takes NAME VALUE pairs"},
        {{"set", "WptLat[10]", "1"}, "unknown field \"WptLat[10]\""},
        {{"get", "WptIndex", "Nope"}, "unknown field \"Nope\""},
        {{"get"}, "fields is required"},
        {{"hold", "nan"}, "hold takes seconds from 0 to 3600"},
        {{"hold", "-1"}, "hold takes seconds from 0 to 3600"},
        {{"hold", "3601"}, "hold takes seconds from 0 to 3600"},
        {{"frobnicate"}, "subcommand is required"},
        {{}, "subcommand is required"},
        {{"--no-such-option", "list"}, "--no-such-option"},
    };
    for (const Case& c : cases) {
        const ProbeRun run = Probe(c.Arguments);
        SCOPED_TRACE(c.Message);
        EXPECT_EQ(run.Code, 1);
        EXPECT_EQ(run.Err.rfind("insprobe: ", 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(Bytes() == before) << "a bad command changed the blocks";
    }
}

TEST_F(InsprobeTest, AnotherProcessChangesAndSeesTheRecordThisOneHolds) {
    ASSERT_NE(Ins, nullptr);
    // "--" lets a value such as -inf, which is no number to the option parser, through.
    const ProbeRun set = Probe({"set", "--", "WptIndex", "-2147483648", "WptLat[3]", "45.25",
                                "DistanceToGo", "-inf", "TkeReference", "2147483647"});
    ASSERT_EQ(set.Code, 0) << set.Err;
    const auto& state = *reinterpret_cast<const InsState*>(Ins);
    const auto& transfer = *reinterpret_cast<const InsTransfer*>(Transfer);
    EXPECT_EQ(state.WptIndex, INT32_MIN);
    EXPECT_EQ(state.WptLat[3], 45.25);
    EXPECT_EQ(state.DistanceToGo, -HUGE_VAL);
    EXPECT_EQ(transfer.TkeReference, INT32_MAX);

    const double present = 49.5;
    std::memcpy(Ins + offsetof(InsState, PresentLat), &present, sizeof present);
    const ProbeRun get = Probe({"get", "PresentLat", "WptIndex"});
    EXPECT_EQ(get.Code, 0) << get.Err;
    EXPECT_EQ(get.Out, "49.5\n-2147483648\n");
}

// Its exit status once it has ended, or -1 if it is still running after `seconds`.
int WaitForExit(pid_t pid, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

// hold without a duration keeps the blocks until Ctrl-C or SIGTERM, then ends as a success.
TEST_F(InsprobeTest, HoldWithoutADurationHoldsUntilAStopSignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const pid_t probe = StartProbe({"hold"});
        ASSERT_GT(probe, 0);
        EXPECT_EQ(WaitForExit(probe, 0.5), -1) << "hold ended by itself";
        kill(probe, signal);
        const int status = WaitForExit(probe, 5);
        if (status == -1) {
            kill(probe, SIGKILL);
            waitpid(probe, nullptr, 0);
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
}

TEST_F(InsprobeTest, HelpDescribesTheCommandsAndSucceeds) {
    const ProbeRun run = Probe({"--help"});
    EXPECT_EQ(run.Code, 0);
    for (const char* word : {"Usage", "get", "set", "list", "hold", "--ins-block"})
        EXPECT_NE(run.Out.find(word), std::string::npos) << word;
}

} // namespace
