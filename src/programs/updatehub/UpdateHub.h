#pragma once

#include "services/Services.h"

namespace il {

// The game update hub: the update menu, the hand-overs to the entry programs and the season
// update once their conditions hold, the print menu with the two game reports, and the way
// back to the main menu.
void runUpdateHub(ProgramContext& ctx);

} // namespace il
