/*
 * Turns the text of a file of games into sides of games, and sides back into such text. Reading
 * goes from CSV records to a Header, which resolves column names to field indexes, then through
 * one Row per record that gathers its own problems. addRow groups the rows into sides by game and
 * team, and a side with a faulty row is dropped whole once every row has been read. Writing builds
 * the header and the rows from the same column tables as reading, so a change to those tables
 * affects both directions. Field order matters when writing, since the header and the rows are put
 * together by separate functions.
 */
#include "domain/league/GamesFile.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>

#include "data/Csv.h"
#include "data/Innings.h"
#include "domain/game/GameColumns.h"
#include "domain/season/GameDate.h"
#include "services/Ascii.h"
#include "services/CodePage437.h"

namespace il::domain {

namespace {

// Indexed by PitcherColumn, hence the blank at 0. isKnownColumn skips that blank, so a header
// field without a name still counts as unknown.
constexpr const char* PitchingColumns[] = {"",     "P.G",  "P.GS", "P.CG", "P.SHO", "P.W",
                                           "P.L",  "P.SV", "P.IP", "P.H",  "P.R",   "P.ER",
                                           "P.BB", "P.HB", "P.SO", "P.WP", "P.BK"};
// Prefixes by LineRow, ending in the point so that an inning number or "total" can be appended:
// "runs." and 12 give runs.12.
constexpr const char* LineRowColumns[] = {"", "runs.", "hits.", "errors.", "lob.", "opp."};
// gameFields fills the first ten fields of a row in this order; change the two together.
constexpr const char* GameColumns[] = {"game",    "date",     "team", "opponent", "home",
                                       "innings", "standard", "time", "surface",  "result"};
constexpr int Umpires = 6;

// The words of the game columns that name one of a few (their codes from 1), as a games file
// is read and written.
constexpr std::array<const char*, 2> HomeOrAway = {"1", "0"};
constexpr std::array<const char*, 2> DayOrNight = {"day", "night"};
constexpr std::array<const char*, 2> Surfaces = {"grass", "turf"};
constexpr std::array<const char*, 3> Results = {"won", "lost", "tied"};

// A line score row's total: "runs.total".
std::string totalColumn(LineRow row) {
    return std::string(LineRowColumns[index(row)]) + "total";
}
constexpr int Scorers = 2;

// A column of the header as a row is read by it: its name, and its field (NotThere when the
// header does not name it).
constexpr std::size_t NotThere = static_cast<std::size_t>(-1);
// The name is a view of a key in Header::at. Moving the Header keeps it valid, since the map's
// nodes stay where they are, but a copied Header would still point at the keys of the one it was
// copied from.
struct Column {
    std::string_view name;
    // NotThere is the largest size_t, so the bounds test in Row::text also covers a column the
    // header lacks, which then reads as blank.
    std::size_t at = NotThere;
};

// The columns of the player's line, which every row is read by: found once.
struct PlayerColumns {
    Column last, first, number, position, innings;
    // One longer than the number of columns because the column codes, which start at 1, are the
    // indexes; entry 0 stays NotThere.
    std::array<Column, GameState::BatterColumns + 1> batting{};
    std::array<Column, GameState::PitcherColumns + 1> pitching{};
};

// The columns a header may name, in the order a file of games is written.
struct Header {
    // The transparent comparison lets column() search by string_view without building a string.
    std::map<std::string, std::size_t, std::less<>> at; // column name -> field index
    // Kept as the header spells them, for the message that names them.
    std::vector<std::string> unknown;
    // By LineRow, the highest inning that a column names (runs.12: 12), so that a row's
    // line score is looked up only as far as the header goes.
    std::array<int, GameState::LineRows + 1> lastInning{};
    // The fields of the columns that give the game (every column but the player's), so that a
    // side's row that repeats its first row's fields there is known to hold its game.
    std::vector<std::size_t> gameFields;
    PlayerColumns player;

