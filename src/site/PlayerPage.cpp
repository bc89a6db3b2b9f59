/*
 * Builds a player's page as one growing string: his facts, the season tables, the ready-made
 * career part, then the game-by-game tables and the splits, with pageText putting the frame around
 * it. The season figures come from his export rows, while the games and splits are added up from
 * the journal's lines of his roster slot, so the two can differ where the stored totals are older
 * than the journal. The game and split tables go straight into the page's string through a
 * TableWriter, cell by cell, so the order of the writes has to match the order of the columns.
 */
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
    // 1 is a win, 2 a loss and 3 a tie; with any other value the score stands alone, without a
    // letter. The team's own runs come first, so a loss by 2 to 5 reads "L 2-5".
    const int r = g.game.gameResult;
    const std::string score =
        recordShown(domain::at(g.game.lineTotals, domain::LineRow::Runs),
                    domain::at(g.game.lineTotals, domain::LineRow::OpponentRuns));
    return r == 1 ? "W " + score : r == 2 ? "L " + score : r == 3 ? "T " + score : score;
}

// The start of a row of a game-by-game table: the game's date, opponent and result.
void writeGameStart(TableWriter& row, const TeamGame& g, const std::string& page) {
    row.startRow();
    // A game without a date still gets its row and its link, under the word "undated".
    row.heading(g.game.date.empty() ? "undated" : g.game.date, linkFrom(page, g.page));
    // Only 1 means at home; every other value is shown as a game away.
    row.text((g.game.homeOrVisitor == 1 ? "vs " : "at ") + g.opponent);
    row.text(resultOf(g));
}

// The games of `byDate` in which the player of `slot` has a line: batting or fielding, or
// (`pitching`) pitching.
std::vector<const TeamGame*> gamesWithLines(const std::vector<const TeamGame*>& byDate,
                                            domain::Slot slot, bool pitching) {
    // The result holds the pointers of `byDate`, in the same order and without copying a game, so
    // the games must outlive it.
    std::vector<const TeamGame*> games;
    for (const TeamGame* g : byDate) {
        if (pitching ? pitched(g->lines, slot) : playedInGame(g->lines, slot)) {
            games.push_back(g);
        }
    }
    return games;
}

// The columns a game-by-game table begins with.
std::vector<Column> gameStartColumns() {
    // These three match the three cells that writeGameStart writes, and the three that each
    // "Totals" row fills by hand; a column added here needs a cell in all of those places.
    return {{"Date", "", false},
            {"Opponent", "", false},
            {"Result", "The team's result and score", false}};
}

// The number, position and hands are read from the batting row for pitchers too. Names and values
// pass through appendEscaped because they are data going into HTML.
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

// The game rows, the totals and the splits all get their ERA here, with the player's own
// `eraInnings`, so that they rest on the same basis.
std::string eraOf(const GameCounts& c, int eraInnings) {
    return eraShown(domain::eraText(eraInnings, c.pitcher(PitcherColumn::ER), c.innings),
                    c.innings);
}

// The batting game by game (`games`, those he played in), with the AVG after each game and
// the totals.
void appendBattingByGame(std::string& out, const std::vector<const TeamGame*>& games,
                         domain::Slot slot, const std::string& page) {
    // The cells of a row follow in this order: the three of the game's start, those of
    // gameBattingColumns, then the AVG. The heading and the cells of the middle part come from
    // separate functions that have to agree.
    Table t;
    t.id = "game-batting";
    t.caption = "Batting, game by game";
    t.sortable = true;
    t.columns = gameStartColumns();
    for (const Column& c : gameBattingColumns()) {
        t.columns.push_back(c);
    }
    t.columns.push_back({"AVG", "Batting average after the game", true});
    TableWriter w(out, t);
    // Two sums run side by side: `sum` gives the average so far, `totals` the cells of the footer.
    GameCounts sum;
    GameLineTotals totals;
    for (const TeamGame* g : games) {
        // The game is added before its row is written, so the average includes it. A man who goes
        // 1 for 4 and then 3 for 4 shows .250 in the first row and .500 (4 for 8) in the second.
        sum.add(g->lines, slot);
        totals.addBatting(g->lines, slot);
        writeGameStart(w, *g, page);
        writeGameBattingCells(w, g->lines, slot);
        w.figure(thousandthsShown(sum.average()));
        w.endRow();
    }
    w.startFooter();
    w.startRow();
    w.heading("Totals");
    // Empty cells under the opponent and the result keep the totals below their own columns.
    w.text("");
    w.text("");
    totals.writeBatting(w);
    // Nothing was added since the last game, so this equals the last row's average.
    w.figure(thousandthsShown(sum.average()));
    w.endRow();
    w.finish();
}

