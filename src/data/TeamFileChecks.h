#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TeamRecords.h"

namespace il {

// The shape of a team file and the checks of it, written once: the team file reader
// (TeamFile), the team file held in memory (TeamFileImage) and the league check
// (checkTeamFile) take them, so that what one refuses the others refuse or report in the same
// words. A check returns what is wrong, or nothing; the readers refuse with it, the league
// check lists it and goes on.
namespace teamfile {

// Records 1 to 81 hold the roster list, ended by the "zzzz" marker; the players' five-record
// blocks follow from record 82, each where its roster entry's BlockStart says.
inline constexpr int RosterRecords = 81;
inline constexpr int MaxPlayers = RosterRecords - 1;
inline constexpr int FirstBlockRecord = RosterRecords + 1;
inline constexpr int FormattedRecords = RosterRecords + MaxPlayers * PlayerBlock::Records;
// BlockStart has three digits: the longest file ends with a block at record 999.
inline constexpr int HighestBlockStart = 999;
inline constexpr std::size_t MaxFileBytes =
    static_cast<std::size_t>(HighestBlockStart + PlayerBlock::Records - 1) *
    static_cast<std::size_t>(TeamRecordLength);

// RuntimeError 63 (bad record number): "invalid team file NAME: WHY".
[[noreturn]] void refuse(const std::string& file, const std::string& why);

// --- The record counts ---------------------------------------------------------------------

// A file of `bytes` bytes that is not a whole number of records.
std::optional<std::string> lengthProblem(std::size_t bytes);
// A file of `recordCount` records too short for its roster records.
std::optional<std::string> rosterRecordsProblem(int recordCount);

// --- The roster walk -----------------------------------------------------------------------

struct RosterWalk {
    std::vector<RosterEntry> players; // roster slot n is element n - 1
    bool ended = false;               // the end marker was found
};
// Walks roster records 1 to 81, as far as the file has them (`recordCount`), until the end
// marker; `record(n)` gives record n's bytes.
RosterWalk walkRoster(int recordCount, const std::function<std::string(int)>& record);
// A roster without its end marker in records 1 to 81.
std::optional<std::string> rosterEndProblem(const RosterWalk& walk);

// --- The blocks ----------------------------------------------------------------------------

// `count` records of a block from record `first`: refused below the blocks, and for reading
// past the end of a file of `recordCount` records (writing past it extends the file).
std::optional<std::string> blockRecordsProblem(int first, int count, int recordCount, bool reading);
// A roster entry's whole block at `start` outside the blocks of a file of `recordCount`
// records.
std::optional<std::string> rosterBlockProblem(int start, int recordCount);

// The blocks of a roster taken one by one: a block that shares a record with a block taken
// before it belongs to the other player.
class BlockOverlaps {
  public:
    // Takes the block at `start` of roster slot `slot`, or tells which block it overlaps.
    std::optional<std::string> take(int start, int slot);

  private:
    std::map<int, int> starts_; // block start -> roster slot
};

// --- The fields ----------------------------------------------------------------------------

// Whether a numeric field holds a number the reading rule takes whole: blanks, then an
// optional sign, digits and at most one point (or nothing at all).
bool readsAsNumber(std::string_view field);

} // namespace teamfile

} // namespace il