    Column column(std::string_view name) const {
        auto it = at.find(name);
        return it == at.end() ? Column{} : Column{it->first, it->second};
    }
};

// Takes a name already in lower case. A bare prefix such as "runs." is not a column, since
// something must follow the point.
bool isLineScoreColumn(const std::string& name) {
    for (LineRow row : AllLineRows) {
        if (name == totalColumn(row)) {
            return true;
        }
        const std::string prefix = LineRowColumns[index(row)];
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
            const std::string inning = name.substr(prefix.size());
            // A leading zero is refused so that an inning has one spelling: were runs.07 accepted
            // beside runs.7, readHeader would not see them as the same column. The length is
            // tested before std::stoi, which keeps a long run of digits from overflowing it.
            if (inning.find_first_not_of("0123456789") == std::string::npos && inning[0] != '0' &&
                inning.size() <= 2 && std::stoi(inning) <= GameState::Innings) {
                return true;
            }
        }
    }
    return false;
}

bool isKnownColumn(const std::string& name) {
    auto in = [&](const auto& list) {
        // The test of *c passes over the blank first entry of the pitching table.
        return std::find_if(std::begin(list), std::end(list),
                            [&](const char* c) { return *c && name == c; }) != std::end(list);
    };
    if (in(GameColumns) ||
        std::any_of(AllBatterColumns.begin(), AllBatterColumns.end(),
                    [&](BatterColumn c) { return name == headingOf(c); }) ||
        in(PitchingColumns) || name == "last" || name == "first" || name == "number" ||
        name == "position" || isLineScoreColumn(name)) {
        return true;
    }
    for (int i = 1; i <= Umpires; ++i) {
        if (name == "umpire" + std::to_string(i)) {
            return true;
        }
    }
    return name == "scorer1" || name == "scorer2";
}

// One row's fields by column name, and what went wrong reading them.
class Row {
  public:
    // Keeps references to the header and the record, so both must outlive the Row.
    Row(const Header& header, const CsvRecord& fields, int line)
        : header_(header), fields_(fields), line_(line) {}

    // A field beyond the end of a short row reads as blank. The returned reference is either into
    // the record or to the shared empty string.
    const std::string& text(const Column& column) const {
        static const std::string none;
        return column.at < fields_.size() ? fields_[column.at] : none;
    }
    const std::string& text(std::string_view column) const { return text(header_.column(column)); }

    // A whole number from 0; blank is 0.
    int number(const Column& column) {
        const std::string& t = text(column);
        if (t.empty()) {
            return 0;
        }
        const bool negative = t[0] == '-';
        const std::string_view digits = std::string_view(t).substr(negative ? 1 : 0);
        // At most six digits are taken, so the value cannot overflow an int. A leading minus is
        // accepted: "-12" gives -12. Anything else is recorded as a problem and read as 0, so that
        // the rest of the row is still read and its other problems are reported too.
        if (digits.empty() || digits.size() > 6 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos) {
            problem(std::string(column.name) + " '" + t + "' is not a whole number");
            return 0;
        }
        int value = 0;
        for (const char c : digits) {
            value = value * 10 + (c - '0');
        }
        return negative ? -value : value;
    }
    int number(std::string_view column) { return number(header_.column(column)); }

    // The innings notation: whole innings, and a point with the outs.
    Innings innings(const Column& column) {
        // "6.2" splits into whole "6" and outs "2". Either part may be missing: "6" and "6." are
        // six innings, ".1" is one out, and blank is none; a point alone is refused.
        const std::string& t = text(column);
        const std::size_t point = t.find('.');
        const std::string whole = t.substr(0, point);
        const std::string outs = point == std::string::npos ? "" : t.substr(point + 1);
        const bool digits = whole.find_first_not_of("0123456789") == std::string::npos &&
                            outs.find_first_not_of("0123456789") == std::string::npos;
        // The lengths are limited here because std::stoi below relies on short runs of digits.
        if (!digits || whole.size() > 4 || outs.size() > 1 ||
            (point != std::string::npos && whole.empty() && outs.empty())) {
            problem(std::string(column.name) + " '" + t +
                    "' is not innings pitched (whole innings, and a point "
                    "with the outs: 6.2)");
            return {};
        }
        return {whole.empty() ? 0 : std::stoi(whole), outs.empty() ? 0 : std::stoi(outs)};
    }

