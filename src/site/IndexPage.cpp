/*
 * Builds the league's front page as one HTML string: the standings, links to the results and the
 * history, the leader boards and the list of teams, in that order, handed at the end to pageText
 * as the page's body. The two table builders fill a Table with rows and leave its markup and
 * escaping to appendTable, while text appended here directly from league data goes through an
 * escaping call first. Links are made relative to this page's own path. The lookup of a team's
 * link by name at the end takes the linking page's path from its caller instead.
 */
#include <cstdio>

#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/Leaders.h"
#include "site/LeagueTables.h"
#include "site/NumberStyle.h"
#include "site/PageFrame.h"
#include "site/Pages.h"
#include "site/Standings.h"

namespace il::site {

namespace {

constexpr const char* Path = "index.html";

// "%g" drops trailing zeros, so 3.1 gives "3.1" and 1.0 gives "1", which is how the sentence above
// the leader boards comes to read "1 inning pitched".
std::string minimumText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A standing taken from the pitchers' totals has no games to split by place or date, so it shows
// "-" where a record of 0-0 would read as a fact.
std::string recordOr(const Standing& s, const Record& r) {
    return s.fromPitchers ? "-" : recordShown(r.won, r.lost, r.tied);
}

// Only a positive difference needs its sign added: 12 gives "+12", 0 gives "0", and -7 brings its
// own minus from to_string.
std::string differenceText(int difference) {
    std::string text(difference > 0 ? 1 : 0, '+'); // not "+" added: GCC 12 warns falsely
    return text + std::to_string(difference);
}

// The leader's "-" sorts as none behind.
Cell gamesBehindCell(const Standing& s) {
    Cell c = figure(s.gamesBehind);
    if (s.gamesBehind == "-") {
        // Only the key changes; the cell still shows "-". Other cells keep an empty key, for which
        // no data-key attribute is written.
        c.sortKey = "0";
    }
    return c;
}

// Appends the line on how far the season has come, the standings table, and a note under it when
// some team's figures come from its team file and not its journal.
void appendStandings(std::string& out, const SiteLeague& league) {
    const std::vector<Standing> table = standings(league);
    const std::string through = standingsThrough(league);
    out += "<p class=\"through\">";
    out += through.empty() ? "No game is in the teams' journals yet."
                           : "The season through " + escaped(through) + ".";
    out += "</p>\n";
    Table t;
    t.id = "standings";
    t.caption = "Standings";
    t.sortable = true;
    // The third value of a column says whether it is a figure and has to match the kind of cell
    // put under it below, or heading and cells are marked differently. The fourth, set for GB
    // alone, sorts lowest first at the first click.
    t.columns = {{"Team", "", false},
                 {"W", "Won", true},
                 {"L", "Lost", true},
                 {"T", "Tied", true},
                 {"PCT", "Winning percentage, W / (W + L)", true},
                 {"GB", "Games behind the first", true, true},
                 {"Home", "Record at home", false},
                 {"Away", "Record away", false},
                 {"L10", "Record in the last ten games", false},
                 {"Strk", "Streak: the last game's result and how many in a row", false},
                 {"RS", "Runs scored", true},
                 {"RA", "Runs allowed", true},
                 {"Diff", "Run difference, RS - RA", true},
                 {"X-W-L",
                  "Expected record from the runs: W + L games at RS^1.83 / (RS^1.83 + "
                  "RA^1.83)",
                  false}};
    std::string fromPitchers;
    for (const Standing& s : table) {
        // One cell for each of the 14 columns, in their order; a column added or moved above needs
        // the same change here. For a team with fromPitchers set, T, RA, Diff, the records and the
        // streak become "-", while W, L and RS keep their numbers.
        t.rows.push_back(
            {text(s.team->name, linkFrom(Path, s.team->page)), figure(std::to_string(s.won)),
             figure(std::to_string(s.lost)), figure(s.fromPitchers ? "-" : std::to_string(s.tied)),
             figure(s.percentage), gamesBehindCell(s), text(recordOr(s, s.home)),
             text(recordOr(s, s.away)), text(recordOr(s, s.lastTen)),
             text(s.fromPitchers || s.streak.empty() ? "-" : s.streak),
             figure(std::to_string(s.runsScored)),
             figure(s.fromPitchers ? "-" : std::to_string(s.runsAllowed)),
             figure(s.fromPitchers ? "-" : differenceText(s.runsScored - s.runsAllowed)),
             text(s.expected ? recordShown(s.expected->won, s.expected->lost) : "-")});
        if (s.fromPitchers) {
            // Collects the names as "A, B" for the note; they are joined raw and escaped once when
            // the note is written.
            fromPitchers += (fromPitchers.empty() ? "" : ", ") + s.team->name;
        }
    }
    appendTable(out, t);
    if (!fromPitchers.empty()) {
        out += "<p class=\"note\">";
        appendEscaped(out, fromPitchers);
        out += ": the game journal does not hold the season, so W and L are the pitchers' wins "
               "and losses and RS the batters' runs, as the team file keeps them; ties, home and "
               "away, the last ten, the streak and the runs allowed (the team file keeps only "
               "the earned ones) are not known (\"-\").</p>\n";
    }
}

// The minimums in the text are printed from the same constants that the qualifying tests use, so a
// changed constant changes both the rule and its explanation.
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
        // The table's id is also its class and the stem of its caption's id, so each board has to
        // bring an id of its own. These tables are left unsortable, their rows being ranked
        // already.
        t.id = board.id;
        t.caption = board.caption + " (" + board.figure + ")";
        t.columns = {{"Rank", "Rank; T- for a place shared", false},
                     {"Player", "", false},
                     {"Team", "", false},
                     {board.figure, board.caption, true}};
        for (const Leader& l : board.leaders) {
            t.rows.push_back(
                rowOf(text(l.rank), text(l.player->name, linkFrom(Path, l.player->page)),
                      text(l.team->name, linkFrom(Path, l.team->page)), figure(l.value)));
        }
        // A board without leaders still gets a row, with a cell under each of the four headings,
        // so that the table does not stand empty.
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
    main += "<p class=\"results\"><a href=\"";
    appendEscaped(main, linkFrom(Path, ResultsPath));
    main += "\">Results: every game by date</a> &middot; <a href=\"";
    appendEscaped(main, linkFrom(Path, HistoryPath));
    main += "\">History: every season's standings and leaders</a></p>\n";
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

// The link from page `from` to the team called `name`, or an empty string when the league has no
// such team; a table cell given an empty link shows plain text. Names are compared exactly, letter
// case included, and the first match is taken.
std::string teamLink(const SiteLeague& league, const std::string& name, const std::string& from) {
    for (const SiteTeam& team : league.teams) {
        if (team.name == name) {
            return linkFrom(from, team.page);
        }
    }
    return {};
}

} // namespace il::site
