// Fuzz target of the INS computer: each input is the bytes of InsState and InsTransfer as
// another process may leave them, then steps with hostile aircraft states (any double: NaN and
// infinities too) and bytes written into the records between steps. After every step what the
// computer wrote is something the unit can show: no NaN, no infinity, no index outside 0-9.
#include "ins_computer.h"
#include "ins_state.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int MaxSteps = 64;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "ins_computer_fuzz: %s\n", what);
        std::abort();
    }
}

bool IsIndex(int32_t value) {
    return value >= 0 && value <= 9;
}

template <typename Record> void FillRecord(FuzzedDataProvider& input, Record& record) {
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    std::memset(bytes, 0, sizeof(Record));
    input.ConsumeData(bytes, sizeof(Record));
}

// Any double, with the awkward ones often: the raw bits give NaNs and infinities of every sign.
double HostileDouble(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return input.ConsumeFloatingPointInRange(-90.0, 90.0);
    case 1:
        return input.ConsumeFloatingPointInRange(-180.0, 180.0);
    default: {
        const uint64_t bits = input.ConsumeIntegral<uint64_t>();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    }
}

// Another process writes a few bytes anywhere in either record.
void ScribbleBetweenSteps(FuzzedDataProvider& input, InsState& ins, InsTransfer& transfer) {
    const int writes = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < writes; ++i) {
        if (input.ConsumeBool()) {
            reinterpret_cast<uint8_t*>(
                &ins)[input.ConsumeIntegralInRange<size_t>(0, sizeof(InsState) - 1)] =
                input.ConsumeIntegral<uint8_t>();
        } else {
            reinterpret_cast<uint8_t*>(
                &transfer)[input.ConsumeIntegralInRange<size_t>(0, sizeof(InsTransfer) - 1)] =
                input.ConsumeIntegral<uint8_t>();
        }
    }
}

void CheckWritten(const InsState& before, const InsState& ins, const InsTransfer& transfer,
                  const InsSteering& steering) {
    Check(std::isfinite(ins.DistanceToGo), "DistanceToGo not finite");
    Check(std::isfinite(ins.CrossTrack) && ins.CrossTrack >= 0, "CrossTrack not a distance");
    Check(ins.XtkSide >= 0 && ins.XtkSide <= 2, "XtkSide outside 0-2");
    Check(ins.DesiredTrack >= 0 && ins.DesiredTrack <= 359, "DesiredTrack outside 0-359");
    Check(transfer.TkeReference == ins.DesiredTrack, "TkeReference differs from DesiredTrack");
    Check(ins.StatusCode >= 1 && ins.StatusCode <= 14, "StatusCode outside 1-14");
    if (std::memcmp(&before.PresentLat, &ins.PresentLat, sizeof(double)) != 0)
        Check(std::isfinite(ins.PresentLat), "PresentLat written not finite");
    if (std::memcmp(&before.PresentLon, &ins.PresentLon, sizeof(double)) != 0)
        Check(std::isfinite(ins.PresentLon), "PresentLon written not finite");
    if (ins.FromWpt != before.FromWpt || ins.ToWpt != before.ToWpt)
        Check(IsIndex(ins.FromWpt) && IsIndex(ins.ToWpt), "a leg index written outside 0-9");
    if (steering.LegUsable) {
        Check(IsIndex(steering.FromWpt) && IsIndex(steering.ToWpt), "a steered index outside 0-9");
        Check(std::isfinite(steering.DesiredTrack) && std::isfinite(steering.CrossTrack) &&
                  std::isfinite(steering.DistanceToGo) && std::isfinite(steering.AlongTrackToGo),
              "steering on a usable leg not finite");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    InsState ins;
    InsTransfer transfer;
    FillRecord(input, ins);
    FillRecord(input, transfer);
    InsComputer computer{};
    for (int step = 0; step < MaxSteps && input.remaining_bytes() > 0; ++step) {
        AircraftFix aircraft;
        aircraft.Position = {HostileDouble(input), HostileDouble(input)};
        aircraft.GroundSpeed = input.ConsumeBool() ? input.ConsumeFloatingPointInRange(0.0, 700.0)
                                                   : HostileDouble(input);
        const InsState before = ins;
        const InsSteering steering = StepInsComputer(computer, aircraft, ins, transfer);
        CheckWritten(before, ins, transfer, steering);
        ScribbleBetweenSteps(input, ins, transfer);
    }
    return 0;
}
