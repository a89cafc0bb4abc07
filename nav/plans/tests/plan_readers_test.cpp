// The plan readers: sample files of every format read to the positions and names they hold;
// malformed files of every format refused with the line and reason; what the INS cannot hold
// refused; the text writer read back to the same waypoints.
#include "flight_plan.h"
#include "plan_samples.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Expected {
    std::string Name;
    double Lat;
    double Lon;
};

struct SampleCase {
    const char* Behaviour;
    PlanFormat Format;
    std::string Text;
    std::vector<Expected> Waypoints;
};

constexpr double Tolerance = 1e-7; // degrees

void ExpectWaypoints(const PlanRead& read, const std::vector<Expected>& expected,
                     const char* behaviour) {
    ASSERT_TRUE(read.Ok) << behaviour << ": " << read.Error;
    ASSERT_EQ(read.Plan.Waypoints.size(), expected.size()) << behaviour;
    for (size_t i = 0; i < expected.size(); ++i) {
        const PlanWaypoint& got = read.Plan.Waypoints[i];
        EXPECT_EQ(got.Name, expected[i].Name) << behaviour << " waypoint " << i;
        EXPECT_NEAR(got.Position.Lat, expected[i].Lat, Tolerance) << behaviour << " waypoint " << i;
        EXPECT_NEAR(got.Position.Lon, expected[i].Lon, Tolerance) << behaviour << " waypoint " << i;
    }
}

TEST(PlanReaders, SamplesOfEveryFormatGiveTheirPositionsAndNames) {
    const SampleCase cases[] = {
        {"text plan with names, comments, blank lines and the short forms",
         PlanFormat::Text,
         "# Nuremberg to the south-east\n\nN49 30.0 E011 20.0 NUE\n"
         "N49 10 E012 05   # no name, whole minutes\r\n"
         "S03 57.5 W001 24.25 SOUTH west\n N49.5 E11.25\tDECIMAL\n",
         {{"NUE", 49.5, 11 + 20.0 / 60},
          {"", 49 + 10.0 / 60, 12 + 5.0 / 60},
          {"SOUTH west", -(3 + 57.5 / 60), -(1 + 24.25 / 60)},
          {"DECIMAL", 49.5, 11.25}}},
        {"FSX .PLN with an airport, a user waypoint and a south-west one",
         PlanFormat::XmlPln,
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<SimBase.Document Type=\"AceXML\" version=\"1,0\">\n"
         "<Descr>AceXML Document</Descr>\n<FlightPlan.FlightPlan>\n"
         "<Title>EDDN to LOWW</Title><FPType>IFR</FPType>\n"
         "<!-- a comment with <ATCWaypoint> in it -->\n"
         "<ATCWaypoint id=\"EDDN\"><ATCWaypointType>Airport</ATCWaypointType>\n"
         "<WorldPosition>N49\xC2\xB0 29' 52.00\",E11\xC2\xB0 4' 41.00\",+001046.00</WorldPosition>"
         "<ICAO><ICAOIdent>EDDN</ICAOIdent></ICAO></ATCWaypoint>\n"
         "<ATCWaypoint><ATCWaypointType>Intersection</ATCWaypointType>"
         "<WorldPosition>N48\xC2\xB0 30' 0.00\",E13\xC2\xB0 0' 0.00\",+000000.00</WorldPosition>"
         "<ICAO><ICAORegion>LO</ICAORegion><ICAOIdent>BADEN</ICAOIdent></ICAO></ATCWaypoint>\n"
         "<ATCWaypoint id=\"SOUTH\"><WorldPosition>S1\xB0 15' 36.00\",W0\xB0 30' "
         "0.00\",+0</WorldPosition></ATCWaypoint>\n"
         "</FlightPlan.FlightPlan>\n</SimBase.Document>\n",
         {{"EDDN", 49 + 29 / 60.0 + 52 / 3600.0, 11 + 4 / 60.0 + 41 / 3600.0},
          {"BADEN", 48.5, 13.0},
          {"SOUTH", -(1 + 15 / 60.0 + 36 / 3600.0), -0.5}}},
        {"FS2004 .PLN in both waypoint layouts, out of order",
         PlanFormat::Fs2004,
         "[flightplan]\r\nAppVersion=9.1.40901\r\ntitle=EDDN to EDDM\r\ntype=IFR\r\n"
         "waypoint.1=ED, ERL, , ERL, V, N49* 30.50', E11* 20.25', +000000.00,\r\n"
         "waypoint.0=EDDN, A, N49* 29.87', E11* 4.68', +001046.00,\r\n"
         "waypoint.2=EDDM, A, S48* 21.22', W11* 47.18', +001486.00,\r\n"
         "[other]\r\nwaypoint.3=X, A, N1* 0', E1* 0', +0,\r\n",
         {{"EDDN", 49 + 29.87 / 60, 11 + 4.68 / 60},
          {"ERL", 49 + 30.5 / 60, 11 + 20.25 / 60},
          {"EDDM", -(48 + 21.22 / 60), -(11 + 47.18 / 60)}}},
        {"GPX route, with a track and waypoints beside it",
         PlanFormat::Gpx,
         "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"me\">\n"
         "<wpt lat=\"1\" lon=\"1\"><name>ignored</name></wpt>\n"
         "<rte><name>R</name>\n<rtept lat=\"49.5\" lon=\"11.25\"><name>A &amp; B</name></rtept>\n"
         "<rtept lat=\" -3.95 \" lon=\"-8.4\"/>\n</rte>\n"
         "<trk><trkseg><trkpt lat=\"2\" lon=\"2\"/></trkseg></trk>\n</gpx>\n",
         {{"A & B", 49.5, 11.25}, {"", -3.95, -8.4}}},
        {"GPX track over two segments",
         PlanFormat::Gpx,
         "<gpx><trk><name>T</name><trkseg><trkpt lat=\"10\" lon=\"20\"><ele>4</ele></trkpt>"
         "<trkpt lat=\"10.5\" lon=\"20\"/></trkseg>\n<trkseg><trkpt lat=\"11\" lon=\"20.5\"/>"
         "</trkseg></trk></gpx>",
         {{"", 10, 20}, {"", 10.5, 20}, {"", 11, 20.5}}},
        {"GPX waypoints alone",
         PlanFormat::Gpx,
         "<gpx:gpx xmlns:gpx=\"http://www.topografix.com/GPX/1/0\"><gpx:wpt lat=\"10\" "
         "lon=\"179.5\"><gpx:name>DATELINE</gpx:name></gpx:wpt><gpx:wpt lat=\"10\" "
         "lon=\"-179.5\"/></gpx:gpx>",
         {{"DATELINE", 10, 179.5}, {"", 10, -179.5}}},
    };
    for (const SampleCase& c : cases) {
        EXPECT_EQ(DetectPlanFormat(c.Text), c.Format) << c.Behaviour;
        ExpectWaypoints(ReadPlanText(c.Text, "dir/sample.pln"), c.Waypoints, c.Behaviour);
    }
}

