/*
 * Turns a game into a line of JSON text and back, and works out from such lines which games of the
 * season still stand. journalGame copies a GameState into a JournalGame, toJson and journalLine
 * write it as one line, and parseJournal with journalRecordFromJson reads it back. A line that
 * does not read becomes a damaged record holding its raw text, so journalText can write it again
 * unchanged. Removals are records of their own, and journalGames applies them by marking the game
 * that gameTakenOut finds. The functions share no state and work on the values passed in; only
 * readJournalRecords and readJournal go to the disk.
 */
#include "domain/GameJournal.h"

#include <algorithm>
#include <stdexcept>

#include "data/FileDigest.h"
#include "data/GameState.h"
#include "data/TeamRecords.h"
#include "domain/GameColumns.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il::domain {

namespace {

// Takes a half-open range, so callers pass data() + 1 for arrays whose index 0 is unused and
// data() for a line score row, which is filled from position 0.
Json intArray(const int* first, const int* last) {
    Json::Array a;
    for (const int* p = first; p != last; ++p) {
        a.emplace_back(*p);
    }
    return Json(std::move(a));
}

// Starts at 1 to leave out the unused first element: the seven-element umpires array gives six
// texts, and readStrings puts them back one place up.
template <std::size_t N> Json strings(const std::array<std::string, N>& texts) {
    Json::Array a;
    for (std::size_t i = 1; i < N; ++i) {
        a.emplace_back(texts[i]);
    }
    return Json(std::move(a));
}

template <std::size_t N> void readStrings(const Json& json, std::array<std::string, N>& texts) {
    const Json::Array& a = json.array();
    // The exact count is checked before any element is read, so a[i - 1] stays within the array;
    // the exception makes parseJournal keep the whole line as damaged.
    if (a.size() != N - 1) {
        throw std::runtime_error("expected " + std::to_string(N - 1) + " texts");
    }
    for (std::size_t i = 1; i < N; ++i) {
        texts[i] = a[i - 1].string();
    }
}

template <std::size_t N> void readCounts(const Json& json, std::array<int, N>& counts) {
    const Json::Array& a = json.array();
    if (a.size() != N - 1) {
        throw std::runtime_error("expected " + std::to_string(N - 1) + " counts");
    }
    for (std::size_t i = 1; i < N; ++i) {
        counts[i] = a[i - 1].integer();
    }
}

// Innings kept as outs so that the text form survives exactly: 6.2 is 20 outs.
int inningsOuts(double innings) {
    const int whole = static_cast<int>(innings);
    // Adding 0.5 rounds the outs digit instead of cutting it off: 6.1 held as a float is slightly
    // below 6.1, and its digit would otherwise come out as 0.
    return whole * 3 + static_cast<int>((innings - whole) * 10 + 0.5);
}

double inningsFromOuts(int outs) {
    // Integer division and remainder bring the notation back: 20 outs give 6 + 2 / 10.0, which is
    // 6.2 and not 6.67.
    return outs / 3 + (outs % 3) / 10.0;
}

} // namespace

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
    for (LineRow row : AllLineRows) {
        for (Inning inning : inningsUpTo(g.GameInnings)) {
            // Inning 1 lands at position 0 of the row, unlike the arrays here that leave index 0
            // unused.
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
    // Makes toJson write the team totals, team innings and game-winning RBI; without it they would
    // be dropped from the line.
    j.teamTotalsKept = true;
    for (BatterColumn c : AllBatterColumns) {
        at(j.batterTotals, c) = batterTotal(g, c);
    }
    for (PitcherColumn c : AllPitcherColumns) {
        at(j.pitcherTotals, c) = pitcherTotal(g, c);
    }
    j.teamInnings = static_cast<double>(g.TeamInningsPitched);
    j.gameWinningRbi = g.GameWinningRbiName;
    for (Slot slot : slotsUpTo(static_cast<int>(roster.size()))) {
        if (!holdsLine(g, slot)) {
            continue;
        }
        // Slots count from 1 and the roster vector from 0, so slot 1 is roster[0]. The roster must
        // be in the order of the game's slots, or a line gets another player's name.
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
    return j;
}

Json toJson(const JournalGame& j) {
    Json::Array rows;
    for (LineRow row : AllLineRows) {
        const auto& r = at(j.lineScore, row);
        rows.push_back(intArray(r.data(), r.data() + r.size()));
    }
    Json::Array lines;
    for (const JournalLine& l : j.lines) {
        lines.emplace_back(Json::Object{
            {"last", l.lastName},
            {"first", l.firstName},
            {"number", l.number},
            {"batting", intArray(l.batting.data() + 1, l.batting.data() + l.batting.size())},
            {"pitching", intArray(l.pitching.data() + 1, l.pitching.data() + l.pitching.size())},
            {"inningsOuts", inningsOuts(l.innings)},
        });
    }
    Json::Object game{
        {"date", j.date},
        {"opponent", j.opponent},
        {"homeOrVisitor", j.homeOrVisitor},
        {"dayNight", j.dayNight},
        {"playingSurface", j.playingSurface},
        {"gameResult", j.gameResult},
        {"gameInnings", j.gameInnings},
        {"standardInnings", j.standardInnings},
        {"lineScore", Json(std::move(rows))},
        {"lineTotals",
         intArray(j.lineTotals.data() + 1, j.lineTotals.data() + j.lineTotals.size())},
        {"umpires", strings(j.umpires)},
        {"scorers", strings(j.scorers)},
        {"players", Json(std::move(lines))},
        {"fromZero", j.fromZero},
    };
    // Left out for a game that was read without totals, so that writing its line again does not
    // turn unknown totals into zeros.
    if (j.teamTotalsKept) {
        game["batterTotals"] =
            intArray(j.batterTotals.data() + 1, j.batterTotals.data() + j.batterTotals.size());
        game["pitcherTotals"] =
            intArray(j.pitcherTotals.data() + 1, j.pitcherTotals.data() + j.pitcherTotals.size());
        game["teamInningsOuts"] = Json(inningsOuts(j.teamInnings));
        game["gameWinningRbi"] = Json(j.gameWinningRbi);
    }
    return Json(std::move(game));
}

JournalGame journalGameFromJson(const Json& json) {
    JournalGame j;
    j.date = json["date"].string();
    j.opponent = json["opponent"].string();
    j.homeOrVisitor = json["homeOrVisitor"].integer();
    j.dayNight = json["dayNight"].integer();
    j.playingSurface = json["playingSurface"].integer();
    j.gameResult = json["gameResult"].integer();
    j.gameInnings = json["gameInnings"].integer();
    j.standardInnings = json["standardInnings"].integer();
    const Json::Array& rows = json["lineScore"].array();
    // Checked first because the loop below indexes rows directly.
    if (rows.size() != GameState::LineRows) {
        throw std::runtime_error("expected 5 line score rows");
    }
    for (LineRow row : AllLineRows) {
        for (const Json& v : rows[index(row) - 1].array()) {
            at(j.lineScore, row).push_back(v.integer());
        }
    }
    readCounts(json["lineTotals"], j.lineTotals);
    readStrings(json["umpires"], j.umpires);
    readStrings(json["scorers"], j.scorers);
    for (const Json& p : json["players"].array()) {
        JournalLine l;
        l.lastName = p["last"].string();
        l.firstName = p["first"].string();
        l.number = p["number"].string();
        readCounts(p["batting"], l.batting);
        readCounts(p["pitching"], l.pitching);
        l.innings = inningsFromOuts(p["inningsOuts"].integer());
        j.lines.push_back(std::move(l));
    }
    // One key stands for the whole group: toJson writes batterTotals together with the pitcher
    // totals, team innings and game-winning RBI, so a line with the first is read as having the
    // rest.
    j.teamTotalsKept = json.has("batterTotals");
    if (j.teamTotalsKept) {
        readCounts(json["batterTotals"], j.batterTotals);
        readCounts(json["pitcherTotals"], j.pitcherTotals);
        j.teamInnings = inningsFromOuts(json["teamInningsOuts"].integer());
        j.gameWinningRbi = json["gameWinningRbi"].string();
    }
    j.fromZero = json["fromZero"].boolean();
    return j;
}

std::string journalFileName(std::string_view teamFileName) {
    std::string name(teamFileName);
    auto dot = name.rfind('.');
    auto separator = name.find_last_of("\\:/");
    // Only a dot after the last separator starts an extension. In C:\LEAGUE.90\HAWKS the dot
    // belongs to the folder, so nothing is cut and the result is C:\LEAGUE.90\HAWKS.GAMES.jsonl.
    if (dot != std::string::npos && (separator == std::string::npos || dot > separator)) {
        name.erase(dot);
    }
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    return name + ".GAMES.jsonl";
}

Json toJson(const JournalRecord& record) {
    Json::Object o;
    if (record.game) {
        // The game's keys sit at the top level of the line beside the team and digest keys added
        // below, so a new key of either group must not repeat a name from the other.
        o = toJson(*record.game).object();
    } else if (!record.setAsideInto.empty()) {
        o["setAsideInto"] = Json(record.setAsideInto);
        o["date"] = Json(record.date);
    } else {
        o["removeGame"] = Json(record.removedGame);
        o["date"] = Json(record.date);
        if (!record.removedDigest.empty()) {
            o["removedDigest"] = Json(record.removedDigest);
        }
    }
    if (!record.team.empty()) {
        o["team"] = Json(record.team);
    }
    o["previousDigest"] = Json(record.previousDigest);
    o["totalsDigest"] = Json(record.totalsDigest);
    return Json(std::move(o));
}

JournalRecord journalRecordFromJson(const Json& json) {
    JournalRecord r;
    // The kind is told by which key is present. A game's line has no key naming its kind, so it is
    // what remains when setAsideInto and removeGame are both absent; a further kind needs its own
    // key here and in toJson.
    if (json.has("setAsideInto")) {
        r.setAsideInto = json["setAsideInto"].string();
        r.date = json["date"].string();
    } else if (json.has("removeGame")) {
        r.removedGame = json["removeGame"].integer();
        r.date = json["date"].string();
        if (json.has("removedDigest")) {
            r.removedDigest = json["removedDigest"].string();
        }
    } else {
        r.game = journalGameFromJson(json);
    }
    if (json.has("team")) {
        r.team = json["team"].string();
    }
    r.previousDigest = json["previousDigest"].string();
    r.totalsDigest = json["totalsDigest"].string();
    return r;
}

std::string journalTeam(std::string_view teamFileName) {
    std::string plain = plainFileName(teamFileName);
    auto dot = plain.rfind('.');
    return dot == std::string::npos ? plain : plain.substr(0, dot);
}

// Splits the text at each '\n' and gives one record, damaged or not, for each line that is not
// empty. When foreign is given it is raised by one for each line naming another team, so the
// caller sets it to zero first.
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
        start = cutShort ? text.size() : end + 1;
        ++number;
        if (line.empty()) {
            continue;
        }
        JournalRecord r;
        try {
            if (cutShort) {
                // Refused even if the JSON would parse, since a line counts as complete only once
                // its '\n' is there.
                throw std::runtime_error("cut short (no end of line)");
            }
            r = journalRecordFromJson(Json::parse(line));
            // A line that names no team is accepted; only a different name makes it foreign.
            if (!r.team.empty() && r.team != team) {
                if (foreign) {
                    ++*foreign;
                }
                throw std::runtime_error("a line of the journal of " + r.team + ", not of " +
                                         std::string(team));
            }
            if (r.game) {
                // Counts the readable games so far, including those already taken out, because
                // removal numbers do the same. With two games before it, a removal of game 0 or
                // game 3 is damaged.
                ++games;
            } else if (r.setAsideInto.empty() && (r.removedGame < 1 || r.removedGame > games)) {
                throw std::runtime_error("takes out game " + std::to_string(r.removedGame) +
                                         ", which is not before it");
            }
        } catch (const std::runtime_error& e) {
            // Starts again from an empty record so that fields read before the failure do not
            // remain; the raw line is kept for journalLine to write back.
            r = JournalRecord{};
            r.damage = e.what();
            r.text = std::string(line);
        }
        r.line = number;
        records.push_back(std::move(r));
    }
    return records;
}

