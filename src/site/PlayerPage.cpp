#include "site/GameLines.h"
#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/PageFrame.h"
#include "site/Pages.h"
#include "site/SeasonTables.h"

namespace il::site {

namespace {

const std::string& value(const ExportRow& row, const char* column) {
    return row[column];
}

std::vector<Cell> gameStart(const TeamGame& g, const std::string& page) {
    const std::string& opponent = g.opponent;
    return {text(g.game.date.empty() ? "undated" : g.game.date, linkFrom(page, g.page)),
            text((g.game.homeOrVisitor == 1 ? "vs " : "at ") + opponent)};
}

void appendFacts(std::string& main, const SiteTeam& team, const SitePlayer& player) {
    main += "<p>Of <a href=\"";
    appendEscaped(main, linkFrom(player.page, team.page));
    main += "\">";
    appendEscaped(main, team.name);
    main += "</a>; number ";
    appendEscaped(main, value(player.batting, "number"));
    main += ", ";
    appendEscaped(main, positionName(value(player.batting, "position")));
    main += ", bats ";
    appendEscaped(main, value(player.batting, "bats"));
    main += ", throws ";
    appendEscaped(main, value(player.batting, "throws"));
    main += ".</p>\n";
}

} // namespace

std::string playerPage(const SiteLeague& league, const SiteTeam& team, const SitePlayer& player,
                       std::size_t slot) {
    const std::string& page = player.page;
    std::string main;
    appendFacts(main, team, player);
    if (team.totalsBeforeJournal) {
        main += "<p class=\"note\">The season line is the stored totals, kept before the game "
                "journal began; the games below are only those the journal holds.</p>\n";
    }
    Table season;
    season.id = "season-batting";
    season.caption = "Season batting";
    season.columns = seasonColumns(league.battingFigures, false);
    season.rows.push_back(seasonCells(player, false, ""));
    appendTable(main, season);
    const bool pitcher = hasPitched(player);
    if (pitcher) {
        Table pitching;
        pitching.id = "season-pitching";
        pitching.caption = "Season pitching";
        pitching.columns = seasonColumns(league.pitchingFigures, true);
        pitching.rows.push_back(seasonCells(player, true, ""));
        appendTable(main, pitching);
    }

    Table batting;
    batting.id = "game-batting";
    batting.caption = "Batting, game by game";
    batting.sortable = true;
    batting.columns = {{"Date", "", false}, {"Opponent", "", false}};
    for (const Column& c : gameBattingColumns()) {
        batting.columns.push_back(c);
    }
    Table pitching;
    pitching.id = "game-pitching";
    pitching.caption = "Pitching, game by game";
    pitching.sortable = true;
    pitching.columns = {{"Date", "", false}, {"Opponent", "", false}};
    for (const Column& c : gamePitchingColumns()) {
        pitching.columns.push_back(c);
    }
    if (slot <= GameState::Slots) {
        for (const TeamGame& g : team.games) {
            if (playedInGame(g.lines, slot)) {
                std::vector<Cell> row = gameStart(g, page);
                for (Cell& c : gameBattingCells(g.lines, slot)) {
                    row.push_back(std::move(c));
                }
                batting.rows.push_back(std::move(row));
            }
            if (pitched(g.lines, slot)) {
                std::vector<Cell> row = gameStart(g, page);
                for (Cell& c : gamePitchingCells(g.lines, slot)) {
                    row.push_back(std::move(c));
                }
                pitching.rows.push_back(std::move(row));
            }
        }
    }
    main += "<h2>Games</h2>\n";
    if (batting.rows.empty() && pitching.rows.empty()) {
        main += "<p>The journal holds no game of his.</p>\n";
    }
    if (!batting.rows.empty()) {
        appendTable(main, batting);
    }
    if (!pitching.rows.empty()) {
        appendTable(main, pitching);
    }
    return pageText(league,
                    {page, player.name + ", " + team.name,
                     player.name + " of " + team.name + ": the season line and his games.",
                     !batting.rows.empty() || !pitching.rows.empty(), false},
                    main);
}

} // namespace il::site
