// FSUIPC request blocks: laid out as the interface's records, served by our server's logic,
// read back with every header checked; the aircraft's offsets in their units and signs.
#include "fsuipc_records.h"

#include "byte_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> Offsets() {
    return std::vector<uint8_t>(IpcOffsetBytes, 0);
}

TEST(IpcRequest, RecordsLaidEndToEndAndEndedByAZeroWord) {
    const IpcRead reads[] = {{0x0560, 8}, {0x02A0, 2}};
    const IpcWrite writes[] = {{0x07CC, {0x34, 0x12}}};
    std::vector<uint8_t> block(256, 0xEE);
    const std::size_t used = BuildIpcRequest(reads, writes, block);
    ASSERT_EQ(used, 16u + 8 + 16 + 2 + 12 + 2 + 4);
    const uint8_t* at = block.data();
    EXPECT_EQ(ReadLittle32(at), 1u);
    EXPECT_EQ(ReadLittle32(at + 4), 0x0560u);
    EXPECT_EQ(ReadLittle32(at + 8), 8u);
    at += 16 + 8;
    EXPECT_EQ(ReadLittle32(at), 1u);
    EXPECT_EQ(ReadLittle32(at + 4), 0x02A0u);
    EXPECT_EQ(ReadLittle32(at + 8), 2u);
    at += 16 + 2;
    EXPECT_EQ(ReadLittle32(at), 2u);
    EXPECT_EQ(ReadLittle32(at + 4), 0x07CCu);
    EXPECT_EQ(ReadLittle32(at + 8), 2u);
    EXPECT_EQ(ReadLittle16(at + 12), 0x1234u);
    EXPECT_EQ(ReadLittle32(at + 14), 0u) << "no zero word at the end";

    std::vector<uint8_t> small(used - 1);
    EXPECT_EQ(BuildIpcRequest(reads, writes, small), 0u) << "a block too small was written";
}

TEST(IpcRequest, ServedRepliesReadBackAndWritesLand) {
    std::vector<uint8_t> offsets = Offsets();
    StoreLittle32(offsets.data() + 0x0580, 0xCAFEF00D);
    const IpcRead reads[] = {{0x0580, 4}};
    const auto writes = CouplingWrites(90.0);
    std::vector<uint8_t> block(IpcBlockBytes);
    ASSERT_NE(BuildIpcRequest(reads, writes, block), 0u);
    ASSERT_TRUE(ServeIpcRequest(block, offsets));
    std::vector<uint8_t> data;
    ASSERT_EQ(ReadIpcReply(block, reads, data), ReplyFault::None);
    ASSERT_EQ(data.size(), 4u);
    EXPECT_EQ(ReadLittle32(data.data()), 0xCAFEF00Du);
    EXPECT_DOUBLE_EQ(AutopilotHeadingOf(offsets), 90.0);
    EXPECT_TRUE(HeadingHoldOf(offsets));
}

