#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "domain/game/GameColumns.h"
#include "domain/reports/GameReport.h"
#include "services/PrinterCodes.h"
#include "support/DotMatrixCodes.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"

namespace il {
namespace {

using domain::batter;
using domain::BatterColumn;
using domain::batterTotal;
using domain::Inning;
using domain::LineRow;
using domain::lineScore;
using Lines = std::vector<std::string>;

using test::BoldOff;
using test::BoldOn;
using test::End;

const std::string BattingHeading =
    "   Name              AVG  G AB  R  H 2B 3B HR RBI SH SF HP BB SO SB CS  E PO  A";
const std::string PitchingHeading =
    "   Name             GS GC RF SH  W  L  SA  IP   R ER H  SO BB HP WP BK";
const std::string Rule = std::string(17, ' ') + std::string(62, '-');

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// `text` filled with blanks to `width` characters.
std::string field(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

template <std::size_t N> void setRow(std::array<std::int16_t, N>& row, std::vector<int> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        row[i + 1] = static_cast<std::int16_t>(values[i]);
    }
}

// The line score's `row`, from the first inning on.
void setRow(GameState& g, LineRow row, std::vector<int> innings) {
    for (Inning i = 1; i <= innings.size(); ++i) {
        lineScore(g, row, i) = static_cast<std::int16_t>(innings[i - 1]);
    }
}

struct GameReportTest : ::testing::Test {
    test::Harness h;
    GameState& g = h.game;

    // Two batters, the starter and a reliever; the starter's season at bats count for the
    // team's season average although he did not bat in this game.
    GameReportTest() {
        test::TeamBuilder team("TIGERS");
        team.player("ADAMS", "John").batting({10, 40, 5, 10}).battingAverage(250);
        team.player("BAKER", "Tom");
        team.player("COOK", "Al").batting({8, 10, 1, 3});
        team.player("EVANS", "Bob");
        g.TeamFileName = team.save(h);
        g.TeamName = "TIGERS";
        g.OpponentName = "BEARS";
        g.GameInnings = 9;
        setRow(g, LineRow::Runs, {0, 1, 0, 2, 0, 0, 0, 1, 1});
        setRow(g, LineRow::Hits, {1, 2, 0, 3, 1, 0, 1, 1, 2});
        setRow(g, LineRow::Errors, {0, 0, 1, 0, 0, 0, 0, 0, 0});
        setRow(g, LineRow::LeftOnBase, {1, 1, 0, 2, 1, 0, 1, 0, 1});
        setRow(g, LineRow::OpponentRuns, {1, 0, 0, 0, 0, 1, 0, 0, 0});
        // Runs, hits, errors, left on base, the opponent's runs
        setRow(g.LineTotals, {5, 11, 1, 7, 2});
        // G AB R H 2B 3B HR RBI BB HBP SO SB CS SH SF GWB A PO E
        setRow(g.BatterGame[1], {1, 4, 1, 2, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 0});
        setRow(g.BatterGame[2], {1, 0, 1, 0, 0, 0, 0, 0, 2, 1, 0, 1, 0, 1, 0, 0, 2, 1, 1});
        setRow(g.BatterTotals, {1, 33, 5, 9, 2, 1, 1, 5, 3, 1, 6, 1, 0, 1, 0, 0, 10, 27, 1});
        // G GS CG SHO W L S IP H R ER BB HB SO WP BK
        setRow(g.PitcherGame[3], {1, 1, 0, 0, 1, 0, 0, 7, 5, 2, 2, 3, 0, 4, 1, 0});
        g.PitcherInnings[3] = 6.2f;
        setRow(g.PitcherGame[4], {1, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 0, 2, 0, 0});
        g.PitcherInnings[4] = 2.1f;
        setRow(g.PitcherTotals, {2, 1, 0, 0, 1, 0, 1, 9, 6, 2, 2, 3, 0, 6, 1, 0});
        g.TeamInningsPitched = 9;
        g.GameWinningRbiName = "ADAMS";
        g.Umpires[1] = "JONES";
        g.Umpires[3] = "SMITH";
        g.Scorers[1] = "GREEN";
        g.Scorers[2] = "WHITE";
    }

    Lines print(std::int16_t laser = False) {
        h.printed.bytes.clear();
        domain::printGameReport(h.files, h.printer, printerCodes(laser), g);
        return h.printedLines();
    }

