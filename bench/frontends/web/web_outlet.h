// The web front end as the bench's loop sees it: an outlet (panel_outlet.h) serving the panel.
#pragma once

#include "panel_outlet.h"

namespace bench::web {

// Starts serving at `address` ("[ADDR:]PORT"): beyond loopback with a fresh random token. Says
// the page's address on `out`; later says each refused client once on `err`.
std::unique_ptr<PanelOutlet> StartWebOutlet(const std::string& address, std::ostream& out,
                                            std::ostream& err, std::string& error);

// 32 hexadecimal digits from the system's secure random numbers; false when it gives none.
bool RandomToken(std::string& token);

} // namespace bench::web
