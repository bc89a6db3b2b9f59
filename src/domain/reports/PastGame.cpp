/*
 * Rebuilds a team file as it stood after a chosen journal game and prints that game's reports from
 * it. pastGame starts from the present file and undoes the later journal records, newest first;
 * printPastGame puts the resulting bytes into a file store in memory, so that the ordinary report
 * functions can open them by name while the real file stays as it is.
 */
#include "domain/reports/PastGame.h"

#include <algorithm>
#include <cmath>

#include "data/Innings.h"
#include "data/TeamFileImage.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/reports/GameReport.h"
#include "domain/reports/ShortBoxScore.h"
#include "domain/season/SeasonAddition.h"
#include "domain/season/SeasonJournal.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "services/Truth.h"

namespace il::domain {

namespace {

// The in-memory folder of the team file the reports read, and its settings: none.
constexpr const char* PastFolder = "past";

class NoSettings final : public Environment {
  public:
    std::string get(const std::string&) const override { return {}; }
};

} // namespace

PastGame pastGame(Files& files, std::string_view teamFileName, const std::string& teamName,
                  int number) {
    const std::vector<JournalRecord> records = liveJournalRecords(files, teamFileName);
    const std::vector<JournalGame> games = journalGames(records);
    // Checked before any indexing: the search for the record below also relies on the number
    // naming a game.
    if (number < 1 || number > static_cast<int>(games.size())) {
        throw RuntimeError(err::BadFileName, "there is no game " + std::to_string(number) +
                                                 " in the journal of " + std::string(teamFileName));
    }
    const JournalGame& wanted = games[static_cast<std::size_t>(number - 1)];

    PastGame past;
    past.inningsUnknown = wanted.inningsUnknown;
    past.teamFile = files.readWhole(teamFileName);
    const std::vector<RosterEntry> roster =
        TeamFileImage::fromBytes(std::string(teamFileName), past.teamFile).roster();

    // The record that added the game, then every later one undone, the last first.
    std::size_t added = 0;
    // Counts just the records that hold a game: with a game, a removal and a game, number 2 stops
    // at index 2.
    for (int seen = 0; added < records.size(); ++added) {
        if (records[added].game && ++seen == number) {
            break;
        }
    }
    // The test compares before it lowers i, so an unsigned index cannot run below zero: with 5
    // records and added at 2, the turns are 4 and 3.
    for (std::size_t i = records.size(); i-- > added + 1;) {
        const JournalRecord& later = records[i];
        if (later.damaged() || !later.setAsideInto.empty()) {
            continue; // a line that does not read, or the mark of lines set aside: no change
        }
        const bool addedGame = later.game.has_value();
        const std::optional<std::size_t> takenOut = gameTakenOut(records, later);
        if (!addedGame && !takenOut) {
            continue;
        }
        const JournalGame& undone = addedGame ? *later.game : games[*takenOut];
        // The factor is the opposite of what the record did: -1 for a game it added, 1 for a game
        // it took out.
        past.teamFile =
            addGameToSeason(past.teamFile, journalGameState(undone, roster, addedGame ? -1 : 1),
                            teamFileName)
                .teamFile;
    }
    if (added + 1 < records.size()) {
        // The texts worked out once more as the game's own season update left them.
        GameState none;
        // This empty game brings no counts, but carries the wanted game's standard innings for the
        // texts.
        none.StandardInnings = static_cast<std::int16_t>(wanted.standardInnings);
        past.teamFile = addGameToSeason(past.teamFile, none, teamFileName).teamFile;
    }
    past.asRecorded = totalsDigest(past.teamFile) == records[added].totalsDigest;
    past.removed = wanted.removed;
    past.game = enteredGameState(wanted, roster, &past.missing);
    past.game.TeamName = teamName;
    past.game.TeamFileName = std::string(teamFileName);
    return past;
}

void printPastGame(const PastGame& past, Printer& printer, const PrinterCodes& codes,
                   PastGameReports which) {
    MemoryFileStore store;
    store.addFolder(PastFolder);
    NoSettings settings;
    Files files(store, settings, PastFolder);
    // Stored under the game's own TeamFileName, the name by which both reports open it.
    files.replaceWhole(past.game.TeamFileName, past.teamFile);
    // A copy, because the reports move the game's lines and `past` must stay as it is.
    GameState game = past.game;
    if (which != PastGameReports::Statistics) {
        printShortBoxScore(files, printer, codes, game, past.inningsUnknown);
    }
    if (which != PastGameReports::BoxScore) {
        printGameReport(files, printer, codes, game, past.inningsUnknown);
    }
}

} // namespace il::domain