    // The line that follows the one equal to `text`.
    static std::string after(const Lines& lines, const std::string& text, std::size_t skip = 1) {
        for (std::size_t i = 0; i + skip < lines.size(); ++i) {
            if (lines[i] == text) {
                return lines[i + skip];
            }
        }
        return "(no line " + text + ")";
    }
};

TEST_F(GameReportTest, NineInningGameLineByLine) {
    const Lines expected = {
        "",
        blanks(13) + "Score: TIGERS 5 " + blanks(20) + " 9  Innings ",
        blanks(20) + field("BEARS", 14) + " 2 ",
        "TIGERS",
        BoldOn + "Inning    1  2  3  4  5  6  7  8  9   Total " + BoldOff,
        "Runs      0  1  0  2  0  0  0  1  1     5",
        "Hits      1  2  0  3  1  0  1  1  2    11",
        "Errors    0  0  1  0  0  0  0  0  0     1",
        "LOB       1  1  0  2  1  0  1  0  1     7",
        "Opp Runs  1  0  0  0  0  1  0  0  0     2",
        "",
        blanks(32) + " Batting Summary ",
        "TIGERS",
        BoldOn + BattingHeading + BoldOff,
        // (10 + 2) / (40 + 4) = .273 with this game; no at bats at all: .000.
        field("J.ADAMS", 19) + " .273" + "  1" + "  4  1  2  1  0  0" + "   1" +
            "  0  0  0  0  1  0  0  0  3  0",
        field("T.BAKER", 19) + " .000" + "  1" + "  0  1  0  0  0  0" + "   0" +
            "  1  0  1  2  0  1  0  1  1  2",
        Rule,
        // Team: (10 + 3 + 2) / (40 + 10 + 4) = .278.
        BoldOn + "   Totals           " + " 278" + "  1" + " 33  5  9  2  1  1" + "   5" +
            "  1  0  1  3  6  1  0  1 27 10",
        BoldOff,
        blanks(31) + " Pitching Summary ",
        "TIGERS",
        BoldOn + PitchingHeading + BoldOff,
        field("A.COOK", 19) + "  1  0  0  0  1  0  0" + "   6.2" + "  2  2  5  4  3  0  1  0",
        field("B.EVANS", 19) + "  0  0  1  0  0  0  1" + "   2.1" + "  0  0  1  2  0  0  0  0",
        Rule,
        BoldOn + "    Totals" + blanks(30) + "   9.0" + "  2  2  6  6  3  0  1  0" + BoldOff,
        "     Game Winning RBI - ADAMS",
        "U - JONES, SMITH",
        "OS - GREEN (Visitor) WHITE (Home) ",
        End,
    };
    EXPECT_EQ(print(), expected);
    EXPECT_EQ(h.printed.runs, 1);
    EXPECT_FALSE(h.printer.isOpen());
    // The report ends with its codes and no line end.
    EXPECT_NE(h.printed.bytes.back(), '\n');
    EXPECT_EQ(g.RosterCount, 4.0f);
}

// The roster changed after the lines were typed: a player put in front of ADAMS, BAKER gone.
// Each line is printed with the player it was typed for, with his own season average; BAKER's
// line follows the roster's players, with this game as his season.
TEST_F(GameReportTest, EachLineStaysWithItsPlayerWhenTheRosterChanged) {
    for (domain::Slot n = 1; n <= 4; ++n) {
        g.RosterNames[n] =
            std::vector<std::string>{"J.ADAMS", "T.BAKER", "A.COOK", "B.EVANS"}[n - 1];
        g.RosterNames[n].resize(19, ' ');
        g.RosterNumbers[n] = 1;
    }
    test::TeamBuilder changed("TIGERS");
    changed.player("AARON", "Hank").batting({20, 80, 10, 20}).battingAverage(250);
    changed.player("ADAMS", "John").batting({10, 40, 5, 10}).battingAverage(250);
    changed.player("COOK", "Al").batting({8, 10, 1, 3});
    changed.player("EVANS", "Bob");
    changed.save(h);
    const Lines lines = print();
    const std::string heading = BoldOn + BattingHeading + BoldOff;
    EXPECT_EQ(after(lines, heading), field("J.ADAMS", 19) + " .273" + "  1" + "  4  1  2  1  0  0" +
                                         "   1" + "  0  0  0  0  1  0  0  0  3  0");
    EXPECT_EQ(after(lines, heading, 2), field("T.BAKER", 19) + " .000" + "  1" +
                                            "  0  1  0  0  0  0" + "   0" +
                                            "  1  0  1  2  0  1  0  1  1  2");
    EXPECT_EQ(after(lines, heading, 3), Rule);
    const std::string pitching = BoldOn + PitchingHeading + BoldOff;
    EXPECT_EQ(after(lines, pitching).substr(0, 19), field("A.COOK", 19));
    EXPECT_EQ(after(lines, pitching).substr(19, 6), "  1  0");
    EXPECT_EQ(after(lines, pitching, 2).substr(0, 25), field("B.EVANS", 19) + "  0  0");
    EXPECT_EQ(g.RosterCount, 5.0f); // the roster's four, and BAKER after them
}

// The main menu hands over the name padded to 14 as the league list holds it, and the report
// prints it so: the score follows the padding.
TEST_F(GameReportTest, ThePaddedTeamNameOfTheMainMenu) {
    g.TeamName = "TIGERS        ";
    Lines lines = print();
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[1], blanks(13) + "Score: TIGERS         5 " + blanks(20) + " 9  Innings ");
    EXPECT_EQ(lines[3], "TIGERS        ");
    EXPECT_EQ(lines[12], "TIGERS        ");
}

TEST_F(GameReportTest, InningsCountAndLineScorePasses) {
    struct Case {
        int innings;
        std::string scoreLine;
        Lines headings; // each pass's heading, then the first row of each pass
    };
    const std::string runs20 = "  1  2  3  4  5  6  7  8  9  0  1  2  3  4  5  6  7  8  9  0";
    const Case cases[] = {
        {12,
         blanks(13) + "Score: TIGERS 5 " + blanks(19) + " 12  Innings ",
         {BoldOn + "Inning    1  2  3  4  5  6  7  8  9 10 11 12   Total " + BoldOff,
          "Runs      1  2  3  4  5  6  7  8  9  0  1  2     5"}},
        {20,
         blanks(13) + "Score: TIGERS 5 " + blanks(19) + " 20  Innings ",
         {BoldOn + "Inning    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20   Total " +
              BoldOff,
          "Runs    " + runs20 + "     5"}},
        // Two passes: 1 to 20 without totals, then 21 to 25 with them.
        {25,
         blanks(13) + "Score: TIGERS 5 " + blanks(19) + " 25  Innings ",
         {BoldOn + "Inning    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20" + BoldOff,
          "Runs    " + runs20, BoldOn + "Inning   21 22 23 24 25   Total " + BoldOff,
          "Runs      1  2  3  4  5     5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.innings);
        g.GameInnings = static_cast<std::int16_t>(c.innings);
        for (Inning i : domain::inningsUpTo(GameState::Innings)) {
            lineScore(g, LineRow::Runs, i) = static_cast<std::int16_t>(i % 10);
        }
        Lines lines = print();
        ASSERT_GT(lines.size(), 20u);
        EXPECT_EQ(lines[1], c.scoreLine);
        EXPECT_EQ(lines[4], c.headings[0]);
        EXPECT_EQ(lines[5], c.headings[1]);
        EXPECT_EQ(lines[10], ""); // five rows, then an empty line
        if (c.headings.size() > 2) {
            EXPECT_EQ(lines[11], c.headings[2]);
            EXPECT_EQ(lines[12], c.headings[3]);
            EXPECT_EQ(lines[16], "Opp Runs  0  0  0  0  0     2");
            EXPECT_EQ(lines[18], blanks(32) + " Batting Summary ");
        } else {
            EXPECT_EQ(lines[11], blanks(32) + " Batting Summary ");
        }
    }
}

TEST_F(GameReportTest, BatterAverageForms) {
    struct Case {
        int seasonHits, seasonAtBats, gameHits, gameAtBats;
        std::int16_t seasonUpdated;
        int storedAverage;
        std::string form;
    };
    const Case cases[] = {
        {0, 0, 0, 0, False, 0, ".000"},
        {1, 196, 0, 4, False, 0, ".005"},
        {9, 196, 0, 4, False, 0, ".045"},
        {0, 0, 1, 3, False, 0, ".333"},
        {1, 1, 1, 1, False, 0, "1000"},
        {0, 0, 0, 4, False, 0, ".000"},
        // After the season update the stored average stands, whatever the counts say.
        {12, 44, 2, 4, True, 273, ".273"},
        {12, 44, 2, 4, True, 7, ".007"},
        {12, 44, 2, 4, True, 3000, ".000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        test::TeamBuilder team("TIGERS");
        team.player("ADAMS", "John")
            .batting({1, c.seasonAtBats, 0, c.seasonHits})
            .battingAverage(c.storedAverage);
        team.save(h);
        g.SeasonUpdated = c.seasonUpdated;
        batter(g, 1, BatterColumn::AB) = static_cast<std::int16_t>(c.gameAtBats);
        batter(g, 1, BatterColumn::H) = static_cast<std::int16_t>(c.gameHits);
        std::string line = after(print(), BoldOn + BattingHeading + BoldOff);
        EXPECT_EQ(line.substr(0, 24), field("J.ADAMS", 19) + " " + c.form);
    }
}

TEST_F(GameReportTest, TeamAverageForms) {
    struct Case {
        int seasonHits, seasonAtBats, teamAtBatsInGame;
        std::string form;
    };
    const Case cases[] = {
        {9, 200, 33, " 045"},                       // 45
        {1, 200, 33, " 0 5"},                       // 5
        {1, 3, 33, " 333"},   {0, 200, 33, " 000"}, // no hits
        {9, 200, 0, " 000"},                        // no at bats in this game
        {0, 0, 33, " 000"},                         // no season at bats
        {1, 2, 33, " 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        test::TeamBuilder team("TIGERS");
        team.player("ADAMS", "John").batting({1, c.seasonAtBats, 0, c.seasonHits});
        team.save(h);
        g.SeasonUpdated = True; // the season holds the game: the team's counts are the file's
        batterTotal(g, BatterColumn::AB) = static_cast<std::int16_t>(c.teamAtBatsInGame);
        std::string line = after(print(), Rule);
        EXPECT_EQ(line.substr(0, 2 + 20 + 4), BoldOn + "   Totals           " + c.form);
    }
}

TEST_F(GameReportTest, UmpiresAndScorers) {
    struct Case {
        const char* what;
        std::array<std::string, 7> umpires;
        std::array<std::string, 3> scorers;
        Lines tail; // the lines after the game-winning RBI
    };
    const Case cases[] = {
        {"nobody named", {}, {}, {End}},
        {"one umpire", {"", "", "", "", "", "X", ""}, {}, {"U - X", End}},
        {"all six", {"", "A", "B", "C", "D", "E", "F"}, {}, {"U - A, B, C, D, E, F", End}},
        {"home scorer only", {}, {"", "", "WHITE"}, {"OS - WHITE (Home) ", End}},
        {"visitors' scorer only", {}, {"", "GREEN", ""}, {"OS - GREEN (Visitor) ", End}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.Umpires = c.umpires;
        g.Scorers = c.scorers;
        Lines lines = print();
        auto rbi = std::find(lines.begin(), lines.end(), "     Game Winning RBI - ADAMS");
        ASSERT_NE(rbi, lines.end());
        EXPECT_EQ(Lines(rbi + 1, lines.end()), c.tail);
    }
}

// The headings print whole with the laser codes too, though codes and text are 89 bytes.
TEST_F(GameReportTest, LaserHeadingsStayOnTheirLines) {
    const std::string on = "\x1b(s1B";
    const std::string off = "\x1b(s0B";
    Lines lines = print(True);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[4], on + "Inning    1  2  3  4  5  6  7  8  9   Total " + off);
    EXPECT_EQ(lines[13], on + BattingHeading + off);
    EXPECT_EQ(lines[21], on + PitchingHeading + off);
    EXPECT_EQ(lines[17].substr(0, 5 + 20), on + "   Totals           ");
    EXPECT_EQ(lines[18], off);
    EXPECT_EQ(lines[29], "\x0c\x1b&k0S\x1b&d@");
}

TEST_F(GameReportTest, ValuesTooWideForTheirMasksShowTheOverflowForm) {
    batter(g, 1, BatterColumn::AB) = 1000;   // AB in "###"
    batter(g, 1, BatterColumn::RBI) = 10000; // RBI in "####"
    g.PitcherInnings[3] = 10000;             // IP in "####.#"
    Lines lines = print();
    std::string batter = after(lines, BoldOn + BattingHeading + BoldOff);
    EXPECT_EQ(batter.substr(24, 29), "  1%1000  1  2  1  0  0%10000");
    std::string pitcher = after(lines, BoldOn + PitchingHeading + BoldOff);
    EXPECT_EQ(pitcher.substr(37, 14), "  0%10000.0  2");
}

// The figure the please-wait screen stands for: a long game with a full bench.
TEST_F(GameReportTest, FortyPlayersAndTwentyFiveInnings) {
    test::TeamBuilder team("TIGERS");
    team.players(40);
    team.save(h);
    g.GameInnings = 25;
    for (std::size_t n = 1; n <= 40; ++n) {
        setRow(g.BatterGame[n], {1, 4, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 2, 0});
        setRow(g.PitcherGame[n], {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0});
        g.PitcherInnings[n] = 0.2f;
    }
    Lines lines = print(True);
    // Heading 4, two passes of 7, batting 3 + 40 + 3, pitching 3 + 40 + 2, facts 3, codes 1.
    ASSERT_EQ(lines.size(), 4u + 14 + 46 + 45 + 3 + 1);
    EXPECT_EQ(lines[21].substr(0, 19), field("A.PLAYER01", 19));
    EXPECT_EQ(lines[60].substr(0, 24), field("A.PLAYER40", 19) + " .250");
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 89u) << line;
    }
}

} // namespace
} // namespace il
