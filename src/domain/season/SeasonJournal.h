#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/journal/GameJournal.h"
#include "services/Errors.h"

namespace il {
class Files;
struct GameState;
struct RosterEntry;
} // namespace il

namespace il::domain {

// The game journal beside a team file and the season totals kept with it. Every change here
// is one recoverable change of the team file, its backup and its journal (TeamFileChange): the
// team file's rename is its commit point, the backup changes only with it, and the journal
// line is appended before it and taken back when the change does not go through.

// The records of the journal that are in the season totals' history, read with the team
// file's digest on the disk (`onDisk`, when there is a team file). A line whose team file never
// got written is not believed: the last change when the file on the disk is still the one
// from before it (a failed update, or a restore that took it back), and a change followed by
// one made from the same file as it was (an update tried again after a failure). Damaged lines,
// marks and corrections stay, in their places; a correction, which changes no team file, has no
// part in that reckoning.
//
// A crash can lose the names of several season updates in a row (their renames are not synced:
// each stands by its journal line); the journal then ends in those updates, the first made from
// the file on the disk, and none of them is believed until the file is caught up with them
// (JournalCatchUp).
std::vector<JournalRecord> liveRecords(const std::vector<JournalRecord>& records,
                                       const std::optional<std::string>& onDisk);

// The season updates at the end of `records` that the team file `onDisk` is behind, by their
// places, oldest first: the last ones in a row whose chain of digests leads back to that file,
// a correction (which changes no file) passed through, a line cut short last left aside. None
// when the team file is the last change's, or the chain breaks first (a removal, a mark, a
// damaged line, digests that do not follow on).
std::vector<std::size_t> updatesBehind(const std::vector<JournalRecord>& records,
                                       const std::string& onDisk);
std::vector<JournalRecord> liveJournalRecords(Files& files, std::string_view teamFileName);
std::vector<JournalGame> liveJournal(Files& files, std::string_view teamFileName);

// Where the journal holds every game of the season: the number (from 0, as journalGames
// counts them) of the last game added to totals of zero after every damaged line and mark;
// nothing when there is none.
std::optional<std::size_t> completeFrom(const std::vector<JournalRecord>& live);

// How a journal line finds its player on a roster: by last and first name (the player may
// have a new number since), or by the names and number exactly as the season update wrote
// them from that roster (for putting the update in again).
enum class LineMatch { Names, AsWritten };

// The game of a journal entry as the game state would hold it for the players of `roster`,
// each journal line at the first free slot of its player; lines whose player is no longer on
// the roster are named in `missing`. `sign` -1 gives the game with every count negated.
GameState journalGameState(const JournalGame& game, const std::vector<RosterEntry>& roster,
                           int sign, std::vector<std::string>* missing = nullptr,
                           LineMatch match = LineMatch::Names);

// The game of a journal entry as the update hub holds it once its three entries are saved and
// it is in the season: journalGameState with the game's options, line score, umpires and
// scorers, the team totals as the journal kept them (or as the entry screens work them out,
// for a line that did not keep them), and every "updated" flag set.
GameState enteredGameState(const JournalGame& game, const std::vector<RosterEntry>& roster,
                           std::vector<std::string>* missing = nullptr);

// The standard game's innings that the season of `games` leaves in EraInnings (and works its
// earned-run averages out with): those of the latest game not taken out, as each season update
// sets them; with every game taken out, those of the latest game.
int seasonStandardInnings(const std::vector<JournalGame>& games);

// What a change of the season totals made: whether it wrote anything, and the failures after
// its commit point (the change stands; the next start finishes it).
struct SeasonChange {
    bool written = false;
    std::vector<RuntimeError> afterCommit;
};

// Takes game `number` (from 1, as `inningledger games` lists them) out of the season totals:
// its counts are subtracted, the texts worked out again (the earned-run averages with
// seasonStandardInnings of the games left), and a line taking it out (dated `date`) appended
// to the journal. Refused with RuntimeError 52, and nothing written, for a
// number that names no game or a game already taken out, a game with a player no longer on
// the roster, totals that disagree with a journal holding every game (journalDisagreements),
// and, for a journal that does not, totals that would go below zero (they never held it).
SeasonChange removeSeasonGame(Files& files, std::string_view teamFileName, int number,
                              const std::string& date = {});

// The team file's season totals worked out again from the journal alone: every season count
// set to zero, then every game not removed added in order, from where the journal holds every
// game (completeFrom); RuntimeError 52 without one.
std::string rebuiltSeason(Files& files, std::string_view teamFileName);
// rebuiltSeason written in place of the team file. A rebuild that changes nothing writes
// nothing, so the backup still holds the file from before the last change that did.
SeasonChange rebuildSeason(Files& files, std::string_view teamFileName);

// What disagrees between the team file and a journal that holds every game of the season:
// one text a player; none when they agree or the journal does not hold every game.
std::vector<std::string> journalDisagreements(Files& files, std::string_view teamFileName);
// The same with the journal's records read already (readJournalRecords), so that a command
// that reads them for more than this parses the journal once.
std::vector<std::string> journalDisagreements(Files& files, std::string_view teamFileName,
                                              const std::vector<JournalRecord>& records);

} // namespace il::domain
