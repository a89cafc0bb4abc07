// Flight plans read from the files simmers have: named positions, checked against what the INS
// can hold, or one line "FILE:LINE: reason".
#pragma once

#include "geodesy.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct PlanWaypoint {
    std::string Name; // may be empty; printable, at most MaxWaypointNameLength bytes
    GeoPoint Position;
    int Line = 0; // where the file gives it, for messages
};

struct FlightPlan {
    std::string Name; // the file's name, without its folders
    std::vector<PlanWaypoint> Waypoints;
};

// What the INS can fly and a plan file may hold.
inline constexpr size_t MaxPlanWaypoints = 1000;
inline constexpr double MaxPlanLegNm = 6000.0;
inline constexpr size_t MaxPlanFileBytes = 16u << 20;
inline constexpr size_t MaxWaypointNameLength = 32;

// Why a reader refused a file: the line (0 where none applies) and the reason.
struct PlanProblem {
    int Line = 0;
    std::string Reason;
};

enum class PlanFormat {
    Text,   // one position a line in the pilot's notation, optional name, # comments
    Fs2004, // INI-style .PLN of FS2002 and FS2004: [flightplan], waypoint.N=...
    XmlPln, // XML .PLN of FSX, Prepar3D and MSFS: ATCWaypoint/WorldPosition
    Gpx,    // GPX routes, tracks or waypoints
};

// The format a file's text is written in, by its first characters and its root element.
PlanFormat DetectPlanFormat(std::string_view text);

// The readers. Each fills `waypoints` or says why not in `problem`; `waypoints` is then left
// empty. They check the file's form only; CheckPlan checks what the INS can hold.
bool ReadTextPlan(std::string_view text, std::vector<PlanWaypoint>& waypoints,
                  PlanProblem& problem);
bool ReadFs2004Plan(std::string_view text, std::vector<PlanWaypoint>& waypoints,
                    PlanProblem& problem);
bool ReadXmlPlan(std::string_view text, std::vector<PlanWaypoint>& waypoints, PlanProblem& problem);
bool ReadGpxPlan(std::string_view text, std::vector<PlanWaypoint>& waypoints, PlanProblem& problem);

// What the INS can hold: 2 to 1,000 waypoints, no two in a row at one position, no leg over
// 6,000 NM.
bool CheckPlan(const std::vector<PlanWaypoint>& waypoints, PlanProblem& problem);

// A plan's text in `format`, read and checked. `fileName` is the name messages give.
struct PlanRead {
    bool Ok = false;
    FlightPlan Plan;
    std::string Error; // "FILE:LINE: reason" (or "FILE: reason") when not Ok
};
PlanRead ReadPlanText(std::string_view text, const std::string& fileName);

// The same from a file; the format is found from its contents.
PlanRead ReadPlanFile(const std::string& path);

// A plain text plan of `waypoints`, which ReadTextPlan reads back to the same names and
// positions (keyed ones exactly, others to 1e-4 minutes); `heading` becomes a comment line.
std::string WriteTextPlan(const std::vector<PlanWaypoint>& waypoints, const std::string& heading);

// The same into a file; false when it cannot be written whole.
bool WriteTextPlanFile(const std::string& path, const std::vector<PlanWaypoint>& waypoints,
                       const std::string& heading);

// A waypoint's name as plans keep it: control characters and '#' out, blanks at the ends
// trimmed, cut to MaxWaypointNameLength bytes.
std::string CleanWaypointName(std::string_view name);

// The 1-based line of `text` on which the byte at `offset` stands.
int LineAt(std::string_view text, size_t offset);
