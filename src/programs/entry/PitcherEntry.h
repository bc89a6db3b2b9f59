#pragma once

#include <span>
#include <string_view>

#include "services/Services.h"

namespace il {

// TLX06, the pitcher entry: the pitching line of every player of the roster in the statistics
// grid, innings typed with their outs digit and totalled in outs, with the one-per-game,
// earned-runs and win-loss-save checks; back to the update hub on leaving.
void runPitcherEntry(ProgramContext& ctx);

namespace entry {
// The innings an IP cell's text stands for: whole innings, and with a point the digit of outs
// after it, as whole + outs / 10 (6.2 is six innings and two outs).
float inningsFromText(std::string_view text);
// The team's innings: the pitchers' whole innings and outs added up, every three outs carried
// into an inning.
float teamInnings(std::span<const float> innings);
} // namespace entry

} // namespace il
