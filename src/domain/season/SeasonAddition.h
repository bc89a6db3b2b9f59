#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace il {
class TeamFileImage;
struct GameState;
} // namespace il

namespace il::domain {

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

// The same on a team file's bytes changed in place, for games added one after the other:
// `blocks` is its rosterBlocks(), which an addition leaves as they are. Returns the players of
// the roster.
int addGameToSeason(std::string& teamFile, const std::vector<int>& blocks, const GameState& game);

// True when every count the season update adds into, and the innings, are zero for every
// player of the team file (a season with no game in it yet). Refuses a damaged file as above.
bool seasonCountsAreZero(std::string_view teamFile, std::string_view fileName);
bool seasonCountsAreZero(std::string_view teamFile, const std::vector<int>& blocks);

// The team file with every count the season update adds into, and the innings, set to zero;
// the texts are left for the next addition to work out.
std::string withSeasonCountsZeroed(std::string_view teamFile, std::string_view fileName);

// `rebuilt` (the team file `before` with its season worked out again) with every player who
// played none of the games (`played[slot - 1]` false) and whose season in `before` is all
// zeros left as `before` holds him: whether his texts were ever worked out (blank after he was
// added, "0.00" after a season update) and his counts written as 0 or left blank is nothing a
// journal can know, so it is no disagreement and nothing to rebuild.
std::string withUnplayedPlayersAsBefore(std::string_view rebuilt, std::string_view before,
                                        const std::vector<bool>& played, std::string_view fileName);

// One text for each count the season update adds into (and the innings, the earned-run
// average and its innings) that differs between the team files `a` and `b`, player by player
// in roster order: "ADAMS A: AtBats 40 / 36".
std::vector<std::string> seasonCountDifferences(std::string_view a, std::string_view b,
                                                std::string_view fileName);

// One text for each count the season update adds into (and the innings) that is below zero,
// player by player in roster order ("ADAMS A: AtBats -1"): what taking a game out of totals
// that never held it leaves.
std::vector<std::string> negativeSeasonCounts(std::string_view teamFile, std::string_view fileName);

} // namespace il::domain