    // A text in the team files' code page.
    std::string codes(const Column& column) {
        cp437::Conversion c = cp437::fromUtf8(text(column));
        if (!c.ok()) {
            problem(std::string(column.name) + ": " + c.problem);
            return {};
        }
        return c.codes;
    }
    std::string codes(std::string_view column) { return codes(header_.column(column)); }

    // One of `names` (any case), its code from 1; `absent` when blank.
    int choice(std::string_view column, std::span<const char* const> names, int absent) {
        const std::string t = toLowerAscii(text(column));
        if (t.empty()) {
            return absent;
        }
        int code = 1;
        std::string list;
        for (const char* n : names) {
            if (t == n) {
                return code;
            }
            list += (list.empty() ? "" : " or ") + std::string(n);
            ++code;
        }
        problem(std::string(column) + " '" + text(column) + "' is not " + list);
        return absent;
    }

    // Problems stay with the row until addRow moves them to the file, which is how addRow can tell
    // whether this row was faulty.
    void problem(std::string what) { problems_.push_back({line_, std::move(what)}); }
    const Header& header() const { return header_; }
    const CsvRecord& fields() const { return fields_; }
    std::vector<GamesFileProblem>& problems() { return problems_; }
    int line() const { return line_; }

  private:
    const Header& header_;
    const CsvRecord& fields_;
    int line_;
    std::vector<GamesFileProblem> problems_;
};

// The game's part of a row: everything but the player.
JournalGame gameOfRow(Row& row) {
    // Reads on past a problem so that one pass reports all it finds in the row. The values
    // returned after a problem are placeholders, and addRow marks the side as bad.
    JournalGame g;
    const std::string date = row.text("date");
    if (!calendarDate(date)) {
        row.problem("date '" + date + "' is not a day of the calendar written YYYY-MM-DD");
    }
    g.date = date;
    g.opponent = row.codes("opponent");
    if (g.opponent.empty()) {
        row.problem("no opponent");
    }
    g.homeOrVisitor = row.choice("home", HomeOrAway, 0);
    // 0 stands for both a blank and an unknown word, so an unknown word gets two problems: the one
    // from choice and this one.
    if (g.homeOrVisitor == 0) {
        row.problem("home must be 1 (the team played at home) or 0 (away)");
    }
    g.gameInnings = row.number("innings");
    g.standardInnings = row.text("standard").empty() ? 9 : row.number("standard");
    g.dayNight = row.choice("time", DayOrNight, 1);
    g.playingSurface = row.choice("surface", Surfaces, 1);
    g.gameResult = row.choice("result", Results, 0);
    for (int i = 1; i <= Umpires; ++i) {
        g.umpires[static_cast<std::size_t>(i)] = row.codes("umpire" + std::to_string(i));
    }
    for (int i = 1; i <= Scorers; ++i) {
        g.scorers[static_cast<std::size_t>(i)] = row.codes("scorer" + std::to_string(i));
    }
    // Bounds the number of cells stored per line score row, while g.gameInnings keeps the number
    // the row gives.
    const int innings = std::clamp(g.gameInnings, 0, GameState::Innings);
    bool byInning = false;
    bool totalsGiven = false;
    for (LineRow r : AllLineRows) {
        totalsGiven = totalsGiven || !row.text(totalColumn(r)).empty();
        // It is the text that counts, not the value: a written 0 is an inning given. All the line
        // score rows are looked at before any is read, because one inning given anywhere makes the
        // whole game one with known innings. With runs.1 filled and hits.total 8 but no hits by
        // inning, the 8 is compared with a sum of 0 and refused.
        for (int i = 1; i <= row.header().lastInning[index(r)]; ++i) {
            byInning = byInning || !row.text(LineRowColumns[index(r)] + std::to_string(i)).empty();
        }
    }
    // Totals without a run by inning: records that never kept the innings.
    g.inningsUnknown = totalsGiven && !byInning;
    for (LineRow r : AllLineRows) {
        int sum = 0;
        // Runs to the larger of the two limits for two reasons. Up to `innings`, a cell is stored
        // even where the header has no column, so each row gets the same number of cells. Beyond
        // it, a figure other than 0 is refused: in a file that goes to runs.12, a game of 9
        // innings must have 0 or blank in runs.10 to runs.12.
        for (int i = 1; i <= std::max(innings, row.header().lastInning[index(r)]); ++i) {
            const std::string column = LineRowColumns[index(r)] + std::to_string(i);
            const int value = i <= row.header().lastInning[index(r)] ? row.number(column) : 0;
            if (i <= innings) {
                g.lineScore[index(r)].push_back(value);
                sum += value;
            } else if (value != 0) {
                row.problem(column + " " + std::to_string(value) + ": the game has " +
                            std::to_string(g.gameInnings) + " innings");
            }
        }
        const std::string column = totalColumn(r);
        const int total = row.number(column);
        // Without innings there is no sum to check against, so the total is taken as given, and a
        // blank one is 0. The cells in lineScore are then all 0 and say nothing about the game.
        if (g.inningsUnknown) {
            if (total > 999) {
                row.problem(column + " " + std::to_string(total) + " is more than 999");
            }
            g.lineTotals[index(r)] = total;
        } else {
            // A blank total is not compared; the sum takes its place. The comparison uses the full
            // sum, before the limit of 999 is applied.
            if (!row.text(column).empty() && total != sum) {
                row.problem(column + " " + std::to_string(total) + " is not the sum of " +
                            LineRowColumns[index(r)] + "1 to " + LineRowColumns[index(r)] +
                            std::to_string(innings) + ", " + std::to_string(sum));
            }
            g.lineTotals[index(r)] = std::min(sum, 999); // as the team update limits a total
        }
    }
    // Must come after the totals are set. With 4 runs against 6 the result is 2, the code of
    // "lost" in Results.
    if (g.gameResult == 0) {
        const int runs = g.lineTotals[index(LineRow::Runs)];
        const int against = g.lineTotals[index(LineRow::OpponentRuns)];
        g.gameResult = runs > against ? 1 : runs < against ? 2 : 3;
    }
    return g;
}

// Two readings of a side's game agree: everything but the players.
bool sameGame(const JournalGame& a, const JournalGame& b) {
    // Compares values as read, so two rows may write the same thing differently: a blank
    // `standard` agrees with 9. The players' lines are left out because the stored game gathers
    // them row by row. A new game field read by gameOfRow has to be added here, or rows that
    // differ in it would pass as the same game.
    return a.date == b.date && a.opponent == b.opponent && a.homeOrVisitor == b.homeOrVisitor &&
           a.gameInnings == b.gameInnings && a.standardInnings == b.standardInnings &&
           a.dayNight == b.dayNight && a.playingSurface == b.playingSurface &&
           a.gameResult == b.gameResult && a.umpires == b.umpires && a.scorers == b.scorers &&
           a.lineScore == b.lineScore && a.lineTotals == b.lineTotals &&
           a.inningsUnknown == b.inningsUnknown;
}

// Returns nothing for a row without a player's name, which addRow takes as a row that gives the
// game but adds no line.
std::optional<JournalLine> lineOfRow(Row& row) {
    const PlayerColumns& columns = row.header().player;
    JournalLine line;
    line.lastName = row.codes(columns.last);
    line.firstName = row.codes(columns.first);
    line.number = row.codes(columns.number);
    for (BatterColumn c : AllBatterColumns) {
        at(line.batting, c) = row.number(at(columns.batting, c));
    }
    for (PitcherColumn c : AllPitcherColumns) {
        // P.IP is read by innings() below, since number() would refuse the point in 6.2.
        if (c != PitcherColumn::IP) {
            at(line.pitching, c) = row.number(at(columns.pitching, c));
        }
    }
    const Innings innings = row.innings(columns.innings);
    // The digit after the point counts outs, not tenths: 6 innings and 2 outs are stored as 6.2,
    // with 6 in the IP entry. playerRow writes from this exact value.
    line.innings = innings.whole + innings.outs / 10.0;
    // The pitcher entry keeps the innings rounded beside the exact ones.
    at(line.pitching, PitcherColumn::IP) = innings.whole;
    if (line.lastName.empty() && line.firstName.empty()) {
        const bool anything =
            std::any_of(line.batting.begin(), line.batting.end(), [](int v) { return v != 0; }) ||
            std::any_of(line.pitching.begin(), line.pitching.end(), [](int v) { return v != 0; });
        if (anything) {
            row.problem("a line without the player's name");
        }
        return std::nullopt; // the side's line score alone
    }
    return line;
}

// The columns the header row names, its faults (a column named twice or unknown, one the file
// cannot do without) added to the file's problems.
Header readHeader(const CsvRecord& names, int line, std::vector<GamesFileProblem>& problems) {
    // Problems are gathered rather than stopping at the first, so that all the header's faults are
    // reported together.
    Header header;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string name = names[i];
        // "Hits.3" is taken as hits.3, but "ab" is not taken for AB and ends up among the unknown
        // columns.
        const std::string lowered = toLowerAscii(name);
        // The player's, game's and line score's names in any case; the figures as written.
        if (lowered.rfind("p.", 0) != 0 && isKnownColumn(lowered)) {
            name = lowered;
        }
        if (!isKnownColumn(name)) {
            header.unknown.push_back(names[i]);
        } else if (!header.at.emplace(name, i).second) {
            // The first column of that name stays in the map. The name is compared after lowering,
            // so "Date" and "date" are the same column.
            problems.push_back({line, "the column " + name + " is named twice"});
        } else if (isLineScoreColumn(name) && name.find(".total") == std::string::npos) {
            for (LineRow row : AllLineRows) {
                const std::string prefix = LineRowColumns[index(row)];
                if (name.compare(0, prefix.size(), prefix) == 0) {
                    header.lastInning[index(row)] = std::max(header.lastInning[index(row)],
                                                             std::stoi(name.substr(prefix.size())));
                }
            }
        }
    }
    for (const std::string& u : header.unknown) {
        problems.push_back(
            {line, "no column is named '" + u + "' (inningledger import-games --help lists them)"});
    }
    // `game` may be left out: its text is then blank, and all the rows of one team form a single
    // side. Rows of a second game on another date would then differ from the first row and refuse
    // the side.
    for (const char* needed : {"date", "team", "opponent", "home", "innings", "last", "first"}) {
        if (!header.at.count(needed)) {
            problems.push_back({line, std::string("the column ") + needed + " is missing"});
        }
    }
    PlayerColumns& player = header.player;
    player.last = header.column("last");
    player.first = header.column("first");
    player.number = header.column("number");
    player.position = header.column("position");
    // P.IP is also looked up with the pitching columns below. lineOfRow reads it through this
    // entry; the other puts it among the player's fields, and so keeps it out of gameFields.
    player.innings = header.column("P.IP");
    for (BatterColumn c : AllBatterColumns) {
        at(player.batting, c) = header.column(headingOf(c));
    }
    for (PitcherColumn c : AllPitcherColumns) {
        at(player.pitching, c) = header.column(PitchingColumns[index(c)]);
    }
    // Columns the header lacks add NotThere here, which matches no field index and so excludes
    // nothing.
    std::vector<std::size_t> players = {player.last.at, player.first.at, player.number.at,
                                        player.position.at};
    for (const auto& columns :
         {std::span<const Column>(player.batting), std::span<const Column>(player.pitching)}) {
        for (const Column& c : columns) {
            players.push_back(c.at);
        }
    }
    // Whatever is not the player's counts as the game's, including `game` and `team`. A player
    // column missing from `players` would make rows of one side look different and cost a full
    // reading of each.
    for (const auto& [name, at] : header.at) {
        if (std::find(players.begin(), players.end(), at) == players.end()) {
            header.gameFields.push_back(at);
        }
    }
    return header;
}

