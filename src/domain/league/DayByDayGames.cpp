/*
 * Turns CSV records of players' games into journal games, one side for each pair of game and team.
 * readDayByDay first checks the columns of its tables, then builds look-up maps of people, team
 * names and team lines, and last walks the playing rows: the first row of a side creates it
 * through newSide, and each row adds a player through playerLine. The tables and helpers report
 * into one shared list of problems. A row's side is refused when that list grew while the row was
 * read, and a problem with row 0 counts against the whole input, so dropRefusedSides must run
 * after the last row.
 */
#include "domain/league/DayByDayGames.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "data/Csv.h"
#include "domain/game/GameColumns.h"
#include "domain/season/GameDate.h"
#include "services/CodePage437.h"

namespace il::domain {

namespace {

// A file of the records read: its rows by column name.
class Table {
  public:
    Table(std::string_view text, std::string name, std::vector<GamesFileProblem>& problems)
        : name_(std::move(name)), problems_(problems) {
        try {
            records_ = parseCsv(text, &lines_);
        } catch (const std::runtime_error& e) {
            problems_.push_back({0, name_ + ": " + e.what()});
            // A file that fails to parse counts as having no rows, whatever was read before the
            // failure, so needs refuses it.
            records_.clear();
        }
        if (!records_.empty()) {
            for (std::size_t i = 0; i < records_[0].size(); ++i) {
                // emplace keeps the first of two columns with the same name.
                at_.emplace(records_[0][i], i);
            }
        }
    }

    bool has(const std::string& column) const { return at_.count(column) != 0; }
    // Goes on after a missing column, so that one run names each column this file lacks. An empty
    // table fails whatever is asked of it.
    bool needs(std::initializer_list<const char*> columns) {
        bool all = !records_.empty();
        if (records_.empty()) {
            problems_.push_back({0, name_ + " is empty: it needs a header row"});
        }
        for (const char* c : columns) {
            if (!records_.empty() && !has(c)) {
                problems_.push_back({0, name_ + " has no column " + c});
                all = false;
            }
        }
        return all;
    }
    // Record 0 is the header: row r is record r + 1, here and in line and text, and a file with a
    // header alone has no rows.
    std::size_t rows() const { return records_.empty() ? 0 : records_.size() - 1; }
    int line(std::size_t row) const { return lines_[row + 1]; }
    // A column the file lacks and a record shorter than the header both give an empty text, which
    // count takes as 0. Columns not asked for through needs, such as R_T or the fielding ones, may
    // therefore be absent.
    std::string text(std::size_t row, const std::string& column) const {
        auto it = at_.find(column);
        const CsvRecord& r = records_[row + 1];
        return it == at_.end() || it->second >= r.size() ? std::string() : r[it->second];
    }
    // A count; blank (unknown) is 0, and so is a negative one (-1 and -9 in a team file mark a
    // figure nobody kept). Anything else is a problem of the row.
    int count(std::size_t row, const std::string& column, int problemRow) {
        const std::string t = text(row, column);
        if (t.empty()) {
            return 0;
        }
        const bool negative = t[0] == '-';
        const std::string digits = negative ? t.substr(1) : t;
        // At most six digits keeps std::stoi within an int. "-9" passes and gives 0; "-", "1.5"
        // and "1234567" are problems.
        if (digits.empty() || digits.size() > 6 ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            // problemRow decides how much is refused: the line of a playing row costs its side, 0
            // costs every side. The text names the line in both cases.
            problems_.push_back({problemRow, name_ + " line " + std::to_string(line(row)) + ": " +
                                                 column + " '" + t + "' is not a whole number"});
            return 0;
        }
        return negative ? 0 : std::stoi(digits);
    }

