// Fuzz target of one plan reader (PLAN_READER_<format> picks it): any bytes either give
// waypoints within range with clean names, or a refusal with one line and nothing read. The
// whole path, ReadPlanText, then gives a plan that passes CheckPlan or one line naming the file.
#include "flight_plan.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "plan_reader_fuzz: %s\n", what);
        std::abort();
    }
}

bool Read(std::string_view text, std::vector<PlanWaypoint>& waypoints, PlanProblem& problem) {
#if defined(PLAN_READER_text)
    return ReadTextPlan(text, waypoints, problem);
#elif defined(PLAN_READER_fs2004)
    return ReadFs2004Plan(text, waypoints, problem);
#elif defined(PLAN_READER_xml_pln)
    return ReadXmlPlan(text, waypoints, problem);
#else
    return ReadGpxPlan(text, waypoints, problem);
#endif
}

bool IsOneLine(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    return !text.empty();
}

void CheckWaypoint(const PlanWaypoint& waypoint, int lines) {
    Check(std::isfinite(waypoint.Position.Lat) && std::fabs(waypoint.Position.Lat) <= 90.0,
          "latitude out of range");
    Check(std::isfinite(waypoint.Position.Lon) && std::fabs(waypoint.Position.Lon) <= 180.0,
          "longitude out of range");
    Check(waypoint.Name.size() <= MaxWaypointNameLength, "name too long");
    Check(waypoint.Name.empty() || IsOneLine(waypoint.Name), "control character in a name");
    Check(waypoint.Name.find('#') == std::string::npos, "'#' in a name");
    Check(waypoint.Line >= 1 && waypoint.Line <= lines, "line outside the file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = 1;
    for (const char c : text)
        lines += c == '\n' ? 1 : 0;
    std::vector<PlanWaypoint> waypoints{{"left over", {1, 1}, 1}};
    PlanProblem problem;
    if (Read(text, waypoints, problem)) {
        Check(waypoints.size() <= MaxPlanWaypoints + 1, "more waypoints than a plan holds");
        for (const PlanWaypoint& waypoint : waypoints)
            CheckWaypoint(waypoint, lines);
    } else {
        Check(waypoints.empty(), "waypoints left after a refusal");
        Check(IsOneLine(problem.Reason), "reason not one line");
        Check(problem.Line >= 0 && problem.Line <= lines, "refusal's line outside the file");
    }
    const PlanRead read = ReadPlanText(text, "fuzz.pln");
    if (read.Ok) {
        PlanProblem again;
        Check(CheckPlan(read.Plan.Waypoints, again), "a plan read fails its check");
        Check(read.Error.empty(), "an error beside a plan");
    } else {
        Check(read.Plan.Waypoints.empty(), "waypoints beside an error");
        Check(IsOneLine(read.Error) && read.Error.rfind("fuzz.pln", 0) == 0,
              "error not one line naming the file");
    }
    return 0;
}
