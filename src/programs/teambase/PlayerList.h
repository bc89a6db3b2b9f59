#pragma once

#include <string_view>

namespace il {

struct TeamBase;

// The paged list of the roster's players, 15 to a page, with a highlight moved by the
// cursor keys and the page keys; `action` names what Enter will do ("Modify", ...). Returns
// the roster position taken with Enter, or 0 after Esc.
int choosePlayer(TeamBase& tb, std::string_view action);

} // namespace il