  private:
    std::string name_;
    std::vector<GamesFileProblem>& problems_;
    std::vector<CsvRecord> records_;
    std::vector<int> lines_;
    std::map<std::string, std::size_t> at_;
};

// totals has the layout of JournalGame::lineTotals, so that takeTeamLines can assign it whole.
struct TeamLine {
    std::array<int, GameState::LineRows + 1> totals{};
    int result = 0; // won 1, lost 2, tied 3; 0 not known
    int outs = 0;
    int line = 0;
};

// Putouts, assists and errors are not here, because the records split them by position; playerLine
// adds those up.
constexpr std::pair<const char*, BatterColumn> BattingFrom[] = {
    {"B_G", BatterColumn::G},    {"B_AB", BatterColumn::AB},      {"B_R", BatterColumn::R},
    {"B_H", BatterColumn::H},    {"B_2B", BatterColumn::Doubles}, {"B_3B", BatterColumn::Triples},
    {"B_HR", BatterColumn::HR},  {"B_RBI", BatterColumn::RBI},    {"B_BB", BatterColumn::BB},
    {"B_HP", BatterColumn::HBP}, {"B_SO", BatterColumn::SO},      {"B_SB", BatterColumn::SB},
    {"B_CS", BatterColumn::CS},  {"B_SH", BatterColumn::SH},      {"B_SF", BatterColumn::SF},
    {"B_GW", BatterColumn::GWB},
};
// Innings pitched are not here: playerLine works them out from the outs in P_OUT.
constexpr std::pair<const char*, PitcherColumn> PitchingFrom[] = {
    {"P_G", PitcherColumn::G},     {"P_GS", PitcherColumn::GS}, {"P_CG", PitcherColumn::CG},
    {"P_SHO", PitcherColumn::SHO}, {"P_W", PitcherColumn::W},   {"P_L", PitcherColumn::L},
    {"P_SV", PitcherColumn::S},    {"P_H", PitcherColumn::H},   {"P_R", PitcherColumn::R},
    {"P_ER", PitcherColumn::ER},   {"P_BB", PitcherColumn::BB}, {"P_HP", PitcherColumn::HB},
    {"P_SO", PitcherColumn::SO},   {"P_WP", PitcherColumn::WP}, {"P_BK", PitcherColumn::BK},
};
// The fielding positions of the records and their position codes.
constexpr std::pair<const char*, char> Positions[] = {
    {"P", '1'},  {"C", '2'},  {"1B", '3'}, {"2B", '4'}, {"3B", '5'},
    {"SS", '6'}, {"LF", '7'}, {"CF", '8'}, {"RF", '9'},
};

// Gives an empty text for what the code page cannot hold. The problem it adds refuses the side, so
// that empty text does not end up in a side that is kept.
std::string codes(const std::string& utf8, const std::string& what, int row,
                  std::vector<GamesFileProblem>& problems) {
    cp437::Conversion c = cp437::fromUtf8(utf8);
    if (!c.ok()) {
        problems.push_back({row, what + ": " + c.problem});
        return {};
    }
    return c.codes;
}

using TeamNames = std::map<std::string, std::string>;                      // key -> name
using People = std::map<std::string, std::pair<std::string, std::string>>; // retroID -> last, first
using TeamLines = std::map<std::pair<std::string, std::string>, TeamLine>; // (game, team)

// The teams' names by their keys, from the file of team names when there is one.
TeamNames readTeamNames(std::string_view text, std::vector<GamesFileProblem>& problems) {
    TeamNames teamName;
    // No text means no file of names, which is no problem: nameOf then falls back on the keys.
    if (!text.empty()) {
        Table names(text, "the team names", problems);
        if (names.needs({"team", "name"})) {
            for (std::size_t r = 0; r < names.rows(); ++r) {
                // A key given twice keeps the name of its last row.
                teamName[names.text(r, "team")] = names.text(r, "name");
            }
        }
    }
    return teamName;
}

std::string nameOf(const TeamNames& teamName, const std::string& key) {
    auto it = teamName.find(key);
    return it == teamName.end() ? key : it->second;
}

People readPeople(const Table& people) {
    People person;
    for (std::size_t r = 0; r < people.rows(); ++r) {
        person[people.text(r, "retroID")] = {people.text(r, "nameLast"),
                                             people.text(r, "nameFirst")};
    }
    return person;
}

// Each team's line of each game: the line score's totals, the result and the outs it made.
TeamLines readTeamLines(Table& teams) {
    TeamLines teamLine;
    for (std::size_t r = 0; r < teams.rows(); ++r) {
        TeamLine t;
        // A bad figure here belongs to no playing row, so it is reported under row 0 and
        // dropRefusedSides then refuses every side.
        const int row = 0;
        t.line = teams.line(r);
        t.totals[index(LineRow::Runs)] = teams.count(r, "B_R", row);
        t.totals[index(LineRow::Hits)] = teams.count(r, "B_H", row);
        t.totals[index(LineRow::Errors)] = teams.count(r, "F_E", row);
        t.totals[index(LineRow::LeftOnBase)] = teams.count(r, "B_LOB", row);
        t.totals[index(LineRow::OpponentRuns)] = teams.count(r, "P_R", row);
        t.outs = teams.count(r, "P_OUT", row);
        // The first one above 0 decides. With none set, or the columns absent, the result stays 0
        // and takeTeamLines settles it from the runs.
        t.result = teams.count(r, "R_W", row)   ? 1
                   : teams.count(r, "R_L", row) ? 2
                   : teams.count(r, "R_T", row) ? 3
                                                : 0;
        teamLine[{teams.text(r, "game.key"), teams.text(r, "team.key")}] = t;
    }
    return teamLine;
}

// The line score's totals, the innings and the result of a side's game from the team lines of
// the side and its opponent.
void takeTeamLines(JournalGame& g, const TeamLines& teamLine, const std::string& game,
                   const std::string& team, const std::string& opponent, int row,
                   std::vector<GamesFileProblem>& problems) {
    auto own = teamLine.find({game, team});
    auto other = teamLine.find({game, opponent});
    // The side's own line is required; the opponent's may be missing and then just adds no outs.
    if (own == teamLine.end()) {
        problems.push_back({row, "the team lines hold no line of " + team + " in game " + game +
                                     ": the line score's totals are unknown"});
        return;
    }
    g.lineTotals = own->second.totals;
    // The larger P_OUT of the two sides gives the length, since a home side that wins without
    // finishing its last turn at bat leaves its opponent with fewer outs: 24 and 27 give 27.
    const int outs = std::max(own->second.outs, other == teamLine.end() ? 0 : other->second.outs);
    // Rounded up, so that an inning begun counts: 27 outs give 29 / 3 = 9, and 28 give 30 / 3 =
    // 10. Without outs the game counts as 9 innings.
    g.gameInnings = outs > 0 ? (outs + 2) / 3 : 9;
    const int runs = g.lineTotals[index(LineRow::Runs)];
    const int against = g.lineTotals[index(LineRow::OpponentRuns)];
    // The recorded result goes before the score; the runs are compared only when it is not known.
    g.gameResult = own->second.result != 0 ? own->second.result
                   : runs > against        ? 1
                   : runs < against        ? 2
                                           : 3;
}

// A side's game as its first playing row and the team lines give it.
GameSide newSide(const Table& playing, std::size_t r, const TeamNames& teamName,
                 const TeamLines& teamLine, std::vector<GamesFileProblem>& problems) {
    const int row = playing.line(r);
    const std::string game = playing.text(r, "game.key");
    const std::string team = playing.text(r, "team.key");
    const std::string opponent = playing.text(r, "opponent.key");
    GameSide side;
    side.key = game;
    side.team = nameOf(teamName, team);
    JournalGame& g = side.game;
    g.date = playing.text(r, "game.date");
    // Reading goes on after a bad date, so that further problems of the same row are reported in
    // the same run.
    if (!calendarDate(g.date)) {
        problems.push_back(
            {row, "game.date '" + g.date + "' is not a day of the calendar written YYYY-MM-DD"});
    }
    // The opponent's name goes into the journal game and must fit its code page, while side.team
    // keeps the text as it was read.
    g.opponent = codes(nameOf(teamName, opponent), "opponent.key", row, problems);
    if (team.empty() || opponent.empty()) {
        problems.push_back({row, "no team.key or opponent.key"});
    }
    // Any text other than "1", a blank included, gives 2.
    g.homeOrVisitor = playing.text(r, "team.alignment") == "1" ? 1 : 2;
    g.standardInnings = 9;
    g.dayNight = 1;
    g.playingSurface = 1;
    // The records read here give runs by game, not by inning. This flag says so, and the zeros put
    // into the line score below are not scores.
    g.inningsUnknown = true;
    takeTeamLines(g, teamLine, game, team, opponent, row, problems);
    // Reached when takeTeamLines returned early for want of a team line and left the innings
    // unset; such a side is refused in the end.
    if (g.gameInnings == 0) {
        g.gameInnings = 9;
    }
    // Gives each row one zero an inning, but no more than GameState::Innings: a longer game keeps
    // its true length in gameInnings alone.
    for (LineRow lr : AllLineRows) {
        g.lineScore[index(lr)].assign(
            static_cast<std::size_t>(std::min(g.gameInnings, GameState::Innings)), 0);
    }
    return side;
}

// A player's line of a game, and the position he played most (blank when none).
struct PlayedLine {
    JournalLine line;
    std::string position;
};

PlayedLine playerLine(Table& playing, std::size_t r, const People& person,
                      std::vector<GamesFileProblem>& problems) {
    const int row = playing.line(r);
    PlayedLine played;
    JournalLine& line = played.line;
    auto who = person.find(playing.text(r, "person.key"));
    // The names stay blank and the figures are still read, so that a bad count in the same row is
    // reported as well.
    if (who == person.end()) {
        problems.push_back(
            {row, "person.key '" + playing.text(r, "person.key") + "' is not in the people file"});
    } else {
        line.lastName = codes(who->second.first, "nameLast", row, problems);
        line.firstName = codes(who->second.second, "nameFirst", row, problems);
    }
    for (const auto& [column, c] : BattingFrom) {
        at(line.batting, c) = playing.count(r, column, row);
    }
    int most = -1;
    for (const auto& [pos, code] : Positions) {
        // The column names are put together from the position, "F_SS_PO" for a shortstop's
        // putouts. The journal line has one place for each figure, so the nine positions are added
        // into it.
        const std::string f = std::string("F_") + pos + "_";
        at(line.batting, BatterColumn::PO) += playing.count(r, f + "PO", row);
        at(line.batting, BatterColumn::A) += playing.count(r, f + "A", row);
        at(line.batting, BatterColumn::E) += playing.count(r, f + "E", row);
        // Outs in the field weigh ten times a game, so they decide, and the game counts only
        // between equals: 15 outs at short give 151, 12 at second 121, and the code is '6'. With
        // no outs recorded, the game alone still finds a position.
        const int games = playing.count(r, f + "OUT", row) * 10 + playing.count(r, f + "G", row);
        // A strict comparison leaves a tie with the position earlier in Positions. The test for
        // more than 0 keeps a player who never took the field, such as a pinch hitter, blank.
        if (games > most && games > 0) {
            most = games;
            played.position.assign(1, code);
        }
    }
    for (const auto& [column, c] : PitchingFrom) {
        at(line.pitching, c) = playing.count(r, column, row);
    }
    const int outs = playing.count(r, "P_OUT", row);
    const int whole = outs / 3;
    at(line.pitching, PitcherColumn::IP) = whole;
    // The tenths stand for the outs left over: 17 outs are 5 whole innings and 2 outs, written
    // 5.2.
    line.innings = whole + (outs % 3) / 10.0;
    return played;
}

// Leaves out the sides with a refused row, and every side after a problem of a whole file (a
// team line's figure), which leaves no side to believe.
void dropRefusedSides(GamesFile& file, const std::vector<bool>& bad) {
    const bool wholeFileBad = std::any_of(file.problems.begin(), file.problems.end(),
                                          [](const GamesFileProblem& p) { return p.row == 0; });
    std::vector<GameSide> good;
    // bad runs parallel to file.sides, one entry a side, which readDayByDay keeps up by adding to
    // both at once. A refused side leaves its game and team in refused, so that the caller can
    // name it.
    for (std::size_t i = 0; i < file.sides.size(); ++i) {
        if (bad[i] || wholeFileBad) {
            file.refused.push_back("game " + file.sides[i].key + " of " + file.sides[i].team);
        } else {
            good.push_back(std::move(file.sides[i]));
        }
    }
    file.sides = std::move(good);
}

} // namespace

GamesFile readDayByDay(std::string_view playingText, std::string_view teamsText,
                       std::string_view peopleText, std::string_view teamNamesText) {
    GamesFile file;
    std::vector<GamesFileProblem>& problems = file.problems;
    Table playing(playingText, "the playing file", problems);
    Table teams(teamsText, "the team lines", problems);
    Table people(peopleText, "the people file", problems);
    // The checks stop at the first file that fails, so columns missing from a later file are
    // reported once the earlier ones pass.
    const bool usable =
        playing.needs({"game.key", "game.date", "team.alignment", "team.key", "opponent.key",
                       "person.key"}) &&
        teams.needs({"game.key", "team.key", "B_R", "B_H", "F_E", "B_LOB", "P_R", "P_OUT"}) &&
        people.needs({"retroID", "nameFirst", "nameLast"});
    const TeamNames teamName = readTeamNames(teamNamesText, problems);
    // A problem in the file of team names stops the reading too, although the file itself may be
    // left out. At this point no side has been built, so both sides and refused are empty.
    if (!usable || !problems.empty()) {
        return file;
    }
    const People person = readPeople(people);
    const TeamLines teamLine = readTeamLines(teams);

    // Finds a side by game and team, so the rows of one side need not stand together. It holds
    // places in file.sides, which stay right when that vector grows.
    std::map<std::pair<std::string, std::string>, std::size_t> sideOf;
    std::vector<bool> bad;
    for (std::size_t r = 0; r < playing.rows(); ++r) {
        // Counted before newSide runs, so that a problem with the date or the opponent refuses the
        // side just as one with the player does.
        const std::size_t before = problems.size();
        const auto key = std::make_pair(playing.text(r, "game.key"), playing.text(r, "team.key"));
        auto [it, isNew] = sideOf.emplace(key, file.sides.size());
        if (isNew) {
            file.sides.push_back(newSide(playing, r, teamName, teamLine, problems));
            bad.push_back(false);
        }
        // Taken after the push_back above, which may move the sides and would leave an earlier
        // reference dangling.
        GameSide& side = file.sides[it->second];
        PlayedLine played = playerLine(playing, r, person, problems);
        side.game.lines.push_back(std::move(played.line));
        // rows and positions run parallel to game.lines: entry i of each belongs to the same
        // player.
        side.rows.push_back(playing.line(r));
        side.positions.push_back(played.position);
        // One bad row refuses the whole side, since a game without one of its players would no
        // longer add up. The mark is not taken back by later rows without problems.
        if (problems.size() != before) {
            bad[it->second] = true;
        }
    }
    dropRefusedSides(file, bad);
    return file;
}

} // namespace il::domain
