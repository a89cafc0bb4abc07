// Plan files of our own, written the way each format's documentation shows them, from a list
// of positions: what the readers' and the flights' tests read.
#pragma once

#include "flight_plan.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace plan_samples {

// Hemisphere, whole degrees and minutes to four decimals.
struct DegreesMinutes {
    char Hemisphere;
    long Degrees;
    double Minutes;
};

inline DegreesMinutes Split(double value, char positive, char negative) {
    const long tenThousandths = std::lround(std::fabs(value) * 600000.0);
    return {value < 0 ? negative : positive, tenThousandths / 600000,
            static_cast<double>(tenThousandths % 600000) / 10000.0};
}

inline std::string Name(size_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "WP%02zu", index + 1);
    return name;
}

// FSX / Prepar3D / MSFS: SimBase.Document, ATCWaypoint with WorldPosition D° M' S.ss".
inline std::string XmlPln(const std::vector<GeoPoint>& points) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<SimBase.Document Type=\"AceXML\" version=\"1,0\">\n"
                       "    <Descr>AceXML Document</Descr>\n"
                       "    <FlightPlan.FlightPlan>\n"
                       "        <Title>Test route</Title>\n"
                       "        <FPType>IFR</FPType>\n"
                       "        <CruisingAlt>33000</CruisingAlt>\n";
    for (size_t i = 0; i < points.size(); ++i) {
        char line[256];
        const char latHemisphere = points[i].Lat < 0 ? 'S' : 'N';
        const char lonHemisphere = points[i].Lon < 0 ? 'W' : 'E';
        const long latSec = std::lround(std::fabs(points[i].Lat) * 360000.0);
        const long lonSec = std::lround(std::fabs(points[i].Lon) * 360000.0);
        std::snprintf(line, sizeof line,
                      "        <ATCWaypoint id=\"%s\">\n"
                      "            <ATCWaypointType>User</ATCWaypointType>\n"
                      "            <WorldPosition>%c%ld\xC2\xB0 %ld' %.2f\",%c%ld\xC2\xB0 %ld' "
                      "%.2f\",+033000.00</WorldPosition>\n"
                      "        </ATCWaypoint>\n",
                      Name(i).c_str(), latHemisphere, latSec / 360000, latSec % 360000 / 6000,
                      static_cast<double>(latSec % 6000) / 100.0, lonHemisphere, lonSec / 360000,
                      lonSec % 360000 / 6000, static_cast<double>(lonSec % 6000) / 100.0);
        text += line;
    }
    return text + "    </FlightPlan.FlightPlan>\n</SimBase.Document>\n";
}

// FS2002 / FS2004: [flightplan] with waypoint.N=ID, type, N49* 26.0000', E11* 5.0000', +alt,
inline std::string Fs2004Pln(const std::vector<GeoPoint>& points) {
    std::string text = "[flightplan]\r\ntitle=Test route\r\ndescription=Test\r\ntype=IFR\r\n"
                       "routetype=1\r\ncruising_altitude=33000\r\n";
    for (size_t i = 0; i < points.size(); ++i) {
        const DegreesMinutes lat = Split(points[i].Lat, 'N', 'S');
        const DegreesMinutes lon = Split(points[i].Lon, 'E', 'W');
        char line[160];
        std::snprintf(line, sizeof line,
                      "waypoint.%zu=%s, I, %c%ld* %.4f', %c%ld* %.4f', +033000.00,\r\n", i,
                      Name(i).c_str(), lat.Hemisphere, lat.Degrees, lat.Minutes, lon.Hemisphere,
                      lon.Degrees, lon.Minutes);
        text += line;
    }
    return text;
}

// GPX 1.1: one rte of rtept lat/lon in decimal degrees, each with a name.
inline std::string Gpx(const std::vector<GeoPoint>& points) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<gpx version=\"1.1\" creator=\"veldra tests\" "
                       "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                       "  <rte>\n    <name>Test route</name>\n";
    for (size_t i = 0; i < points.size(); ++i) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "    <rtept lat=\"%.7f\" lon=\"%.7f\"><name>%s</name></rtept>\n",
                      points[i].Lat, points[i].Lon, Name(i).c_str());
        text += line;
    }
    return text + "  </rte>\n</gpx>\n";
}

inline std::string Text(const std::vector<GeoPoint>& points) {
    std::vector<PlanWaypoint> waypoints;
    for (size_t i = 0; i < points.size(); ++i)
        waypoints.push_back({Name(i), points[i], 0});
    return WriteTextPlan(waypoints, "Test route");
}

} // namespace plan_samples