struct MalformedCase {
    const char* Behaviour;
    std::string Text;
    std::string Error; // the whole message, "FILE:LINE: reason"
};

void ExpectRefused(const MalformedCase& c) {
    const PlanRead read = ReadPlanText(c.Text, "bad.pln");
    EXPECT_FALSE(read.Ok) << c.Behaviour;
    EXPECT_TRUE(read.Plan.Waypoints.empty()) << c.Behaviour;
    EXPECT_EQ(read.Error, c.Error) << c.Behaviour;
    EXPECT_EQ(read.Error.find('\n'), std::string::npos) << c.Behaviour;
}

TEST(PlanReaders, MalformedTextPlansAreRefusedWithLineAndReason) {
    const std::string cannotRead = "cannot read a position here: write it as N49 30.0 E011 20.0, "
                                   "a name may follow, # starts a comment";
    const MalformedCase cases[] = {
        {"a name before the position", "N49 E011\nNUE N49 30.0 E011 20.0\n",
         "bad.pln:2: " + cannotRead},
        {"minutes of 60", "N49 30 E011 20\nN49 60.0 E011 20.0\n", "bad.pln:2: " + cannotRead},
        {"latitude beyond 90", "N91 00.0 E011 20.0\n", "bad.pln:1: " + cannotRead},
        {"longitude first", "E011 20.0 N49 30.0\n", "bad.pln:1: " + cannotRead},
        {"a lone hemisphere", "# plan\n\nN\n", "bad.pln:3: " + cannotRead},
        {"only comments", "# nothing\n   # here\n",
         "bad.pln: a plan needs two waypoints at least, this one has 0"},
        {"one waypoint", "N49 30.0 E011 20.0\n",
         "bad.pln:1: a plan needs two waypoints at least, this one has 1"},
        {"UTF-16 text", std::string("\xFF\xFEN\0004\0009\0", 8),
         "bad.pln: UTF-16 text: save the plan as UTF-8 or ANSI text"},
    };
    for (const MalformedCase& c : cases)
        ExpectRefused(c);
}

