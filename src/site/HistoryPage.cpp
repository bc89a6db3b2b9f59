/*
 * Builds the page of all the league's seasons as one string. Each past season, and then the
 * current one, goes through appendSeason, which writes a section with the standings and the first
 * of each leader board. Both tables are computed anew from the season's own SiteLeague, so past
 * and current seasons share the same code. A slug of the season's name ties a section to its
 * tables.
 */
#include "domain/roster/PlayerRegister.h"
#include "site/CareerTables.h"
#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/Leaders.h"
#include "site/NumberStyle.h"
#include "site/PageFrame.h"
#include "site/Pages.h"
#include "site/Standings.h"

namespace il::site {

namespace {

// A name with a link to its page on this site, when it has one.
Cell linked(const std::string& name, const std::string& page) {
    return text(name, page.empty() ? "" : linkFrom(HistoryPath, page));
}

void appendStandings(std::string& out, const SiteLeague& season, const std::string& id) {
    Table t;
    t.id = "standings-" + id;
    t.caption = "Standings";
    t.columns = {{"Team", "", false},
                 {"W", "Won", true},
                 {"L", "Lost", true},
                 {"T", "Tied", true},
                 {"PCT", "Winning percentage, W / (W + L)", true},
                 {"GB", "Games behind the first", true, true}};
    bool fromPitchers = false;
    for (const Standing& s : standings(season)) {
        // The cells must follow the order of the columns above. Ties are shown as "-" when W and L
        // come from the pitchers, since those figures tell nothing of tied games.
        t.rows.push_back(rowOf(linked(s.team->name, s.team->page), figure(std::to_string(s.won)),
                               figure(std::to_string(s.lost)),
                               figure(s.fromPitchers ? "-" : std::to_string(s.tied)),
                               figure(s.percentage), figure(s.gamesBehind)));
        // One such team is enough to call for the note below the table.
        fromPitchers = fromPitchers || s.fromPitchers;
    }
    if (t.rows.empty()) {
        out += "<p>The season has no team.</p>\n";
        return;
    }
    appendTable(out, t);
    if (fromPitchers) {
        out += "<p class=\"note\">T \"-\": the team's journal does not hold its season, so W and L "
               "are its pitchers' wins and losses, as the team file keeps them.</p>\n";
    }
}

// The first of each leader board, every one tied for it.
void appendLeaders(std::string& out, const SiteLeague& season, const std::string& id) {
    Table t;
    t.id = "leaders-" + id;
    t.caption = "Leaders";
    t.columns = {
        {"Figure", "", false}, {"Player", "", false}, {"Team", "", false}, {"Value", "", true}};
    for (const LeaderBoard& board : leaderBoards(season)) {
        bool any = false;
        for (const Leader& l : board.leaders) {
            // Stops at the first rank below the top, which relies on the board listing its leaders
            // by rank. Ranks of T-1, T-1 and 3 give two rows.
            if (l.rank != "1" && l.rank != "T-1") {
                break;
            }
            t.rows.push_back({text(board.figure), linked(l.player->name, l.player->page),
                              linked(l.team->name, l.team->page), figure(l.value)});
            any = true;
        }
        // A board without a first place still gets a row, so that each figure appears in every
        // season's table.
        if (!any) {
            t.rows.push_back({text(board.figure), text("No one qualifies"), text(""), figure("")});
        }
    }
    appendTable(out, t);
}

void appendSeason(std::string& out, const SiteLeague& season, const std::string& name,
                  bool inProgress) {
    // The slug goes into the ids of the section and of both tables, so two seasons need names with
    // different slugs to keep the ids on the page unique.
    const std::string id = slugOf(name);
    out += "<section class=\"season\" id=\"season-";
    appendEscaped(out, id);
    out += "\">\n<h2>";
    appendEscaped(out, name);
    out += inProgress ? " (in progress)" : "";
    out += "</h2>\n<p class=\"through\">";
    const std::string through = standingsThrough(season);
    // An empty result means that there is no last date to give, and a sentence without one is
    // written instead.
    out += through.empty()
               ? "No game is in the teams' journals."
               : (inProgress ? "Through " : "Its games until ") + escaped(through) + ".";
    out += "</p>\n";
    appendStandings(out, season, id);
    appendLeaders(out, season, id);
    out += "</section>\n";
}

} // namespace

std::string historyPage(const SiteLeague& league) {
    std::string main = "<p>Every season of the league, the latest last: its standings from the "
                       "teams' journals, and the leaders in each figure, with the same "
                       "minimums as the index states. A name links to the page of a team or a "
                       "player of this season.</p>\n";
    // The seasons are written in the order they are stored. The "latest last" of the text above
    // holds only if `pastSeasons` runs from the oldest on, and each entry's `league` must be set.
    for (const PastSeason& past : league.pastSeasons) {
        appendSeason(main, *past.league, past.name, false);
    }
    // The current season comes after the past ones and is marked as in progress only while the
    // league has no season name.
    appendSeason(main, league,
                 seasonShown(league, std::string(domain::PlayerRegister::CurrentSeason)),
                 league.seasonName.empty());
    const std::string site = leagueTitle(league.settings);
    return pageText(league,
                    {HistoryPath, "History of " + site,
                     "Each season of " + site + ": its standings and its leaders.", false, false},
                    main);
}

} // namespace il::site
