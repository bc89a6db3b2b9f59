/*
 * Builds the league-wide players page in either of its two forms, everyone or only the qualified.
 * The page function sets up two empty tables, walks each roster once, adds a row to whichever
 * tables a player belongs in and hands the finished body to pageText. Headings and row cells come
 * from separate functions, so both must insert the extras (position, OPS) at the same places or
 * figures land under the wrong headings.
 */
#include "site/LeagueTables.h"

#include <cstdio>

#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/Leaders.h"
#include "site/PageFrame.h"
#include "site/SeasonTables.h"

namespace il::site {

namespace {

// %g drops trailing zeros, so 1.0 reads "1" and 2.5 stays "2.5" in the sentence about the
// minimums.
std::string minimumText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The season columns without the number and the hands, the team after the player, and OPS
// after SLG.
Table leagueTable(const SiteLeague& league, bool pitching) {
    Table t;
    t.id = pitching ? "league-pitching" : "league-batting";
    t.caption = pitching ? "Pitching" : "Batting";
    t.sortable = true;
    t.columns = {{"Player", "", false}, {"Team", "", false}};
    if (!pitching) {
        t.columns.push_back({"Pos", "Position", false});
    }
    const std::vector<std::string>& figures =
        pitching ? league.pitchingFigures : league.battingFigures;
    const std::vector<Column> season = seasonColumns(figures, pitching);
    // The figures are the tail of the season columns, so the start is counted back from the end:
    // 20 season columns with 17 figures start at 3. The season list must never be the shorter one,
    // as the subtraction is unsigned.
    for (std::size_t i = season.size() - figures.size(); i < season.size(); ++i) {
        t.columns.push_back(season[i]);
        // leagueRow places its OPS cell by the export column's name, this by the heading; both
        // must go on reading "SLG".
        if (!pitching && season[i].heading == "SLG") {
            t.columns.push_back({"OPS", "On-base plus slugging, OBP + SLG", true});
        }
    }
    return t;
}

std::vector<Cell> leagueRow(const SiteTeam& team, const SitePlayer& player, bool pitching) {
    const ExportRow& row = pitching ? player.pitching : player.batting;
    const std::span<const std::string> figures = row.figures();
    std::vector<Cell> cells;
    // The four extra places are player, team, position and OPS; a pitching row fills only the
    // first two.
    cells.reserve(4 + figures.size());
    addText(cells, player.name, player.page);
    addText(cells, team.name, team.page);
    if (!pitching) {
        addText(cells, positionName(row["position"]));
    }
    const std::vector<std::string>& columns = *row.columns;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // The figures leave out the identity, so figure 0 belongs to column 7.
        addFigure(cells, figureShown(row, columns[IdentityColumns + i], figures[i]));
        if (!pitching && columns[IdentityColumns + i] == "SLG") {
            addFigure(cells, opsText(player));
        }
    }
    return cells;
}

} // namespace

std::string leagueTablesPage(const SiteLeague& league, bool qualifiedOnly) {
    const std::string path = qualifiedOnly ? QualifiedPath : EveryPlayerPath;
    std::string main;
    main += "<p class=\"choice\">";
    if (qualifiedOnly) {
        main += "<a href=\"";
        main += EveryPlayerPath;
        main += "\">Every player</a> | <strong>Qualified players</strong>";
    } else {
        main += "<strong>Every player</strong> | <a href=\"";
        main += QualifiedPath;
        main += "\">Qualified players</a>";
    }
    main += "</p>\n";
    if (qualifiedOnly) {
        main += "<p>Batters with " + minimumText(PlateAppearancesPerTeamGame) +
                " plate appearances (AB + BB + SH + SF) per game of their team, pitchers with " +
                minimumText(InningsPerTeamGame) +
                " inning pitched per game of their team: those who rank among the leaders in "
                "AVG, OBP, SLG, OPS and ERA.</p>\n";
    }
    Table batting = leagueTable(league, false);
    Table pitching = leagueTable(league, true);
    for (const SiteTeam& team : league.teams) {
        for (const SitePlayer& p : team.players) {
            // A pitcher who has not batted would be a row of noughts, as on the team pages.
            if (plateAppearances(p) > 0 && (!qualifiedOnly || qualifiesToBat(team, p))) {
                batting.rows.push_back(leagueRow(team, p, false));
            }
            // Tested apart from the batting, so a player who does both gets a row in each table.
            if (hasPitched(p) && (!qualifiedOnly || qualifiesToPitch(team, p))) {
                pitching.rows.push_back(leagueRow(team, p, true));
            }
        }
    }
    // One loop writes both tables, and the pointer tells which is in hand for the wording when it
    // is empty.
    for (Table* t : {&batting, &pitching}) {
        if (t->rows.empty()) {
            main += "<p>No one " + std::string(qualifiedOnly ? "qualifies" : "has a line") +
                    " in " + (t == &batting ? "batting" : "pitching") + " yet.</p>\n";
        } else {
            appendTable(main, *t);
        }
    }
    const std::string site = leagueTitle(league.settings);
    PageHead head;
    head.path = path;
    head.title = qualifiedOnly ? "Qualified players" : "Players";
    // The parentheses limit the choice to the opening words; without them the qualified page's
    // description would lose the league's name and the ending.
    head.description = (qualifiedOnly ? "The batting and pitching of the qualified players of "
                                      : "The batting and pitching of every player of ") +
                       site + ", sortable by any figure.";
    head.sortable = true;
    head.searchable = true;
    return pageText(league, head, main);
}

} // namespace il::site
