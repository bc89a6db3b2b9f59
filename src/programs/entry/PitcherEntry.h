#pragma once

#include "services/Services.h"

namespace il {

// TLX06, the pitcher entry: the pitching line of every player of the roster in the statistics
// grid, innings typed with their outs digit and totalled in outs, with the one-per-game,
// earned-runs and win-loss-save checks; back to the update hub on leaving.
void runPitcherEntry(ProgramContext& ctx);

} // namespace il
