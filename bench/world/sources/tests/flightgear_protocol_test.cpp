// FlightGear's lines: a good line is read whole; anything else (NaN, positions out of range,
// short and long lines, foreign tags) is refused with its reason and changes nothing. The source
// takes lines off a UDP socket, counts the bad ones and sends the coupling back.
#include "flightgear_protocol.h"
#include "flightgear_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const std::string GoodLine = "VELDRA1,812.250,64.12345678,-22.50000000,271.500,180.000,"
                             "5.000,-303.000,185.000,250.00,20.00,-15.250,1.500,0,0\n";

TEST(FlightGearLine, AGoodLineGivesTheWholeState) {
    FlightGearSample sample;
    ASSERT_EQ(ParseFlightGearLine(GoodLine, sample), LineFault::None);
    const AircraftState& s = sample.State;
    EXPECT_DOUBLE_EQ(sample.SimSeconds, 812.25);
    EXPECT_DOUBLE_EQ(s.Position.Lat, 64.12345678);
    EXPECT_DOUBLE_EQ(s.Position.Lon, -22.5);
    EXPECT_DOUBLE_EQ(s.TrueHeading, 271.5);
    EXPECT_DOUBLE_EQ(s.GroundSpeed, 180.0);
    // Track from the velocity: 5 ft/s north, 303 ft/s west.
    EXPECT_NEAR(s.GroundTrack, 270.0 + 0.9454, 1e-3);
    EXPECT_DOUBLE_EQ(s.TrueAirspeed, 185.0);
    EXPECT_DOUBLE_EQ(s.Wind.FromDirection, 250.0);
    EXPECT_DOUBLE_EQ(s.Wind.Speed, 20.0);
    EXPECT_DOUBLE_EQ(s.MagneticVariation, -15.25);
    ASSERT_TRUE(s.TurnRate.has_value());
    EXPECT_DOUBLE_EQ(*s.TurnRate, 1.5);
    EXPECT_FALSE(s.Sideslip.has_value());
    EXPECT_FALSE(s.OnGround);
    EXPECT_FALSE(sample.Paused);
}

TEST(FlightGearLine, FormattedLinesReadBack) {
    FlightGearSample written;
    written.SimSeconds = 3.5;
    written.State.Position = {-33.5, 151.25};
    written.State.TrueHeading = 359.5;
    written.State.GroundSpeed = 0.5; // too slow for a track: the heading stands in
    written.State.TrueAirspeed = 0;
    written.State.Wind = {0, 0};
    written.State.OnGround = true;
    written.Paused = true;
    FlightGearSample read;
    ASSERT_EQ(ParseFlightGearLine(FormatFlightGearLine(written, 0.1, -0.2), read), LineFault::None);
    EXPECT_DOUBLE_EQ(read.State.Position.Lat, -33.5);
    EXPECT_DOUBLE_EQ(read.State.Position.Lon, 151.25);
    EXPECT_DOUBLE_EQ(read.State.GroundTrack, 359.5);
    EXPECT_TRUE(read.State.OnGround);
    EXPECT_TRUE(read.Paused);
}

std::string Replace(std::string line, int field, const std::string& value) {
    std::size_t start = 0;
    for (int i = 0; i < field; ++i)
        start = line.find(',', start) + 1;
    const std::size_t end = line.find_first_of(",\n", start);
    return line.replace(start, end - start, value);
}

