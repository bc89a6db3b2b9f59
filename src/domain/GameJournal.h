#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameState.h"
#include "data/Json.h"

namespace il {
class Files;
struct RosterEntry;
} // namespace il

namespace il::domain {

// One player's line of one game, as the game state held it, with the player named so that
// the line still finds him after the roster has been re-sorted.
struct JournalLine {
    std::string lastName;  // as the roster holds it, blank-padded
    std::string firstName; // as the roster holds it, blank-padded
    std::string number;
    // The game's columns, read by name (domain::at with a BatterColumn or PitcherColumn);
    // index 0 is unused, as in the game state.
    std::array<int, GameState::BatterColumns + 1> batting{};
    std::array<int, GameState::PitcherColumns + 1> pitching{};
    double innings = 0; // PitcherInnings, whole innings and an outs digit
    friend bool operator==(const JournalLine&, const JournalLine&) = default;
};

// One game added to the season, as the journal beside the team file keeps it.
struct JournalGame {
    std::string date; // YYYY-MM-DD of the season update
    std::string opponent;
    int homeOrVisitor = 0;
    int dayNight = 0;
    int playingSurface = 0;
    int gameResult = 0;
    int gameInnings = 0;
    int standardInnings = 0;
    // By LineRow (index 0 unused), innings 1..gameInnings.
    std::array<std::vector<int>, GameState::LineRows + 1> lineScore{};
    std::array<int, GameState::LineRows + 1> lineTotals{};
    std::array<std::string, 7> umpires{}; // 1-6
    std::array<std::string, 3> scorers{}; // 1-2
    std::vector<JournalLine> lines;       // the players with anything in their lines
    // The game's team totals as the entry screens kept them (not always the sum of the lines:
    // the team's games count is its one game, a total stops at 99) and the game-winning RBI
    // as the reports print it. A journal line written before they were kept has none.
    bool teamTotalsKept = false;
    std::array<int, GameState::BatterColumns + 1> batterTotals{};
    std::array<int, GameState::PitcherColumns + 1> pitcherTotals{};
    double teamInnings = 0; // TeamInningsPitched, whole innings and an outs digit
    std::string gameWinningRbi;
    bool removed = false;  // taken out again by a later line of the journal
    bool fromZero = false; // the team's totals were all zero before this game
    friend bool operator==(const JournalGame&, const JournalGame&) = default;
};

// The game held by `game` for the journal: every roster slot whose batting or pitching line
// holds anything.
JournalGame journalGame(const GameState& game, const std::vector<RosterEntry>& roster,
                        std::string date);

Json toJson(const JournalGame& game);
// Throws std::runtime_error on a line that is not a journal game.
JournalGame journalGameFromJson(const Json& json);

// "SEAHAWKS.GAMES.jsonl" beside "SEAHAWKS.TEM" (blanks at the end of the base dropped).
std::string journalFileName(std::string_view teamFileName);

// One line of the journal, which is only ever appended to: a game added to the season, or a
// game taken out of it again, each with the digests of the team file before and after.
struct JournalRecord {
    std::optional<JournalGame> game; // a game added
    int removedGame = 0;             // or the number (from 1) of the game taken out
    std::string date;                // of a removal (a game has its own)
    std::string previousDigest;
    std::string totalsDigest;
    friend bool operator==(const JournalRecord&, const JournalRecord&) = default;
};

Json toJson(const JournalRecord& record);
JournalRecord journalRecordFromJson(const Json& json);

// The journal's lines in order; none when there is no journal. A line that does not read, or
// a removal of a game that is not there, raises RuntimeError 63 (a damaged file) naming it.
std::vector<JournalRecord> readJournalRecords(Files& files, std::string_view teamFileName);
// The games of `records` in order, each marked removed when a later line took it out.
std::vector<JournalGame> journalGames(const std::vector<JournalRecord>& records);
// journalGames(readJournalRecords(...)).
std::vector<JournalGame> readJournal(Files& files, std::string_view teamFileName);
// The journal's text for `records`, one line each.
std::string journalText(const std::vector<JournalRecord>& records);

// A short digest of a team file's bytes (64-bit FNV-1a in hex), to tell whether a journal
// entry's totals are the ones on the disk.
std::string totalsDigest(std::string_view teamFileBytes);

} // namespace il::domain
