// The INI-style .PLN of FS2002 and FS2004: a [flightplan] section whose waypoint.N keys hold
// comma-separated fields, the position as "N46* 14.28', E6* 6.53'" among them. Two layouts are
// in use: "ID, type, lat, lon, alt," and "region, ID, , ID, type, lat, lon, alt,"; in both the
// name stands two fields before the latitude.
#include "flight_plan.h"
#include "plan_fields.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace {

constexpr std::string_view WaypointKey = "waypoint.";
constexpr long MaxWaypointNumber = 99999;

struct NumberedWaypoint {
    long Number;
    PlanWaypoint Waypoint;
};

// "waypoint.N" and the number, or -1 for any other key.
long WaypointNumber(std::string_view key) {
    const std::string lower = LowerCase(key);
    if (lower.rfind(WaypointKey, 0) != 0 || lower.size() == WaypointKey.size() ||
        lower.size() > WaypointKey.size() + 5)
        return -1;
    long number = 0;
    for (size_t i = WaypointKey.size(); i < lower.size(); ++i) {
        if (lower[i] < '0' || lower[i] > '9')
            return -1;
        number = number * 10 + (lower[i] - '0');
    }
    return number <= MaxWaypointNumber ? number : -1;
}

bool ReadWaypointValue(std::string_view value, PlanWaypoint& waypoint, std::string& reason) {
    const std::vector<std::string_view> fields = SplitFields(value, ',');
    for (size_t i = 0; i + 1 < fields.size(); ++i) {
        const auto lat = ParseSexagesimal(fields[i], 'N', 'S', 90.0);
        if (!lat)
            continue;
        const auto lon = ParseSexagesimal(fields[i + 1], 'E', 'W', 180.0);
        if (!lon) {
            reason = "the longitude after the latitude cannot be read (e.g. E6* 6.53')";
            return false;
        }
        waypoint.Position = {*lat, *lon};
        waypoint.Name = CleanWaypointName(fields[i >= 2 ? i - 2 : 0]);
        return true;
    }
    reason = "no position in this waypoint (e.g. N46* 14.28', E6* 6.53')";
    return false;
}

// The waypoints in number order, numbered 0, 1, 2 ... with neither a gap nor a repeat.
bool PutInOrder(std::vector<NumberedWaypoint>& numbered, PlanProblem& problem) {
    std::stable_sort(
        numbered.begin(), numbered.end(),
        [](const NumberedWaypoint& a, const NumberedWaypoint& b) { return a.Number < b.Number; });
    for (size_t i = 0; i < numbered.size(); ++i) {
        const long expected = static_cast<long>(i);
        if (numbered[i].Number == expected)
            continue;
        if (i > 0 && numbered[i].Number == numbered[i - 1].Number)
            problem = {numbered[i].Waypoint.Line,
                       "waypoint." + std::to_string(numbered[i].Number) +
                           " is given twice (also on line " +
                           std::to_string(numbered[i - 1].Waypoint.Line) + ")"};
        else
            problem = {numbered[i].Waypoint.Line,
                       "waypoint." + std::to_string(expected) +
                           " is missing: waypoints are numbered 0, 1, 2 ... without gaps"};
        return false;
    }
    return true;
}

} // namespace

bool ReadFs2004Plan(std::string_view text, std::vector<PlanWaypoint>& waypoints,
                    PlanProblem& problem) {
    waypoints.clear();
    std::vector<NumberedWaypoint> numbered;
    bool inPlan = false, sawPlan = false;
    const std::vector<std::string_view> lines = SplitLines(text);
    for (size_t index = 0; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index + 1);
        const std::string_view line = TrimBlanks(lines[index]);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            inPlan = LowerCase(line) == Fs2004PlanSection;
            sawPlan = sawPlan || inPlan;
            continue;
        }
        const size_t equals = line.find('=');
        if (!inPlan || equals == std::string_view::npos)
            continue; // other sections and keys are the simulator's business
        const long number = WaypointNumber(TrimBlanks(line.substr(0, equals)));
        if (number < 0)
            continue;
        if (numbered.size() > MaxPlanWaypoints) {
            problem = {lineNumber, "more than 1,000 waypoints: split the plan"};
            return false;
        }
        NumberedWaypoint waypoint{number, {}};
        waypoint.Waypoint.Line = lineNumber;
        std::string reason;
        if (!ReadWaypointValue(line.substr(equals + 1), waypoint.Waypoint, reason)) {
            problem = {lineNumber, reason};
            return false;
        }
        numbered.push_back(std::move(waypoint));
    }
    if (!sawPlan) {
        problem = {0, "no [flightplan] section: not an FS2004 flight plan"};
        return false;
    }
    if (numbered.empty()) {
        problem = {0, "no waypoint.N lines in [flightplan]"};
        return false;
    }
    if (!PutInOrder(numbered, problem))
        return false;
    for (NumberedWaypoint& entry : numbered)
        waypoints.push_back(std::move(entry.Waypoint));
    return true;
}
