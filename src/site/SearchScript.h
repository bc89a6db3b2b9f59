#pragma once

#include <string_view>

namespace il::site {

// The script ("search.js") that puts a box above the player list and shows only the rows
// whose player or team holds what is typed (without regard to case or accents). Without it
// the list stays whole and there is no box.
std::string_view searchScript();

} // namespace il::site
