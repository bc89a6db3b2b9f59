#include <cstdio>

#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/Leaders.h"
#include "site/LeagueTables.h"
#include "site/PageFrame.h"
#include "site/Pages.h"
#include "site/Standings.h"

namespace il::site {

namespace {

constexpr const char* Path = "index.html";

std::string minimumText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void appendStandings(std::string& out, const SiteLeague& league) {
    Table t;
    t.id = "standings";
    t.caption = "Standings";
    t.sortable = true;
    t.columns = {{"Team", "", false},
                 {"W", "Won", true},
                 {"L", "Lost", true},
                 {"T", "Tied", true},
                 {"PCT", "Winning percentage, W / (W + L)", true},
                 {"GB", "Games behind the first", true}};
    for (const Standing& s : standings(league)) {
        t.rows.push_back({text(s.team->name, linkFrom(Path, s.team->page)),
                          figure(std::to_string(s.won)), figure(std::to_string(s.lost)),
                          figure(std::to_string(s.tied)), figure(s.percentage),
                          figure(s.gamesBehind)});
    }
    appendTable(out, t);
}

void appendLeaders(std::string& out, const SiteLeague& league) {
    out += "<h2>League leaders</h2>\n<p>To lead in AVG, OBP, SLG or OPS a batter needs ";
    out += minimumText(PlateAppearancesPerTeamGame);
    out += " plate appearances (AB + BB + SH + SF) per game of his team; to lead in ERA a "
           "pitcher needs ";
    out += minimumText(InningsPerTeamGame);
    out += " inning pitched per game of his team. Games are counted from the teams' "
           "journals.</p>\n<div class=\"leaders\">\n";
    for (const LeaderBoard& board : leaderBoards(league)) {
        Table t;
        t.id = board.id;
        t.caption = board.caption + " (" + board.figure + ")";
        t.columns = {{"Rank", "Rank; T- for a place shared", false},
                     {"Player", "", false},
                     {"Team", "", false},
                     {board.figure, board.caption, true}};
        for (const Leader& l : board.leaders) {
            t.rows.push_back({text(l.rank), text(l.player->name, linkFrom(Path, l.player->page)),
                              text(l.team->name, linkFrom(Path, l.team->page)), figure(l.value)});
        }
        if (t.rows.empty()) {
            t.rows.push_back({text(""), text("No one qualifies yet"), text(""), figure("")});
        }
        appendTable(out, t);
    }
    out += "</div>\n<p>The whole league's tables: <a href=\"";
    out += EveryPlayerPath;
    out += "\">every player</a>, <a href=\"";
    out += QualifiedPath;
    out += "\">qualified players</a>.</p>\n";
}

} // namespace

std::string indexPage(const SiteLeague& league) {
    std::string main;
    appendStandings(main, league);
    appendLeaders(main, league);
    main += "<h2>Teams</h2>\n<ul class=\"teams\">\n";
    for (const SiteTeam& team : league.teams) {
        main += "<li><a href=\"";
        appendEscaped(main, linkFrom(Path, team.page));
        main += "\">";
        appendEscaped(main, team.name);
        main += "</a></li>\n";
    }
    main += "</ul>\n";
    const std::string site = leagueTitle(league.settings);
    return pageText(
        league, {Path, site, "Standings, league leaders and teams of " + site + ".", true, false},
        main);
}

std::string teamLink(const SiteLeague& league, const std::string& name, const std::string& from) {
    for (const SiteTeam& team : league.teams) {
        if (team.name == name) {
            return linkFrom(from, team.page);
        }
    }
    return {};
}

} // namespace il::site
