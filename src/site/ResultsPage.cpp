/*
 * Builds the page that lists the season's games in a single table, one row to a game in the order
 * of `league.games`. Each row draws on one side's record for the date and the innings, on the
 * game's decisions for the pitchers, and on its list of questions for the proof. The table is
 * filled first, because whether it has rows decides both the text of the page and its sorting
 * script.
 */
#include "site/GameSummary.h"
#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/PageFrame.h"
#include "site/Pages.h"

namespace il::site {

namespace {

// The pitcher of the game's decision `kind`, with his record after it; empty without one. His
// side is the score's: the winner's for a win or a save, the loser's for a loss.
std::string decisionOf(const std::vector<Decision>& decisions, char kind) {
    // Several decisions of one kind are joined by commas; with none the text stays empty and so
    // does the cell.
    std::string shown;
    for (const Decision& d : decisions) {
        if (d.kind == kind) {
            shown += (shown.empty() ? "" : ", ") + d.shown();
        }
    }
    return shown;
}

} // namespace

std::string resultsPage(const SiteLeague& league) {
    Table t;
    t.id = "results";
    t.caption = "Every game by date";
    t.sortable = true;
    t.columns = {{"Date", "", false},
                 {"Visitors", "", false},
                 {"R", "The visitors' runs", true},
                 {"Home", "", false},
                 {"R", "The home side's runs", true},
                 {"Inn", "Innings, when not the standard ones", false},
                 {"W", "Winning pitcher, his record after the game", false},
                 {"L", "Losing pitcher, his record after the game", false},
                 {"S", "Save, his saves after the game", false},
                 {"Proof", "Whether the game's figures agree (inningledger prove)", false}};
    // The game pages are named by date first: their order is the dates'.
    for (const SiteGame& game : league.games) {
        const SiteGame* g = &game;
        // The date and the innings belong to the game as a whole, so whichever side the league
        // holds will do.
        const TeamGame& any = anySide(*g);
        // Gathered once for the three cells of winner, loser and save.
        const std::vector<Decision> decisions = gameDecisions(*g);
        const std::size_t questions = g->questions.size();
        // The cells follow the order of `t.columns`. An undated game keeps its row here, though
        // the feed leaves it out. The proof reads "proven" with no question, then "1 question", "2
        // questions" and so on.
        t.rows.push_back(rowOf(
            text(any.game.date.empty() ? "undated" : any.game.date, linkFrom(ResultsPath, g->page)),
            text(g->visitorName, teamLink(league, g->visitorName, ResultsPath)),
            figure(std::to_string(visitorRuns(*g))),
            text(g->homeName, teamLink(league, g->homeName, ResultsPath)),
            figure(std::to_string(homeRuns(*g))), text(inningsNote(any.game)),
            text(decisionOf(decisions, 'W')), text(decisionOf(decisions, 'L')),
            text(decisionOf(decisions, 'S')),
            text(questions == 0   ? "proven"
                 : questions == 1 ? "1 question"
                                  : std::to_string(questions) + " questions")));
    }
    std::string main;
    if (t.rows.empty()) {
        main += "<p>No game is in the teams' journals yet.</p>\n";
    } else {
        main += "<p>Each game once, by date; the date leads to the game's page.</p>\n";
        appendTable(main, t);
    }
    // Without a game there is no table, and so no need to load the script that sorts it.
    return pageText(league,
                    {ResultsPath, "Results",
                     "Every game of the season by date: the score, the decisions and the proof.",
                     !t.rows.empty(), false},
                    main);
}

} // namespace il::site
