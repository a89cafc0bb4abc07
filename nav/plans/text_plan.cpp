// Plain text plans: one position a line in the pilot's notation, an optional name after it,
// '#' starting a comment.
#include "flight_plan.h"
#include "plan_fields.h"
#include "position_notation.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t MaxPositionWords = 6; // "N 49 30.0 E 011 20.0"

// Offsets of the blank-separated words of `line`.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        const size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t')
            ++at;
        if (at > start)
            words.push_back(line.substr(start, at - start));
    }
    return words;
}

// The position that the most leading words make, and the name after them.
bool ReadLine(std::string_view line, PlanWaypoint& waypoint) {
    const std::vector<std::string_view> words = Words(line);
    for (size_t count = std::min(words.size(), MaxPositionWords); count >= 2; --count) {
        const size_t end =
            static_cast<size_t>(words[count - 1].data() - line.data()) + words[count - 1].size();
        const auto position = ParsePosition(line.substr(0, end));
        if (position) {
            waypoint.Position = *position;
            waypoint.Name = CleanWaypointName(line.substr(end));
            return true;
        }
    }
    return false;
}

} // namespace

bool ReadTextPlan(std::string_view text, std::vector<PlanWaypoint>& waypoints,
                  PlanProblem& problem) {
    waypoints.clear();
    const std::vector<std::string_view> lines = SplitLines(text);
    for (size_t index = 0; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index + 1);
        const std::string_view line = TrimBlanks(lines[index].substr(0, lines[index].find('#')));
        if (line.empty())
            continue;
        PlanWaypoint waypoint;
        waypoint.Line = lineNumber;
        if (!ReadLine(line, waypoint)) {
            problem = {lineNumber, "cannot read a position here: write it as N49 30.0 E011 "
                                   "20.0, a name may follow, # starts a comment"};
            waypoints.clear();
            return false;
        }
        if (waypoints.size() > MaxPlanWaypoints)
            break; // CheckPlan says there are too many
        waypoints.push_back(std::move(waypoint));
    }
    return true;
}

std::string WriteTextPlan(const std::vector<PlanWaypoint>& waypoints, const std::string& heading) {
    std::string text = "# ";
    for (const char c : heading)
        text += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    text += "\n";
    for (const PlanWaypoint& waypoint : waypoints) {
        text += FormatPrecisePosition(waypoint.Position);
        const std::string name = CleanWaypointName(waypoint.Name);
        if (!name.empty())
            text += " " + name;
        text += "\n";
    }
    return text;
}

bool WriteTextPlanFile(const std::string& path, const std::vector<PlanWaypoint>& waypoints,
                       const std::string& heading) {
    const std::string text = WriteTextPlan(waypoints, heading);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}
