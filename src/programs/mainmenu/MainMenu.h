#pragma once

#include "services/Services.h"

namespace il {

// The main menu: a new game (team, team file, opponent), the team data base, or the end.
void runMainMenu(ProgramContext& ctx);

} // namespace il