TEST(PlanReaders, MalformedFs2004PlansAreRefusedWithLineAndReason) {
    const std::string head = "[flightplan]\ntitle=T\n";
    const MalformedCase cases[] = {
        {"no waypoints", head, "bad.pln: no waypoint.N lines in [flightplan]"},
        {"waypoints only in another section",
         "[flightplan]\n[route]\nwaypoint.0=A, A, N1* 0', E1* 0', +0,\n",
         "bad.pln: no waypoint.N lines in [flightplan]"},
        {"a gap", head + "waypoint.0=A, A, N1* 0', E1* 0', +0,\nwaypoint.2=B, A, N2* 0', E1* 0',\n",
         "bad.pln:4: waypoint.1 is missing: waypoints are numbered 0, 1, 2 ... without gaps"},
        {"a repeat", head + "waypoint.0=A, A, N1* 0', E1* 0',\nwaypoint.0=B, A, N2* 0', E1* 0',\n",
         "bad.pln:4: waypoint.0 is given twice (also on line 3)"},
        {"no position", head + "waypoint.0=A, A, +0,\n",
         "bad.pln:3: no position in this waypoint (e.g. N46* 14.28', E6* 6.53')"},
        {"a longitude that cannot be read", head + "waypoint.0=A, A, N1* 0', X1* 0',\n",
         "bad.pln:3: the longitude after the latitude cannot be read (e.g. E6* 6.53')"},
        {"a longitude beyond 180", head + "waypoint.0=A, A, N1* 0', E181* 0',\n",
         "bad.pln:3: the longitude after the latitude cannot be read (e.g. E6* 6.53')"},
        {"minutes of 60", head + "waypoint.0=A, A, N1* 60.0', E1* 0',\n",
         "bad.pln:3: no position in this waypoint (e.g. N46* 14.28', E6* 6.53')"},
    };
    for (const MalformedCase& c : cases)
        ExpectRefused(c);
}

TEST(PlanReaders, MalformedXmlPlansAreRefusedWithLineAndReason) {
    const std::string head =
        "<?xml version=\"1.0\"?>\n<SimBase.Document>\n<FlightPlan.FlightPlan>\n";
    const std::string tail = "</FlightPlan.FlightPlan>\n</SimBase.Document>\n";
    std::string deep = "<SimBase.Document>";
    for (int i = 0; i < 5000; ++i)
        deep += "<a x=\"/>\">";
    const MalformedCase cases[] = {
        {"an element left open", head + "<ATCWaypoint id=\"A\">\n" + tail,
         "bad.pln:5: not well-formed XML: invalid closing tag name"},
        {"cut short", head + "<ATCWaypoint id=\"A\"><WorldPos",
         "bad.pln:4: not well-formed XML: expected >"},
        {"another root", "<Plan><FlightPlan.FlightPlan/></Plan>",
         "bad.pln:1: not a flight plan: expected SimBase.Document holding FlightPlan.FlightPlan"},
        {"no waypoints", head + tail, "bad.pln:3: no ATCWaypoint in FlightPlan.FlightPlan"},
        {"no WorldPosition",
         head +
             "<ATCWaypoint id=\"KSTL\">\n<ATCWaypointType>Airport"
             "</ATCWaypointType></ATCWaypoint>\n" +
             tail,
         "bad.pln:4: ATCWaypoint KSTL has no WorldPosition: save the plan with positions"},
        {"a WorldPosition in decimal degrees",
         head +
             "<ATCWaypoint id=\"A\">\n<WorldPosition>49.5,11.25,0</WorldPosition>"
             "</ATCWaypoint>\n" +
             tail,
         "bad.pln:5: cannot read this WorldPosition (e.g. N53\xC2\xB0 53' 55.87\",W166\xC2\xB0 "
         "32' 40.78\",+000000.00)"},
        {"seconds of 60",
         head +
             "<ATCWaypoint id=\"A\">\n\n<WorldPosition>N1\xC2\xB0 2' 60.00\",E1\xC2\xB0 0' "
             "0.00\",+0</WorldPosition></ATCWaypoint>\n" +
             tail,
         "bad.pln:6: cannot read this WorldPosition (e.g. N53\xC2\xB0 53' 55.87\",W166\xC2\xB0 "
         "32' 40.78\",+000000.00)"},
        {"nested thousands deep", deep,
         "bad.pln:1: elements nest deeper than 64: not a flight plan"},
    };
    for (const MalformedCase& c : cases)
        ExpectRefused(c);
}