// The file's sides as its rows are read, each with whether a row of it was refused, and the
// fields of its first row when its game read from them without a problem.
struct SidesRead {
    GamesFile& file;
    std::map<std::pair<std::string, std::string>, std::size_t> sideOf; // (game, team) -> side
    // Runs parallel to file.sides, as cleanFirstRow does; the indexes in sideOf hold for all
    // three, so a new side must add one entry to each.
    std::vector<bool> bad;
    // Points into the records of readGamesCsv, which must not move while rows are being added.
    // Null when the first row's game had a problem.
    std::vector<const CsvRecord*> cleanFirstRow;
};

// Whether the row holds in every game column what `first` holds (a field cut off is blank):
// then it holds the same game, and need not be read again.
bool repeatsGameOf(const Row& row, const CsvRecord& first) {
    // Compares the raw text, so it can miss an equal game but not accept a different one.
    // "Riverton" and "RIVERTON" fail here, and addRow then reads the row in full and compares
    // values with sameGame.
    static const std::string none;
    const CsvRecord& fields = row.fields();
    return std::all_of(row.header().gameFields.begin(), row.header().gameFields.end(),
                       [&](std::size_t at) {
                           return (at < fields.size() ? fields[at] : none) ==
                                  (at < first.size() ? first[at] : none);
                       });
}

