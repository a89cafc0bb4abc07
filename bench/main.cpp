// gaugebench: the stand-in for the simulator's panel system (see README, "Gauge bench"), with
// the INS world plugged in.
#include "cli.h"
#include "ins_world.h"
#include "web_outlet.h"
#include "window.h"

#include <iostream>

int main(int argc, char** argv) {
    bench::InsWorld world;
    bench::FrontEnd frontEnd = bench::BuiltFrontEnd();
    frontEnd.Serve = bench::web::StartWebOutlet;
    return bench::RunGaugeBench(argc, argv, frontEnd, &world, std::cout, std::cerr);
}
