#pragma once

#include "services/Services.h"

namespace il {

// The season update: asks whether the game is to be added, adds it into every player's season
// totals in the team file, all at once, and hands back to the update hub.
void runSeasonUpdate(ProgramContext& ctx);

} // namespace il
