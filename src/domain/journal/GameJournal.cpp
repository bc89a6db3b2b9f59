/*
 * Builds the record of a game from the game state, writes such records as lines of JSON, and reads
 * them back into the season's games. Writing goes from journalGame through toJson and journalLine
 * to text. Reading goes from parseJournal, which turns a line that fails into a damaged record, to
 * assembledGames, which applies corrections and removals to the games before them. Games are known
 * by their place among the readable game lines, so parseJournal, gameNamed and assembledGames must
 * count them alike. The readers below them report trouble by throwing std::runtime_error.
 */
#include "domain/journal/GameJournal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/FileDigest.h"
#include "data/GameState.h"
#include "data/Innings.h"
#include "data/TeamFiles.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/JournalGameRules.h"
#include "domain/journal/JournalLineFormat.h"
#include "domain/journal/JournalLineText.h"
#include "services/CodePage437.h"
#include "services/Errors.h"
#include "services/Files.h"
#include "services/NumberFormat.h"

namespace il::domain {

namespace {

// Takes a half-open range, so an empty one gives an empty array. Callers whose index 0 is unused
// pass data() + 1 as the start.
Json intArray(const int* first, const int* last) {
    Json a = Json::array();
    a.get_ref<Json::array_t&>().reserve(static_cast<std::size_t>(last - first));
    for (const int* p = first; p != last; ++p) {
        a.push_back(*p);
    }
    return a;
}

// The journal keeps its texts in UTF-8; the game state and the roster keep them in the team
// file's code page.
Json text(std::string_view codes) {
    return cp437::toUtf8(codes);
}

// Index 0 is unused and is not written: the umpires' array of 7 gives 6 texts, with umpire 1
// first.
template <std::size_t N> Json texts(const std::array<std::string, N>& codes) {
    Json a = Json::array();
    for (std::size_t i = 1; i < N; ++i) {
        a.push_back(text(codes[i]));
    }
    return a;
}

// Gives a reference into `json`, which must outlive its use. The object test comes first so that a
// line holding, say, a bare number gets a message of its own instead of "no member".
const Json& member(const Json& json, const char* key) {
    if (!json.is_object()) {
        throw std::runtime_error(std::string("expected an object holding \"") + key + "\"");
    }
    auto it = json.find(key);
    if (it == json.end()) {
        throw std::runtime_error(std::string("no member \"") + key + "\"");
    }
    return *it;
}

// The reference points into `json` as member's does, which lets the loop over "players" run on it
// without a copy.
const Json& arrayOf(const Json& json, const char* key) {
    const Json& a = member(json, key);
    if (!a.is_array()) {
        throw std::runtime_error(std::string("\"") + key + "\" is not an array");
    }
    return a;
}

// Both ends are allowed: with a `most` of 99, 0 and 99 pass while -1 and 100 throw. `key` serves
// the messages alone, so an element of an array is reported under the array's name.
int countWithin(const Json& value, const char* key, int most) {
    const int n = wholeNumber(value, key);
    if (n < 0) {
        throw std::runtime_error(std::string("\"") + key + "\" holds a count below 0 (" +
                                 std::to_string(n) + ")");
    }
    if (n > most) {
        throw std::runtime_error(std::string("\"") + key + "\" holds a count above " +
                                 std::to_string(most) + " (" + std::to_string(n) + ")");
    }
    return n;
}

// For the single numbers of a line, which are held to MostInAField; the elements of arrays are
// held to MostInACell unless the caller says otherwise.
int count(const Json& json, const char* key) {
    return countWithin(member(json, key), key, MostInAField);
}

// Takes a JSON true or false and nothing in their place: a 1 or the text "true" throws.
bool truth(const Json& json, const char* key) {
    const Json& b = member(json, key);
    if (!b.is_boolean()) {
        throw std::runtime_error(std::string("\"") + key + "\" is not true or false");
    }
    return b.get<bool>();
}

// The way back from text(): a character the code page lacks makes the whole line fail instead of
// being replaced, since a changed name would no longer match its player.
std::string codesOf(const Json& value, const char* what) {
    if (!value.is_string()) {
        throw std::runtime_error(std::string("\"") + what + "\" is not a text");
    }
    cp437::Conversion c = cp437::fromUtf8(value.get_ref<const std::string&>());
    if (!c.ok()) {
        throw std::runtime_error(std::string("\"") + what + "\": " + c.problem);
    }
    // The move is needed to spare a copy: a member of a local variable is not moved by a plain
    // return.
    return std::move(c.codes);
}

std::string textOf(const Json& json, const char* key) {
    return codesOf(member(json, key), key);
}

// The number of texts must match exactly, neither short nor long. Element 0 of the JSON goes to
// index 1, and index 0 of `codes` is left as it was.
template <std::size_t N>
void readTexts(const Json& json, const char* key, std::array<std::string, N>& codes) {
    const Json& a = arrayOf(json, key);
    if (a.size() != N - 1) {
        throw std::runtime_error("expected " + std::to_string(N - 1) + " texts in \"" + key + "\"");
    }
    for (std::size_t i = 1; i < N; ++i) {
        codes[i] = codesOf(a[i - 1], key);
    }
}

// Shifts by one as readTexts does, so a line with a column too many or too few is refused before a
// figure can land in the wrong column.
template <std::size_t N>
void readCounts(const Json& json, const char* key, std::array<int, N>& counts,
                int most = MostInACell) {
    const Json& a = arrayOf(json, key);
    if (a.size() != N - 1) {
        throw std::runtime_error("expected " + std::to_string(N - 1) + " counts in \"" + key +
                                 "\"");
    }
    for (std::size_t i = 1; i < N; ++i) {
        counts[i] = countWithin(a[i - 1], key, most);
    }
}

// Outs of innings pitched: at most the 99.2 innings an innings cell holds.
int outsOf(const Json& json, const char* key) {
    return countWithin(member(json, key), key, MostOutsInACell);
}

// The team totals of the game's lines as the entry screens keep them: each column's sum, at
// most 99, the team's games its one game. The entry screens show the team's innings in place
// of the IP column's total and leave that cell empty; the journal keeps the whole innings
// there, as a player's IP holds his (lines written before it did hold 0).
void keepTeamTotals(JournalGame& j) {
    // Needs the lines and teamInnings filled in beforehand. The totals are cleared first, so a
    // second call does not add the lines twice.
    j.teamTotalsKept = true;
    j.batterTotals = {};
    j.pitcherTotals = {};
    for (const JournalLine& l : j.lines) {
        for (std::size_t i = 1; i < j.batterTotals.size(); ++i) {
            j.batterTotals[i] += l.batting[i];
        }
        for (std::size_t i = 1; i < j.pitcherTotals.size(); ++i) {
            j.pitcherTotals[i] += l.pitching[i];
        }
    }
    // The cap comes after the adding: lines of 60 and 50 make 110, which is kept as 99.
    // checkTeamTotals meets such capped totals again when the line is read.
    for (int& total : j.batterTotals) {
        total = std::min(total, MostInACell);
    }
    for (int& total : j.pitcherTotals) {
        total = std::min(total, MostInACell);
    }
    // Nine players with 1 in G add up to 9, but the team played one game, so 1 is kept; a sum of 0
    // stays 0.
    at(j.batterTotals, BatterColumn::G) = std::min(at(j.batterTotals, BatterColumn::G), 1);
    // Replaces the sum of the column, which loses the outs. The outs digit is at most 2, so
    // rounding drops it: 8.2 innings give 8. The outs themselves stay in teamInnings.
    at(j.pitcherTotals, PitcherColumn::IP) = std::min(roundToInt(j.teamInnings), MostInACell);
}

} // namespace

// The values are matched to the members of GameDetails by position, so their order here must
// follow its declaration.
GameDetails detailsOf(const JournalGame& game) {
    return {game.date, game.dayNight, game.opponent, game.umpires, game.scorers};
}

// The counterpart of detailsOf. A detail added to GameDetails has to be added to both, and to the
// toJson and detailsFromJson of the details, or a correction would silently leave it out.
void setDetails(JournalGame& game, const GameDetails& details) {
    game.date = details.date;
    game.dayNight = details.dayNight;
    game.opponent = details.opponent;
    game.umpires = details.umpires;
    game.scorers = details.scorers;
}

JournalGame journalGame(const GameState& g, const std::vector<RosterEntry>& roster,
                        std::string date) {
    JournalGame j;
    j.date = std::move(date);
    j.opponent = g.OpponentName;
    j.homeOrVisitor = g.HomeOrVisitor;
    j.dayNight = g.DayNight;
    j.playingSurface = g.PlayingSurface;
    j.gameResult = g.GameResult;
    j.gameInnings = g.GameInnings;
    j.standardInnings = g.StandardInnings;
    // A row's vector starts with inning 1 at index 0, unlike the arrays around it, whose index 0
    // is unused.
    for (LineRow row : AllLineRows) {
        for (Inning inning : inningsUpTo(g.GameInnings)) {
            at(j.lineScore, row).push_back(lineScore(g, row, inning));
        }
        at(j.lineTotals, row) = lineTotal(g, row);
    }
    for (std::size_t i = 1; i < j.umpires.size(); ++i) {
        j.umpires[i] = g.Umpires[i];
    }
    for (std::size_t i = 1; i < j.scorers.size(); ++i) {
        j.scorers[i] = g.Scorers[i];
    }
    j.teamInnings = static_cast<double>(g.TeamInningsPitched);
    j.gameWinningRbi = g.GameWinningRbiName;
    j.lines.reserve(roster.size());
    // Slots count from 1 and the roster's vector from 0, hence roster[slot - 1] below; the
    // roster's size keeps that index within range.
    for (Slot slot : slotsUpTo(static_cast<int>(roster.size()))) {
        // Players without figures are left out, so a place in `lines` is not a slot: if slots 1
        // and 4 hold figures, slot 4 becomes the second line. The names and number copied below
        // say whose line it is.
        if (!holdsLine(g, slot)) {
            continue;
        }
        const RosterEntry& e = roster[slot - 1];
        JournalLine line;
        line.lastName = e.LastName;
        line.firstName = e.FirstName;
        line.number = e.Number;
        for (BatterColumn c : AllBatterColumns) {
            at(line.batting, c) = batter(g, slot, c);
        }
        for (PitcherColumn c : AllPitcherColumns) {
            at(line.pitching, c) = pitcher(g, slot, c);
        }
        line.innings = static_cast<double>(g.PitcherInnings[slot]);
        j.lines.push_back(std::move(line));
    }
    // Comes last because it sums the finished lines and reads teamInnings.
    keepTeamTotals(j);
    return j;
}

Json toJson(const JournalGame& j) {
    Json rows = Json::array();
    for (LineRow row : AllLineRows) {
        const auto& r = at(j.lineScore, row);
        // The whole row is written from index 0, without the + 1 of the other arrays, because
        // inning 1 stands there.
        rows.push_back(intArray(r.data(), r.data() + r.size()));
    }
    Json lines = Json::array();
    lines.get_ref<Json::array_t&>().reserve(j.lines.size());
    for (const JournalLine& l : j.lines) {
        // Member by member: the object's members are kept in key order whatever the order
        // they are put in, and a value moved in is not copied first as a list would copy it.
        Json player = Json::object();
        player["last"] = text(l.lastName);
        player["first"] = text(l.firstName);
        player["number"] = text(l.number);
        player["batting"] = intArray(l.batting.data() + 1, l.batting.data() + l.batting.size());
        player["pitching"] = intArray(l.pitching.data() + 1, l.pitching.data() + l.pitching.size());
        // Innings are written as outs, which are whole numbers: 6.2 innings are 6 * 3 + 2 = 20
        // outs. The reader turns them back with inningsOfOuts.
        player["inningsOuts"] = inningsOuts(l.innings);
        lines.push_back(std::move(player));
    }
    Json game = Json::object({
        {"date", text(j.date)},
        {"opponent", text(j.opponent)},
        {"homeOrVisitor", j.homeOrVisitor},
        {"dayNight", j.dayNight},
        {"playingSurface", j.playingSurface},
        {"gameResult", j.gameResult},
        {"gameInnings", j.gameInnings},
        {"standardInnings", j.standardInnings},
        {"lineScore", std::move(rows)},
        {"lineTotals",
         intArray(j.lineTotals.data() + 1, j.lineTotals.data() + j.lineTotals.size())},
        {"umpires", texts(j.umpires)},
        {"scorers", texts(j.scorers)},
        {"players", std::move(lines)},
        {"fromZero", j.fromZero},
    });
    // These four members are written together or not at all, since the reader takes "batterTotals"
    // as the sign that the other three are there. A line read without them is therefore written
    // back without them.
    if (j.teamTotalsKept) {
        game["batterTotals"] =
            intArray(j.batterTotals.data() + 1, j.batterTotals.data() + j.batterTotals.size());
        game["pitcherTotals"] =
            intArray(j.pitcherTotals.data() + 1, j.pitcherTotals.data() + j.pitcherTotals.size());
        game["teamInningsOuts"] = inningsOuts(j.teamInnings);
        game["gameWinningRbi"] = text(j.gameWinningRbi);
    }
    if (j.inningsUnknown) {
        game["inningsUnknown"] = true;
    }
    return game;
}

// The first member that is missing or out of range throws, so a caller gets a whole game or none.
// `removed` is not read, as it follows from later lines and is set in assembledGames.
JournalGame journalGameFromJson(const Json& json) {
    JournalGame j;
    j.date = textOf(json, "date");
    j.opponent = textOf(json, "opponent");
    j.homeOrVisitor = count(json, "homeOrVisitor");
    j.dayNight = count(json, "dayNight");
    j.playingSurface = count(json, "playingSurface");
    j.gameResult = count(json, "gameResult");
    j.gameInnings = count(json, "gameInnings");
    j.standardInnings = count(json, "standardInnings");
    const Json& rows = arrayOf(json, "lineScore");
    if (rows.size() != GameState::LineRows) {
        throw std::runtime_error("expected 5 line score rows");
    }
    for (LineRow row : AllLineRows) {
        // The rows count from 0 in the JSON and from 1 as LineRow, so the first row of the file is
        // row 1.
        const Json& innings = rows[index(row) - 1];
        if (!innings.is_array()) {
            throw std::runtime_error("a line score row is not an array");
        }
        for (const Json& v : innings) {
            at(j.lineScore, row).push_back(countWithin(v, "lineScore", MostInACell));
        }
    }
    // Line totals get the limit of a field, not that of a cell as the innings above do.
    readCounts(json, "lineTotals", j.lineTotals, MostInAField);
    readTexts(json, "umpires", j.umpires);
    readTexts(json, "scorers", j.scorers);
    for (const Json& p : arrayOf(json, "players")) {
        JournalLine l;
        l.lastName = textOf(p, "last");
        l.firstName = textOf(p, "first");
        l.number = textOf(p, "number");
        readCounts(p, "batting", l.batting);
        readCounts(p, "pitching", l.pitching);
        l.innings = inningsOfOuts(outsOf(p, "inningsOuts"));
        j.lines.push_back(std::move(l));
    }
    checkOneLineAPlayer(j.lines);
    // Once "batterTotals" is there the other three members are required, and a line lacking one of
    // them is refused.
    j.teamTotalsKept = json.contains("batterTotals");
    if (j.teamTotalsKept) {
        readCounts(json, "batterTotals", j.batterTotals);
        readCounts(json, "pitcherTotals", j.pitcherTotals);
        // teamInnings and gameWinningRbi are not read yet at this point, so this check can rest on
        // the lines and the two arrays of totals, but not on them.
        checkTeamTotals(j);
        j.teamInnings = inningsOfOuts(outsOf(json, "teamInningsOuts"));
        j.gameWinningRbi = textOf(json, "gameWinningRbi");
    }
    j.fromZero = truth(json, "fromZero");
    // A line without the member reads as false. A false in the file reads the same, but would be
    // left out when the line is written again.
    j.inningsUnknown = json.contains("inningsUnknown") && truth(json, "inningsUnknown");
    return j;
}

std::string journalFileName(std::string_view teamFileName) {
    return TeamFiles(teamFileName).journal;
}

namespace {

// The object under "corrected" in a correction. Its keys and forms match those of a game's own
// line.
Json toJson(const GameDetails& d) {
    return Json::object({
        {"date", text(d.date)},
        {"dayNight", d.dayNight},
        {"opponent", text(d.opponent)},
        {"umpires", texts(d.umpires)},
        {"scorers", texts(d.scorers)},
    });
}

GameDetails detailsFromJson(const Json& json) {
    GameDetails d;
    d.date = textOf(json, "date");
    d.dayNight = count(json, "dayNight");
    d.opponent = textOf(json, "opponent");
    readTexts(json, "umpires", d.umpires);
    readTexts(json, "scorers", d.scorers);
    return d;
}

} // namespace

// A record is a game, a correction, a mark or a removal, and the keys written here tell the reader
// which. Removal is what remains when the others do not apply, so a record with nothing set would
// be written as the removal of game 0, which parseJournal calls damaged.
Json toJson(const JournalRecord& record) {
    Json o = record.game ? toJson(*record.game) : Json::object();
    if (record.correction) {
        o["correctGame"] = record.correctedGame;
        o["correctedDigest"] = text(record.correctedDigest);
        o["corrected"] = toJson(*record.correction);
        o["date"] = text(record.date);
    } else if (!record.game && !record.setAsideInto.empty()) {
        o["setAsideInto"] = text(record.setAsideInto);
        o["date"] = text(record.date);
    } else if (!record.game) {
        o["removeGame"] = record.removedGame;
        o["date"] = text(record.date);
        // Left out when empty, so that an older removal, which goes by number alone, keeps its
        // form when written back. The digest of a correction has no such case and is written as it
        // is.
        if (!record.removedDigest.empty()) {
            o["removedDigest"] = text(record.removedDigest);
        }
    }
    if (!record.team.empty()) {
        o["team"] = text(record.team);
    }
    o["previousDigest"] = text(record.previousDigest);
    o["totalsDigest"] = text(record.totalsDigest);
    markUtf8(o);
    return o;
}

// The kind is settled by the first key found, in the order setAsideInto, removeGame, correctGame.
// A line with none of them is read as a game, and so is a value that is no object, which the first
// call of member then refuses.
JournalRecord journalRecordFromJson(const Json& json) {
    JournalRecord r;
    if (json.is_object() && json.contains("setAsideInto")) {
        r.setAsideInto = textOf(json, "setAsideInto");
        r.date = textOf(json, "date");
    } else if (json.is_object() && json.contains("removeGame")) {
        r.removedGame = count(json, "removeGame");
        r.date = textOf(json, "date");
        if (json.contains("removedDigest")) {
            r.removedDigest = textOf(json, "removedDigest");
        }
    } else if (json.is_object() && json.contains("correctGame")) {
        r.correctedGame = count(json, "correctGame");
        r.correctedDigest = textOf(json, "correctedDigest");
        r.correction = detailsFromJson(member(json, "corrected"));
        r.date = textOf(json, "date");
    } else {
        r.game = journalGameFromJson(json);
    }
    if (json.contains("team")) {
        r.team = textOf(json, "team");
    }
    // Both digests are required in every kind of line, while "team" may be missing.
    r.previousDigest = textOf(json, "previousDigest");
    r.totalsDigest = textOf(json, "totalsDigest");
    return r;
}

std::string journalTeam(std::string_view teamFileName) {
    return TeamFiles(teamFileName).base;
}

namespace {

// The line read as a record of the journal of `team`; throws std::runtime_error saying why
// it is not one (`foreign` counted for a line of another team).
JournalRecord recordOfLine(std::string_view line, std::string_view team, int* foreign) {
    // A game's line as the journal writes it reads without a JSON value of it.
    if (std::optional<JournalRecord> quick = readGameLineText(line);
        quick && (quick->team.empty() || quick->team == team)) {
        // The quick reader's result is taken when it names no team or the right one.
        return std::move(*quick);
    }
    // Reached when the quick reader does not know the line, but also when it read another team's
    // name; reading again leaves the refusal of such a line to one place, below.
    JournalRecord r = journalRecordFromJson(readJournalLine(line));
    if (!r.team.empty() && r.team != team) {
        if (foreign) {
            ++*foreign;
        }
        // readJournalRecords finds lines of other teams by the opening words of this message, so
        // the two texts must change together.
        throw std::runtime_error("a line of the journal of " + r.team + ", not of " +
                                 std::string(team));
    }
    return r;
}

} // namespace

// Reads the line in full and throws the record away. A caller who wants the record too pays for a
// second reading in readableLine.
std::string lineDamage(std::string_view line, std::string_view team) {
    try {
        (void)recordOfLine(line, team, nullptr);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

std::optional<JournalRecord> readableLine(std::string_view line, std::string_view team) {
    try {
        return recordOfLine(line, team, nullptr);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<JournalRecord> parseJournal(std::string_view text, std::string_view team,
                                        int* foreign) {
    std::vector<JournalRecord> records;
    int number = 0;
    int games = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        const bool cutShort = end == std::string_view::npos;
        std::string_view line = text.substr(start, cutShort ? std::string_view::npos : end - start);
        // The next line starts past the '\n'. A text ending in '\n' leaves start at its size and
        // ends the loop, so no empty last line is seen.
        start = cutShort ? text.size() : end + 1;
        ++number;
        if (line.empty()) {
            continue;
        }
        JournalRecord r;
        try {
            // Tested before the line is read, so even a complete game without its end of line
            // becomes a damaged record.
            if (cutShort) {
                throw std::runtime_error("cut short (no end of line)");
            }
            r = recordOfLine(line, team, foreign);
            if (r.game) {
                // Counts readable games alone, including those taken out later, so a damaged line
                // takes up no game number.
                ++games;
            } else if (r.correction && (r.correctedGame < 1 || r.correctedGame > games)) {
                // After two games a correction may name game 1 or 2; naming 3 makes the line
                // damaged. Removals are held to the same range.
                throw std::runtime_error("corrects game " + std::to_string(r.correctedGame) +
                                         ", which is not before it");
            } else if (!r.correction && r.setAsideInto.empty() &&
                       (r.removedGame < 1 || r.removedGame > games)) {
                throw std::runtime_error("takes out game " + std::to_string(r.removedGame) +
                                         ", which is not before it");
            }
        } catch (const std::exception& e) {
            // A line may have been read before its game number was refused. Starting afresh keeps
            // its fields from standing beside the damage.
            r = JournalRecord{};
            r.damage = e.what();
            r.text = std::string(line);
            r.cutShort = cutShort;
        }
        // Set after the catch, which would otherwise wipe it with the rest of the record.
        r.line = number;
        records.push_back(std::move(r));
    }
    return records;
}

std::vector<JournalRecord> readJournalRecords(Files& files, std::string_view teamFileName) {
    const TeamFiles names(teamFileName);
    const std::string& name = names.journal;
    std::string text;
    try {
        text = files.readWhole(name, JournalFileLimit);
    } catch (const RuntimeError& e) {
        if (e.number() == err::FileNotFound) {
            return {}; // no game yet
        }
        throw;
    }
    int foreign = 0;
    std::vector<JournalRecord> records = parseJournal(text, names.base, &foreign);
    // A last line cut short fails before its team is looked at, so it is not counted here and does
    // not by itself get the journal refused.
    if (foreign > 0) {
        for (const JournalRecord& r : records) {
            if (r.damaged() && r.damage.find("a line of the journal of") == 0) {
                throw RuntimeError(err::BadRecordNumber, "game journal " + name + " line " +
                                                             std::to_string(r.line) + " is " +
                                                             r.damage + ": it is refused");
            }
        }
    }
    return records;
}

namespace {

// True for games, removals and corrections. Damaged lines and marks change no game and must not be
// counted as one.
bool isChange(const JournalRecord& r) {
    return !r.damaged() && r.setAsideInto.empty();
}

} // namespace

namespace {

// The game of `records` before `line` named by `digest` and `number` (from 1): of the games
// with that digest, the one of that number, else the latest (a team file can come back to the
// bytes it had after an earlier game, when a game is taken out and added again); by the number
// alone when no digest is kept.
std::optional<std::size_t> gameNamed(const std::vector<JournalRecord>& records,
                                     const JournalRecord& line, int number,
                                     const std::string& digest) {
    // Counts the games passed so far, so while the loop runs it is also the index, from 0, of the
    // next one.
    std::size_t games = 0;
    std::optional<std::size_t> latest;
    std::optional<std::size_t> numbered;
    for (const JournalRecord& r : records) {
        // Compares addresses, not values: `line` must be an element of `records`. With a copy the
        // loop would not stop, and games added after the line could be taken for the one it names.
        if (&r == &line) {
            break;
        }
        if (isChange(r) && r.game) {
            // If games 1 and 3 share the digest, a line naming number 1 gets index 0, while one
            // naming number 2 gets index 2, the latest.
            if (!digest.empty() && r.totalsDigest == digest) {
                latest = games;
                if (static_cast<int>(games) == number - 1) {
                    numbered = games;
                }
            }
            ++games;
        }
    }
    // A digest that matches no game gives nothing. The number is not tried instead, as it might
    // point to a different game.
    if (!digest.empty()) {
        return numbered ? numbered : latest;
    }
    // The test against 1 comes first, so a negative number is not turned into a huge unsigned one.
    // Number 1 gives index 0.
    if (number >= 1 && static_cast<std::size_t>(number) <= games) {
        return static_cast<std::size_t>(number - 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> gameTakenOut(const std::vector<JournalRecord>& records,
                                        const JournalRecord& removal) {
    if (!isChange(removal) || removal.game || removal.correction) {
        return std::nullopt;
    }
    return gameNamed(records, removal, removal.removedGame, removal.removedDigest);
}

std::optional<std::size_t> gameCorrected(const std::vector<JournalRecord>& records,
                                         const JournalRecord& correction) {
    // An empty digest ends it here, before gameNamed could go by the number alone as it does for a
    // removal.
    if (!isChange(correction) || !correction.correction || correction.correctedDigest.empty()) {
        return std::nullopt;
    }
    return gameNamed(records, correction, correction.correctedGame, correction.correctedDigest);
}

namespace {

// The games of `records`, each game's line given up to `take` (which copies it or moves it
// out: the lines after it look only at its digests, never at its game).
template <typename Records, typename Take>
std::vector<JournalGame> assembledGames(Records& records, Take take) {
    // Games are pushed in the order gameNamed counts them, so the index it gives fits this vector.
    // It looks no further than the line itself, so that game has already been pushed.
    std::vector<JournalGame> games;
    for (auto& r : records) {
        if (!isChange(r)) {
            continue;
        }
        if (r.game) {
            // When `take` moves the game out, the optional still holds a (moved-from) game, so
            // gameNamed goes on counting this line.
            games.push_back(take(*r.game));
        } else if (std::optional<std::size_t> n = gameCorrected(records, r)) {
            // Lines are applied in order, so of two corrections of one game the later stands.
            setDetails(games[*n], *r.correction);
        } else if (std::optional<std::size_t> m = gameTakenOut(records, r)) {
            // The game is marked and not erased, since erasing it would shift the index of the
            // games after it.
            games[*m].removed = true;
        }
    }
    return games;
}

} // namespace

std::vector<JournalGame> journalGames(const std::vector<JournalRecord>& records) {
    return assembledGames(records, [](const JournalGame& g) { return g; });
}

// Leaves the records with emptied games but with their digests intact. readJournal comes here, as
// it passes a temporary.
std::vector<JournalGame> journalGames(std::vector<JournalRecord>&& records) {
    return assembledGames(records, [](JournalGame& g) { return std::move(g); });
}

std::vector<JournalGame> readJournal(Files& files, std::string_view teamFileName) {
    return journalGames(readJournalRecords(files, teamFileName));
}

std::string journalLine(const JournalRecord& record) {
    // A damaged record has its reason and raw text but no readable content, so toJson must not be
    // asked for it.
    if (record.damaged()) {
        return record.text;
    }
    if (std::optional<std::string> quick = gameLineText(record)) {
        return std::move(*quick); // the same bytes, without a JSON value of the line
    }
    return toJson(record).dump();
}

std::string journalText(const std::vector<JournalRecord>& records) {
    std::string text;
    for (const JournalRecord& r : records) {
        text += journalLine(r);
        // The end of line is left off just for a cut-short record in last place. If a record was
        // added after it, it gets one, or the two would run together into one line.
        if (!r.cutShort || &r != &records.back()) {
            text += '\n';
        }
    }
    return text;
}

// Digests are stored in the lines and compared as text, so a change in how they are worked out or
// printed would keep older removals and corrections from finding their games.
std::string totalsDigest(std::string_view bytes) {
    return fileDigest(bytes);
}

std::pair<std::string, std::string> totalsDigests(std::string_view before, std::string_view after) {
    return fileDigests(before, after);
}

} // namespace il::domain
