// Checks of a module's exported records and the names the bench gives its gauges.
#pragma once

#include "panel.h"

#include <string>

namespace bench {

// Whether the Linkage record is one the bench can run: its version and its first gauge header
// with a root element. False with `error` set to one line otherwise.
bool CheckLinkage(const LinkageRecord* linkage, std::string& error);

// A header's name, and a module file's name without folder and extension ("VELDRA" for
// ".../gauges/VELDRA.gau").
std::string HeaderName(const GaugeHeader* header);
std::string GaugeNameOf(const std::string& path);

} // namespace bench
