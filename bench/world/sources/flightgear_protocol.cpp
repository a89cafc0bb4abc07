// FlightGear state and coupling lines: fields split on commas, every number read whole, every
// value checked against what an aircraft can have before the line is taken.
#include "flightgear_protocol.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double KnotsPerFootPerSecond = 3600.0 / 6076.11549;
constexpr double MaxSpeedKnots = 2000.0;
constexpr double MinGroundSpeedForTrack = 1.0; // knots: below it the track is the heading

enum Field {
    Tag,
    SimSeconds,
    Latitude,
    Longitude,
    Heading,
    GroundSpeed,
    SpeedNorth,
    SpeedEast,
    TrueAirspeed,
    WindFrom,
    WindSpeed,
    Variation,
    YawRate,
    OnGround,
    Paused,
};

std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// Splits on commas into exactly `fields.size()` fields; false for any other count.
template <std::size_t N>
bool SplitFields(std::string_view line, std::array<std::string_view, N>& fields) {
    std::size_t count = 0;
    while (true) {
        const std::size_t comma = line.find(',');
        if (count == N)
            return false;
        fields[count++] = line.substr(0, comma);
        if (comma == std::string_view::npos)
            break;
        line.remove_prefix(comma + 1);
    }
    return count == N;
}

bool ReadNumber(std::string_view text, double& value) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

bool Within(double value, double low, double high) {
    return value >= low && value <= high;
}

bool IsFlag(double value) {
    return value == 0.0 || value == 1.0;
}

bool InRange(const std::array<double, FlightGearLineFields>& v) {
    return Within(v[Latitude], -90, 90) && Within(v[Longitude], -180, 180) &&
           Within(v[Heading], -360, 720) && Within(v[GroundSpeed], 0, MaxSpeedKnots) &&
           Within(std::hypot(v[SpeedNorth], v[SpeedEast]) * KnotsPerFootPerSecond, 0,
                  MaxSpeedKnots) &&
           Within(v[TrueAirspeed], 0, MaxSpeedKnots) && Within(v[WindFrom], -360, 720) &&
           Within(v[WindSpeed], 0, 500) && Within(v[Variation], -180, 180) &&
           Within(v[YawRate], -360, 360) && IsFlag(v[OnGround]) && IsFlag(v[Paused]) &&
           v[SimSeconds] >= 0;
}

AircraftState StateOf(const std::array<double, FlightGearLineFields>& v) {
    AircraftState state;
    state.Position = {v[Latitude], v[Longitude]};
    state.TrueHeading = NormalizeCourse(v[Heading]);
    state.GroundSpeed = v[GroundSpeed];
    state.GroundTrack =
        v[GroundSpeed] >= MinGroundSpeedForTrack
            ? NormalizeCourse(std::atan2(v[SpeedEast], v[SpeedNorth]) * 180.0 / std::numbers::pi)
            : state.TrueHeading;
    state.TrueAirspeed = v[TrueAirspeed];
    state.Wind = {NormalizeCourse(v[WindFrom]), v[WindSpeed]};
    state.MagneticVariation = v[Variation];
    state.TurnRate = v[YawRate];
    state.OnGround = v[OnGround] == 1.0;
    return state;
}

} // namespace

LineFault ParseFlightGearLine(std::string_view line, FlightGearSample& sample) {
    if (line.size() > FlightGearLineMaxBytes)
        return LineFault::TooLong;
    std::array<std::string_view, FlightGearLineFields> fields;
    if (!SplitFields(TrimLineEnd(line), fields))
        return LineFault::FieldCount;
    if (fields[Tag] != FlightGearLineTag)
        return LineFault::Tag;
    std::array<double, FlightGearLineFields> values{};
    for (int i = SimSeconds; i < FlightGearLineFields; ++i)
        if (!ReadNumber(fields[i], values[i]))
            return LineFault::NotANumber;
    if (!InRange(values))
        return LineFault::OutOfRange;
    sample.SimSeconds = values[SimSeconds];
    sample.State = StateOf(values);
    sample.Paused = values[Paused] == 1.0;
    return LineFault::None;
}

std::string FormatFlightGearLine(const FlightGearSample& sample, double northFeetPerSecond,
                                 double eastFeetPerSecond) {
    const AircraftState& s = sample.State;
    char line[FlightGearLineMaxBytes + 1];
    std::snprintf(
        line, sizeof line, "%s,%.3f,%.8f,%.8f,%.3f,%.3f,%.3f,%.3f,%.3f,%.2f,%.2f,%.3f,%.3f,%d,%d\n",
        std::string(FlightGearLineTag).c_str(), sample.SimSeconds, s.Position.Lat, s.Position.Lon,
        s.TrueHeading, s.GroundSpeed, northFeetPerSecond, eastFeetPerSecond, s.TrueAirspeed,
        s.Wind.FromDirection, s.Wind.Speed, s.MagneticVariation, s.TurnRate.value_or(0.0),
        s.OnGround ? 1 : 0, sample.Paused ? 1 : 0);
    return line;
}

std::string FormatCouplingLine(double trueHeading, double magneticHeading) {
    char line[96];
    std::snprintf(line, sizeof line, "%.2f,%.2f,%s\n", NormalizeCourse(trueHeading),
                  NormalizeCourse(magneticHeading), std::string(FlightGearHeadingLock).c_str());
    return line;
}

bool ParseCouplingLine(std::string_view line, double& trueHeading) {
    std::array<std::string_view, 3> fields;
    if (line.size() > 95 || !SplitFields(TrimLineEnd(line), fields))
        return false;
    double value = 0;
    double magnetic = 0;
    if (!ReadNumber(fields[0], value) || !ReadNumber(fields[1], magnetic) ||
        fields[2] != FlightGearHeadingLock || !Within(value, 0, 360))
        return false;
    trueHeading = value;
    return true;
}
