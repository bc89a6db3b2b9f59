#pragma once

#include <string>
#include <utility>
#include <vector>

#include "domain/journal/GameJournal.h"
#include "domain/season/SeasonFileUpdate.h"

namespace il {
struct GameState;
struct RosterEntry;
struct TeamFiles;
} // namespace il

namespace il::domain {

// What the season update (addGameToTeamFile) writes for one game and the batched update
// (SeasonBatchUpdate) for each of its games, worked out in one place so that both write the
// same bytes.

// The journal line that counts `game` (its lines in the slots of `roster`, followRoster done),
// dated `date`, chained from the team file whose digest (totalsDigest) is `digests.first` to
// the one whose digest is `digests.second`; `fromZero` when that season held no count before.
JournalRecord seasonUpdateLine(const GameState& game, const std::vector<RosterEntry>& roster,
                               const std::string& date, const GameLineNotes& notes, bool fromZero,
                               const TeamFiles& names, std::pair<std::string, std::string> digests);

// The game added to the team file's bytes in place, for games added one after the other
// without reading the file's roster again: `blocks` is its rosterBlocks(), `beforeDigest` the
// digest of its bytes before. Returns the game's journal line.
JournalRecord addGameWithLine(std::string& teamFile, const std::vector<int>& blocks,
                              std::string beforeDigest, const GameState& game,
                              const std::vector<RosterEntry>& roster, const TeamFiles& names,
                              const std::string& date, const GameLineNotes& notes);

} // namespace il::domain
