#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalEnd.h"

namespace il {
class Files;
class StoredFile;
struct GameState;
struct TeamFiles;
} // namespace il

namespace il::domain {

// What the season update has to tell besides the game being added.
struct SeasonUpdateNotice {
    enum class Kind {
        // A failure after the commit point (the team file's rename, the backup's): the game is
        // in the journal, and in the team file once the next start has finished what is left.
        FailedAfterCommit,
        // Journal lines that did not read were set aside (or, when that failed, left where
        // they are); the journal no longer claims to hold every game before them.
        JournalLinesSetAside,
    };
    Kind kind;
    int errorNumber;
    std::string what;
};

// Adds the game held in `game` into the team file named by its TeamFileName, all or nothing:
// the new file is worked out whole in memory (addGameToSeason) and the change made as one
// recoverable change (TeamFileChange) whose intent is the game's journal line: the new team
// file staged and synced, the old one kept for its backup by a second name, the line appended
// to the journal (dated `date`, YYYY-MM-DD) with one write and one sync (the commit point),
// then the team file and the backup renamed into place. Each file is read once, of the journal
// only its last line, so the update costs the same after 1 game as after 500. Where that line
// says the team file is behind it (a crash lost an earlier update's rename), the team file is
// caught up first (JournalCatchUp).
//
// The game's lines first follow their players onto the file's roster (followRoster): a game
// holding lines of players the roster no longer has (or cannot tell apart) is refused with
// PlayersNotOnRoster, nothing written and the game state untouched.
//
// A failure before the commit point raises its RuntimeError with the team file, its backup
// and its journal as they were and the game state untouched, so that the update can be tried
// again. From the commit point on the game is in: SeasonUpdated is set, RosterCount counted,
// and a later failure comes back as a notice (the next start puts the files in place). A journal
// whose last line does not read (or is another team's) never stops the update: its damaged lines
// are set aside first and told of.
//
// `notes` says what the journal line tells of the game beyond the game state: a game imported
// from records without runs by inning is marked so (JournalGame::inningsUnknown).
struct GameLineNotes {
    bool inningsUnknown = false;
};
std::vector<SeasonUpdateNotice> addGameToTeamFile(Files& files, GameState& game,
                                                  const std::string& date = {},
                                                  const GameLineNotes& notes = {});

// The journal's end as an update found it: its last whole line read (nothing when it does not
// read or there is none), and whether the end cannot be appended to as it stands (a line cut
// short, or a last line that does not read or is another team's). Only the one line is read,
// so an update reads as much of the journal after 500 games as after 1; the line's text and
// game are let go, its digests kept (for the look at the updates behind it).
struct JournalAtEnd {
    std::unique_ptr<StoredFile> file; // nothing when there is no journal yet
    JournalEnd end;
    std::optional<JournalRecord> last;
    bool damaged = false;
};
JournalAtEnd readJournalAtEnd(Files& files, const TeamFiles& names);

// The journal opened for an update's lines (nothing when there is none yet), as the season
// update and the batched one (SeasonBatchUpdate) append to it. A damaged end is set aside
// first; when that fails it is left in place, and the update's first line starts on a line of
// its own. Either is told in `notices`. The first form goes on from the end read already.
struct JournalForLine {
    std::unique_ptr<StoredFile> file;
    std::string lineStart;
    bool damagedLeftInPlace = false;
};
JournalForLine openJournalForLine(Files& files, const TeamFiles& names, const std::string& date,
                                  JournalAtEnd& atEnd, std::vector<SeasonUpdateNotice>& notices);
JournalForLine openJournalForLine(Files& files, const TeamFiles& names, const std::string& date,
                                  std::vector<SeasonUpdateNotice>& notices);

} // namespace il::domain
