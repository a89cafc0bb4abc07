// The panel's web page, its style and script in one document, built into the program.
#pragma once

#include <string_view>

namespace bench::web {

std::string_view PageHtml();

} // namespace bench::web
