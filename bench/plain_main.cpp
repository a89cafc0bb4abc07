// gaugebench_plain: the bench with no world plugged in, a host for any gauge module.
#include "cli.h"
#include "web_outlet.h"
#include "window.h"

#include <iostream>

int main(int argc, char** argv) {
    bench::FrontEnd frontEnd = bench::BuiltFrontEnd();
    frontEnd.Serve = bench::web::StartWebOutlet;
    return bench::RunGaugeBench(argc, argv, frontEnd, nullptr, std::cout, std::cerr);
}
