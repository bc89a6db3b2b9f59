/*
 * Turns a player's exported batting or pitching row into season table headings, cells and notes.
 * seasonColumns and seasonCells are two halves of one table: both take the same pitching flag and
 * must push their entries in the same order, identity columns first and then the figures. Each
 * figure's text passes through figureShown, which restyles averages and works some columns out
 * from others of the same row. plateAppearances and hasPitched tell callers whether a player has a
 * batting or pitching line worth showing.
 */
#include "site/SeasonTables.h"

#include <array>
#include <cstdlib>
#include <span>

#include "site/HtmlText.h"
#include "site/NumberStyle.h"
#include "site/PageFrame.h"
#include "site/Standings.h"

namespace il::site {

namespace {

// What each of the export's figure columns stands for.
struct Title {
    std::string_view column;
    const char* title;
};
constexpr Title Titles[] = {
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
    {"PCT", "Winning percentage, W / (W + L)"},
};

// The title of `column`; empty for a column without one.
std::string titleOf(std::string_view column) {
    // The size test comes first: no name in the table is empty, so an empty column fails it and
    // front() is never called on empty text.
    for (const Title& t : Titles) {
        // The names are a few letters: compared here rather than through a call each.
        if (t.column.size() == column.size() && t.column.front() == column.front() &&
            t.column == column) {
            return t.title;
        }
    }
    return {};
}

const std::string& value(const ExportRow& row, const char* column) {
    return row[column];
}

} // namespace

// The row must be the one that text came from, since ERA and PCT read other columns of it.
std::string figureShown(const ExportRow& row, const std::string& column, const std::string& text) {
    if (column == "AVG" || column == "OBP" || column == "SLG") {
        return pointText(text);
    }
    if (column == "ERA") {
        return eraShown(text, readInnings(value(row, "IP")));
    }
    if (column == "PCT") {
        // PCT ignores the given text and is worked from the row: W 6 and L 4 give 6 / 10, shown as
        // ".600". A blank W or L counts as 0 through atol.
        return percentageShown(std::atol(value(row, "W").c_str()),
                               std::atol(value(row, "L").c_str()));
    }
    return text;
}

int plateAppearances(const SitePlayer& player) {
    int sum = 0;
    // For example, AB 400, BB 50, SH 3 and SF 4 make 457.
    for (const char* c : {"AB", "BB", "SH", "SF"}) { // BB holds the hit-by-pitch too
        sum += player.batting.whole(c);
    }
    return sum;
}

void appendSeasonNotes(std::string& out, const std::vector<const SitePlayer*>& players,
                       bool pitching) {
    if (!pitching) {
        out += "<p class=\"note\">BB counts the walks and the times hit by a pitch together, as "
               "the team file keeps them; the game lines show them apart (BB, HBP).</p>\n";
        return;
    }
    std::string differs;
    for (const SitePlayer* p : players) {
        const ExportRow& row = p->pitching;
        const std::string rounded = eraRoundedWhereItDiffers(
            value(row, "ERA"), row.whole("ER"), p->eraInnings, readInnings(value(row, "IP")));
        if (!rounded.empty()) {
            // Names go in unescaped here, because the whole list is escaped once when it joins the
            // page. The separator goes before every entry but the first.
            differs += (differs.empty() ? "" : "; ") + p->name + " " +
                       eraShown(value(row, "ERA"), readInnings(value(row, "IP"))) + " (rounded " +
                       rounded + ")";
        }
    }
    // The sentence is left without its full stop, so that the list of differing players can
    // follow; the last piece of the note supplies it either way.
    out += "<p class=\"note\">ERA is earned runs times the innings of a standard game over the "
           "innings pitched, as the team data base works it and its team report prints it: cut "
           "to four characters, not rounded";
    if (!differs.empty()) {
        out += ". Where that differs from rounding: ";
        appendEscaped(out, differs);
    }
    out += ". No out pitched: \"-\".</p>\n";
}

std::string positionName(const std::string& code) {
    static constexpr std::array<const char*, 10> Names{"DH", "P",  "C",  "1B", "2B",
                                                       "3B", "SS", "LF", "CF", "RF"};
    const int n = std::atoi(code.c_str());
    // An empty code must be caught before the lookup, since atoi reads it as 0 and it would show
    // as "DH". A number outside 0 to 9 is returned as it stands, so "12" stays "12".
    return code.empty() || n < 0 || n > 9 ? code : Names[static_cast<std::size_t>(n)];
}

std::vector<Column> seasonColumns(const std::vector<std::string>& figures, bool pitching) {
    // A column added or moved here needs the same change in seasonCells, or the figures slide
    // under the wrong headings.
    std::vector<Column> columns{{"Player", "", false}, {"No.", "Number", false}};
    if (!pitching) {
        columns.push_back({"Pos", "Position", false});
        columns.push_back({"B", "Bats", false});
    }
    columns.push_back({"T", "Throws", false});
    for (const std::string& f : figures) {
        Column c{f, titleOf(f), true};
        // Only the batting BB includes the hit-by-pitch, so the pitching table keeps the plain
        // "Walks".
        if (!pitching && f == "BB") {
            c.title = BattingWalksTitle;
        }
        c.lowerIsBetter = pitching && f == "ERA";
        columns.push_back(std::move(c));
    }
    return columns;
}

std::vector<Cell> seasonCells(const SitePlayer& player, bool pitching, const std::string& from) {
    const ExportRow& row = pitching ? player.pitching : player.batting;
    const std::span<const std::string> figures = row.figures();
    std::vector<Cell> cells;
    // Five is the batting count of leading cells; pitching has three, so this reserves enough for
    // both.
    cells.reserve(5 + figures.size());
    addText(cells, player.name, from.empty() ? "" : linkFrom(from, player.page));
    addText(cells, value(row, "number"));
    if (!pitching) {
        addText(cells, positionName(value(row, "position")));
        addText(cells, value(row, "bats"));
    }
    addText(cells, value(row, "throws"));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // The row's columns include the identity ones that figures() leaves out, hence the offset:
        // figure 0 takes its name from column IdentityColumns.
        addFigure(cells, figureShown(row, (*row.columns)[IdentityColumns + i], figures[i]));
    }
    return cells;
}

bool hasPitched(const SitePlayer& player) {
    for (const std::string& v : player.pitching.figures()) {
        // Text that does not start with a number, such as "-" or a blank, reads as 0, so a row of
        // zeros and dashes counts as not having pitched.
        if (std::atof(v.c_str()) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace il::site