TEST(FlightGearLine, BadLinesAreRefusedWithTheirReason) {
    struct Case {
        const char* Name;
        std::string Line;
        LineFault Expected;
    };
    const Case cases[] = {
        {"empty", "", LineFault::FieldCount},
        {"short: a field missing", GoodLine.substr(0, GoodLine.rfind(',')) + "\n",
         LineFault::FieldCount},
        {"long: a field too many", GoodLine.substr(0, GoodLine.size() - 1) + ",0\n",
         LineFault::FieldCount},
        {"cut off in the middle", GoodLine.substr(0, 30), LineFault::FieldCount},
        {"too long", std::string(FlightGearLineMaxBytes + 1, '1'), LineFault::TooLong},
        {"another protocol's line", Replace(GoodLine, 0, "VELDRA2"), LineFault::Tag},
        {"NaN latitude", Replace(GoodLine, 2, "nan"), LineFault::NotANumber},
        {"infinite heading", Replace(GoodLine, 4, "inf"), LineFault::NotANumber},
        {"overflowing number", Replace(GoodLine, 5, "1e999"), LineFault::NotANumber},
        {"number with trailing garbage", Replace(GoodLine, 3, "-22.5x"), LineFault::NotANumber},
        {"empty field", Replace(GoodLine, 8, ""), LineFault::NotANumber},
        {"hexadecimal", Replace(GoodLine, 8, "0x10"), LineFault::NotANumber},
        {"latitude beyond 90", Replace(GoodLine, 2, "90.0001"), LineFault::OutOfRange},
        {"longitude beyond -180", Replace(GoodLine, 3, "-180.0001"), LineFault::OutOfRange},
        {"negative ground speed", Replace(GoodLine, 5, "-1"), LineFault::OutOfRange},
        {"airspeed of a meteor", Replace(GoodLine, 8, "30000"), LineFault::OutOfRange},
        {"on-ground flag 2", Replace(GoodLine, 13, "2"), LineFault::OutOfRange},
        {"negative time", Replace(GoodLine, 1, "-5"), LineFault::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FlightGearSample sample;
        sample.SimSeconds = 42;
        EXPECT_EQ(ParseFlightGearLine(c.Line, sample), c.Expected);
        EXPECT_EQ(sample.SimSeconds, 42) << "a refused line changed the sample";
    }
}

TEST(FlightGearLine, EdgesOfTheWorldAreGood) {
    for (const char* lat : {"90", "-90", "0"})
        for (const char* lon : {"180", "-180", "0"}) {
            FlightGearSample sample;
            EXPECT_EQ(ParseFlightGearLine(Replace(Replace(GoodLine, 2, lat), 3, lon), sample),
                      LineFault::None)
                << lat << " " << lon;
        }
}

TEST(CouplingLine, CarriesTheTrueHeadingAndTheLock) {
    const std::string line = FormatCouplingLine(-10.0, 5.0);
    EXPECT_EQ(line, "350.00,5.00,true-heading-hold\n");
    double heading = 0;
    ASSERT_TRUE(ParseCouplingLine(line, heading));
    EXPECT_DOUBLE_EQ(heading, 350.0);
    for (const char* bad : {"", "350.00,5.00", "350.00,5.00,dg-heading-hold",
                            "nan,5,true-heading-hold", "400,5,true-heading-hold"})
        EXPECT_FALSE(ParseCouplingLine(bad, heading)) << bad;
}

struct Chunk {
    std::string Type;
    std::string Format;
};

// The chunks of a protocol file we ship, in order.
std::vector<Chunk> ChunksOf(const std::string& file) {
    std::ifstream in(std::string(FLIGHTGEAR_PROTOCOLS) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    static const std::regex chunk(
        "<chunk>[^]*?<type>([a-z]+)</type>[^]*?<format>([^<]*)</format>[^]*?</chunk>");
    std::vector<Chunk> chunks;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), chunk);
         it != std::sregex_iterator(); ++it)
        chunks.push_back({(*it)[1], (*it)[2]});
    return chunks;
}

// FlightGear refuses a file that is not well-formed XML; the slip easiest to make in ours is a
// double hyphen (an option's spelling) inside a comment.
TEST(FlightGearProtocolFiles, CommentsHoldNoDoubleHyphen) {
    for (const char* file : {"veldra-ins.xml", "veldra-ins-in.xml"}) {
        std::ifstream in(std::string(FLIGHTGEAR_PROTOCOLS) + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string xml = text.str();
        ASSERT_FALSE(xml.empty()) << file;
        for (std::size_t open = xml.find("<!--"); open != std::string::npos;
             open = xml.find("<!--", open + 4)) {
            const std::size_t close = xml.find("-->", open + 4);
            ASSERT_NE(close, std::string::npos) << file << ": a comment never closed";
            EXPECT_EQ(xml.substr(open + 4, close - open - 4).find("--"), std::string::npos)
                << file << ": a double hyphen inside a comment";
        }
    }
}

TEST(FlightGearProtocolFiles, TheOutputFileMakesLinesWeRead) {
    // What FlightGear does with the file: each chunk's value through its format, joined by the
    // variable separator, ended by the line separator.
    const double values[] = {812.25, 64.1, -22.5, 271.5,  180, 5, -303,
                             185,    250,  20,    -15.25, 1.5, 1, 0};
    const std::vector<Chunk> chunks = ChunksOf("veldra-ins.xml");
    ASSERT_EQ(chunks.size(), std::size(values));
    std::string line;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        char field[64];
        if (chunks[i].Type == "bool")
            std::snprintf(field, sizeof field, chunks[i].Format.c_str(),
                          static_cast<int>(values[i]));
        else
            std::snprintf(field, sizeof field, chunks[i].Format.c_str(), values[i]);
        if (i > 0)
            line += ',';
        line += field;
    }
    FlightGearSample sample;
    ASSERT_EQ(ParseFlightGearLine(line + "\n", sample), LineFault::None) << line;
    EXPECT_DOUBLE_EQ(sample.State.Position.Lat, 64.1);
    EXPECT_DOUBLE_EQ(sample.State.MagneticVariation, -15.25);
    EXPECT_TRUE(sample.State.OnGround);
}

