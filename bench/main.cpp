// gaugebench: the stand-in for the simulator's panel system (see README, "Gauge bench"), with
// the INS world plugged in.
#include "cli.h"
#include "ins_world.h"
#include "window.h"

#include <iostream>

int main(int argc, char** argv) {
    bench::InsWorld world;
    return bench::RunGaugeBench(argc, argv, bench::BuiltFrontEnd(), &world, std::cout, std::cerr);
}
