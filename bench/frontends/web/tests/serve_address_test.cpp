// The --serve address: what is read, what is refused, which addresses count as loopback.
#include "serve_address.h"

#include <gtest/gtest.h>

namespace {

using bench::web::ParseServeAddress;
using bench::web::ServeAddress;

TEST(ServeAddress, ReadsPortsAndAddresses) {
    const struct {
        const char* Text;
        const char* Host;
        uint16_t Port;
    } cases[] = {
        {"8018", "127.0.0.1", 8018},       // the port alone: loopback
        {"0", "127.0.0.1", 0},             // any free port
        {"0.0.0.0:8018", "0.0.0.0", 8018}, // every interface
        {"192.168.1.20:80", "192.168.1.20", 80},
        {"localhost:65535", "127.0.0.1", 65535},
        {"[::1]:8018", "::1", 8018},
        {"[::]:1", "::", 1},
    };
    for (const auto& c : cases) {
        ServeAddress address;
        std::string error;
        ASSERT_TRUE(ParseServeAddress(c.Text, address, error)) << c.Text << ": " << error;
        EXPECT_EQ(address.Host, c.Host) << c.Text;
        EXPECT_EQ(address.Port, c.Port) << c.Text;
    }
}

TEST(ServeAddress, RefusesWhatIsNoAddressAndLeavesTheOldOne) {
    for (const char* text :
         {"", "65536", "99999999", "-1", "80a", "host:80", "1.2.3.4:", ":", "[::1]80", "[::1",
          "0.0.0.0:8018/x", "a b:80", "1.2.3.4:80 ", "/etc/passwd:1"}) {
        ServeAddress address{"10.0.0.1", 7};
        std::string error;
        EXPECT_FALSE(ParseServeAddress(text, address, error)) << text;
        EXPECT_NE(error.find("--serve"), std::string::npos) << text;
        EXPECT_EQ(address.Host, "10.0.0.1") << text;
        EXPECT_EQ(address.Port, 7) << text;
    }
}

TEST(ServeAddress, OnlyTheLoopbackItselfGoesWithoutAToken) {
    EXPECT_TRUE(bench::web::IsLoopback("127.0.0.1"));
    EXPECT_TRUE(bench::web::IsLoopback("::1"));
    for (const char* host : {"127.0.0.2", "0.0.0.0", "::", "192.168.1.20", ""})
        EXPECT_FALSE(bench::web::IsLoopback(host)) << host;
}

TEST(ServeAddress, PageUrlCarriesTheTokenAndBracketsIpv6) {
    EXPECT_EQ(bench::web::PageUrl("127.0.0.1", 8018, ""), "http://127.0.0.1:8018/");
    EXPECT_EQ(bench::web::PageUrl("0.0.0.0", 80, "ab12"), "http://0.0.0.0:80/?token=ab12");
    EXPECT_EQ(bench::web::PageUrl("::1", 8018, ""), "http://[::1]:8018/");
}

} // namespace
