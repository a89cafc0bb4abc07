// The front end chosen at build time: SDL where it is built, none in the headless build.
#pragma once

#include "cli.h"

namespace bench {

// The front end that gaugebench hands its runs to; empty when this build has none.
FrontEnd BuiltFrontEnd();

} // namespace bench
