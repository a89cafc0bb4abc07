// The XML plans: the .PLN of FSX, Prepar3D and MSFS (SimBase.Document, FlightPlan.FlightPlan,
// one ATCWaypoint a waypoint, its WorldPosition "N53° 53' 55.87\",W166° 32' 40.78\",+000000.00")
// and GPX 1.0/1.1 (a route's rtept, else a track's trkpt over all its segments, else the wpt
// elements; lat and lon attributes in decimal degrees, an optional name element).
#include "flight_plan.h"
#include "plan_fields.h"
#include "xml_document.h"

#include <cmath>

namespace {

bool Refuse(PlanProblem& problem, int line, std::string reason) {
    problem = {line, std::move(reason)};
    return false;
}

// Guards every reader: more elements than a plan may hold are refused as they are counted.
bool Add(std::vector<PlanWaypoint>& waypoints, PlanWaypoint waypoint, PlanProblem& problem) {
    if (waypoints.size() >= MaxPlanWaypoints + 1)
        return Refuse(problem, waypoint.Line, "more than 1,000 waypoints: split the plan");
    waypoints.push_back(std::move(waypoint));
    return true;
}

bool ReadWorldPosition(std::string_view text, GeoPoint& position) {
    const std::vector<std::string_view> fields = SplitFields(text, ',');
    if (fields.size() < 2)
        return false;
    const auto lat = ParseSexagesimal(fields[0], 'N', 'S', 90.0);
    const auto lon = ParseSexagesimal(fields[1], 'E', 'W', 180.0);
    if (!lat || !lon)
        return false;
    position = {*lat, *lon};
    return true;
}

bool ReadAtcWaypoint(const XmlDocument& document, const XmlNode& node, PlanWaypoint& waypoint,
                     PlanProblem& problem) {
    waypoint.Line = document.LineOf(node);
    const auto id = AttributeValue(node, "id");
    waypoint.Name = CleanWaypointName(id ? *id : std::string_view());
    if (waypoint.Name.empty()) {
        if (const XmlNode* icao = FirstChild(node, "ICAO"))
            waypoint.Name = CleanWaypointName(ChildText(*icao, "ICAOIdent"));
    }
    const XmlNode* world = FirstChild(node, "WorldPosition");
    if (world == nullptr)
        return Refuse(problem, waypoint.Line,
                      "ATCWaypoint " + waypoint.Name +
                          " has no WorldPosition: save the plan with positions");
    if (!ReadWorldPosition(std::string_view(world->value(), world->value_size()),
                           waypoint.Position))
        return Refuse(problem, document.LineOf(*world),
                      "cannot read this WorldPosition (e.g. N53° 53' 55.87\",W166° 32' "
                      "40.78\",+000000.00)");
    return true;
}

// The attribute as a number from -limit to limit, or NaN where it is missing or no such number.
double DecimalAttribute(const XmlNode& node, std::string_view name, double limit) {
    const auto text = AttributeValue(node, name);
    const auto value = text ? ParseDecimal(*text) : std::nullopt;
    if (!value || *value < -limit || *value > limit)
        return std::nan("");
    return *value;
}

bool ReadGpxPoint(const XmlDocument& document, const XmlNode& node, PlanWaypoint& waypoint,
                  PlanProblem& problem) {
    waypoint.Line = document.LineOf(node);
    const double lat = DecimalAttribute(node, "lat", 90.0);
    const double lon = DecimalAttribute(node, "lon", 180.0);
    if (std::isnan(lat) || std::isnan(lon))
        return Refuse(problem, waypoint.Line,
                      std::string(LocalName(node)) +
                          " needs lat from -90 to 90 and lon from -180 to 180 in decimal "
                          "degrees (lat=\"49.5\" lon=\"11.25\")");
    waypoint.Position = {lat, lon};
    waypoint.Name = CleanWaypointName(ChildText(node, "name"));
    return true;
}

// Every `pointName` child of `parent`, in order.
bool ReadGpxPoints(const XmlDocument& document, const XmlNode& parent, std::string_view pointName,
                   std::vector<PlanWaypoint>& waypoints, PlanProblem& problem) {
    for (const XmlNode* point = FirstChild(parent, pointName); point != nullptr;
         point = NextSibling(*point, pointName)) {
        PlanWaypoint waypoint;
        if (!ReadGpxPoint(document, *point, waypoint, problem) ||
            !Add(waypoints, std::move(waypoint), problem))
            return false;
    }
    return true;
}

// The first route that has points, else the first track that has points, else the waypoints.
bool ReadGpxRoot(const XmlDocument& document, const XmlNode& gpx,
                 std::vector<PlanWaypoint>& waypoints, PlanProblem& problem) {
    for (const XmlNode* route = FirstChild(gpx, "rte"); route != nullptr;
         route = NextSibling(*route, "rte")) {
        if (!ReadGpxPoints(document, *route, "rtept", waypoints, problem))
            return false;
        if (!waypoints.empty())
            return true;
    }
    for (const XmlNode* track = FirstChild(gpx, "trk"); track != nullptr;
         track = NextSibling(*track, "trk")) {
        for (const XmlNode* segment = FirstChild(*track, "trkseg"); segment != nullptr;
             segment = NextSibling(*segment, "trkseg"))
            if (!ReadGpxPoints(document, *segment, "trkpt", waypoints, problem))
                return false;
        if (!waypoints.empty())
            return true;
    }
    if (!ReadGpxPoints(document, gpx, "wpt", waypoints, problem))
        return false;
    if (waypoints.empty())
        return Refuse(problem, document.LineOf(gpx),
                      "no rte with rtept, trk with trkpt, or wpt elements in this GPX file");
    return true;
}

// SimBase.Document / FlightPlan.FlightPlan / ATCWaypoint, in file order.
bool ReadPlnRoot(const XmlDocument& document, const XmlNode& root,
                 std::vector<PlanWaypoint>& waypoints, PlanProblem& problem) {
    const XmlNode* plan = FirstChild(root, "FlightPlan.FlightPlan");
    if (LocalName(root) != "SimBase.Document" || plan == nullptr)
        return Refuse(problem, document.LineOf(root),
                      "not a flight plan: expected SimBase.Document holding "
                      "FlightPlan.FlightPlan");
    for (const XmlNode* node = FirstChild(*plan, "ATCWaypoint"); node != nullptr;
         node = NextSibling(*node, "ATCWaypoint")) {
        PlanWaypoint waypoint;
        if (!ReadAtcWaypoint(document, *node, waypoint, problem) ||
            !Add(waypoints, std::move(waypoint), problem))
            return false;
    }
    if (waypoints.empty())
        return Refuse(problem, document.LineOf(*plan), "no ATCWaypoint in FlightPlan.FlightPlan");
    return true;
}

bool ReadGpxDocument(const XmlDocument& document, const XmlNode& root,
                     std::vector<PlanWaypoint>& waypoints, PlanProblem& problem) {
    if (LocalName(root) != "gpx")
        return Refuse(problem, document.LineOf(root), "not a GPX file: its root is not gpx");
    return ReadGpxRoot(document, root, waypoints, problem);
}

using ReadRoot = bool (*)(const XmlDocument&, const XmlNode&, std::vector<PlanWaypoint>&,
                          PlanProblem&);

// Parses the text and reads its root element; nothing is left in `waypoints` after a refusal.
bool ReadXmlWaypoints(std::string_view text, ReadRoot readRoot,
                      std::vector<PlanWaypoint>& waypoints, PlanProblem& problem) {
    waypoints.clear();
    XmlDocument document;
    if (!document.Parse(text, problem))
        return false;
    if (!readRoot(document, *document.Root(), waypoints, problem)) {
        waypoints.clear();
        return false;
    }
    return true;
}

} // namespace

bool ReadXmlPlan(std::string_view text, std::vector<PlanWaypoint>& waypoints,
                 PlanProblem& problem) {
    return ReadXmlWaypoints(text, ReadPlnRoot, waypoints, problem);
}

bool ReadGpxPlan(std::string_view text, std::vector<PlanWaypoint>& waypoints,
                 PlanProblem& problem) {
    return ReadXmlWaypoints(text, ReadGpxDocument, waypoints, problem);
}
