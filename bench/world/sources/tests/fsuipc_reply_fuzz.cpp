// Fuzz target of the FSUIPC reply reader and of our test server's walk: any bytes as the block
// that the other process left. A reply taken gives exactly the data asked for and an aircraft
// on the earth; nothing reads outside the block.
#include "fsuipc_records.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fsuipc_reply_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so that AddressSanitizer sees any read past its end.
    std::vector<uint8_t> block(data, data + size);
    std::vector<uint8_t> values;
    if (ReadIpcReply(block, AircraftReads(), values) == ReplyFault::None) {
        std::size_t asked = 0;
        for (const IpcRead& read : AircraftReads())
            asked += read.Size;
        Check(values.size() == asked, "data not of the size asked");
        FsuipcAircraft aircraft;
        if (AircraftFromReply(values, aircraft)) {
            const AircraftState& s = aircraft.State;
            Check(std::fabs(s.Position.Lat) <= 90 && std::fabs(s.Position.Lon) <= 180, "position");
            Check(s.GroundSpeed <= 2000 && s.TrueAirspeed <= 2000, "speed");
        }
    } else {
        Check(values.empty(), "a refused reply left data");
    }
    std::vector<uint8_t> offsets(IpcOffsetBytes);
    ServeIpcRequest(block, offsets);
    return 0;
}
