// A flight plan in an InsState in memory, keyed the way INSERT stores it, for the INS computer.
#pragma once

#include "geodesy.h"
#include "ins_computer.h"
#include "ins_state.h"

#include <gtest/gtest.h>

class NavFixture : public ::testing::Test {
  protected:
    InsState Ins{};
    InsTransfer Transfer{};
    InsComputer Computer{};

    void SetWaypoint(int index, GeoPoint point) {
        Ins.WptLat[index] = point.Lat < 0 ? -point.Lat : point.Lat;
        Ins.WptNorth[index] = point.Lat >= 0 ? 1.0 : 0.0;
        Ins.WptLon[index] = point.Lon < 0 ? -point.Lon : point.Lon;
        Ins.WptEast[index] = point.Lon >= 0 ? 1.0 : 0.0;
    }

    void SetLeg(int from, int to, int mode = 0) {
        Ins.FromWpt = from;
        Ins.ToWpt = to;
        Ins.ModeSelector = mode;
    }

    InsSteering Step(GeoPoint position, double groundSpeed = 450.0) {
        return StepInsComputer(Computer, AircraftFix{position, groundSpeed}, Ins, Transfer);
    }

    GeoPoint PresentPosition() const {
        return {Ins.PresentNorth == 1 ? Ins.PresentLat : -Ins.PresentLat,
                Ins.PresentEast == 1 ? Ins.PresentLon : -Ins.PresentLon};
    }
};