// Adds a row to its side (a new one at the side's first row), or its problems to the file's.
void addRow(SidesRead& read, Row& row, std::size_t fields, std::size_t headerFields) {
    GamesFile& file = read.file;
    // The row is still read after this, with missing fields blank, so further problems may be
    // reported for it.
    if (fields != headerFields) {
        row.problem("the row has " + std::to_string(fields) + " fields, the header " +
                    std::to_string(headerFields) + " (a row cut short?)");
    }
    const std::string team = row.text("team");
    if (team.empty()) {
        row.problem("no team");
    }
    // The team is matched in any ASCII case, the game's text exactly.
    const auto key = std::make_pair(row.text("game"), toLowerAscii(team));
    // The present size is the index the new side will have once it is added below, which happens
    // even when its row is faulty.
    auto [it, isNew] = read.sideOf.emplace(key, file.sides.size());
    const CsvRecord* first = isNew ? nullptr : read.cleanFirstRow[it->second];
    std::optional<JournalGame> game;
    if (!first || !repeatsGameOf(row, *first)) {
        // Counting from here leaves out earlier problems, such as a wrong number of fields, so the
        // first row is judged by its game columns alone. If those are faulty, later rows of the
        // side are read in full and report their own problems.
        const std::size_t problemsBefore = row.problems().size();
        game = gameOfRow(row);
        if (isNew) {
            read.cleanFirstRow.push_back(row.problems().size() == problemsBefore ? &row.fields()
                                                                                 : nullptr);
        }
    }
    std::optional<JournalLine> line = lineOfRow(row);
    // `game` always holds a value for a new side, because there is no first row it could repeat.
    if (isNew) {
        GameSide side;
        side.key = row.text("game");
        side.team = team;
        side.game = std::move(*game);
        file.sides.push_back(std::move(side));
        read.bad.push_back(false);
    } else if (game && !sameGame(file.sides[it->second].game, *game)) {
        row.problem("the game's columns (date, opponent, home, innings, options, umpires, "
                    "scorers, line score) differ from the side's first row, line " +
                    std::to_string(file.sides[it->second].rows.empty()
                                       ? 0
                                       : file.sides[it->second].rows.front()));
    }
    // Taken after the push_back above, which may move the sides in memory.
    GameSide& side = file.sides[it->second];
    if (line) {
        side.game.lines.push_back(std::move(*line));
        side.rows.push_back(row.line());
        side.positions.push_back(row.text("position"));
    } else if (side.rows.empty()) {
        // Gives a side that starts without a player a row number, which the message about
        // differing games refers to.
        side.rows.push_back(row.line());
    }
    if (!row.problems().empty()) {
        // One faulty row marks the whole side, so a game is not taken in with some of its players
        // missing.
        read.bad[it->second] = true;
        for (GamesFileProblem& p : row.problems()) {
            file.problems.push_back(std::move(p));
        }
    }
}

