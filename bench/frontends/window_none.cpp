// The headless build's front end: there is none, so every run is headless.
#include "window.h"

namespace bench {

FrontEnd BuiltFrontEnd() {
    return {};
}

} // namespace bench