// Gives an empty list when there is no journal. A line naming another team raises for the whole
// journal, while lines damaged in other ways come back as damaged records for the caller to
// handle.
std::vector<JournalRecord> readJournalRecords(Files& files, std::string_view teamFileName) {
    std::string name = journalFileName(teamFileName);
    if (!files.probe(name)) {
        return {};
    }
    int foreign = 0;
    std::vector<JournalRecord> records =
        parseJournal(files.readWhole(name), journalTeam(teamFileName), &foreign);
    if (foreign > 0) {
        for (const JournalRecord& r : records) {
            // Finds the first foreign line by the opening words of the message thrown in
            // parseJournal. The two wordings must change together, or the loop finds nothing and
            // the journal is let through.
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

// Damaged and set-aside lines neither add nor take out a game, so the counting below passes over
// them.
bool isChange(const JournalRecord& r) {
    return !r.damaged() && r.setAsideInto.empty();
}

} // namespace

// Gives the position, from 0, of the removed game in the list that journalGames builds. With a
// digest, the latest earlier game with that totalsDigest is taken, and no match gives nullopt
// without falling back on the number. Without one the number decides: removedGame 2 gives position
// 1.
std::optional<std::size_t> gameTakenOut(const std::vector<JournalRecord>& records,
                                        const JournalRecord& removal) {
    std::size_t games = 0;
    std::optional<std::size_t> byDigest;
    for (const JournalRecord& r : records) {
        // Compares addresses, so removal must be an element of records itself. A copy would never
        // match, and games added after the removal would be counted too.
        if (&r == &removal) {
            break;
        }
        if (isChange(r) && r.game) {
            if (!removal.removedDigest.empty() && r.totalsDigest == removal.removedDigest) {
                byDigest = games;
            }
            ++games;
        }
    }
    if (!removal.removedDigest.empty()) {
        return byDigest;
    }
    if (removal.removedGame >= 1 && static_cast<std::size_t>(removal.removedGame) <= games) {
        return static_cast<std::size_t>(removal.removedGame - 1);
    }
    return std::nullopt;
}

std::vector<JournalGame> journalGames(const std::vector<JournalRecord>& records) {
    std::vector<JournalGame> games;
    for (const JournalRecord& r : records) {
        if (!isChange(r)) {
            continue;
        }
        if (r.game) {
            games.push_back(*r.game);
        } else if (std::optional<std::size_t> n = gameTakenOut(records, r)) {
            // The position is in range because gameTakenOut counts just the games already pushed
            // before r. The game is marked and not erased, so the numbers in later removals still
            // point at the right games.
            games[*n].removed = true;
        }
    }
    return games;
}

std::vector<JournalGame> readJournal(Files& files, std::string_view teamFileName) {
    return journalGames(readJournalRecords(files, teamFileName));
}

std::string journalLine(const JournalRecord& record) {
    return record.damaged() ? record.text : toJson(record).dump();
}

std::string journalText(const std::vector<JournalRecord>& records) {
    std::string text;
    for (const JournalRecord& r : records) {
        text += journalLine(r);
        // The last line needs its '\n' too, or parseJournal would take it as cut short.
        text += '\n';
    }
    return text;
}

std::string totalsDigest(std::string_view bytes) {
    return fileDigest(bytes);
}

} // namespace il::domain
