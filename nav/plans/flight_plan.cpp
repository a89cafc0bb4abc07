// Reading a plan file whatever its format, and the checks of what the INS can hold.
#include "flight_plan.h"

#include "plan_fields.h"

#include <cctype>
#include <cstdio>
#include <memory>

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

bool StartsWithUtf16Mark(std::string_view text) {
    return text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF";
}

std::string_view WithoutUtf8Mark(std::string_view text) {
    if (text.substr(0, Utf8Mark.size()) == Utf8Mark)
        text.remove_prefix(Utf8Mark.size());
    return text;
}

bool HasFs2004Section(std::string_view text) {
    for (const std::string_view line : SplitLines(text))
        if (LowerCase(TrimBlanks(line)) == Fs2004PlanSection)
            return true;
    return false;
}

std::string Where(const std::string& fileName, int line) {
    return line > 0 ? fileName + ":" + std::to_string(line) : fileName;
}

std::string Describe(const PlanWaypoint& waypoint, size_t index) {
    std::string text = "waypoint " + std::to_string(index + 1);
    if (!waypoint.Name.empty())
        text += " (" + waypoint.Name + ")";
    return text;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

int LineAt(std::string_view text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        line += text[i] == '\n' ? 1 : 0;
    return line;
}

std::string CleanWaypointName(std::string_view name) {
    std::string clean;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '#')
            clean += ' ';
        else
            clean += c;
    }
    clean = std::string(TrimBlanks(clean));
    if (clean.size() > MaxWaypointNameLength) {
        size_t cut = MaxWaypointNameLength; // not inside a UTF-8 sequence
        while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80)
            --cut;
        clean = std::string(TrimBlanks(clean.substr(0, cut)));
    }
    return clean;
}

PlanFormat DetectPlanFormat(std::string_view text) {
    const std::string_view body = TrimBlanks(WithoutUtf8Mark(text));
    if (!body.empty() && body.front() == '<')
        return body.find("<gpx") != std::string_view::npos ? PlanFormat::Gpx : PlanFormat::XmlPln;
    return HasFs2004Section(body) ? PlanFormat::Fs2004 : PlanFormat::Text;
}

bool CheckPlan(const std::vector<PlanWaypoint>& waypoints, PlanProblem& problem) {
    if (waypoints.size() < 2) {
        problem = {waypoints.empty() ? 0 : waypoints[0].Line,
                   "a plan needs two waypoints at least, this one has " +
                       std::to_string(waypoints.size())};
        return false;
    }
    if (waypoints.size() > MaxPlanWaypoints) {
        problem = {waypoints[MaxPlanWaypoints].Line, "more than 1,000 waypoints (" +
                                                         std::to_string(waypoints.size()) +
                                                         "): split the plan"};
        return false;
    }
    for (size_t i = 1; i < waypoints.size(); ++i) {
        const GeoPoint from = waypoints[i - 1].Position, to = waypoints[i].Position;
        const double length = GreatCircleDistance(from, to);
        if (length <= MaxPlanLegNm && !MakeLeg(from, to)) {
            problem = {waypoints[i].Line, Describe(waypoints[i], i) +
                                              " lies where the one before it lies: the INS "
                                              "cannot fly a leg without a course"};
            return false;
        }
        if (length > MaxPlanLegNm) { // antipodes, which have no course either, among them
            char text[64];
            std::snprintf(text, sizeof text, "%.0f NM", length);
            problem = {waypoints[i].Line, "the leg to " + Describe(waypoints[i], i) + " is " +
                                              text + ", the INS flies legs up to 6,000 NM"};
            return false;
        }
    }
    return true;
}

PlanRead ReadPlanText(std::string_view text, const std::string& fileName) {
    PlanRead read;
    PlanProblem problem;
    std::vector<PlanWaypoint> waypoints;
    bool readable = false;
    if (StartsWithUtf16Mark(text)) {
        problem.Reason = "UTF-16 text: save the plan as UTF-8 or ANSI text";
    } else if (text.size() > MaxPlanFileBytes) {
        problem.Reason = "larger than 16 MiB: not a flight plan";
    } else {
        const std::string_view body = WithoutUtf8Mark(text);
        // Lines and offsets count from the mark's end: it takes no line of its own.
        switch (DetectPlanFormat(body)) {
        case PlanFormat::Text:
            readable = ReadTextPlan(body, waypoints, problem);
            break;
        case PlanFormat::Fs2004:
            readable = ReadFs2004Plan(body, waypoints, problem);
            break;
        case PlanFormat::XmlPln:
            readable = ReadXmlPlan(body, waypoints, problem);
            break;
        case PlanFormat::Gpx:
            readable = ReadGpxPlan(body, waypoints, problem);
            break;
        }
    }
    if (!readable || !CheckPlan(waypoints, problem)) {
        read.Error = Where(fileName, problem.Line) + ": " + problem.Reason;
        return read;
    }
    read.Ok = true;
    read.Plan.Name = CleanWaypointName(BaseName(fileName));
    read.Plan.Waypoints = std::move(waypoints);
    return read;
}

PlanRead ReadPlanFile(const std::string& path) {
    PlanRead read;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        read.Error = path + ": cannot open the plan file";
        return read;
    }
    std::string text;
    char buffer[65536];
    size_t got = 0;
    while (text.size() <= MaxPlanFileBytes &&
           (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, got);
    if (std::ferror(file.get())) {
        read.Error = path + ": cannot read the plan file";
        return read;
    }
    return ReadPlanText(text, path);
}