TEST(PlanReaders, MalformedGpxFilesAreRefusedWithLineAndReason) {
    const std::string needs = "rtept needs lat from -90 to 90 and lon from -180 to 180 in decimal "
                              "degrees (lat=\"49.5\" lon=\"11.25\")";
    const MalformedCase cases[] = {
        {"no points", "<gpx>\n<rte><name>empty</name></rte>\n<trk/></gpx>",
         "bad.pln:1: no rte with rtept, trk with trkpt, or wpt elements in this GPX file"},
        {"a latitude beyond 90", "<gpx><rte>\n<rtept lat=\"90.5\" lon=\"1\"/></rte></gpx>",
         "bad.pln:2: " + needs},
        {"no longitude", "<gpx><rte>\n\n<rtept lat=\"1\"/></rte></gpx>", "bad.pln:3: " + needs},
        {"a number in another form", "<gpx><rte><rtept lat=\"0x10\" lon=\"1\"/></rte></gpx>",
         "bad.pln:1: " + needs},
        {"not a number", "<gpx><rte><rtept lat=\"nan\" lon=\"1\"/></rte></gpx>",
         "bad.pln:1: " + needs},
        {"a track point without lat", "<gpx><trk><trkseg><trkpt lon=\"1\"/></trkseg></trk></gpx>",
         "bad.pln:1: trkpt needs lat from -90 to 90 and lon from -180 to 180 in decimal degrees "
         "(lat=\"49.5\" lon=\"11.25\")"},
        {"attribute not closed", "<gpx><rte><rtept lat=\"1 lon=\"1\"/></rte></gpx>\n",
         "bad.pln:1: not well-formed XML: expected ="},
    };
    for (const MalformedCase& c : cases)
        ExpectRefused(c);
}

std::vector<GeoPoint> Line(size_t count, double step) {
    std::vector<GeoPoint> points;
    for (size_t i = 0; i < count; ++i)
        points.push_back({10.0, -170.0 + step * static_cast<double>(i)});
    return points;
}

TEST(PlanReaders, WhatTheInsCannotHoldIsRefusedInEveryFormat) {
    std::vector<GeoPoint> repeated = Line(4, 0.5);
    repeated[2] = repeated[1];
    std::vector<GeoPoint> longLeg = Line(3, 0.5);
    longLeg[2] = {-10.0, 20.0};
    struct Case {
        const char* Behaviour;
        std::vector<GeoPoint> Points;
        std::string Reason;
    };
    const Case cases[] = {
        {"two identical in a row", repeated,
         "waypoint 3 (WP03) lies where the one before it lies: the INS cannot fly a leg without "
         "a course"},
        {"a leg over 6,000 NM", longLeg,
         "the leg to waypoint 3 (WP03) is 10246 NM, the INS flies legs up to 6,000 NM"},
        {"more than 1,000 waypoints", Line(1001, 0.3),
         "more than 1,000 waypoints (1001): split the plan"},
    };
    const struct {
        const char* Name;
        std::string (*Write)(const std::vector<GeoPoint>&);
    } formats[] = {{"text", plan_samples::Text},
                   {"FS2004", plan_samples::Fs2004Pln},
                   {"FSX", plan_samples::XmlPln},
                   {"GPX", plan_samples::Gpx}};
    for (const auto& format : formats) {
        for (const Case& c : cases) {
            const PlanRead read = ReadPlanText(format.Write(c.Points), "p");
            EXPECT_FALSE(read.Ok) << format.Name << ": " << c.Behaviour;
            EXPECT_NE(read.Error.find(c.Reason), std::string::npos)
                << format.Name << ": " << c.Behaviour << ": " << read.Error;
            EXPECT_EQ(read.Error.rfind("p:", 0), 0u) << read.Error;
        }
        // Exactly 1,000 is taken.
        EXPECT_TRUE(ReadPlanText(format.Write(Line(1000, 0.3)), "p").Ok) << format.Name;
    }
}

