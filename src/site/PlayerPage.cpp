#include "domain/stats/Statistics.h"
#include "site/GameLines.h"
#include "site/GameSummary.h"
#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/NumberStyle.h"
#include "site/PageFrame.h"
#include "site/Pages.h"
#include "site/PlayerSplits.h"
#include "site/SeasonTables.h"
#include "site/ShortLines.h"

namespace il::site {

namespace {

using domain::BatterColumn;
using domain::PitcherColumn;

const std::string& value(const ExportRow& row, const char* column) {
    return row[column];
}

// The team's result of the game: "W 4-3", "L 2-5", "T 3-3".
std::string resultOf(const TeamGame& g) {
    const int r = g.game.gameResult;
    const std::string score =
        recordShown(domain::at(g.game.lineTotals, domain::LineRow::Runs),
                    domain::at(g.game.lineTotals, domain::LineRow::OpponentRuns));
    return r == 1 ? "W " + score : r == 2 ? "L " + score : r == 3 ? "T " + score : score;
}

// A row of a game-by-game table of `cells` cells, with the game's date, opponent and result.
std::vector<Cell> gameStart(const TeamGame& g, const std::string& page, std::size_t cells) {
    const std::string& opponent = g.opponent;
    std::vector<Cell> row;
    row.reserve(cells);
    addText(row, g.game.date.empty() ? "undated" : g.game.date, linkFrom(page, g.page));
    addText(row, (g.game.homeOrVisitor == 1 ? "vs " : "at ") + opponent);
    addText(row, resultOf(g));
    return row;
}

// The columns a game-by-game table begins with.
std::vector<Column> gameStartColumns() {
    return {{"Date", "", false},
            {"Opponent", "", false},
            {"Result", "The team's result and score", false}};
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

std::string eraOf(const GameCounts& c, int eraInnings) {
    return eraShown(domain::eraText(eraInnings, c.pitcher(PitcherColumn::ER), c.innings),
                    c.innings);
}

// The batting game by game, with the AVG after each game and the totals.
Table battingByGame(const SiteTeam& team, domain::Slot slot, const std::string& page) {
    Table t;
    t.id = "game-batting";
    t.caption = "Batting, game by game";
    t.sortable = true;
    t.columns = gameStartColumns();
    for (const Column& c : gameBattingColumns()) {
        t.columns.push_back(c);
    }
    t.columns.push_back({"AVG", "Batting average after the game", true});
    GameCounts sum;
    for (const TeamGame* g : gamesByDate(team)) {
        if (!playedInGame(g->lines, slot)) {
            continue;
        }
        sum.add(g->lines, slot);
        std::vector<Cell> row = gameStart(*g, page, t.columns.size());
        appendGameBattingCells(row, g->lines, slot);
        addFigure(row, thousandthsShown(sum.average()));
        t.rows.push_back(std::move(row));
    }
    if (!t.rows.empty()) {
        std::vector<Cell> totals = totalsRow(t.rows, 3, t.columns.size() - 1);
        addFigure(totals, thousandthsShown(sum.average()));
        t.footer.push_back(std::move(totals));
    }
    return t;
}

// The pitching game by game, with the ERA after each game and the totals.
Table pitchingByGame(const SiteTeam& team, const SitePlayer& player, domain::Slot slot,
                     const std::string& page) {
    Table t;
    t.id = "game-pitching";
    t.caption = "Pitching, game by game";
    t.sortable = true;
    t.columns = gameStartColumns();
    for (const Column& c : gamePitchingColumns()) {
        t.columns.push_back(c);
    }
    t.columns.push_back({"ERA", "Earned run average after the game", true, true});
    GameCounts sum;
    for (const TeamGame* g : gamesByDate(team)) {
        if (!pitched(g->lines, slot)) {
            continue;
        }
        sum.add(g->lines, slot);
        std::vector<Cell> row = gameStart(*g, page, t.columns.size());
        appendGamePitchingCells(row, g->lines, slot);
        addFigure(row, eraOf(sum, player.eraInnings));
        t.rows.push_back(std::move(row));
    }
    if (!t.rows.empty()) {
        // The decision is a text: the totals begin with the games started.
        std::vector<Cell> totals = totalsRow(t.rows, 4, t.columns.size() - 1);
        totals[3] = text(recordShown(sum.pitcher(PitcherColumn::W), sum.pitcher(PitcherColumn::L)) +
                         (sum.pitcher(PitcherColumn::S) > 0
                              ? ", " + std::to_string(sum.pitcher(PitcherColumn::S)) + " S"
                              : ""));
        addFigure(totals, eraOf(sum, player.eraInnings));
        t.footer.push_back(std::move(totals));
    }
    return t;
}

void appendBattingSplits(std::string& out, const SiteTeam& team, domain::Slot slot) {
    const std::vector<Split> splits = playerSplits(team, slot, false);
    if (splits.empty()) {
        return;
    }
    Table t;
    t.id = "splits-batting";
    t.caption = "Batting splits";
    t.columns = {{"Split", "", false}, {"G", "Games", true}};
    struct Count {
        BatterColumn column;
        const char* heading;
        const char* title;
    };
    static constexpr Count Counts[] = {{BatterColumn::AB, "AB", "At bats"},
                                       {BatterColumn::R, "R", "Runs"},
                                       {BatterColumn::H, "H", "Hits"},
                                       {BatterColumn::Doubles, "2B", "Doubles"},
                                       {BatterColumn::Triples, "3B", "Triples"},
                                       {BatterColumn::HR, "HR", "Home runs"},
                                       {BatterColumn::RBI, "RBI", "Runs batted in"},
                                       {BatterColumn::BB, "BB", "Walks"},
                                       {BatterColumn::HBP, "HBP", "Hit by pitch"},
                                       {BatterColumn::SO, "SO", "Strikeouts"},
                                       {BatterColumn::SB, "SB", "Stolen bases"},
                                       {BatterColumn::SF, "SF", "Sacrifice flies"}};
    for (const Count& c : Counts) {
        t.columns.push_back({c.heading, c.title, true});
    }
    t.columns.push_back({"AVG", "Batting average", true});
    t.columns.push_back({"OBP", "On-base percentage", true});
    t.columns.push_back({"SLG", "Slugging average", true});
    for (const Split& s : splits) {
        std::vector<Cell>& row = t.rows.emplace_back();
        row.reserve(t.columns.size());
        addText(row, s.name);
        addFigure(row, std::to_string(s.counts.games));
        for (const Count& c : Counts) {
            addFigure(row, std::to_string(s.counts.batter(c.column)));
        }
        addFigure(row, thousandthsShown(s.counts.average()));
        addFigure(row, thousandthsShown(s.counts.onBase()));
        addFigure(row, thousandthsShown(s.counts.slugging()));
    }
    appendTable(out, t);
}

void appendPitchingSplits(std::string& out, const SiteTeam& team, const SitePlayer& player,
                          domain::Slot slot) {
    const std::vector<Split> splits = playerSplits(team, slot, true);
    if (splits.empty()) {
        return;
    }
    Table t;
    t.id = "splits-pitching";
    t.caption = "Pitching splits";
    t.columns = {{"Split", "", false},
                 {"G", "Games", true},
                 {"GS", "Games started", true},
                 {"W", "Wins", true},
                 {"L", "Losses", true},
                 {"S", "Saves", true},
                 {"IP", "Innings pitched", true},
                 {"H", "Hits allowed", true},
                 {"R", "Runs allowed", true},
                 {"ER", "Earned runs", true},
                 {"BB", "Walks", true},
                 {"SO", "Strikeouts", true},
                 {"ERA", "Earned run average", true, true}};
    constexpr PitcherColumn Counts[] = {PitcherColumn::GS, PitcherColumn::W, PitcherColumn::L,
                                        PitcherColumn::S};
    constexpr PitcherColumn After[] = {PitcherColumn::H, PitcherColumn::R, PitcherColumn::ER,
                                       PitcherColumn::BB, PitcherColumn::SO};
    for (const Split& s : splits) {
        std::vector<Cell>& row = t.rows.emplace_back();
        row.reserve(t.columns.size());
        addText(row, s.name);
        addFigure(row, std::to_string(s.counts.games));
        for (PitcherColumn c : Counts) {
            addFigure(row, std::to_string(s.counts.pitcher(c)));
        }
        addFigure(row, inningsNotation(s.counts.innings));
        for (PitcherColumn c : After) {
            addFigure(row, std::to_string(s.counts.pitcher(c)));
        }
        addFigure(row, eraOf(s.counts, player.eraInnings));
    }
    appendTable(out, t);
}

} // namespace

std::string playerPage(const SiteLeague& league, const SiteTeam& team, const SitePlayer& player,
                       std::size_t slot, const std::string& careerPart) {
    const std::string& page = player.page;
    std::string main;
    main.reserve(PageRoom); // most pages fit: the text is not moved as it grows
    appendFacts(main, team, player);
    if (team.totalsBeforeJournal) {
        main += "<p class=\"note\">The season line is the stored totals, kept before the game "
                "journal began; the games below are only those the journal holds.</p>\n";
    }
    const bool pitcher = hasPitched(player);
    appendPlayerShortLines(main, player);
    if (plateAppearances(player) > 0 || !pitcher) {
        Table season;
        season.id = "season-batting";
        season.caption = "Season batting";
        season.columns = seasonColumns(league.battingFigures, false);
        season.rows.push_back(seasonCells(player, false, ""));
        appendTable(main, season);
        appendSeasonNotes(main, {}, false);
    } else {
        // A pitcher who has not batted: no row of noughts, his fielding in a line.
        main += "<p class=\"without\">No plate appearance this season; in the field PO ";
        main += value(player.batting, "PO") + ", A " + value(player.batting, "A") + ", E " +
                value(player.batting, "E") + ".</p>\n";
    }
    if (pitcher) {
        Table pitching;
        pitching.id = "season-pitching";
        pitching.caption = "Season pitching";
        pitching.columns = seasonColumns(league.pitchingFigures, true);
        pitching.rows.push_back(seasonCells(player, true, ""));
        appendTable(main, pitching);
        appendSeasonNotes(main, {&player}, true);
    }
    main += careerPart;

    Table batting;
    Table pitching;
    if (slot <= GameState::Slots) {
        // The same rule as the season line's: no batting game by game without a plate
        // appearance (his fielding is in each game's box).
        if (plateAppearances(player) > 0 || team.totalsBeforeJournal) {
            batting = battingByGame(team, slot, page);
        }
        pitching = pitchingByGame(team, player, slot, page);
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
    if (!batting.rows.empty() || !pitching.rows.empty()) {
        main += "<h2>Splits</h2>\n<p>From the games of the journal: home and away, by month, "
                "against each opponent, by day and night.</p>\n";
        if (!batting.rows.empty()) {
            appendBattingSplits(main, team, slot);
        }
        appendPitchingSplits(main, team, player, slot);
    }
    return pageText(league,
                    {page, player.name + ", " + team.name,
                     player.name + " of " + team.name +
                         ": the season line, every season and the career, his games and splits.",
                     !batting.rows.empty() || !pitching.rows.empty(), false},
                    main);
}

} // namespace il::site
