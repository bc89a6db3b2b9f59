#pragma once

#include <string_view>

namespace il::site {

// The script ("sort.js") that sorts a table marked "sortable" by the heading pressed: figures
// as numbers, texts as texts, again for the other way. The table reads whole without it.
std::string_view sortScript();

} // namespace il::site
