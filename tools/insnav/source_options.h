// insnav's aircraft-source options (--source, --port, --listen, --couple) and the part of its
// status line that says where the aircraft comes from.
#pragma once

#include "source_factory.h"
#include "sourced_navigation.h"

#include <CLI/CLI.hpp>

#include <string>

struct SourceChoice {
    std::string Kind = "own";
    std::string Listen = "127.0.0.1";
    int Port = 5510;
    bool Couple = false;
};

void AddSourceOptions(CLI::App& app, SourceChoice& choice);

// Simulators fly in real time; only our own aircraft takes a time scale.
inline bool FliesInRealTime(const SourceChoice& choice) {
    return choice.Kind != "own";
}

// "FLIGHTGEAR 127.0.0.1:5510 DATA COUPLED 0 bad " and the like; empty for our own aircraft,
// whose line stays as it always was.
std::string SourceStatusText(const AircraftSource& source, const SourcedNavigation& navigation,
                             const SourceChoice& choice);