TEST(PlanReaders, TheTextWriterIsReadBackToTheSameWaypoints) {
    const std::vector<PlanWaypoint> waypoints = {
        {"KEYED", {49.5, 11 + 20.0 / 60}, 0},      // tenths of a minute, written as keyed
        {"", {-(33 + 57.123456 / 60), -118.4}, 0}, // finer than tenths
        {"NEAR 180", {0.0, 179.99999999}, 0},
        {"A#B\tC", {89.9, -0.000001}, 0}, // '#' and a tab cannot stay in a name
    };
    const std::string text = WriteTextPlan(waypoints, "saved\nroute");
    EXPECT_EQ(text.rfind("# saved route\nN49 30.0 E011 20.0 KEYED\n", 0), 0u) << text;
    std::vector<PlanWaypoint> back;
    PlanProblem problem;
    ASSERT_TRUE(ReadTextPlan(text, back, problem)) << problem.Reason;
    ASSERT_EQ(back.size(), waypoints.size());
    const char* names[] = {"KEYED", "", "NEAR 180", "A B C"};
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].Name, names[i]);
        // A keyed position (tenths of a minute) comes back exactly, others to 1e-4 minutes.
        const double tolerance = i == 0 ? 1e-12 : 1e-4 / 60;
        EXPECT_NEAR(back[i].Position.Lat, waypoints[i].Position.Lat, tolerance) << i;
        EXPECT_NEAR(CourseDifference(back[i].Position.Lon - waypoints[i].Position.Lon), 0.0,
                    tolerance)
            << i;
    }
}

TEST(PlanReaders, PlanFilesAreReadFromDiskOrRefusedInOneLine) {
    const PlanRead missing = ReadPlanFile("no-such-folder/route.pln");
    EXPECT_FALSE(missing.Ok);
    EXPECT_EQ(missing.Error, "no-such-folder/route.pln: cannot open the plan file");

    {
        std::ofstream file("route.gpx", std::ios::binary);
        file << plan_samples::Gpx(Line(3, 1.0));
    }
    const PlanRead read = ReadPlanFile("route.gpx");
    ASSERT_TRUE(read.Ok) << read.Error;
    EXPECT_EQ(read.Plan.Name, "route.gpx");
    EXPECT_EQ(read.Plan.Waypoints.size(), 3u);
    EXPECT_EQ(read.Plan.Waypoints[2].Line, 7);
}

TEST(PlanReaders, TheSamplePlansOfEveryFormatHoldOneRoute) {
    const PlanRead text = ReadPlanFile(PLAN_SAMPLES "/nuremberg-vienna.txt");
    ASSERT_TRUE(text.Ok) << text.Error;
    ASSERT_EQ(text.Plan.Waypoints.size(), 8u);
    for (const char* name :
         {"nuremberg-vienna-fsx.pln", "nuremberg-vienna-fs2004.pln", "nuremberg-vienna.gpx"}) {
        const PlanRead read = ReadPlanFile(std::string(PLAN_SAMPLES "/") + name);
        ASSERT_TRUE(read.Ok) << read.Error;
        EXPECT_EQ(read.Plan.Name, name);
        ASSERT_EQ(read.Plan.Waypoints.size(), text.Plan.Waypoints.size()) << name;
        for (size_t i = 0; i < read.Plan.Waypoints.size(); ++i) {
            EXPECT_EQ(read.Plan.Waypoints[i].Name, text.Plan.Waypoints[i].Name) << name;
            EXPECT_NEAR(read.Plan.Waypoints[i].Position.Lat, text.Plan.Waypoints[i].Position.Lat,
                        1e-6)
                << name << " " << i;
            EXPECT_NEAR(read.Plan.Waypoints[i].Position.Lon, text.Plan.Waypoints[i].Position.Lon,
                        1e-6)
                << name << " " << i;
        }
    }
}

} // namespace
