// gaugebench: the stand-in for the simulator's panel system (see README, "Gauge bench"), with
// the INS world plugged in. The aircraft-source options are the INS world's and are taken here;
// everything else goes to the front ends.
#include "cli.h"
#include "ins_world.h"
#include "source_arguments.h"
#include "web_outlet.h"
#include "window.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    bench::InsWorld world;
    std::vector<const char*> rest;
    const bench::SourceArguments source = bench::TakeSourceArguments(argc, argv, rest);
    if (!bench::ChooseSource(source, world, std::cerr))
        return 1;
    bench::FrontEnd frontEnd = bench::BuiltFrontEnd();
    frontEnd.Serve = bench::web::StartWebOutlet;
    const int code = bench::RunGaugeBench(static_cast<int>(rest.size()), rest.data(), frontEnd,
                                          &world, std::cout, std::cerr);
    if (source.Help && code == 0)
        std::cout << "\n" << bench::SourceHelp;
    return code;
}
