#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameState.h"
#include "domain/game/GameColumns.h"
#include "domain/reports/GameReport.h"
#include "domain/reports/ShortBoxScore.h"
#include "services/PrinterCodes.h"
#include "support/DotMatrixCodes.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"

namespace il {
namespace {

using domain::Inning;
using domain::LineRow;
using domain::lineScore;
using domain::lineTotal;
using domain::pitcher;
using domain::PitcherColumn;
using Lines = std::vector<std::string>;

using test::BoldOff;
using test::BoldOn;
using test::End;

const std::string Col8 = "       "; // a line that starts at printer column 8

std::string dots(int n) {
    return std::string(static_cast<std::size_t>(n), '.');
}

// `text` filled with blanks to `width` characters.
std::string field(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Five players in roster order: two batters, a starter who wins, a bench player who did not
// play, a reliever who saves.
test::TeamBuilder tigers() {
    test::TeamBuilder team("TIGERS");
    team.player("ADAMS", "John");
    team.player("BAKER", "Tom");
    team.player("COOK", "Al").pitching(4, 2, 8, 8, 1, 0, 0, "50.1", 40, 18, 20, 30);
    team.player("DUNN", " ");
    team.player("EVANS", "Bob").pitching(1, 1, 12, 0, 0, 0, 3, "20.0", 15, 6, 8, 20);
    return team;
}

struct BoxScore : ::testing::Test {
    test::Harness h;
    GameState& g = h.game;

    BoxScore() {
        g.TeamFileName = tigers().save(h);
        g.TeamName = "TIGERS";
        g.OpponentName = "BEARS";
        g.HomeOrVisitor = 2;
        g.GameInnings = 9;
        g.GameWinningRbiName = "ADAMS";
        // G AB R H 2B 3B HR RBI BB HBP SO SB CS SH SF GWB A PO E
        g.BatterGame[1] = {0, 1, 4, 1, 2, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 0};
        g.BatterGame[2] = {0, 1, 3, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1};
        // The team's totals, larger than the two lines: the totals line prints these.
        g.BatterTotals = {0, 1, 33, 5, 9, 2, 1, 1, 5, 3, 0, 6, 1, 0, 0, 0, 0, 10, 27, 1};
        const int teamRuns[] = {0, 1, 0, 2, 0, 0, 0, 1, 1};
        const int opponentRuns[] = {1, 0, 0, 0, 0, 1, 0, 0, 0};
        for (Inning i = 1; i <= 9; ++i) {
            lineScore(g, LineRow::Runs, i) = static_cast<std::int16_t>(teamRuns[i - 1]);
            lineScore(g, LineRow::OpponentRuns, i) = static_cast<std::int16_t>(opponentRuns[i - 1]);
        }
        lineTotal(g, LineRow::Runs) = 5;
        lineTotal(g, LineRow::OpponentRuns) = 2;
        // G GS CG SHO W L S IP H R ER BB HB SO WP BK
        g.PitcherGame[3] = {0, 1, 1, 0, 0, 1, 0, 0, 7, 5, 2, 2, 3, 0, 4, 0, 0};
        g.PitcherInnings[3] = 6.2f;
        g.PitcherGame[5] = {0, 1, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 0, 2, 0, 0};
        g.PitcherInnings[5] = 2.1f;
    }

    Lines print(std::int16_t laser = False) {
        domain::printShortBoxScore(h.files, h.printer, printerCodes(laser), g);
        return h.printedLines();
    }

    // The rows of the line score: after the bold-off line, up to the line of one blank.
    Lines lineScoreRows(const Lines& lines) {
        std::size_t first = 8;
        std::size_t last = first;
        while (last < lines.size() && lines[last] != " ") {
            ++last;
        }
        return Lines(lines.begin() + static_cast<long>(first),
                     lines.begin() + static_cast<long>(last));
    }

    void setInnings(int innings) {
        g.GameInnings = static_cast<std::int16_t>(innings);
        const auto played = static_cast<Inning>(innings);
        for (Inning i : domain::inningsUpTo(GameState::Innings)) {
            lineScore(g, LineRow::Runs, i) = static_cast<std::int16_t>(i % 10);
            lineScore(g, LineRow::OpponentRuns, i) = static_cast<std::int16_t>(i <= played);
        }
        lineTotal(g, LineRow::Runs) = 45;
        lineTotal(g, LineRow::OpponentRuns) = static_cast<std::int16_t>(innings);
    }
};

TEST_F(BoxScore, NineInningGameLineByLine) {
    const Lines expected = {
        "",
        "",
        Col8 + BoldOn + field("   TIGERS", 20) +
            "  ab    r    h   2b   3b   hr  rbi    a   po    e" + BoldOff,
        Col8 + field("J.ADAMS", 19) + "    4    1    2    1    0    0    1    0    3    0",
        Col8 + field("T.BAKER", 19) + "    3    0    1    0    0    0    0    2    1    1",
        "",
        Col8 + BoldOn + "TOTALS" + field("", 13) +
            "   33    5    9    2    1    1    5   10   27    1",
        BoldOff + " ",
        // The team played as the visitor: its row comes first.
        Col8 + "TIGERS " + dots(33) + "  0  1  0   2  0  0   0  1  1   --  5",
        Col8 + field("BEARS", 15) + dots(25) + "  1  0  0   0  0  1   0  0  0   --  2",
        " ",
        Col8 + "    Game Winning RBI - ADAMS.",
        Col8 + BoldOn + field("   TIGERS", 42) + "IP      H   R  ER  BB  SO" + BoldOff,
        Col8 + field("A.COOK  W, 5-2", 39) + "   6 2/3" + "   5   2   2   3   4",
        Col8 + field("B.EVANS  S, 4", 39) + "   2 1/3" + "   1   0   0   0   2",
        End,
    };
    EXPECT_EQ(print(), expected);
    EXPECT_EQ(h.printed.runs, 1);
    EXPECT_FALSE(h.printer.isOpen());
    EXPECT_EQ(h.printed.bytes.substr(h.printed.bytes.size() - 2), "\r\n");
    // Each line-score row is 84 columns, printed whole.
    EXPECT_EQ(expected[8].size(), 84u);
    EXPECT_EQ(g.RosterCount, 5.0f);
    EXPECT_EQ(g.RosterNames[4], "  DUNN             ");
}

// The roster changed after the lines were typed: a player put in front of the others, BAKER
// (who batted) and DUNN (who did not) gone. Each line is printed with the player it was typed
// for, each pitcher with his own season record, and BAKER's line after the roster's players.
TEST_F(BoxScore, EachLineStaysWithItsPlayerWhenTheRosterChanged) {
    const char* typed[] = {"J.ADAMS", "T.BAKER", "A.COOK", "  DUNN", "B.EVANS"};
    for (domain::Slot n = 1; n <= 5; ++n) {
        g.RosterNames[n] = field(typed[n - 1], 19);
        g.RosterNumbers[n] = 1;
    }
    test::TeamBuilder changed("TIGERS");
    changed.player("AARON", "Hank", "97");
    changed.player("ADAMS", "John");
    changed.player("COOK", "Al").pitching(4, 2, 8, 8, 1, 0, 0, "50.1", 40, 18, 20, 30);
    changed.player("EVANS", "Bob").pitching(1, 1, 12, 0, 0, 0, 3, "20.0", 15, 6, 8, 20);
    changed.save(h);
    const Lines lines = print();
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[3],
              Col8 + field("J.ADAMS", 19) + "    4    1    2    1    0    0    1    0    3    0");
    EXPECT_EQ(lines[4],
              Col8 + field("T.BAKER", 19) + "    3    0    1    0    0    0    0    2    1    1");
    EXPECT_EQ(lines[13], Col8 + field("A.COOK  W, 5-2", 39) + "   6 2/3" + "   5   2   2   3   4");
    EXPECT_EQ(lines[14], Col8 + field("B.EVANS  S, 4", 39) + "   2 1/3" + "   1   0   0   0   2");
    EXPECT_EQ(g.RosterCount, 5.0f);
    EXPECT_EQ(g.RosterNames[5], field("T.BAKER", 19));
}

TEST_F(BoxScore, LineScoreGroupsAndTheHomeTeamsRowOrder) {
    g.HomeOrVisitor = 1; // at home: the opponent's row first in every group
    struct Case {
        int innings;
        Lines rows;
    };
    const std::string bears = field("BEARS", 15);
    const std::string tigers = "TIGERS ";
    const Case cases[] = {
        {12,
         {Col8 + bears + dots(15) + "  1  1  1   1  1  1   1  1  1   1  1  1   -- 12",
          Col8 + tigers + dots(23) + "  1  2  3   4  5  6   7  8  9   0  1  2   -- 45"}},
        // Innings 1 to 15 end each row with a blank and no total; 16 and 17 carry the totals.
        {17,
         {Col8 + bears + dots(8) + "  1  1  1   1  1  1   1  1  1   1  1  1   1  1  1  ",
          Col8 + tigers + dots(16) + "  1  2  3   4  5  6   7  8  9   0  1  2   3  4  5  ",
          Col8 + bears + dots(25) + "  1  1  -- 17", Col8 + tigers + dots(33) + "  6  7  -- 45"}},
        {15,
         {Col8 + bears + dots(8) + "  1  1  1   1  1  1   1  1  1   1  1  1   1  1  1   -- 15",
          Col8 + tigers + dots(16) + "  1  2  3   4  5  6   7  8  9   0  1  2   3  4  5   -- 45"}},
        {10,
         {Col8 + bears + dots(21) + "  1  1  1   1  1  1   1  1  1   1  -- 10",
          Col8 + tigers + dots(29) + "  1  2  3   4  5  6   7  8  9   0  -- 45"}},
        {11,
         {Col8 + bears + dots(18) + "  1  1  1   1  1  1   1  1  1   1  1  -- 11",
          Col8 + tigers + dots(26) + "  1  2  3   4  5  6   7  8  9   0  1  -- 45"}},
        {13,
         {Col8 + bears + dots(11) + "  1  1  1   1  1  1   1  1  1   1  1  1   1  -- 13",
          Col8 + tigers + dots(19) + "  1  2  3   4  5  6   7  8  9   0  1  2   3  -- 45"}},
        {31,
         {Col8 + bears + dots(8) + "  1  1  1   1  1  1   1  1  1   1  1  1   1  1  1  ",
          Col8 + tigers + dots(16) + "  1  2  3   4  5  6   7  8  9   0  1  2   3  4  5  ",
          Col8 + bears + dots(8) + "  1  1  1   1  1  1   1  1  1   1  1  1   1  1  1  ",
          Col8 + tigers + dots(16) + "  6  7  8   9  0  1   2  3  4   5  6  7   8  9  0  ",
          Col8 + bears + dots(25) + "  1  -- 31", Col8 + tigers + dots(33) + "  1  -- 45"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.innings);
        h.printed.bytes.clear();
        setInnings(c.innings);
        EXPECT_EQ(lineScoreRows(print()), c.rows);
    }
    // The widest rows, 87 columns for a full group of 15, stay whole.
    EXPECT_EQ(cases[2].rows[1].size(), 87u);
}

TEST_F(BoxScore, DecisionsCountThisGameUntilTheSeasonHoldsIt) {
    pitcher(g, 5, PitcherColumn::S) = 0; // the reliever takes the loss instead of the save
    pitcher(g, 5, PitcherColumn::L) = 1;
    pitcher(g, 3, PitcherColumn::W) = 1;
    struct Case {
        std::int16_t seasonUpdated;
        int starterWins, starterLosses, relieverWins, relieverLosses;
        std::string starter, reliever;
    };
    const Case cases[] = {
        {False, 4, 2, 3, 1, "A.COOK  W, 5-2", "B.EVANS  L, 3-2"},
        {True, 5, 2, 3, 2, "A.COOK  W, 5-2", "B.EVANS  L, 3-2"},
        {False, 9, 12, 10, 0, "A.COOK  W, 10-12", "B.EVANS  L, 10-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starter + " / " + c.reliever);
        test::TeamBuilder team("TIGERS");
        team.player("ADAMS", "John").player("BAKER", "Tom");
        team.player("COOK", "Al")
            .pitching(c.starterWins, c.starterLosses, 8, 8, 1, 0, 0, "50.1", 40, 18, 20, 30);
        team.player("DUNN", " ");
        team.player("EVANS", "Bob")
            .pitching(c.relieverWins, c.relieverLosses, 12, 0, 0, 0, 3, "20.0", 15, 6, 8, 20);
        team.save(h);
        g.SeasonUpdated = c.seasonUpdated;
        h.printed.bytes.clear();
        Lines lines = print();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 3].substr(0, 46), Col8 + field(c.starter, 39));
        EXPECT_EQ(lines[lines.size() - 2].substr(0, 46), Col8 + field(c.reliever, 39));
    }
}

TEST_F(BoxScore, InningsPitchedInThirds) {
    struct Case {
        float innings;
        std::string text;
    } cases[] = {
        {0.1f, "   0 1/3"}, {6.0f, "   6    "},  {6.2f, "   6 2/3"},
        {9.0f, "   9    "}, {12.1f, "  12 1/3"}, {10.0f, "  10    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        h.printed.bytes.clear();
        g.PitcherInnings[3] = c.innings;
        Lines lines = print();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 3].substr(46, 8), c.text);
    }
}

// The main menu hands over the name padded to 14 as the league list holds it: the team's row
// counts its dots after the padding, so that the row keeps its width.
TEST_F(BoxScore, ThePaddedTeamNameOfTheMainMenu) {
    g.TeamName = "TIGERS        ";
    Lines lines = print();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[8],
              Col8 + "TIGERS         " + dots(25) + "  0  1  0   2  0  0   0  1  1   --  5");
}

