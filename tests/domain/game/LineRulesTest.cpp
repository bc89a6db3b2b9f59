/*
 * Checks the rules that a game's figures must meet, at three levels: one player's line, all the
 * lines of a game together, and the line score. The checkers return their findings as a list of
 * messages, empty when nothing is wrong. Whole lists are compared, so a case fails on a missing
 * message, an extra one or a changed order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "domain/game/GameColumns.h"
#include "domain/game/LineRules.h"

namespace il::domain {
namespace {

using B = BatterColumn;
using P = PitcherColumn;

// A line the grids let stand, and each rule of the grids broken on a copy of it.
TEST(LineRules, EachRuleOfTheGridsNamesTheLineThatBreaksIt) {
    BattingLine batting{};
    at(batting, B::G) = 1;
    at(batting, B::AB) = 4;
    at(batting, B::H) = 2;
    // One double and one home run use up the 2 hits exactly, so a single triple more makes 3 and
    // breaks the rule.
    at(batting, B::Doubles) = 1;
    at(batting, B::HR) = 1;
    at(batting, B::GWB) = 1;
    PitchingLine pitching{};
    at(pitching, P::G) = 1;
    at(pitching, P::W) = 1;
    at(pitching, P::R) = 3;
    at(pitching, P::ER) = 2;
    // Six whole innings and 2 outs, shown as 6.2 in the messages.
    const Innings innings{6, 2};
    // The starting lines must pass first, or the one problem expected below could come from them
    // and not from the change.
    ASSERT_EQ(batterLineProblems(batting), std::vector<std::string>{});
    ASSERT_EQ(pitcherLineProblems(pitching, innings), std::vector<std::string>{});

    struct BatterCase {
        std::function<void(BattingLine&)> breakIt;
        std::string problem;
    };
    // Three home runs against 2 hits give the reset message alone, although doubles and home runs
    // together also exceed the hits.
    const BatterCase batterCases[] = {
        {[](BattingLine& l) { at(l, B::H) = 5; }, "HITS LARGER THAN AT BATS"},
        {[](BattingLine& l) { at(l, B::HR) = 3; }, "AB, H, 2B, 3B & HR RESET TO 0"},
        {[](BattingLine& l) { at(l, B::Triples) = 1; }, "2B, 3B, HR LARGER THAN HITS"},
        {[](BattingLine& l) { at(l, B::G) = 2; }, "G 2: 0 or 1 in one game"},
        {[](BattingLine& l) { at(l, B::GWB) = 2; }, "GWB 2: 0 or 1 in one game"},
        {[](BattingLine& l) { at(l, B::SO) = 100; }, "SO 100: 0 to 99 in one game"},
        {[](BattingLine& l) { at(l, B::E) = -1; }, "E -1: 0 to 99 in one game"},
    };
    for (const BatterCase& c : batterCases) {
        SCOPED_TRACE(c.problem);
        // A fresh copy for each case, so that one broken rule does not carry over into the next.
        BattingLine line = batting;
        c.breakIt(line);
        EXPECT_EQ(batterLineProblems(line), std::vector<std::string>{c.problem});
    }

    struct PitcherCase {
        // Takes the innings as well, since they are passed beside the pitching line and not read
        // from it.
        std::function<void(PitchingLine&, Innings&)> breakIt;
        std::string problem;
    };
    const PitcherCase pitcherCases[] = {
        {[](PitchingLine& l, Innings&) { at(l, P::ER) = 4; }, "EARNED RUNS LARGER THAN RUNS"},
        {[](PitchingLine& l, Innings&) { at(l, P::L) = 1; }, "NUMBER OR WINS EQUALS LOSSES"},
        {[](PitchingLine& l, Innings&) { at(l, P::S) = 1; }, "NUMBER OR WINS EQUALS SAVES"},
        {[](PitchingLine& l, Innings&) {
             // The win has to go first: left at 1 it would equal the loss and the save too, and
             // add their messages to the one expected.
             at(l, P::W) = 0;
             at(l, P::L) = 1;
             at(l, P::S) = 1;
         },
         "NUMBER OR LOSSES EQUALS SAVES"},
        {[](PitchingLine& l, Innings&) { at(l, P::GS) = 2; }, "GS 2: 0 or 1 in one game"},
        {[](PitchingLine& l, Innings&) { at(l, P::BK) = 100; }, "BK 100: 0 to 99 in one game"},
        {[](PitchingLine&, Innings& i) { i.outs = 3; },
         "IP 6.3: whole innings 0 to 99 and a point with the outs, 0, 1 or 2"},
        {[](PitchingLine&, Innings& i) { i.whole = 100; },
         "IP 100.2: whole innings 0 to 99 and a point with the outs, 0, 1 or 2"},
    };
    for (const PitcherCase& c : pitcherCases) {
        SCOPED_TRACE(c.problem);
        PitchingLine line = pitching;
        Innings pitched = innings;
        c.breakIt(line, pitched);
        EXPECT_EQ(pitcherLineProblems(line, pitched), std::vector<std::string>{c.problem});
    }
}

TEST(LineRules, OneGameWinningRbiAndOnePitcherWithEachCreditInAGame) {
    BattingLine one{};
    at(one, B::GWB) = 1;
    PitchingLine winner{};
    at(winner, P::W) = 1;
    at(winner, P::GS) = 1;
    // A save by a second pitcher goes with the first one's win and start; W and S may not meet on
    // one line, but may in one game.
    PitchingLine other{};
    at(other, P::S) = 1;
    EXPECT_EQ(gameLineProblems({one, BattingLine{}}, {winner, other}), std::vector<std::string>{});
    // Repeating the same lines doubles each credit: the batters' message comes first, then GS
    // before W.
    EXPECT_EQ(gameLineProblems({one, one}, {winner, winner}),
              (std::vector<std::string>{"ONLY 1 GAME WINNING RBI PER GAME",
                                        "GS for 2 pitchers: one at most in a game",
                                        "W for 2 pitchers: one at most in a game"}));
}

TEST(LineRules, TheLineScoreKeepsTheTeamUpdatesLimits) {
    // Index 0 is unused; row 1 is reported as Runs and row 5 as Opp. Runs.
    std::array<std::vector<int>, GameState::LineRows + 1> rows{};
    // 99 is the highest count that passes, and the rows left empty raise no problem.
    rows[1] = {0, 2, 99};
    EXPECT_EQ(lineScoreProblems(3, 9, rows), std::vector<std::string>{});
    // Just the 41 is reported: a row of 3 innings in a longer game is no problem, while a row
    // longer than its game is, as the game of 2 below shows.
    EXPECT_EQ(lineScoreProblems(41, 9, rows),
              std::vector<std::string>{"innings 41: MAXIMUM OF 40 INNINGS, and 1 at least"});
    EXPECT_EQ(lineScoreProblems(3, 0, rows),
              std::vector<std::string>{"a standard game of 0 innings: 1 to 9"});
    EXPECT_EQ(lineScoreProblems(2, 9, rows),
              std::vector<std::string>{"Runs row: 3 innings in a game of 2"});
    // The first value of a row is inning 1 in the message, though its index is 0.
    rows[5] = {100};
    EXPECT_EQ(lineScoreProblems(3, 9, rows),
              std::vector<std::string>{"Opp. Runs row, inning 1: 100 (0 to 99)"});
}

} // namespace
} // namespace il::domain
