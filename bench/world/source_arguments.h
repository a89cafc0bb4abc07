// gaugebench's aircraft-source options (--source, --port, --listen, --couple), taken out of its
// command line before the front ends read the rest, and turned into the words of the INS world's
// "source" command.
#pragma once

#include "ins_world.h"

#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct SourceArguments {
    ScenarioArguments Words; // as the scenario command "source" takes them; empty without --source
    std::string Error;       // the options cannot be used as given
    bool Headless = false;
    bool Serving = false; // --serve: a headless run that serves the page keeps real time
    bool Help = false;
};

// Whether the run keeps the wall clock's pace, as a simulator source needs: a window, or a
// headless run that serves the page.
bool PacedInRealTime(const SourceArguments& source);

// Takes --source KIND [--port N] [--listen ADDR] [--couple] (also --name=VALUE) out of argv;
// everything else stays in `rest`, in its order, argv[0] first.
SourceArguments TakeSourceArguments(int argc, const char* const* argv,
                                    std::vector<const char*>& rest);

// Sets the world's aircraft source from the options; false after a message on `err`.
bool ChooseSource(const SourceArguments& source, InsWorld& world, std::ostream& err);

// The options' help, printed after the front ends' own.
extern const char* const SourceHelp;

} // namespace bench
