#include "domain/game/GameColumns.h"
#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/PageFrame.h"
#include "site/Pages.h"
#include "site/SeasonTables.h"
#include "site/ShortLines.h"
#include "site/SiteSettings.h"

namespace il::site {

namespace {

std::string resultText(int gameResult) {
    return gameResult == 1 ? "W" : gameResult == 2 ? "L" : gameResult == 3 ? "T" : "";
}

void appendGameLog(std::string& out, const SiteTeam& team, const SiteLeague& league) {
    Table t;
    t.id = "games";
    t.caption = "Game log";
    t.sortable = true;
    t.columns = {{"Date", "", false},
                 {"Opponent", "", false},
                 {"Place", "Home or away", false},
                 {"Result", "Won, lost or tied", false},
                 {"Score", "Runs for and against", false},
                 {"Inn", "Innings", true},
                 {"Time", "Day or night", false}};
    for (const TeamGame& g : team.games) {
        const std::string& opponent = g.opponent;
        const int runs = domain::at(g.game.lineTotals, domain::LineRow::Runs);
        const int against = domain::at(g.game.lineTotals, domain::LineRow::OpponentRuns);
        t.rows.push_back(
            {text(g.game.date.empty() ? "undated" : g.game.date, linkFrom(team.page, g.page)),
             text(opponent, teamLink(league, opponent, team.page)),
             text(g.game.homeOrVisitor == 1 ? "Home" : "Away"), text(resultText(g.game.gameResult)),
             text(std::to_string(runs) + "-" + std::to_string(against)),
             figure(std::to_string(g.game.gameInnings)),
             text(g.game.dayNight == 1   ? "Day"
                  : g.game.dayNight == 2 ? "Night"
                                         : "")});
    }
    if (t.rows.empty()) {
        out += "<p>The journal holds no game of this team yet.</p>\n";
        return;
    }
    appendTable(out, t);
}

} // namespace

std::string teamPage(const SiteTeam& team, const SiteLeague& league) {
    std::string main;
    if (team.totalsBeforeJournal) {
        main += "<p class=\"note\">This team's season totals were kept before its game journal "
                "began: the season tables show the stored totals, and the game log only the "
                "games the journal holds.</p>\n";
    }
    Table batting;
    batting.id = "batting";
    batting.caption = "Season batting";
    batting.sortable = true;
    batting.columns = seasonColumns(league.battingFigures, false);
    Table pitching;
    pitching.id = "pitching";
    pitching.caption = "Season pitching";
    pitching.sortable = true;
    pitching.columns = seasonColumns(league.pitchingFigures, true);
    for (const SitePlayer& p : team.players) {
        batting.rows.push_back(seasonCells(p, false, team.page));
        if (hasPitched(p)) {
            pitching.rows.push_back(seasonCells(p, true, team.page));
        }
    }
    appendShortLines(main, team);
    appendTable(main, batting);
    if (pitching.rows.empty()) {
        main += "<p>No one has pitched for this team yet.</p>\n";
    } else {
        appendTable(main, pitching);
    }
    main += "<h2>Games</h2>\n";
    appendGameLog(main, team, league);
    return pageText(league,
                    {team.page, team.name,
                     team.name + " in " + leagueTitle(league.settings) +
                         ": season batting and pitching, and the game log.",
                     true, false},
                    main);
}

} // namespace il::site
