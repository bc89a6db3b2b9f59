#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    // The records of the game give its totals but no runs by inning (an old box score): the
    // rows of `lineScore` hold zeros that claim nothing, `lineTotals` the totals, and readers
    // show the totals alone. Written only when set, so that other lines keep their bytes.
    bool inningsUnknown = false;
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

// What a correction may say of a game: the details of its journal line that none of its
// players' lines, line score or totals depend on.
struct GameDetails {
    std::string date; // YYYY-MM-DD
    int dayNight = 0; // 1 day, 2 night
    std::string opponent;
    std::array<std::string, 7> umpires{}; // 1-6
    std::array<std::string, 3> scorers{}; // 1-2
    friend bool operator==(const GameDetails&, const GameDetails&) = default;
};
GameDetails detailsOf(const JournalGame& game);
void setDetails(JournalGame& game, const GameDetails& details);

// The game held by `game` for the journal: every roster slot whose batting or pitching line
// holds anything.
JournalGame journalGame(const GameState& game, const std::vector<RosterEntry>& roster,
                        std::string date);

// The game as the journal writes it, its texts (held in the team file's code page) in UTF-8.
Json toJson(const JournalGame& game);
// The game of a journal line, its texts back in the code page. Throws std::runtime_error on a
// line that is not a journal game or holds a text the code page cannot hold.
JournalGame journalGameFromJson(const Json& json);

// "SEAHAWKS.GAMES.jsonl" beside "SEAHAWKS.TEM" (blanks at the end of the base dropped).
std::string journalFileName(std::string_view teamFileName);

// One line of the journal, which is only ever appended to: a game added to the season, or a
// game taken out of it again, each with the digests of the team file before and after; or a
// correction of a game's details, which changes no team file (both its digests are those of
// the file it was written beside); or a line that does not read, kept as it is and counted
// for nothing; or the mark left where such lines were set aside into another file.
struct JournalRecord {
    std::optional<JournalGame> game; // a game added
    int removedGame = 0;             // or the number (from 1) of the game taken out
    std::string date;                // of a removal or a correction (a game has its own)
    std::string previousDigest;
    std::string totalsDigest;
    // The team file the line was written beside, by its base ("TIGERS"); empty in lines
    // written before the journal named it.
    std::string team{};
    // The totals digest of the game a removal takes out (empty in older removals, which go by
    // number alone).
    std::string removedDigest{};
    // A correction: the details game `correctedGame` (from 1) has from this line on, the game
    // named by its totals digest as well, as a removal names it.
    std::optional<GameDetails> correction{};
    int correctedGame = 0;
    std::string correctedDigest{};
    // A line that does not read, or belongs to another team: why, and its text as it stands.
    std::string damage{};
    std::string text{};
    // The damaged line had no end of line: the journal's last, cut short while it was
    // written. It is written back as it stood, without one, so that it reads back the same.
    bool cutShort = false;
    // Damaged lines were set aside into this file here: the journal holds every game of the
    // season only from a game after this mark that was added to totals of zero.
    std::string setAsideInto{};
    int line = 0; // its line in the journal, from 1 (not part of its value)
    bool damaged() const { return !damage.empty(); }
    friend bool operator==(const JournalRecord& a, const JournalRecord& b) {
        return a.game == b.game && a.removedGame == b.removedGame && a.date == b.date &&
               a.previousDigest == b.previousDigest && a.totalsDigest == b.totalsDigest &&
               a.team == b.team && a.removedDigest == b.removedDigest &&
               a.correction == b.correction && a.correctedGame == b.correctedGame &&
               a.correctedDigest == b.correctedDigest && a.damage == b.damage && a.text == b.text &&
               a.cutShort == b.cutShort && a.setAsideInto == b.setAsideInto;
    }
};

// A line of the journal, marked as UTF-8 (JournalLineFormat.h).
Json toJson(const JournalRecord& record);
JournalRecord journalRecordFromJson(const Json& json);

// The team a journal beside `teamFileName` is for: the base of its name ("TIGERS").
std::string journalTeam(std::string_view teamFileName);

// Why `line` (without its end of line) is not a line of the journal of `team`, as parseJournal
// would call it damaged; empty when it reads. A removal is not held to the games before it.
std::string lineDamage(std::string_view line, std::string_view team);
// The record of `line` when it reads as a line of the journal of `team`; nothing when it does
// not (lineDamage says why).
std::optional<JournalRecord> readableLine(std::string_view line, std::string_view team);

// The journal's lines read from its text, for the team `team`. A last line without an end of
// line is damaged ("cut short"), whatever it holds: every line is written with its end of
// line, so one without it is an append that never finished. A line that does not read, a
// removal of a game that is not before it, and a line of another team come back as damaged
// records (the last with `foreign` counted), never raised.
std::vector<JournalRecord> parseJournal(std::string_view text, std::string_view team,
                                        int* foreign = nullptr);

// The journal's lines in order; none when there is no journal (a journal that is there but
// cannot be read fails with the store's error, never taken for none). Damaged lines (beyond the
// limits of JournalLineFormat.h too) come back as such; a journal written for another team
// file (a line naming another team) is refused with RuntimeError 63, naming it, since its
// games are not this team's, and so is one longer than JournalFileLimit.
std::vector<JournalRecord> readJournalRecords(Files& files, std::string_view teamFileName);
// The games of `records` in order, each marked removed when a later line took it out and with
// the details of the latest line that corrected it; damaged lines and marks are left out.
std::vector<JournalGame> journalGames(const std::vector<JournalRecord>& records);
// The same, the games moved out of the records.
std::vector<JournalGame> journalGames(std::vector<JournalRecord>&& records);
// Which of the games of `records` (counted from 0 as journalGames counts them) the removal
// `removal` takes out: by the game's digest where the removal keeps it (of the games with that
// digest, the one of its number, else the latest), else by its number; nothing when it names
// none of them, or is no removal.
std::optional<std::size_t> gameTakenOut(const std::vector<JournalRecord>& records,
                                        const JournalRecord& removal);
// Which of those games the correction `correction` corrects: by its digest as a removal names
// it; nothing when no game before it has that digest, or it is no correction.
std::optional<std::size_t> gameCorrected(const std::vector<JournalRecord>& records,
                                         const JournalRecord& correction);
// journalGames(readJournalRecords(...)).
std::vector<JournalGame> readJournal(Files& files, std::string_view teamFileName);
// The journal's text for `records`, one line each (a damaged record as its text stood, a
// last one cut short without its end of line).
std::string journalText(const std::vector<JournalRecord>& records);
std::string journalLine(const JournalRecord& record);

// A short digest of a team file's bytes (64-bit FNV-1a in hex), to tell whether a journal
// entry's totals are the ones on the disk.
std::string totalsDigest(std::string_view teamFileBytes);
// The digests of a team file before a change and after it, worked out together (fileDigests).
std::pair<std::string, std::string> totalsDigests(std::string_view before, std::string_view after);

} // namespace il::domain