// The pitching game by game (`games`, those he pitched in), with the ERA after each game and
// the totals.
void appendPitchingByGame(std::string& out, const std::vector<const TeamGame*>& games,
                          const SitePlayer& player, domain::Slot slot, const std::string& page) {
    Table t;
    t.id = "game-pitching";
    t.caption = "Pitching, game by game";
    t.sortable = true;
    t.columns = gameStartColumns();
    for (const Column& c : gamePitchingColumns()) {
        t.columns.push_back(c);
    }
    t.columns.push_back({"ERA", "Earned run average after the game", true, true});
    TableWriter w(out, t);
    GameCounts sum;
    GameLineTotals totals;
    for (const TeamGame* g : games) {
        // As with batting, the game is added first: the ERA in its row already includes it, and
        // the footer repeats the last one.
        sum.add(g->lines, slot);
        totals.addPitching(g->lines, slot);
        writeGameStart(w, *g, page);
        writeGamePitchingCells(w, g->lines, slot);
        w.figure(eraOf(sum, player.eraInnings));
        w.endRow();
    }
    w.startFooter();
    w.startRow();
    // The heading and two empty cells fill the start columns, and the record that follows takes
    // the decision's column: 5 wins, 3 losses and 2 saves give "5-3, 2 S", and without a save
    // "5-3". writePitching then goes on from the column after it.
    w.heading("Totals");
    w.text("");
    w.text("");
    // In the decision's column, his record.
    w.text(recordShown(sum.pitcher(PitcherColumn::W), sum.pitcher(PitcherColumn::L)) +
           (sum.pitcher(PitcherColumn::S) > 0
                ? ", " + std::to_string(sum.pitcher(PitcherColumn::S)) + " S"
                : ""));
    totals.writePitching(w);
    w.figure(eraOf(sum, player.eraInnings));
    w.endRow();
    w.finish();
}

// Writes nothing at all when there are no splits, so that no table stands with headings only. The
// rows keep the order of playerSplits; the group of a split is not shown, only its name.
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
    // One list gives both the headings and the cells, so the two cannot fall out of step; a new
    // count needs only a line here.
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
    TableWriter w(out, t);
    for (const Split& s : splits) {
        w.startRow();
        w.heading(s.name);
        // This counts the games in which he batted or fielded, so it can include games without an
        // at bat.
        w.figure(s.counts.games);
        for (const Count& c : Counts) {
            w.figure(s.counts.batter(c.column));
        }
        // The rates come from the split's summed counts, not from an average of the games'
        // averages.
        w.figure(thousandthsShown(s.counts.average()));
        w.figure(thousandthsShown(s.counts.onBase()));
        w.figure(thousandthsShown(s.counts.slugging()));
        w.endRow();
    }
    w.finish();
}

// Also called for a player who has not pitched; the empty list of splits then ends it before
// anything is written.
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
    // The counts stand in two lists because the innings, which have their own type and notation,
    // come between them. Unlike in the batting splits, the headings above are written out
    // separately, so a change to either list needs the same change there.
    constexpr PitcherColumn Counts[] = {PitcherColumn::GS, PitcherColumn::W, PitcherColumn::L,
                                        PitcherColumn::S};
    constexpr PitcherColumn After[] = {PitcherColumn::H, PitcherColumn::R, PitcherColumn::ER,
                                       PitcherColumn::BB, PitcherColumn::SO};
    TableWriter w(out, t);
    for (const Split& s : splits) {
        w.startRow();
        w.heading(s.name);
        w.figure(s.counts.games);
        for (PitcherColumn c : Counts) {
            w.figure(s.counts.pitcher(c));
        }
        w.figure(inningsNotation(s.counts.innings));
        for (PitcherColumn c : After) {
            w.figure(s.counts.pitcher(c));
        }
        w.figure(eraOf(s.counts, player.eraInnings));
        w.endRow();
    }
    w.finish();
}

} // namespace

// `player` gives the season rows and `slot` picks his lines in the games, so both must belong to
// the same man. `careerPart` goes into the page as it is, without escaping, and so has to be
// finished HTML.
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
    // A man who has neither batted nor pitched still gets the batting table, so the page has a
    // season line; only a pitcher without a plate appearance gets the sentence instead.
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

    std::vector<const TeamGame*> batted;
    std::vector<const TeamGame*> pitchedIn;
    // A slot above GameState::Slots is not used to look into the game lines: both lists stay
    // empty, and the page keeps its season part and says that there are no games.
    if (slot <= GameState::Slots) {
        const std::vector<const TeamGame*> byDate = gamesByDate(team);
        // The same rule as the season line's: no batting game by game without a plate
        // appearance (his fielding is in each game's box).
        if (plateAppearances(player) > 0 || team.totalsBeforeJournal) {
            // Where the season line is stored totals, a lack of plate appearances there says
            // nothing certain about the journal's games, so these are listed all the same.
            batted = gamesWithLines(byDate, slot, false);
        }
        // No season figure is asked for here: a pitching line in the journal is enough.
        pitchedIn = gamesWithLines(byDate, slot, true);
    }
    const bool anyGame = !batted.empty() || !pitchedIn.empty();
    main += "<h2>Games</h2>\n";
    if (!anyGame) {
        main += "<p>The journal holds no game of his.</p>\n";
    }
    if (!batted.empty()) {
        appendBattingByGame(main, batted, slot, page);
    }
    if (!pitchedIn.empty()) {
        appendPitchingByGame(main, pitchedIn, player, slot, page);
    }
    if (anyGame) {
        main += "<h2>Splits</h2>\n<p>From the games of the journal: home and away, by month, "
                "against each opponent, by day and night.</p>\n";
        // The check is needed: playerSplits would also find the games in which a pitcher only
        // fielded, and so bring back the batting that was left out above.
        if (!batted.empty()) {
            appendBattingSplits(main, team, slot);
        }
        appendPitchingSplits(main, team, player, slot);
    }
    // The sorting script is asked for only with games, since the game-by-game tables are the ones
    // marked sortable here.
    return pageText(league,
                    {page, player.name + ", " + team.name,
                     player.name + " of " + team.name +
                         ": the season line, every season and the career, his games and splits.",
                     anyGame, false},
                    main);
}

} // namespace il::site