TEST_F(BoxScore, LaserCodesRoundTheHeadingsOfTheLongestTeamName) {
    const std::string laserOn = "\x1b(s1B";
    const std::string laserOff = "\x1b(s0B";
    g.TeamName = "WILDCATS OF MA"; // 14 characters
    Lines lines = print(True);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[2], Col8 + laserOn + "   WILDCATS OF MA" + "   " +
                            "  ab    r    h   2b   3b   hr  rbi    a   po    e" + laserOff);
    EXPECT_EQ(lines[7], laserOff + " ");
    EXPECT_EQ(lines[12], Col8 + laserOn + "   WILDCATS OF MA" + field("", 25) +
                             "IP      H   R  ER  BB  SO" + laserOff);
    EXPECT_EQ(lines[15], "\x0c\x1b&k0S\x1b&d@");
}

// The print run is named as the journal's game list names the game: "vs" at home, "at" away
// (the PDF's title and file name, the spooler's job), for both reports of the game.
TEST_F(BoxScore, TheRunTitleSaysAtForAnAwayGame) {
    struct Case {
        std::int16_t homeOrVisitor;
        const char* place;
    } cases[] = {{1, " vs "}, {2, " at "}};
    for (const Case& c : cases) {
        g.HomeOrVisitor = c.homeOrVisitor;
        h.printed.titles.clear();
        print();
        domain::printGameReport(h.files, h.printer, printerCodes(False), g);
        EXPECT_EQ(h.printed.titles,
                  (std::vector<std::string>{std::string("box score TIGERS") + c.place + "BEARS",
                                            std::string("game report TIGERS") + c.place + "BEARS"}))
            << c.homeOrVisitor;
    }
}

TEST_F(BoxScore, AMissingTeamFileIsARunTimeError) {
    g.TeamFileName = "NOSUCH  .TEM";
    EXPECT_EQ(test::errorOf([&] { print(); }), err::FileNotFound);
}

} // namespace
} // namespace il
