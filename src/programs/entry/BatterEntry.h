#pragma once

#include <string>

#include "services/Services.h"

namespace il {

// TLX05, the batter entry: the batting and fielding line of every player of the roster in the
// statistics grid, with the team totals and the checks between at bats, hits and extra-base
// hits and the single game-winning RBI; back to the update hub on leaving.
void runBatterEntry(ProgramContext& ctx);

} // namespace il
