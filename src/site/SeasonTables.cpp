/*
 * Turns a player's export row into table cells and makes the columns above them. seasonColumns and
 * seasonCells are two halves of one layout: both put the same fixed text columns first and then
 * the figures, and both drop position and batting side for pitching. A change to one needs the
 * same change in the other, or figures stand under the wrong headings.
 */
#include "site/SeasonTables.h"

#include <array>
#include <cstdlib>
#include <map>

#include "site/PageFrame.h"

namespace il::site {

namespace {

const std::map<std::string, std::string>& titles() {
    static const std::map<std::string, std::string> t = {
        {"G", "Games"},
        {"AB", "At bats"},
        {"R", "Runs"},
        {"H", "Hits"},
        {"2B", "Doubles"},
        {"3B", "Triples"},
        {"HR", "Home runs"},
        {"RBI", "Runs batted in"},
        {"BB", "Walks"},
        {"SO", "Strikeouts"},
        {"SB", "Stolen bases"},
        {"CS", "Caught stealing"},
        {"SH", "Sacrifice hits"},
        {"SF", "Sacrifice flies"},
        {"AVG", "Batting average"},
        {"OBP", "On-base percentage"},
        {"SLG", "Slugging average"},
        {"E", "Errors"},
        {"PO", "Put-outs"},
        {"A", "Assists"},
        {"W", "Wins"},
        {"L", "Losses"},
        {"GS", "Games started"},
        {"CG", "Complete games"},
        {"SHO", "Shutouts"},
        {"SV", "Saves"},
        {"IP", "Innings pitched"},
        {"ER", "Earned runs"},
        {"ERA", "Earned run average"},
        {"PCT", "Winning percentage"},
    };
    return t;
}

const std::string& value(const ExportRow& row, const char* column) {
    return row[column];
}

} // namespace

std::string positionName(const std::string& code) {
    static constexpr std::array<const char*, 10> Names{"DH", "P",  "C",  "1B", "2B",
                                                       "3B", "SS", "LF", "CF", "RF"};
    const int n = std::atoi(code.c_str());
    // The empty code is tested first because atoi reads it as 0, which would show "DH". Numbers
    // outside 0 to 9 come back as they are: "6" gives "SS", "12" stays "12".
    return code.empty() || n < 0 || n > 9 ? code : Names[static_cast<std::size_t>(n)];
}

std::vector<Column> seasonColumns(const std::vector<std::string>& figures, bool pitching) {
    std::vector<Column> columns{{"Player", "", false}, {"No.", "Number", false}};
    if (!pitching) {
        columns.push_back({"Pos", "Position", false});
        columns.push_back({"B", "Bats", false});
    }
    columns.push_back({"T", "Throws", false});
    for (const std::string& f : figures) {
        auto t = titles().find(f);
        // A figure without an entry in titles still gets its column, with an empty title.
        columns.push_back({f, t == titles().end() ? std::string() : t->second, true});
    }
    return columns;
}

std::vector<Cell> seasonCells(const SitePlayer& player, bool pitching, const std::string& from) {
    const ExportRow& row = pitching ? player.pitching : player.batting;
    std::vector<Cell> cells{text(player.name, from.empty() ? "" : linkFrom(from, player.page)),
                            text(value(row, "number"))};
    if (!pitching) {
        cells.push_back(text(positionName(value(row, "position"))));
        cells.push_back(text(value(row, "bats")));
    }
    cells.push_back(text(value(row, "throws")));
    // Figures are placed by position, not by name, so the row must hold them in the order of the
    // list given to seasonColumns.
    for (const std::string& f : row.figures()) {
        cells.push_back(figure(f));
    }
    return cells;
}

bool hasPitched(const SitePlayer& player) {
    for (const std::string& v : player.pitching.figures()) {
        // One figure other than zero is enough. Empty text reads as 0 too, so a row of "0", "0.00"
        // and "" means he has not pitched.
        if (std::atof(v.c_str()) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace il::site
