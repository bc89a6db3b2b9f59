#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/journal/GameJournal.h"
#include "domain/season/SeasonAddition.h"
#include "domain/season/SeasonFileUpdate.h"

namespace il {
class TeamFileImage;
struct GameState;
struct RosterEntry;
struct TeamFiles;
} // namespace il

namespace il::domain {

// One game added to a team file in memory, and the journal line that counts it: what the
// season update (addGameToTeamFile) writes for one game and the batched update
// (SeasonBatchUpdate) for each of its games, worked out in one place so that both write the
// same bytes.
struct SeasonUpdateStep {
    SeasonAddition added; // the team file with the game in its season
    JournalRecord line;   // the game dated `date`, chained from the file before to the new one
};

// `game` holds its lines in the slots of `roster`, the roster of the team file `before`
// (followRoster done), whose digest (totalsDigest) is `beforeDigest`.
SeasonUpdateStep seasonUpdateStep(std::string_view before, std::string beforeDigest,
                                  const GameState& game, const std::vector<RosterEntry>& roster,
                                  const TeamFiles& names, const std::string& date,
                                  const GameLineNotes& notes);

// The same on the team file's image, changed in place to hold the game, for games added one
// after the other without reading the file's roster again: `blocks` is its rosterBlocks(),
// `beforeDigest` the digest of its bytes before. Returns the game's journal line.
JournalRecord addGameWithLine(TeamFileImage& image, const std::vector<int>& blocks,
                              std::string beforeDigest, const GameState& game,
                              const std::vector<RosterEntry>& roster, const TeamFiles& names,
                              const std::string& date, const GameLineNotes& notes);

} // namespace il::domain
