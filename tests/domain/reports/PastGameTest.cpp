#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameState.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/reports/PastGame.h"
#include "domain/season/GameCorrection.h"
#include "domain/season/SeasonFileUpdate.h"
#include "domain/season/SeasonJournal.h"
#include "services/Errors.h"
#include "services/PrinterCodes.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"

namespace il::domain {
namespace {

// A team with a season already under way (COOK 4-2 with 1 save, ADAMS 6 for 20) and games of
// two pitchers, printed by the update hub right after each season update.
struct Games : ::testing::Test {
    test::Harness h;
    std::string teamFile;

    Games() {
        test::TeamBuilder team("TIGERS");
        team.player("ADAMS", "John").batting({5, 20, 3, 6});
        team.player("COOK", "Al").pitching(4, 2, 8, 8, 1, 0, 1, "50.1", 40, 18, 20, 30);
        team.player("DIAZ", "Ray").pitching(1, 1, 5, 0, 0, 0, 2, "9.2", 8, 3, 4, 7);
        teamFile = team.save(h);
    }

    // A game in which COOK starts with `cook` ('W' or 'L') and DIAZ saves it or not.
    GameState game(char cook, bool diazSaves, int adamsHits) const {
        GameState g;
        g.TeamFileName = teamFile;
        g.TeamName = "TIGERS        ";
        g.OpponentName = cook == 'W' ? "BEARS" : "LIONS";
        g.HomeOrVisitor = cook == 'W' ? 1 : 2;
        g.StandardInnings = 9;
        g.GameInnings = cook == 'W' ? 9 : 11;
        for (Inning i : inningsUpTo(g.GameInnings)) {
            lineScore(g, LineRow::Runs, i) = static_cast<std::int16_t>(i % 3);
            lineScore(g, LineRow::Hits, i) = static_cast<std::int16_t>(i % 2 + 1);
            lineScore(g, LineRow::OpponentRuns, i) = static_cast<std::int16_t>(i % 4 == 0);
        }
        lineTotal(g, LineRow::Runs) = 9;
        lineTotal(g, LineRow::Hits) = 14;
        lineTotal(g, LineRow::OpponentRuns) = 2;
        batter(g, 1, BatterColumn::G) = 1;
        batter(g, 1, BatterColumn::AB) = 4;
        batter(g, 1, BatterColumn::H) = static_cast<std::int16_t>(adamsHits);
        batter(g, 1, BatterColumn::RBI) = 2;
        batter(g, 1, BatterColumn::GWB) = 1;
        batter(g, 2, BatterColumn::G) = 1;
        batter(g, 2, BatterColumn::AB) = 3;
        batterTotal(g, BatterColumn::G) = 1;
        batterTotal(g, BatterColumn::AB) = 7;
        batterTotal(g, BatterColumn::H) = static_cast<std::int16_t>(adamsHits);
        batterTotal(g, BatterColumn::RBI) = 2;
        g.GameWinningRbiName = "J ADAMS";
        pitcher(g, 2, PitcherColumn::G) = 1;
        pitcher(g, 2, PitcherColumn::GS) = 1;
        pitcher(g, 2, cook == 'W' ? PitcherColumn::W : PitcherColumn::L) = 1;
        pitcher(g, 2, PitcherColumn::SO) = 6;
        g.PitcherInnings[2] = diazSaves ? 7.2f : 9;
        if (diazSaves) {
            pitcher(g, 3, PitcherColumn::G) = 1;
            pitcher(g, 3, PitcherColumn::S) = 1;
            g.PitcherInnings[3] = 1.1f;
        }
        for (PitcherColumn c : AllPitcherColumns) {
            pitcherTotal(g, c) = static_cast<std::int16_t>(pitcher(g, 2, c) + pitcher(g, 3, c));
        }
        batterTotal(g, BatterColumn::GWB) = 1;
        g.TeamInningsPitched = 9;
        g.Umpires[1] = "WEST";
        g.Umpires[3] = "KULPA";
        g.Scorers[2] = "SMITH";
        g.TeamUpdated = g.BattersUpdated = g.PitchersUpdated = True;
        return g;
    }

