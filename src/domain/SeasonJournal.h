#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/GameJournal.h"

namespace il {
class Files;
struct GameState;
struct RosterEntry;
} // namespace il

namespace il::domain {

// The game journal beside a team file and the season totals kept with it. Every change here
// is one atomic replace of the team file, with the journal replaced just before it (and put
// back when the team file cannot be written), and the team file's previous version kept as
// its backup.

// The journal's games that are in the season totals' history: all of them, but for a last
// game whose team file never got written (the file on the disk is still the one from before
// that game, and not the one with it): a season update that failed after its journal line.
std::vector<JournalGame> liveJournal(Files& files, std::string_view teamFileName);
std::vector<JournalRecord> liveJournalRecords(Files& files, std::string_view teamFileName);

// Writes the team file `newTeamFile` (the old one is `oldTeamFile`) with `game` appended to
// the journal: the backup, then the journal, then the team file. A journal line whose team
// file was never written is dropped here (see liveJournal).
void commitSeasonGame(Files& files, std::string_view teamFileName, const std::string& oldTeamFile,
                      const std::string& newTeamFile, JournalGame game);

// The game of a journal entry as the game state would hold it for the players of `roster`,
// each journal line matched by last and first name; lines whose player is no longer on the
// roster are named in `missing`. `sign` -1 gives the game with every count negated.
GameState journalGameState(const JournalGame& game, const std::vector<RosterEntry>& roster,
                           int sign, std::vector<std::string>* missing = nullptr);

// The standard game's innings that the season of `games` leaves in EraInnings (and works its
// earned-run averages out with): those of the latest game not taken out, as each season update
// sets them; with every game taken out, those of the latest game.
int seasonStandardInnings(const std::vector<JournalGame>& games);

// Takes game `number` (from 1, as `inningledger games` lists them) out of the season totals:
// its counts are subtracted, the texts worked out again (the earned-run averages with
// seasonStandardInnings of the games left), and a line taking it out (dated
// `date`) appended to the journal. RuntimeError 52 for a number that names no game or a game
// already taken out. Returns the players of the game no longer on the roster.
std::vector<std::string> removeSeasonGame(Files& files, std::string_view teamFileName, int number,
                                          const std::string& date = {});

// The team file's season totals worked out again from the journal alone: every season count
// set to zero, then every game not removed added in order. Only for a journal that holds
// every game of the season (its first game was added to totals of zero); otherwise
// RuntimeError 52. `write` false only works it out.
std::string rebuildSeason(Files& files, std::string_view teamFileName, bool write = true);

// What disagrees between the team file and a journal that holds every game of the season:
// one text a player; none when they agree or the journal is not complete.
std::vector<std::string> journalDisagreements(Files& files, std::string_view teamFileName);

} // namespace il::domain