// Leaves out the sides with a refused row, naming each among the file's refused games.
void dropRefusedSides(GamesFile& file, const std::vector<bool>& bad) {
    // Must run after the last row is added: the indexes in sideOf refer to positions in
    // file.sides, which change here.
    std::vector<GameSide> good;
    for (std::size_t i = 0; i < file.sides.size(); ++i) {
        if (bad[i]) {
            file.refused.push_back("game " + file.sides[i].key + " of " + file.sides[i].team);
        } else {
            good.push_back(std::move(file.sides[i]));
        }
    }
    file.sides = std::move(good);
}

} // namespace

GamesFile readGamesCsv(std::string_view text) {
    GamesFile file;
    std::vector<CsvRecord> records;
    std::vector<int> lines;
    try {
        records = parseCsv(text, &lines);
    } catch (const std::runtime_error& e) {
        file.problems.push_back({0, e.what()});
        return file;
    }
    if (records.empty()) {
        file.problems.push_back({0, "the file is empty: it needs a header row naming the columns"});
        return file;
    }
    const Header header = readHeader(records[0], lines[0], file.problems);
    // A faulty header ends the reading with no sides, since a missing or misread column would
    // bring up the same problem again on row after row.
    if (!file.problems.empty()) {
        return file;
    }
    SidesRead read{file, {}, {}, {}};
    for (std::size_t r = 1; r < records.size(); ++r) {
        // The Row lasts for one turn of the loop, but the record it refers to stays in `records`,
        // so the pointers kept in cleanFirstRow remain valid.
        Row row(header, records[r], lines[r]);
        addRow(read, row, records[r].size(), records[0].size());
    }
    dropRefusedSides(file, read.bad);
    return file;
}