    // The season update, then the update hub's print menu: both reports, dot-matrix or laser.
    std::string updateAndPrint(GameState g, const char* keys = "43{Enter}") {
        addGameToTeamFile(h.files, g, "2026-05-01");
        h.game = g;
        h.printed = MemoryPrinterSink{};
        h.keys.script(keys);
        h.run("TLX03");
        return h.printed.bytes;
    }

    std::string printAgain(int number, std::int16_t laser = False,
                           PastGameReports which = PastGameReports::Both) {
        h.printed = MemoryPrinterSink{};
        printPastGame(pastGame(h.files, teamFile, "TIGERS        ", number), h.printer,
                      printerCodes(laser), which);
        return h.printed.bytes;
    }

    static bool holds(const std::string& bytes, const std::string& text) {
        return bytes.find(text) != std::string::npos;
    }
};

TEST_F(Games, TheLatestGamePrintsTheBytesOfTheUpdateHubAfterItsSeasonUpdate) {
    const std::string dotMatrix = updateAndPrint(game('W', true, 2));
    ASSERT_TRUE(holds(dotMatrix, "W, 5-2")) << dotMatrix;
    ASSERT_TRUE(holds(dotMatrix, "S, 3")) << dotMatrix;
    EXPECT_EQ(printAgain(1), dotMatrix);

    h.printed = MemoryPrinterSink{};
    h.game = game('W', true, 2);
    h.game.SeasonUpdated = True;
    h.keys.script("43L{Enter}");
    h.run("TLX03");
    const std::string laser = h.printed.bytes;
    ASSERT_NE(laser, dotMatrix);
    EXPECT_EQ(printAgain(1, True), laser);

    // Each report alone is its part of the pair.
    const std::string box = printAgain(1, False, PastGameReports::BoxScore);
    const std::string stats = printAgain(1, False, PastGameReports::Statistics);
    ASSERT_FALSE(box.empty());
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(box + stats, dotMatrix);
}

// Three games, then a game taken out and a fourth added: every earlier game prints with the
// records and averages that stood right after it, not today's.
TEST_F(Games, AnOlderGamePrintsTheSeasonFiguresThatStoodRightAfterIt) {
    const std::vector<std::string> printed = {updateAndPrint(game('W', false, 3)),
                                              updateAndPrint(game('L', true, 0)),
                                              updateAndPrint(game('W', true, 4))};
    ASSERT_TRUE(holds(printed[0], "W, 5-2")) << printed[0];
    ASSERT_TRUE(holds(printed[1], "L, 5-3")) << printed[1];
    ASSERT_TRUE(holds(printed[1], "S, 3")) << printed[1];
    ASSERT_TRUE(holds(printed[2], "W, 6-3")) << printed[2];
    ASSERT_TRUE(holds(printed[2], "S, 4")) << printed[2];
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(printAgain(n), printed[static_cast<std::size_t>(n - 1)]);
        EXPECT_TRUE(pastGame(h.files, teamFile, "TIGERS", n).asRecorded);
    }
    // ADAMS's season average in the game report: 9 for 24 after the first game, 13 for 32
    // after the third.
    EXPECT_TRUE(holds(printAgain(1, False, PastGameReports::Statistics), " .375")) << printed[0];
    EXPECT_TRUE(holds(printAgain(3, False, PastGameReports::Statistics), " .406")) << printed[2];

    removeSeasonGame(h.files, teamFile, 2, "2026-05-02");
    const std::string fourth = updateAndPrint(game('L', false, 1));
    ASSERT_TRUE(holds(fourth, "L, 6-3")) << fourth; // 6-3 less game 2's loss, then a loss
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(printAgain(n), n == 4 ? fourth : printed[static_cast<std::size_t>(n - 1)]);
        EXPECT_TRUE(pastGame(h.files, teamFile, "TIGERS", n).asRecorded);
    }
    EXPECT_TRUE(pastGame(h.files, teamFile, "TIGERS", 2).removed);
    EXPECT_FALSE(pastGame(h.files, teamFile, "TIGERS", 3).removed);
}

