// Taking gaugebench's aircraft-source options out of its command line.
#include "source_arguments.h"

#include <string_view>

namespace bench {

const char* const SourceHelp =
    "Aircraft source (the INS world's; also the scenario command \"source\"):\n"
    "  --source own|flightgear|fsuipc  Where the aircraft comes from (default own: our flight\n"
    "                                  model). A simulator lives in real time: run the window\n"
    "                                  or --serve at time scale 1, not a plain --headless run\n"
    "  --port N                        flightgear: UDP port of its lines (default 5510); the\n"
    "                                  coupling goes to the next port\n"
    "  --listen ADDR                   flightgear: address to take its lines on (127.0.0.1)\n"
    "  --couple                        Steer the simulator's autopilot with the INS's heading\n";

namespace {

enum class Taken { No, Value, Missing };

// The value of `--name VALUE` or `--name=VALUE` at argv[at]; moves `at` past it.
Taken TakeValue(std::string_view name, int argc, const char* const* argv, int& at,
                std::string& value) {
    const std::string_view word = argv[at];
    if (word.size() > name.size() && word.substr(0, name.size()) == name &&
        word[name.size()] == '=') {
        value = std::string(word.substr(name.size() + 1));
        return Taken::Value;
    }
    if (word != name)
        return Taken::No;
    if (at + 1 >= argc)
        return Taken::Missing;
    value = argv[++at];
    return Taken::Value;
}

} // namespace

SourceArguments TakeSourceArguments(int argc, const char* const* argv,
                                    std::vector<const char*>& rest) {
    SourceArguments taken;
    std::string kind, port, listen;
    bool couple = false;
    if (argc > 0)
        rest.push_back(argv[0]);
    for (int at = 1; at < argc; ++at) {
        const std::string_view word = argv[at];
        Taken got = Taken::No;
        for (auto [name, value] : {std::pair{"--source", &kind}, std::pair{"--port", &port},
                                   std::pair{"--listen", &listen}}) {
            got = TakeValue(name, argc, argv, at, *value);
            if (got == Taken::Missing)
                taken.Error = std::string(name) + " needs a value";
            if (got != Taken::No)
                break;
        }
        if (got != Taken::No)
            continue;
        if (word == "--couple") {
            couple = true;
            continue;
        }
        taken.Headless = taken.Headless || word == "--headless";
        taken.Serving = taken.Serving || word == "--serve" || word.rfind("--serve=", 0) == 0;
        taken.Help = taken.Help || word == "--help" || word == "-h";
        rest.push_back(argv[at]);
    }
    if (kind.empty()) {
        if ((!port.empty() || !listen.empty() || couple) && taken.Error.empty())
            taken.Error = "--port, --listen and --couple go with --source flightgear or "
                          "--source fsuipc";
        return taken;
    }
    taken.Words = {kind};
    if (!port.empty())
        taken.Words.insert(taken.Words.end(), {"port", port});
    if (!listen.empty())
        taken.Words.insert(taken.Words.end(), {"listen", listen});
    if (couple)
        taken.Words.emplace_back("couple");
    return taken;
}

bool ChooseSource(const SourceArguments& source, InsWorld& world, std::ostream& err) {
    if (!source.Error.empty()) {
        err << "gaugebench: " << source.Error << "\n";
        return false;
    }
    if (source.Words.empty())
        return true;
    std::string reason;
    if (!world.UseSource(source.Words, reason)) {
        err << "gaugebench: --source: " << reason << "\n";
        return false;
    }
    if (!PacedInRealTime(source) && source.Words[0] != "own")
        err << "gaugebench: a simulator source lives in real time, but a headless run goes as "
               "fast as it can: the source falls silent after 2 simulated seconds. Run the "
               "window (or --serve) at time scale 1 instead.\n";
    return true;
}

bool PacedInRealTime(const SourceArguments& source) {
    return !source.Headless || source.Serving;
}

} // namespace bench