namespace {

std::string utf8(std::string_view codes) {
    std::string t(codes);
    // For a text of blanks alone find_last_not_of gives npos, and npos + 1 is 0, so the whole text
    // is erased.
    t.erase(t.find_last_not_of(' ') + 1);
    return cp437::toUtf8(t);
}

// The reverse of Row::choice: 2 with DayOrNight gives "night". A code outside the list, such as 0,
// gives a blank, which choice reads as its default.
const char* choiceText(int code, std::span<const char* const> names) {
    int n = 1;
    for (const char* name : names) {
        if (n++ == code) {
            return name;
        }
    }
    return "";
}

// The header row of a games file whose line scores run to `innings`.
CsvRecord gamesCsvHeader(int innings) {
    // The order here must match gameFields followed by playerRow, field for field, or figures
    // would land under the wrong names. All the innings come first, then all the totals.
    CsvRecord header;
    for (const char* c : GameColumns) {
        header.emplace_back(c);
    }
    for (int i = 1; i <= Umpires; ++i) {
        header.push_back("umpire" + std::to_string(i));
    }
    for (int i = 1; i <= Scorers; ++i) {
        header.push_back("scorer" + std::to_string(i));
    }
    for (LineRow r : AllLineRows) {
        for (int i = 1; i <= innings; ++i) {
            header.push_back(LineRowColumns[index(r)] + std::to_string(i));
        }
    }
    for (LineRow r : AllLineRows) {
        header.push_back(totalColumn(r));
    }
    for (const char* c : {"last", "first", "number", "position"}) {
        header.emplace_back(c);
    }
    for (BatterColumn c : AllBatterColumns) {
        header.emplace_back(headingOf(c));
    }
    for (PitcherColumn c : AllPitcherColumns) {
        header.emplace_back(PitchingColumns[index(c)]);
    }
    return header;
}

// The game's fields, which begin every row of the side: the game, its options, umpires,
// scorers and line score.
CsvRecord gameFields(const SideToWrite& s, int innings) {
    // The pointer is followed without a test, so a side to write must have its game.
    const JournalGame& g = *s.game;
    CsvRecord game = {s.key,
                      g.date,
                      utf8(s.team),
                      utf8(g.opponent),
                      g.homeOrVisitor == 1 ? "1" : "0",
                      std::to_string(g.gameInnings),
                      std::to_string(g.standardInnings),
                      choiceText(g.dayNight, DayOrNight),
                      choiceText(g.playingSurface, Surfaces),
                      choiceText(g.gameResult, Results)};
    for (int i = 1; i <= Umpires; ++i) {
        game.push_back(utf8(g.umpires[static_cast<std::size_t>(i)]));
    }
    for (int i = 1; i <= Scorers; ++i) {
        game.push_back(utf8(g.scorers[static_cast<std::size_t>(i)]));
    }
    for (LineRow r : AllLineRows) {
        const std::vector<int>& cells = g.lineScore[index(r)];
        for (std::size_t i = 0; i < static_cast<std::size_t>(innings); ++i) {
            // A game with unknown innings gets blanks instead of its cells, because zeros would be
            // read back as innings given. Its totals are still written below, and totals without
            // innings are what sets inningsUnknown again. Innings past the end of a shorter game
            // are blank too.
            game.push_back(i < cells.size() && !g.inningsUnknown ? std::to_string(cells[i]) : "");
        }
    }
    for (LineRow r : AllLineRows) {
        game.push_back(std::to_string(g.lineTotals[index(r)]));
    }
    return game;
}

// One row of the side: the game's fields and the player's line `n` (blank without a line).
CsvRecord playerRow(CsvRecord fields, const SideToWrite& s, const JournalLine* line,
                    std::size_t n) {
    // `fields` is taken by value, so the player's part is added to this row's own copy and the
    // side's game fields can serve its next row.
    fields.push_back(line ? utf8(line->lastName) : "");
    fields.push_back(line ? utf8(line->firstName) : "");
    fields.push_back(line ? utf8(line->number) : "");
    // Positions may be fewer than lines; a line without one gets a blank.
    fields.push_back(line && n < s.positions.size() ? s.positions[n] : "");
    for (BatterColumn c : AllBatterColumns) {
        fields.push_back(line ? std::to_string(at(line->batting, c)) : "");
    }
    for (PitcherColumn c : AllPitcherColumns) {
        if (!line) {
            fields.emplace_back();
        } else if (c == PitcherColumn::IP) {
            // Written from the exact innings, as the IP entry lacks the outs. Six full innings are
            // written as "6.0".
            const Innings pitched = inningsOf(line->innings);
            fields.push_back(std::to_string(pitched.whole) + "." + std::to_string(pitched.outs));
        } else {
            fields.push_back(std::to_string(at(line->pitching, c)));
        }
    }
    return fields;
}

} // namespace

std::string gamesCsv(const std::vector<SideToWrite>& sides) {
    // One header serves every side, so the longest game sets the width, up to GameState::Innings.
    // Starting at 1 keeps a column for the first inning even when there are no sides.
    int innings = 1;
    for (const SideToWrite& s : sides) {
        innings = std::max(innings, std::min(s.game->gameInnings, GameState::Innings));
    }
    std::string out = csvLine(gamesCsvHeader(innings));
    for (const SideToWrite& s : sides) {
        const JournalGame& g = *s.game;
        const CsvRecord game = gameFields(s, innings);
        if (g.lines.empty()) {
            // Without this row a side that has no players would vanish from the file together with
            // its line score.
            out += csvLine(playerRow(game, s, nullptr, 0));
        }
        for (std::size_t n = 0; n < g.lines.size(); ++n) {
            out += csvLine(playerRow(game, s, &g.lines[n], n));
        }
    }
    return out;
}

} // namespace il::domain
