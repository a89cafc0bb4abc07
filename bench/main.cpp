// gaugebench: the stand-in for the simulator's panel system (see README, "Gauge bench").
#include "cli.h"
#include "web_outlet.h"
#include "window.h"

#include <iostream>

int main(int argc, char** argv) {
    bench::FrontEnd frontEnd = bench::BuiltFrontEnd();
    frontEnd.Serve = bench::web::StartWebOutlet;
    return bench::RunGaugeBench(argc, argv, frontEnd, std::cout, std::cerr);
}
