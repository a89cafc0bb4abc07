// The source options and status words.
#include "source_options.h"

void AddSourceOptions(CLI::App& app, SourceChoice& choice) {
    app.add_option("--source", choice.Kind,
                   "Where the aircraft comes from: own (our flight model), fsuipc (the simulator "
                   "through FSUIPC or WideClient, Windows), flightgear (UDP, our protocol files)")
        ->check(CLI::IsMember(AircraftSourceNames()))
        ->capture_default_str();
    app.add_option("--listen", choice.Listen, "flightgear: address to take its lines on")
        ->capture_default_str();
    app.add_option("--port", choice.Port,
                   "flightgear: UDP port of its lines; the coupling goes to the next port")
        ->check(CLI::Range(1, 65534))
        ->capture_default_str();
    app.add_flag("--couple", choice.Couple,
                 "Steer the simulator's autopilot: the INS's heading into its heading hold");
}

std::string SourceStatusText(const AircraftSource& source, const SourcedNavigation& navigation,
                             const SourceChoice& choice) {
    if (!FliesInRealTime(choice))
        return "";
    std::string text = source.Describe() + " " + HealthText(navigation.Reading.Health);
    if (navigation.Coupled)
        text += " COUPLED";
    const SourceCounters counters = source.Counters();
    if (counters.Rejected > 0)
        text += " " + std::to_string(counters.Rejected) + " BAD";
    return text + " ";
}