TEST(IpcReply, AReplyNotAsAskedIsRefusedAndLeavesNoData) {
    const IpcRead reads[] = {{0x0560, 8}, {0x0580, 4}};
    std::vector<uint8_t> request(IpcBlockBytes);
    ASSERT_NE(BuildIpcRequest(reads, {}, request), 0u);
    struct Case {
        const char* Name;
        std::size_t Keep; // bytes of the block the reply has
        std::size_t PokeAt;
        uint32_t PokeValue;
        ReplyFault Expected;
    };
    const Case cases[] = {
        {"empty reply", 0, 0, 1, ReplyFault::Short},
        {"cut inside the first header", 10, 0, 1, ReplyFault::Short},
        {"cut inside the first data", 20, 0, 1, ReplyFault::Short},
        {"cut before the second record's data ends", 16 + 8 + 16 + 3, 0, 1, ReplyFault::Short},
        {"first id rewritten", IpcBlockBytes, 0, 7, ReplyFault::BadId},
        {"second id a write's", IpcBlockBytes, 24, 2, ReplyFault::BadId},
        {"offset rewritten", IpcBlockBytes, 4, 0x0568, ReplyFault::Mismatch},
        {"size grown past the block", IpcBlockBytes, 24 + 8, 0xFFFFFFF0, ReplyFault::Mismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<uint8_t> reply(request.begin(), request.begin() + static_cast<long>(c.Keep));
        if (c.PokeAt + 4 <= reply.size())
            StoreLittle32(reply.data() + c.PokeAt, c.PokeValue);
        std::vector<uint8_t> data = {1, 2, 3};
        EXPECT_EQ(ReadIpcReply(reply, reads, data), c.Expected);
        EXPECT_TRUE(data.empty());
    }
}

TEST(IpcServe, ABlockItCannotWalkIsRefused) {
    std::vector<uint8_t> offsets = Offsets();
    struct Case {
        const char* Name;
        std::vector<uint32_t> Words;
    };
    const Case cases[] = {
        {"no zero word", {1, 0x0560, 4, 0, 0xFFFFFFFF}},
        {"unknown id", {3, 0x0560, 4, 0, 0, 0}},
        {"read beyond the offsets", {1, 0xFFFE, 4, 0, 0, 0}},
        {"size beyond the block", {2, 0x0560, 0x7FFFFFFF, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<uint8_t> block;
        for (uint32_t word : c.Words)
            AppendLittle32(block, word);
        EXPECT_FALSE(ServeIpcRequest(block, offsets));
    }
}

std::vector<uint8_t> AircraftData(const FsuipcAircraft& aircraft) {
    std::vector<uint8_t> offsets = Offsets();
    StoreAircraftOffsets(aircraft, offsets);
    std::vector<uint8_t> block(IpcBlockBytes);
    BuildIpcRequest(AircraftReads(), {}, block);
    ServeIpcRequest(block, offsets);
    std::vector<uint8_t> data;
    ReadIpcReply(block, AircraftReads(), data);
    return data;
}

TEST(FsuipcAircraftOffsets, UnitsAndSignsReadBack) {
    struct Case {
        const char* Name;
        GeoPoint Position;
        double Heading;
        double Variation;
    };
    const Case cases[] = {
        {"north-east, variation east", {49.4333, 11.0833}, 95.5, 2.5},
        {"south-west, variation west", {-33.95, -70.79}, 359.9, -15.0},
        {"near the poles and 180", {89.99, 179.999}, 0.0, 0.0},
        {"south pole, west of 180", {-90.0, -179.999}, 180.0, -179.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FsuipcAircraft written;
        written.State.Position = c.Position;
        written.State.TrueHeading = c.Heading;
        written.State.GroundSpeed = 480.25;
        written.State.TrueAirspeed = 455.5;
        written.State.MagneticVariation = c.Variation;
        written.State.Wind = {270.0, 35.0};
        written.Paused = true;
        FsuipcAircraft read;
        ASSERT_TRUE(AircraftFromReply(AircraftData(written), read));
        EXPECT_NEAR(read.State.Position.Lat, c.Position.Lat, 1e-9);
        EXPECT_NEAR(read.State.Position.Lon, c.Position.Lon, 1e-9);
        EXPECT_NEAR(read.State.TrueHeading, c.Heading, 1e-6);
        EXPECT_NEAR(read.State.GroundSpeed, 480.25, 1e-3);
        EXPECT_NEAR(read.State.TrueAirspeed, 455.5, 1e-9);
        EXPECT_NEAR(read.State.MagneticVariation, c.Variation, 0.006);
        EXPECT_NEAR(read.State.Wind.FromDirection, 270.0, 0.006);
        EXPECT_EQ(read.State.Wind.Speed, 35.0);
        EXPECT_TRUE(read.Paused);
        EXPECT_FALSE(read.State.OnGround);
    }
}

TEST(FsuipcAircraftOffsets, ImpossibleValuesAreRefused) {
    FsuipcAircraft written;
    written.State.Position = {10, 10};
    std::vector<uint8_t> data = AircraftData(written);
    FsuipcAircraft read;
    ASSERT_TRUE(AircraftFromReply(data, read));
    struct Case {
        const char* Name;
        std::size_t At;
        uint32_t Low;
        uint32_t High;
    };
    const Case cases[] = {
        {"latitude beyond 90", 0, 0, 0x7FFFFFFF},
        {"ground speed of a rocket", 20, 0xFFFFFFFF, 0},
        {"airspeed of a rocket", 24, 0xFFFFFFFF, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<uint8_t> bad = data;
        StoreLittle32(bad.data() + c.At, c.Low);
        if (c.At == 0)
            StoreLittle32(bad.data() + 4, c.High);
        FsuipcAircraft untouched;
        untouched.State.Position = {1, 2};
        EXPECT_FALSE(AircraftFromReply(bad, untouched));
        EXPECT_EQ(untouched.State.Position.Lon, 2);
    }
    data.pop_back();
    EXPECT_FALSE(AircraftFromReply(data, read)) << "short data taken";
}

TEST(FsuipcCoupling, TheBugIsTheMagneticHeadingInSixteenBits) {
    std::vector<uint8_t> offsets = Offsets();
    for (double heading : {0.0, 90.0, 359.99, 180.0}) {
        std::vector<uint8_t> block(IpcBlockBytes);
        const auto writes = CouplingWrites(heading);
        ASSERT_NE(BuildIpcRequest({}, writes, block), 0u);
        ASSERT_TRUE(ServeIpcRequest(block, offsets));
        EXPECT_NEAR(AutopilotHeadingOf(offsets), heading >= 359.995 ? 0.0 : heading, 0.006);
    }
}

} // namespace
