// gaugebench_plain: the bench with no world plugged in, a host for any gauge module.
#include "cli.h"
#include "window.h"

#include <iostream>

int main(int argc, char** argv) {
    return bench::RunGaugeBench(argc, argv, bench::BuiltFrontEnd(), nullptr, std::cout, std::cerr);
}
