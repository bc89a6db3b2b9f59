#pragma once

#include "services/Services.h"

namespace il {

// TLX04, the team update screen: the game's innings and line score, the day/night, surface,
// result and home/visitor options, the umpires and the scorers, all into the game state.
// Ends with the hand-over to the update hub.
void runTeamUpdate(ProgramContext& ctx);

} // namespace il