// A game whose details were corrected after later games prints them as corrected, and the
// season figures of then as before: the correction changed no team file.
TEST_F(Games, ACorrectedGamePrintsItsNewDetailsWithTheFiguresOfThen) {
    const std::string printed = updateAndPrint(game('W', false, 3));
    updateAndPrint(game('L', true, 0));
    GameEdit edit;
    edit.opponent = "GRIZZLIES";
    edit.umpires = std::vector<std::string>{"ARBITER", "", "KULPA"};
    edit.scorers = std::vector<std::string>{"VISITOR", "HOMER"};
    correctSeasonGame(h.files, teamFile, 1, edit, "2026-05-03");

    const std::string again = printAgain(1);
    EXPECT_TRUE(pastGame(h.files, teamFile, "TIGERS", 1).asRecorded);
    EXPECT_FALSE(holds(again, "BEARS")) << again;
    for (const char* text : {"GRIZZLIES", "ARBITER", "VISITOR", "HOMER", "W, 5-2"}) {
        EXPECT_TRUE(holds(again, text)) << text << " in " << again;
    }
    EXPECT_FALSE(holds(again, "WEST")) << again;
    EXPECT_TRUE(holds(printed, "WEST")) << printed;
}

TEST_F(Games, ANumberThatNamesNoGameIsRefused) {
    updateAndPrint(game('W', false, 1));
    for (int n : {0, -1, 2}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(test::errorOf([&] { pastGame(h.files, teamFile, "TIGERS", n); }),
                  err::BadFileName);
    }
}

// A player edited by hand after the game: the figures are worked out all the same, and the
// game says they are not the journal's own.
TEST_F(Games, ATeamFileChangedBesideTheJournalIsNoLongerAsRecorded) {
    updateAndPrint(game('W', false, 1));
    updateAndPrint(game('L', false, 1));
    std::string file = h.files.readWhole(teamFile);
    test::TeamBuilder other("TIGERS");
    other.player("ADAMS", "John").batting({5, 20, 3, 6});
    other.player("COOK", "Al").pitching(9, 2, 8, 8, 1, 0, 1, "50.1", 40, 18, 20, 30);
    other.player("DIAZ", "Ray").pitching(1, 1, 5, 0, 0, 0, 2, "9.2", 8, 3, 4, 7);
    other.save(h);
    const PastGame past = pastGame(h.files, teamFile, "TIGERS", 1);
    EXPECT_FALSE(past.asRecorded);
    EXPECT_TRUE(holds(printAgain(1), "W, 9-1")); // 9-2 today less game 2's loss
}

// A journal line written before the team totals were kept: they are worked out from the
// players' lines as the entry screens work them out (the team's one game, sums stopped at 99).
TEST_F(Games, TheTeamTotalsOfAnOlderJournalLineAreWorkedOutFromTheLines) {
    GameState g = game('W', true, 2);
    batter(g, 1, BatterColumn::AB) = 60;
    batter(g, 2, BatterColumn::AB) = 50;
    batterTotal(g, BatterColumn::AB) = 99;
    updateAndPrint(g);
    const PastGame kept = pastGame(h.files, teamFile, "TIGERS", 1);
    EXPECT_EQ(kept.game.BatterTotals, g.BatterTotals);
    EXPECT_EQ(kept.game.GameWinningRbiName, "J ADAMS");

    const std::string journal = journalFileName(teamFile);
    Json line = Json::parse(h.files.readWhole(journal));
    for (const char* key : {"batterTotals", "pitcherTotals", "teamInningsOuts", "gameWinningRbi"}) {
        ASSERT_EQ(line.erase(key), 1u) << key;
    }
    h.files.replaceWhole(journal, line.dump() + "\n");
    const PastGame older = pastGame(h.files, teamFile, "TIGERS", 1);
    EXPECT_EQ(older.game.BatterTotals, g.BatterTotals);
    EXPECT_EQ(older.game.PitcherTotals, g.PitcherTotals);
    EXPECT_EQ(older.game.TeamInningsPitched, g.TeamInningsPitched);
    EXPECT_EQ(older.game.GameWinningRbiName,
              ""); // not in the line; the players' lines keep no name
    EXPECT_EQ(older.game.BatterGame, g.BatterGame);
}

} // namespace
} // namespace il::domain
