/*
 * Builds the page of one team: a note on stored totals where it applies, the short lines, the
 * season batting and pitching tables, and the game log. teamPage goes through the players once and
 * sorts them into the tables and the list of those without a plate appearance, then writes the
 * parts in page order into one string. appendGameLog adds the games with a record that runs along
 * by date. The finished text is handed to pageText, which makes the whole page of it.
 */
#include "domain/game/GameColumns.h"
#include "site/GameSummary.h"
#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/NumberStyle.h"
#include "site/PageFrame.h"
#include "site/Pages.h"
#include "site/SeasonTables.h"
#include "site/ShortLines.h"
#include "site/SiteSettings.h"
#include "site/Standings.h"

namespace il::site {

namespace {

// Any other result gives an empty cell, and such a game also leaves the running record as it was.
std::string resultText(int gameResult) {
    return gameResult == 1 ? "W" : gameResult == 2 ? "L" : gameResult == 3 ? "T" : "";
}

// The team's pitchers' decisions in the game: "W: Ann Smith (3-1); S: Carl Ode (4)".
std::string decisionsText(const SiteTeam& team, const TeamGame& g) {
    std::string shown;
    for (const Decision& d : sideDecisions(team, g)) {
        // The kind is a single character, made a string first so that it is joined as text and not
        // added as a number.
        shown += (shown.empty() ? "" : "; ") + std::string(1, d.kind) + ": " + d.shown();
    }
    return shown;
}

void appendGameLog(std::string& out, const SiteTeam& team, const SiteLeague& league) {
    Table t;
    t.id = "games";
    t.caption = "Game log";
    t.sortable = true;
    // The result and the score right after the date, before the opponent's name: a phone
    // shows them without a sideways scroll, however long the name.
    t.columns = {{"Date", "", false},
                 {"Result", "Won, lost or tied", false},
                 {"Score", "Runs for and against", false},
                 {"Opponent", "", false},
                 {"Place", "Home or away", false},
                 {"Record", "Won-lost(-tied) after the game", false},
                 {"Decisions",
                  "The team's pitchers' win, loss or save, with their records after "
                  "the game",
                  false},
                 {"Inn", "Innings", true},
                 {"Time", "Day or night", false}};
    // Runs through the games in the order of gamesByDate, so a row's record depends on all the
    // rows before it.
    Record record;
    for (const TeamGame* game : gamesByDate(team)) {
        const TeamGame& g = *game;
        const std::string& opponent = g.opponent;
        const int runs = domain::at(g.game.lineTotals, domain::LineRow::Runs);
        const int against = domain::at(g.game.lineTotals, domain::LineRow::OpponentRuns);
        // Counted before the row is built, so that the row shows the record after its own game: a
        // win following 2-1 shows 3-1.
        record.won += g.game.gameResult == 1;
        record.lost += g.game.gameResult == 2;
        record.tied += g.game.gameResult == 3;
        // An undated game still needs words in its first cell, because that cell carries the link
        // to the game's page. The record stays blank when the totals began before the journal,
        // since counting only the journal's games would give a record that disagrees with the
        // season's.
        t.rows.push_back(rowOf(
            text(g.game.date.empty() ? "undated" : g.game.date, linkFrom(team.page, g.page)),
            text(resultText(g.game.gameResult)), text(recordShown(runs, against)),
            text(opponent, teamLink(league, opponent, team.page)),
            text(g.game.homeOrVisitor == 1 ? "Home" : "Away"),
            text(team.totalsBeforeJournal ? "" : recordShown(record.won, record.lost, record.tied)),
            text(decisionsText(team, g)), figure(std::to_string(g.game.gameInnings)),
            text(g.game.dayNight == 1   ? "Day"
                 : g.game.dayNight == 2 ? "Night"
                                        : "")));
    }
    // Says so in a sentence instead of showing a table with headings and no rows.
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
    // These lists point into team.players, which stays unchanged while the page is built. The
    // pitchers are kept beside their rows because the notes under the table are made from the
    // players, not from the cells.
    std::vector<const SitePlayer*> pitchers;
    std::vector<const SitePlayer*> withoutPlateAppearance;
    for (const SitePlayer& p : team.players) {
        // A pitcher who has not batted would be a row of noughts: he is named below instead.
        if (plateAppearances(p) > 0) {
            batting.rows.push_back(seasonCells(p, false, team.page));
        } else {
            // Takes in everyone without a plate appearance, including a player who has not pitched
            // either, so nobody on the team is missing from the page.
            withoutPlateAppearance.push_back(&p);
        }
        // Asked apart from the batting, not as its alternative: a pitcher who also bats has a row
        // in both tables, and one who never bats is in the pitching table and in the list.
        if (hasPitched(p)) {
            pitching.rows.push_back(seasonCells(p, true, team.page));
            pitchers.push_back(&p);
        }
    }
    appendShortLines(main, team);
    // The notes belong to the table above them, so they are left out along with it.
    if (batting.rows.empty()) {
        main += "<p>No one has batted for this team yet.</p>\n";
    } else {
        appendTable(main, batting);
        appendSeasonNotes(main, {}, false);
    }
    if (!withoutPlateAppearance.empty()) {
        main += "<p class=\"without\">Without a plate appearance, so not in the batting table: ";
        for (std::size_t i = 0; i < withoutPlateAppearance.size(); ++i) {
            const SitePlayer& p = *withoutPlateAppearance[i];
            // The comma goes before each name but the first, which leaves none before the closing
            // full stop.
            main += i ? ", " : "";
            main += "<a href=\"";
            // This list is written as HTML by hand, so the address and the name must each be
            // escaped here; a name with & or < would otherwise break the markup.
            appendEscaped(main, linkFrom(team.page, p.page));
            main += "\">";
            appendEscaped(main, p.name);
            main += "</a>";
        }
        main += ".</p>\n";
    }
    if (pitching.rows.empty()) {
        main += "<p>No one has pitched for this team yet.</p>\n";
    } else {
        appendTable(main, pitching);
        appendSeasonNotes(main, pitchers, true);
    }
    main += "<h2>Games</h2>\n";
    appendGameLog(main, team, league);
    // The description names the league through leagueTitle, so a league without a title reads as
    // "Eagles in League: ...".
    return pageText(league,
                    {team.page, team.name,
                     team.name + " in " + leagueTitle(league.settings) +
                         ": season batting and pitching, and the game log.",
                     true, false},
                    main);
}

} // namespace il::site
