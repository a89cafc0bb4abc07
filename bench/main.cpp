// gaugebench: the stand-in for the simulator's panel system (see README, "Gauge bench"), with
// the INS world plugged in. The aircraft-source options are the INS world's and are taken here;
// everything else goes to the front ends.
#include "cli.h"
#include "ins_world.h"
#include "window.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct SourceArguments {
    bench::ScenarioArguments Words; // as the scenario command "source" takes them
    bool Given = false;             // --source was on the command line
    bool Extras = false;            // --port, --listen or --couple was
    bool Headless = false;
};

// The value of `--name VALUE` or `--name=VALUE` at argv[at]; moves `at` past it.
bool TakeValue(std::string_view name, int argc, const char* const* argv, int& at,
               std::string& value) {
    const std::string_view word = argv[at];
    if (word.size() > name.size() && word.substr(0, name.size()) == name &&
        word[name.size()] == '=') {
        value = std::string(word.substr(name.size() + 1));
        return true;
    }
    if (word != name || at + 1 >= argc)
        return false;
    value = argv[++at];
    return true;
}

// Takes --source KIND [--port N] [--listen ADDR] [--couple] out of the command line; the rest is
// left in `rest` in its order.
SourceArguments TakeSourceArguments(int argc, const char* const* argv,
                                    std::vector<const char*>& rest) {
    SourceArguments taken;
    std::string kind, port, listen;
    bool couple = false;
    for (int at = 0; at < argc; ++at) {
        const std::string_view word = argv[at];
        if (at > 0 && TakeValue("--source", argc, argv, at, kind)) {
            taken.Given = true;
        } else if (at > 0 && (TakeValue("--port", argc, argv, at, port) ||
                              TakeValue("--listen", argc, argv, at, listen))) {
            taken.Extras = true;
        } else if (at > 0 && word == "--couple") {
            couple = taken.Extras = true;
        } else {
            taken.Headless = taken.Headless || word == "--headless";
            rest.push_back(argv[at]);
        }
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

// Sets the world's aircraft source from the command line; false after a message.
bool ChooseSource(const SourceArguments& source, bench::InsWorld& world, std::ostream& err) {
    if (!source.Given) {
        if (source.Extras)
            err << "gaugebench: --port, --listen and --couple go with --source flightgear or "
                   "--source fsuipc\n";
        return !source.Extras;
    }
    std::string reason;
    if (!world.UseSource(source.Words, reason)) {
        err << "gaugebench: --source: " << reason << "\n";
        return false;
    }
    if (source.Headless && source.Words[0] != "own")
        err << "gaugebench: a simulator source lives in real time, but a headless run goes as "
               "fast as it can: the source falls silent after 2 simulated seconds. Run the "
               "window at time scale 1 instead.\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    bench::InsWorld world;
    std::vector<const char*> rest;
    const SourceArguments source = TakeSourceArguments(argc, argv, rest);
    if (!ChooseSource(source, world, std::cerr))
        return 1;
    return bench::RunGaugeBench(static_cast<int>(rest.size()), rest.data(), bench::BuiltFrontEnd(),
                                &world, std::cout, std::cerr);
}
