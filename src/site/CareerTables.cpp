/*
 * Builds the part of a player page that lists his seasons and closes with a career row.
 * appendCareerTables turns each season's stored fields, and then the career fields, into a Line
 * through one shared Lines object, so both kinds of row get their figures in the same way.
 * appendLines then picks the lines that belong in the batting or the pitching table and lays them
 * out with cellsOf. Season names go through seasonShown before a line is made, and a player
 * without a career record adds nothing to the page.
 */
#include "site/CareerTables.h"

#include <cstdlib>
#include <memory>

#include "domain/league/SeasonExport.h"
#include "domain/roster/PlayerRegister.h"
#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/Pages.h"
#include "site/SeasonTables.h"

namespace il::site {

namespace {

// The columns a line begins with in the export rows made here.
const std::vector<std::string> Leading{"season", "team", "number"};

struct Line {
    std::string season; // as shown
    std::string team;   // UTF-8
    ExportRow batting;
    ExportRow pitching;
    bool played = false; // a game batting or pitching
    bool pitched = false;
};

int count(const ExportRow& row, const char* column) {
    return row.whole(column);
}

// The lines of one person, each a row of one pair of export tables made for them all.
class Lines {
  public:
    Lines() : tables_(Leading) {}
    Line add(std::string season, const std::string& teamCodes, const domain::PlayerFields& f) {
        std::string team = fromCodes(teamCodes);
        tables_.addPlayer({season, team, fromCodes(f[domain::field::Number])}, f);
        // The headers are copied at the first call and then shared by the rows of all later lines,
        // instead of one copy for each line.
        if (!batting_) {
            batting_ = std::make_shared<const std::vector<std::string>>(tables_.batting.header);
            pitching_ = std::make_shared<const std::vector<std::string>>(tables_.pitching.header);
        }
        // The row just added is moved out of each table, so the tables serve only to form a row
        // and keep an emptied one behind.
        Line line{std::move(season),
                  std::move(team),
                  {batting_, std::move(tables_.batting.rows.back())},
                  {pitching_, std::move(tables_.pitching.rows.back())}};
        line.pitched = domain::hasPitched(f);
        line.played = count(line.batting, "G") > 0 || count(line.pitching, "G") > 0;
        return line;
    }

  private:
    domain::SeasonExport tables_;
    std::shared_ptr<const std::vector<std::string>> batting_;
    std::shared_ptr<const std::vector<std::string>> pitching_;
};

// True when at bats, walks, sacrifice hits and sacrifice flies add up to more than 0. A man with 0
// at bats and 1 walk counts as having batted.
bool batted(const Line& l) {
    return count(l.batting, "AB") + count(l.batting, "BB") + count(l.batting, "SH") +
               count(l.batting, "SF") >
           0;
}

std::vector<Cell> cellsOf(const SiteLeague& league, const SitePlayer& player, const Line& line,
                          bool pitching, bool career) {
    const ExportRow& row = pitching ? line.pitching : line.batting;
    const std::vector<std::string>& figures =
        pitching ? league.pitchingFigures : league.battingFigures;
    std::vector<Cell> cells;
    cells.reserve(3 + figures.size());
    addText(cells, line.season);
    addText(cells, line.team, career ? "" : teamLink(league, line.team, player.page));
    addText(cells, career ? "" : row["number"]);
    for (const std::string& f : figures) {
        addFigure(cells, figureShown(row, f, row[f]));
    }
    return cells;
}

void appendLines(std::string& out, const SiteLeague& league, const SitePlayer& player,
                 const std::vector<Line>& lines, const Line& career, bool pitching) {
    Table t;
    t.id = pitching ? "career-pitching" : "career-batting";
    t.caption = pitching ? "Pitching by season" : "Batting by season";
    t.columns = {{"Season", "", false}, {"Team", "", false}, {"No.", "Number", false}};
    // seasonColumns puts the columns that identify the player first. Only the last ones are kept,
    // as many as there are figures, so that the headings line up with cellsOf, which writes three
    // leading cells and then one for each figure.
    const std::vector<Column> figures =
        seasonColumns(pitching ? league.pitchingFigures : league.battingFigures, pitching);
    // After the player's name, number, (position, bats) and throws.
    t.columns.insert(t.columns.end(),
                     figures.end() -
                         static_cast<std::ptrdiff_t>(pitching ? league.pitchingFigures.size()
                                                              : league.battingFigures.size()),
                     figures.end());
    for (const Line& l : lines) {
        // A pitcher for whom batted is false stays out of the batting table, while a man with
        // games who neither batted nor pitched keeps his line there.
        if (pitching ? l.pitched : l.played && (batted(l) || !l.pitched)) {
            t.rows.push_back(cellsOf(league, player, l, pitching, false));
        }
    }
    // Without lines there is no table at all, so a man who never pitched gets no pitching career
    // row either.
    if (t.rows.empty()) {
        return;
    }
    t.footer.push_back(cellsOf(league, player, career, pitching, true));
    appendTable(out, t);
}

} // namespace

std::string seasonShown(const SiteLeague& league, const std::string& season) {
    if (season != domain::PlayerRegister::CurrentSeason) {
        return season;
    }
    return league.seasonName.empty() ? "Current" : league.seasonName;
}

void appendCareerTables(std::string& out, const SiteLeague& league, const SitePlayer& player) {
    if (!player.career) {
        return;
    }
    out += "<h2>Seasons and career</h2>\n";
    Lines made;
    std::vector<Line> lines;
    for (const domain::SeasonLine& s : player.career->seasons) {
        Line l = made.add(seasonShown(league, s.season), s.team, s.fields);
        if (l.played) {
            lines.push_back(std::move(l));
        }
    }
    if (lines.empty()) {
        out += "<p class=\"without\" id=\"career-none\">No game in any season of the league "
               "yet.</p>\n";
        return;
    }
    const Line career = made.add("Career", "", player.career->career);
    out += "<p>Each season he played in, and his career: the counts summed over the seasons, the "
           "averages and the ERA worked out from the sums.</p>\n";
    appendLines(out, league, player, lines, career, false);
    appendLines(out, league, player, lines, career, true);
}

} // namespace il::site
