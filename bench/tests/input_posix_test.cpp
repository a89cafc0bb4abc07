// Bad input that only POSIX systems offer: endless devices and a FIFO with no writer, as panel,
// scenario or module. Each is refused at once, without reading a byte or waiting for a writer.
#include "input_test_support.h"

#include <sys/stat.h>

namespace {

using namespace bench_input_test;

TEST(InputPosix, DevicesAndFifosAreRefusedWithoutWaiting) {
    std::filesystem::create_directories(Folder());
    const std::string fifo = Folder() + "/fifo";
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string probe = "tests/gauges/BenchProbe.gau";
    const std::vector<BadCase> cases = {
        {{"/dev/zero"}, "/dev/zero: it is not a regular file"},
        {{"/dev/urandom"}, "/dev/urandom: it is not a regular file"},
        {{"--gauge", probe, "--scenario", "/dev/zero"}, "/dev/zero: it is not a regular file"},
        {{"--gauge", probe, "--scenario", "/dev/urandom"}, "it is not a regular file"},
        {{fifo}, "fifo: it is not a regular file"},
        {{"--gauge", probe, "--scenario", fifo}, "fifo: it is not a regular file"},
        {{"--gauge", fifo}, "fifo: it is not a regular file"},
        {{"--gauge", "/dev/zero"}, "/dev/zero: it is not a regular file"},
    };
    ExpectEachFailsCleanly(cases);
    std::filesystem::remove(fifo);
}

} // namespace
