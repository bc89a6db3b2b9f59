#pragma once

#include <string>
#include <string_view>

namespace il {

struct GameState;

// The team file with one game added into it, worked out whole in memory so that it can be put
// in place at once or not at all.
struct SeasonAddition {
    std::string teamFile; // the new file's bytes, as long as the old file
    int rosterCount = 0;  // the players of the roster, every one of them rewritten
};

// Adds the game held in `game` into the season totals of every player of the team file whose
// bytes are `teamFile`: for roster slot n, BatterGame(n, ...) and PitcherGame(n, ...) into his
// PlayerHeader, BattingTotals and PitchingTotals, PitcherInnings(n) into his innings; then his
// AvgText, PctText, EraText, InningsText and EraInnings are worked out again from the new
// totals and StandardInnings. A player who did not play gets zeros added and his texts
// rewritten all the same. Nothing else in the file changes.
//
// A file that breaks the team file's rules (shorter than its roster records, a roster without
// its end marker, a player block outside the file) is refused with RuntimeError 63, naming
// `fileName`, before anything is worked out.
SeasonAddition addGameToSeason(std::string_view teamFile, const GameState& game,
                               std::string_view fileName);

} // namespace il
