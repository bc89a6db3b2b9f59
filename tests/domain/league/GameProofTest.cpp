/*
 * Checks the proving of league games: the questions asked when a game's figures contradict each
 * other, within one team's record or between the records of both. TwoSides builds a small game in
 * memory whose figures agree, and its questions() puts the home side, the visiting side and then
 * the pair through the proof functions. The rule test makes one small change at a time to a fresh
 * TwoSides and looks for the rule's name and figures in what is asked, so the unchanged game must
 * raise no question. The last test proves a whole season held in an in-memory store and checks
 * that the sides find each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/league/GameProof.h"
#include "domain/league/SampleLeague.h"
#include "domain/league/SampleSeason.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "support/FakeEnvironment.h"

namespace il::domain {
namespace {

using B = BatterColumn;
using P = PitcherColumn;

// The first name is A for every player made here, which is why the expected figures further down
// read "ABLE A #1" and "BAKER A #2".
JournalLine player(const char* last, const char* number) {
    JournalLine line;
    line.lastName = last;
    line.firstName.assign(1, 'A'); // GCC 12 warns falsely of an overlap at = "A"
    line.number = number;
    return line;
}

// Writes the innings and their total together, so a row set through here agrees with itself: {1,
// 0} gets the total 1. The sum is taken before the move, because the vector cannot be relied on to
// hold its innings afterwards.
void setRow(JournalGame& g, LineRow row, std::vector<int> innings) {
    int sum = 0;
    for (int runs : innings) {
        sum += runs;
    }
    g.lineScore[index(row)] = std::move(innings);
    at(g.lineTotals, row) = sum;
}

// A two-inning game that proves: HOMES beat VISITORS 1-0 at home, without batting in the
// second. Every rule holds on each side and between the two.
struct TwoSides {
    JournalGame home;
    JournalGame visitor;

    TwoSides() {
        for (JournalGame* g : {&home, &visitor}) {
            // Date and innings have to be the same on both sides: mayBeOtherSide compares the
            // dates, and the innings rule compares gameInnings.
            g->date = "2026-05-02";
            g->gameInnings = 2;
            g->standardInnings = 9;
        }
        home.opponent = "VISITORS";
        // For homeOrVisitor 1 is home and 2 visiting; for gameResult 1 is won and 2 lost. The
        // sides hold opposite values in both.
        home.homeOrVisitor = 1;
        home.gameResult = 1;
        visitor.opponent = "HOMES";
        visitor.homeOrVisitor = 2;
        visitor.gameResult = 2;

        // The counts of the two sides are tied together: AB + BB + HBP + SH + SF of one equals its
        // R + LOB plus the putouts of the other. The home side has 4 = 1 + 0 + 3, the visitors 7 +
        // 1 = 0 + 2 + 6. A count changed here needs its partner changed too.
        JournalLine batter = player("ABLE", "1");
        at(batter.batting, B::G) = 1;
        at(batter.batting, B::AB) = 4;
        at(batter.batting, B::R) = 1;
        at(batter.batting, B::H) = 2;
        at(batter.batting, B::Doubles) = 1;
        at(batter.batting, B::RBI) = 1;
        // Six putouts for the 2.0 innings BAKER pitches, three outs to an inning.
        at(batter.batting, B::PO) = 6;
        at(batter.batting, B::A) = 1;
        JournalLine pitcher = player("BAKER", "2");
        at(pitcher.pitching, P::G) = 1;
        at(pitcher.pitching, P::GS) = 1;
        at(pitcher.pitching, P::W) = 1;
        // What a pitcher gives up equals what the opposing batters got: H 1, BB 1 and SO 2 are the
        // figures of CHARLES.
        at(pitcher.pitching, P::H) = 1;
        at(pitcher.pitching, P::BB) = 1;
        at(pitcher.pitching, P::SO) = 2;
        pitcher.innings = 2.0;
        home.lines = {batter, pitcher};
        setRow(home, LineRow::Runs, {1, 0});
        setRow(home, LineRow::Hits, {2, 0});
        setRow(home, LineRow::Errors, {0, 0});
        setRow(home, LineRow::LeftOnBase, {0, 0});
        setRow(home, LineRow::OpponentRuns, {0, 0});

        JournalLine theirBatter = player("CHARLES", "3");
        at(theirBatter.batting, B::G) = 1;
        at(theirBatter.batting, B::AB) = 7;
        at(theirBatter.batting, B::H) = 1;
        at(theirBatter.batting, B::BB) = 1;
        at(theirBatter.batting, B::SO) = 2;
        // Three putouts go with the 1.0 inning of DAVIS, since the home side batted once.
        at(theirBatter.batting, B::PO) = 3;
        JournalLine theirPitcher = player("DAVIS", "4");
        at(theirPitcher.pitching, P::G) = 1;
        at(theirPitcher.pitching, P::GS) = 1;
        at(theirPitcher.pitching, P::L) = 1;
        at(theirPitcher.pitching, P::H) = 2;
        at(theirPitcher.pitching, P::R) = 1;
        at(theirPitcher.pitching, P::ER) = 1;
        theirPitcher.innings = 1.0;
        visitor.lines = {theirBatter, theirPitcher};
        setRow(visitor, LineRow::Runs, {0, 0});
        setRow(visitor, LineRow::Hits, {1, 0});
        setRow(visitor, LineRow::Errors, {0, 0});
        setRow(visitor, LineRow::LeftOnBase, {1, 1});
        // The home side's Runs row, inning by inning, as the visitors recorded it.
        setRow(visitor, LineRow::OpponentRuns, {1, 0});
    }

    // Home goes first into proveSides, so in the figures of the paired rules "this side" is the
    // home team and "the other side" the visitors. The expected texts depend on that order.
    std::vector<ProofQuestion> questions() const {
        std::vector<ProofQuestion> all = proveSide(home);
        for (const ProofQuestion& q : proveSide(visitor)) {
            all.push_back(q);
        }
        for (const ProofQuestion& q : proveSides(home, visitor)) {
            all.push_back(q);
        }
        return all;
    }
};

TEST(GameProof, AGameWhoseFiguresAgreeHasNoQuestion) {
    EXPECT_EQ(TwoSides().questions(), std::vector<ProofQuestion>{});
}

// Relies on the constructor putting the batter first and the pitcher second in lines. The
// reference lets a case change the game in place.
JournalLine& batterOf(JournalGame& g) {
    return g.lines[0];
}
JournalLine& pitcherOf(JournalGame& g) {
    return g.lines[1];
}

// Each rule, broken on a copy of the game that proves: the rule is asked, with its figures.
TEST(GameProof, EachRuleAsksOfTheGameThatBreaksIt) {
    struct Case {
        const char* rule;
        const char* figures; // a part of the question's figures
        std::function<void(TwoSides&)> breakIt;
    };
    // The expected figures follow from the change. HR 2 beside the double already there makes 2B +
    // 3B + HR 1 + 0 + 2 = 3 against H 2. Innings pitched of 1.2 are one inning and two outs, so 3
    // + 2 = 5 outs. The row total case writes one inning without setRow, which leaves the total at
    // 1 while the innings add up to 2.
    const Case cases[] = {
        {"row total", "Runs row: the innings add up to 2, its total is 1",
         [](TwoSides& s) { s.home.lineScore[index(LineRow::Runs)][1] = 1; }},
        {"runs row", "batters' R 2, Runs row 1",
         [](TwoSides& s) { at(batterOf(s.home).batting, B::R) = 2; }},
        {"hits row", "batters' H 3, Hits row 2",
         [](TwoSides& s) { at(batterOf(s.home).batting, B::H) = 3; }},
        {"errors row", "players' E 1, Errors row 0",
         [](TwoSides& s) { at(pitcherOf(s.home).batting, B::E) = 1; }},
        {"opponent's runs row", "pitchers' R 1, Opp. Runs row 0",
         [](TwoSides& s) { at(pitcherOf(s.home).pitching, P::R) = 1; }},
        {"putouts", "PO 5, innings pitched 2.0 (6 outs)",
         [](TwoSides& s) { at(batterOf(s.home).batting, B::PO) = 5; }},
        {"putouts", "PO 6, innings pitched 1.2 (5 outs)",
         [](TwoSides& s) { pitcherOf(s.home).innings = 1.2; }},
        {"batter's hits", "ABLE A #1: H 2, 2B + 3B + HR 3",
         [](TwoSides& s) { at(batterOf(s.home).batting, B::HR) = 2; }},
        {"batter's at bats", "ABLE A #1: AB 1, H 2",
         [](TwoSides& s) { at(batterOf(s.home).batting, B::AB) = 1; }},
        {"pitcher's earned runs", "BAKER A #2: ER 1, R 0",
         [](TwoSides& s) { at(pitcherOf(s.home).pitching, P::ER) = 1; }},
        {"team RBI", "RBI 2, R 1", [](TwoSides& s) { at(batterOf(s.home).batting, B::RBI) = 2; }},
        {"result", "the game is marked lost, its runs are 1-0",
         [](TwoSides& s) { s.home.gameResult = 2; }},
        {"decisions", "an L with runs of 1-0",
         [](TwoSides& s) {
             // W is cleared as L is set, so the side still has one decision and the question is
             // about a loss given to the team that won 1-0.
             at(pitcherOf(s.home).pitching, P::W) = 0;
             at(pitcherOf(s.home).pitching, P::L) = 1;
         }},
        {"decisions", "W 2, L 0, S 0",
         [](TwoSides& s) { at(batterOf(s.home).pitching, P::W) = 1; }},
        {"decisions", "an S with runs of 0-1",
         [](TwoSides& s) { at(pitcherOf(s.visitor).pitching, P::S) = 1; }},
        {"decisions", "both sides: W 2, L 0, S 0",
         [](TwoSides& s) {
             // The visitors' loss becomes a win, which makes 1 + 1 = 2 wins and no loss when both
             // sides are counted together.
             at(pitcherOf(s.visitor).pitching, P::W) = 1;
             at(pitcherOf(s.visitor).pitching, P::L) = 0;
         }},
        {"other side", "this side's pitchers SO 2, the other side's batters SO 3",
         [](TwoSides& s) { at(batterOf(s.visitor).batting, B::SO) = 3; }},
        {"other side", "the other side's pitchers HB 1, this side's batters HBP 0",
         [](TwoSides& s) { at(pitcherOf(s.visitor).pitching, P::HB) = 1; }},
        {"other side's runs", "inning 2: this side's Opp. Runs 1, the other side's Runs 0",
         [](TwoSides& s) {
             // Going through setRow moves the total with the innings, so the row still adds up and
             // the disagreement is with the visitors' Runs row.
             setRow(s.home, LineRow::OpponentRuns, {0, 1});
         }},
        {"innings", "this side 2, the other side 3",
         [](TwoSides& s) { s.visitor.gameInnings = 3; }},
        {"plate appearances",
         "the other side: AB + BB + HBP + SH + SF 8, R + LOB + this side's PO 0 + 3 + 6",
         [](TwoSides& s) {
             // Left on base rises from 2 to 3, so the visitors' 8 plate appearances now stand
             // against 0 + 3 + 6 = 9.
             setRow(s.visitor, LineRow::LeftOnBase, {1, 2});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + ": " + c.figures);
        TwoSides sides;
        c.breakIt(sides);
        const std::vector<ProofQuestion> asked = sides.questions();
        // One change can upset several rules: with PO 5 at home the visitors' plate appearances no
        // longer balance either, 8 against 0 + 2 + 5. The expected rule therefore only has to be
        // among the questions.
        EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                                [&](const ProofQuestion& q) {
                                    return q.rule == c.rule &&
                                           q.figures.find(c.figures) != std::string::npos;
                                }))
            << "asked: "
            << (asked.empty() ? "nothing" : asked.front().rule + ": " + asked.front().figures);
        // Ties the table to ProofRules: a name used in a question has to be listed there too. The
        // std::string makes this a comparison of text, as c.rule alone is a pointer.
        EXPECT_TRUE(std::any_of(ProofRules.begin(), ProofRules.end(),
                                [&](const ProofRule& r) { return r.name == std::string(c.rule); }));
    }
}

TEST(GameProof, PutoutsNotKeptAreNotAsked) {
    TwoSides sides;
    // Zero putouts are taken as not recorded, not as a disagreement with the 6 outs pitched. The
    // plate appearances, which add the other side's putouts, must stay silent as well.
    at(batterOf(sides.home).batting, B::PO) = 0;
    at(batterOf(sides.visitor).batting, B::PO) = 0;
    EXPECT_EQ(sides.questions(), std::vector<ProofQuestion>{});
}

TEST(GameProof, TheOtherSideIsTheSameDayWithTheNamesCrossedAndThePlacesSwapped) {
    TwoSides s;
    // Blanks that pad a name, and in the next check its case, make no difference to the match.
    EXPECT_TRUE(mayBeOtherSide("HOMES         ", s.home, "VISITORS      ", s.visitor));
    EXPECT_TRUE(mayBeOtherSide("homes", s.home, "Visitors", s.visitor));
    JournalGame otherDay = s.visitor;
    otherDay.date = "2026-05-03";
    EXPECT_FALSE(mayBeOtherSide("HOMES", s.home, "VISITORS", otherDay));
    JournalGame bothHome = s.visitor;
    bothHome.homeOrVisitor = 1;
    EXPECT_FALSE(mayBeOtherSide("HOMES", s.home, "VISITORS", bothHome));
    EXPECT_FALSE(mayBeOtherSide("HOMES", s.home, "RIVALS", s.visitor));
}

// The sample season is played plate appearance by plate appearance: every game proves, and
// each is paired with the other side's line, which names it back.
TEST(GameProof, EveryGameOfTheSampleSeasonProvesAndFindsItsOtherSide) {
    MemoryFileStore store;
    FakeEnvironment env;
    Files files(store, env, "league");
    store.addFolder("league");
    writeSampleLeague(files);
    playSampleSeason(files, sampleTeamNames());
    const std::vector<GameProof> proofs = proveLeague(files);
    // A game stands here once for each team that played it, so 96 proofs are 48 games.
    ASSERT_EQ(proofs.size(), 96U);
    for (const GameProof& p : proofs) {
        SCOPED_TRACE(p.team + " game " + std::to_string(p.number));
        EXPECT_EQ(p.questions, std::vector<ProofQuestion>{});
        ASSERT_FALSE(p.otherTeam.empty());
        // Follows the link to the other side and checks that it leads back to the same team and
        // number, so two games cannot both claim one partner.
        const auto other = std::find_if(proofs.begin(), proofs.end(), [&](const GameProof& o) {
            return o.team == p.otherTeam && o.number == p.otherNumber;
        });
        ASSERT_NE(other, proofs.end());
        EXPECT_EQ(other->otherTeam, p.team);
        EXPECT_EQ(other->otherNumber, p.number);
    }
    // Given a team's name, proveLeague must not return proofs of another team.
    const std::string team = proofs.front().team;
    for (const GameProof& p : proveLeague(files, team)) {
        EXPECT_EQ(p.team, team);
    }
}

} // namespace
} // namespace il::domain