TEST(FlightGearProtocolFiles, TheInputFileTakesOurCouplingLine) {
    const std::vector<Chunk> chunks = ChunksOf("veldra-ins-in.xml");
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].Type, "double");
    EXPECT_EQ(chunks[1].Type, "double");
    EXPECT_EQ(chunks[2].Type, "string");
    const std::string line = FormatCouplingLine(12.5, 27.5);
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 2) << line;
}

TEST(Ipv4, DottedAddressesOnly) {
    EXPECT_EQ(ParseIpv4("127.0.0.1"), 0x7F000001u);
    EXPECT_EQ(ParseIpv4("0.0.0.0"), 0u);
    EXPECT_EQ(ParseIpv4("255.255.255.255"), 0xFFFFFFFFu);
    for (const char* bad : {"", "localhost", "127.0.0", "127.0.0.1.5", "256.0.0.1", "1..2.3",
                            "1.2.3.4 ", "-1.2.3.4", "0001.2.3.4"})
        EXPECT_FALSE(ParseIpv4(bad).has_value()) << bad;
    EXPECT_EQ(FormatEndpoint({0x7F000001, 5510}), "127.0.0.1:5510");
}

// A port pair (lines, coupling) free on the loopback for this test alone.
uint16_t FreePortPair() {
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto port = static_cast<uint16_t>(20000 + (getpid() * 7 + attempt * 2) % 40000);
        UdpSocket first;
        UdpSocket second;
        std::string error;
        if (first.Open({0x7F000001, port}, error) &&
            second.Open({0x7F000001, static_cast<uint16_t>(port + 1)}, error))
            return port;
    }
    return 0;
}

TEST(FlightGearSource, TakesGoodLinesCountsBadOnesAndCouplesBack) {
    const uint16_t port = FreePortPair();
    ASSERT_NE(port, 0);
    std::string error;
    auto source = FlightGearSource::Open({0x7F000001, port}, error);
    ASSERT_NE(source, nullptr) << error;
    UdpSocket simulator; // FlightGear's two sockets: it sends from one, takes in on the next port
    ASSERT_TRUE(simulator.Open({0x7F000001, static_cast<uint16_t>(port + 1)}, error)) << error;
    const UdpEndpoint insnav{0x7F000001, port};

    EXPECT_EQ(source->Step(0.1, {}).Health, SourceHealth::Waiting);
    ASSERT_TRUE(simulator.Send(insnav, "garbage\n"));
    ASSERT_TRUE(simulator.Send(insnav, std::string(2000, 'x')));
    ASSERT_TRUE(simulator.Send(insnav, Replace(GoodLine, 2, "nan")));
    ASSERT_TRUE(simulator.Send(insnav, GoodLine));
    SourceReading reading;
    for (int i = 0; i < 100 && reading.Health != SourceHealth::Fresh; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        reading = source->Step(0.01, {});
    }
    ASSERT_EQ(reading.Health, SourceHealth::Fresh);
    EXPECT_DOUBLE_EQ(reading.State.Position.Lat, 64.12345678);
    EXPECT_EQ(source->Counters().Accepted, 1);
    EXPECT_EQ(source->Counters().Rejected, 3);

    source->Couple(100.0, -15.0);
    ASSERT_TRUE(simulator.WaitForData(2.0));
    char buffer[128];
    UdpEndpoint from;
    const auto size = simulator.Receive(buffer, sizeof buffer, from);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(std::string(buffer, *size), "100.00,115.00,true-heading-hold\n");

    EXPECT_EQ(source->Step(SilenceSeconds, {}).Health, SourceHealth::Silent);
}

} // namespace
