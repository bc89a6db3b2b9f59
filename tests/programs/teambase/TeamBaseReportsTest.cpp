/*
 * Drives the team-base program with scripted keys and checks the bytes it sends to a printer, the
 * text and colours it leaves on the screen, and where it goes next. Each test builds a team, saves
 * it through ReportHarness together with a league list, and then runs the key script. A run ending
 * in KeysExhausted means the program was still waiting for a key, so the screen can be read as it
 * stood; HandOver means it left for another program. Expected lines are put together from the
 * control codes of the chosen printer, so a test must use the laser or dot names that match its
 * script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "domain/reports/TeamReports.h"
#include "programs/TeamBaseFixture.h"

namespace il {
namespace {

using End = test::Harness::Run::End;

// The control codes of the two printer kinds.
namespace laser {
// These codes are 4 or 5 bytes long, against 1 to 3 for the dot-matrix ones. Code that skips a
// leading code by its length has to know which printer was used.
const std::string BoldOff = "\x1b(s0B", BoldOn = "\x1b(s1B", Normal = "\x1b&k0S",
                  Condensed = "\x1b&k2S", UnderOn = "\x1b&dD", UnderOff = "\x1b&d@";
}
namespace dot {
// The bold literals are split because E and F are hex digits: written in one piece they would be
// read as part of the \x1b escape. The underline codes pass their length of 3, since the zero byte
// would otherwise end the string early.
const std::string BoldOff = "\x1b"
                            "F",
                  BoldOn = "\x1b"
                           "E",
                  Normal = "\x12", Condensed = "\x0f", UnderOn = std::string("\x1b-\x01", 3),
                  UnderOff = std::string("\x1b-\x00", 3), Cancel = "\x18";
}

const std::string BattingHeading =
    " AVG   G   AB    R    H   2B   3B   HR   RBI  TBB  SO   SB   CS   SH   SF";
const std::string PitchingHeading =
    "  W    L   ERA   G   GS   CG   SHO  SV    IP    H   ER   BB   SO   PCT   ERAI";

// The count must not be negative: the cast would turn it into a huge size.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// OWLS: Jones (no first name, no figures) and Smith, in that order.
test::TeamBuilder owls() {
    test::TeamBuilder team("OWLS");
    // The last two arguments are the shirt number and the position: 7 comes back as "Number  7",
    // and 3 as "First Base" in the player report and as column P in the team report.
    team.player("Jones", "", "7", "3");
    test::addJohnSmith(team);
    return team;
}

// Puts the league list and one team in place before a run. OWLS stands first in the list, so the
// scripts reach it with a plain {Enter}. Tests that need a second run build a new harness, so that
// nothing printed or shown before is left over.
struct ReportHarness : test::TeamBaseHarness {
    explicit ReportHarness(const test::TeamBuilder& team) {
        test::saveLeagueList(*this, {"OWLS", "TIGERS"});
        team.save(*this);
    }
};

TEST(TeamBaseReports, PlayerReportOnALaserPrinter) {
    ReportHarness h(owls());
    // 4 asks for the player report, {Down} moves from Jones to Smith, and L switches the printer
    // dialog to laser before {Enter} starts the printing.
    ASSERT_EQ(h.runTeamBase("{Enter}4{Down}{Enter}L{Enter}").end, End::KeysExhausted);
    using namespace laser;
    // The figures agree with each other: 24 hits in 80 at bats give 300; 40 total bases in 80 give
    // SLG 500; (24 + 10) / (80 + 10 + 1) gives OBP 374.
    const std::string line7 =
        " 300   20   80   12   24    5    1    3   15   10   14    4    1    2"
        "    1";
    // 20.1 innings means 20 and one third, so 7 x 9 / 20.33 gives the ERA of 3.10. PCT is 66.6 on
    // a player's line, while the team line further down rounds the same 2 of 3 to 66.7.
    const std::string line16 = "     2    1 3.10    5    3    1    0    1  20.1   18    7    6   15"
                               " 66.6   9";
    const std::vector<std::string> expected = {
        "",
        " ",
        "Team: " + BoldOn + "OWLS          " + BoldOff + "  Name : John Q Smith ",
        BoldOff + " Bats L     Throws R     Position Shortstop              Number 12",
        BoldOff + " Fielding Errors    3 Put outs  120 Assists  250 Fielding Average  992",
        BoldOn + " Batter Year to Date Statistics " + blanks(23) + " OBP  374 SLG  500",
        // Control codes take no column of the line width, so each heading stays on its line
        // with its codes, and its figures follow on the next.
        UnderOn + BoldOn + BattingHeading + UnderOff + BoldOff,
        line7,
        " ",
        BoldOn + " Pitcher Statistics ",
        UnderOn + BoldOn + "  " + PitchingHeading + UnderOff + BoldOff,
        line16,
        " ",
        "\x0c" + Normal + UnderOff,
    };
    EXPECT_EQ(h.printedLines(), expected);
    EXPECT_EQ(h.printed.runs, 1);
    // The report returns to the menu it was started from.
    EXPECT_TEXT(h, 1, 56, " Modification Menu ");
}

TEST(TeamBaseReports, PlayerReportOnADotMatrixPrinter) {
    ReportHarness h(owls());
    // Without {Down} the report is for Jones, and without L the dialog stays on dot matrix.
    ASSERT_EQ(h.runTeamBase("{Enter}4{Enter}{Enter}").end, End::KeysExhausted);
    using namespace dot;
    // AVG takes four places and the other fourteen columns five each, 74 in all.
    std::string zeros = "   0";
    for (int i = 0; i < 14; ++i) {
        zeros += "    0";
    }
    std::vector<std::string> lines = h.printedLines();
    ASSERT_EQ(lines.size(), 14u);
    // A player without a first or middle name: their blanks stay in the name.
    EXPECT_EQ(lines[2], "Team: " + BoldOn + "OWLS          " + BoldOff + "  Name :   Jones ");
    EXPECT_EQ(lines[3],
              BoldOff + " Bats R     Throws R     Position First Base             Number  7");
    EXPECT_EQ(lines[5],
              BoldOn + " Batter Year to Date Statistics " + blanks(23) + " OBP  0 SLG  0");
    // Here the codes are shorter: the bold-off code still fits the heading's line.
    EXPECT_EQ(lines[6], UnderOn + BoldOn + BattingHeading + UnderOff + BoldOff);
    EXPECT_EQ(lines[7], zeros);
    EXPECT_EQ(lines[13], "\x0c" + Normal + UnderOff);
}

// The batting section alone on a dot-matrix printer.
TEST(TeamBaseReports, TeamBattingReport) {
    ReportHarness h(owls());
    // The three letters answer the questions in order: batting, pitching, both together.
    ASSERT_EQ(h.runTeamBase("{Enter}5{Enter}YNN").end, End::KeysExhausted);
    using namespace dot;
    // Every player line has a 30-character name, 9 for P, B and T, and then the figures. Here
    // these are 18 columns of 5, which makes 39 + 90 = 129, the length of the underlined rule.
    const std::string jones = "Jones" + blanks(25) + "3  R  R  " +
                              "    0    0    0    0    0    0    0    0    0    0    0    0    0"
                              "    0    0" +
                              "    0" + "    0    0";
    const std::string smith = "Smith, John Q " + blanks(16) + "6  L  R  " +
                              "  300   20   80   12   24    5    1    3   15   10   14    4    1"
                              "    2    1" +
                              "    3" + "  374  500";
    // The team name padded to 14, the 13-character label and 12 blanks fill the same 39 places as
    // a player's name and letters, so the totals stand under their columns. Jones has only zeros,
    // so the sums equal Smith's line.
    const std::string totals = "OWLS           Team Totals " + blanks(12) +
                               "  300   20   80   12   24    5    1    3   15   10   14    4    1"
                               "    2    1" +
                               "    3  374  500";
    const std::vector<std::string> expected = {
        "",
        " ",
        BoldOff + Normal + BoldOn + blanks(10) + "OWLS          TEAM BATTING / PITCHING" + BoldOff +
            blanks(15) + "Date: " + BoldOn + "04-01-2026",
        " Batter Year to Date Statistics " + BoldOff + Condensed + UnderOn + Cancel,
        "Name" + blanks(26) + "P  B  T   " + BattingHeading + " " + "  ERR  OBP  SLG",
        UnderOff + jones,
        smith,
        UnderOn + blanks(129),
        // The rule's underline code still fits the 136 columns of the totals line.
        UnderOff + totals + UnderOn,
        blanks(129),
        UnderOff,
        "\x0c" + Normal,
        BoldOff + Normal,
    };
    EXPECT_EQ(h.printedLines(), expected);

    // The screen, waiting at the last question.
    ReportHarness screen(owls());
    // One answer fewer than above keeps the question screen up.
    ASSERT_EQ(screen.runTeamBase("{Enter}5{Enter}YN").end, End::KeysExhausted);
    EXPECT_TEXT(screen, 1, 17, " PRINTING THE TEAM BATTING / PITCHING REPORT ");
    EXPECT_TEXT(screen, 3, 26, "Report for => OWLS          ");
    EXPECT_EQ(screen.cell(3, 26).bg, 0);
    EXPECT_EQ(screen.cell(2, 2).bg, 1);
    // 201 is the upper left corner of a double-line box in code page 437.
    EXPECT_EQ(screen.cell(1, 1).ch, 201);
    EXPECT_TEXT(screen, 5, 10, "Print the Batter Year to Date Statistics?  (Y or N) => Y");
    EXPECT_TEXT(screen, 6, 15, "Printing ==> Batter Year to Date Statistics");
    EXPECT_EQ(screen.cell(6, 15).fg, 12);
    EXPECT_TEXT(screen, 11, 10, "Print the Pitchers Statistics?  (Y or N) => N");
    // The "Printing ==>" note goes one row below its question, and only after Y; the N on row 11
    // leaves row 12 blank.
    EXPECT_EQ(screen.text(12, 15, 10), blanks(10));
    EXPECT_TEXT(screen, 13, 10, "Print the Batter and Pitchers Statistics?  (Y or N) => ");
}

TEST(TeamBaseReports, TeamPitchingReport) {
    ReportHarness h(owls());
    ASSERT_EQ(h.runTeamBase("{Enter}5L{Enter}NYN").end, End::KeysExhausted);
    using namespace laser;
    // 39 places, then fifteen pitching columns of 75 in all and 5 for the errors: 119, again the
    // length of the rule.
    const std::string smith = "Smith, John Q " + blanks(16) + "6  L  R  " +
                              "    2    1 3.10    5    3    1    0    1  20.1   18    7    6   15"
                              " 66.6   9" +
                              "    3";
    // ERA 7 x 9 / 20.33 innings; PCT 2 of 3; the innings as added; ERAI the largest.
    const std::string totals = "OWLS           Team Totals " + blanks(12) + "    2    1 3.10" +
                               blanks(5) + "    3    1    0    1" + "  20.1" +
                               "   18    7    6   15" + " 66.7" + "   9" + "    3";
    std::vector<std::string> lines = h.printedLines();
    // The closing line carries the dot-matrix bold-off and normal codes on the laser printer too.
    const std::vector<std::string> expected = {
        "",
        " ",
        BoldOff + Normal + BoldOn + blanks(10) + "OWLS          TEAM BATTING / PITCHING" + BoldOff +
            blanks(15) + "Date: " + BoldOn + "04-01-2026",
        " Pitcher Statistics " + BoldOff + Condensed + UnderOn,
        "Name" + blanks(26) + "P  B  T   " + PitchingHeading + " " + "ERR",
        UnderOff + smith, // Jones pitched no game and is left out
        UnderOn + blanks(119),
        UnderOff + totals + UnderOn,
        blanks(119),
        UnderOff,
        "\x0c" + Normal,
        std::string("\x1b") + "F" + "\x12",
    };
    EXPECT_EQ(lines, expected);
}

// A column of the pitching team line, found by its place after the underline-off code, the
// label and the columns before it.
std::string teamLineColumn(const std::vector<std::string>& lines, std::size_t from,
                           std::size_t width) {
    for (const std::string& line : lines) {
        if (line.find(" Team Totals ") != std::string::npos) {
            // 4 is the length of the laser underline-off code and 39 that of the label with its
            // blanks. The dot-matrix code has 3 bytes, so this works for laser reports only.
            return line.substr(4 + 39 + from, width);
        }
    }
    // A report with no team line then fails the comparison with a readable value.
    return "none";
}
// Offsets count from the first figure; W and L take 5 places each.
constexpr std::size_t TeamEraColumn = 5 + 5;
// ERA 5, the empty G 5, four columns from GS to SV 20, IP 6 and four columns from H to SO 20: 10 +
// 56 = 66.
constexpr std::size_t TeamPctColumn = TeamEraColumn + 5 + 5 + 20 + 6 + 20;
constexpr std::size_t TeamEraInningsColumn = TeamPctColumn + 5;

std::string teamPct(const std::vector<std::string>& lines) {
    return teamLineColumn(lines, TeamPctColumn, 5);
}

// The team's ERAI is the largest of its pitchers', not their sum; the team ERA is worked with
// it: 6 earned runs x 9 / 18 innings.
TEST(TeamBaseReports, TeamEraInningsAreTheLargestOfThePitchers) {
    // The ERAI values are 7 and 9. Taking 9 gives 6 x 9 / 18 = 3.00; their sum of 16 would give
    // 5.33, and 7 would give 2.33.
    test::TeamBuilder team("OWLS");
    team.player("Ace", "A", "1")
        .pitching(1, 0, 1, 1, 0, 0, 0, "9", 5, 3, 1, 1)
        .pitchingTexts("3.00", "100", "7");
    team.player("Bee", "B", "2")
        .pitching(0, 1, 1, 0, 0, 0, 0, "9", 5, 3, 1, 1)
        .pitchingTexts("3.00", "0", "9");
    ReportHarness h(team);
    ASSERT_EQ(h.runTeamBase("{Enter}5L{Enter}NYN").end, End::KeysExhausted);
    EXPECT_EQ(teamLineColumn(h.printedLines(), TeamEraInningsColumn, 4), "   9");
    EXPECT_EQ(teamLineColumn(h.printedLines(), TeamEraColumn, 5), " 3.00");
}

TEST(TeamBaseReports, PitchingMasksByWhereThePointStands) {
    struct Case {
        int wins, losses;
        // A whole percentage prints without a point and any other with one decimal, both set to
        // the right in five places.
        const char* pct;
    } cases[] = {{1, 0, "  100"}, {1, 1, "   50"}, {2, 1, " 66.7"}, {1, 2, " 33.3"}};
    for (const Case& c : cases) {
        test::TeamBuilder team("OWLS");
        team.player("Ace", "A", "1").pitching(c.wins, c.losses, 3, 3, 0, 0, 0, "9", 5, 1, 1, 1);
        ReportHarness h(team);
        ASSERT_EQ(h.runTeamBase("{Enter}5L{Enter}NYN").end, End::KeysExhausted);
        EXPECT_EQ(teamPct(h.printedLines()), c.pct) << c.wins << "-" << c.losses;
    }
}

TEST(TeamBaseReports, PitchingSectionWithoutAPitcherPrintsATeamLineOfZeros) {
    test::TeamBuilder team("OWLS");
    // Neither player has pitched, so innings and decisions are both 0; ERA and PCT must still
    // print as zeros although their divisors are 0.
    team.players(2);
    ReportHarness h(team);
    ASSERT_EQ(h.runTeamBase("{Enter}5L{Enter}NYN").end, End::KeysExhausted);
    using namespace laser;
    std::vector<std::string> lines = h.printedLines();
    // One line fewer than the report with Smith in it.
    ASSERT_EQ(lines.size(), 11u);
    // No player line ends the heading's line: the rule follows its underline-off code.
    EXPECT_EQ(lines[5], UnderOff + UnderOn + blanks(119));
    EXPECT_EQ(lines[6], UnderOff + "OWLS           Team Totals " + blanks(12) + "    0    0" +
                            " 0.00" + blanks(5) + "    0    0    0    0" + "   0.0" +
                            "    0    0    0    0" + "    0" + "   0" + "    0" + UnderOn);
}

TEST(TeamBaseReports, TheCombinedReportEndsWithASingleFormFeed) {
    ReportHarness h(owls());
    ASSERT_EQ(h.runTeamBase("{Enter}5{Enter}NNY").end, End::KeysExhausted);
    std::vector<std::string> lines = h.printedLines();
    const std::string& all = h.printed.bytes;
    EXPECT_EQ(std::count(all.begin(), all.end(), '\x0c'), 1);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], " "); // no empty line of its own before the batting heading
    // Gives the index of the first line that starts with the title, or lines.size() if there is
    // none. The two assertions below therefore also prove that both headings were found.
    auto label = [&](const std::string& title) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.rfind(title, 0) == 0; }) -
               lines.begin();
    };
    auto pitching = label(" Pitcher Statistics ");
    auto batting = label(" Batter Year to Date Statistics ");
    ASSERT_LT(batting, pitching);
    ASSERT_LT(pitching, static_cast<long>(lines.size()));
    // The batting section ends with two lines of one blank, then the pitching heading.
    EXPECT_EQ(lines[static_cast<std::size_t>(pitching) - 4], " ");
    EXPECT_EQ(lines[static_cast<std::size_t>(pitching) - 3], " ");
    EXPECT_EQ(lines[static_cast<std::size_t>(pitching) - 2], " ");
    EXPECT_EQ(lines[lines.size() - 2], "\x0c\x12");
    EXPECT_EQ(lines.back(), std::string("\x1b") + "F" + "\x12");
}

TEST(TeamBaseReports, PrinterReadyDialogInTheTeamBaseColours) {
    ReportHarness h(owls());
    // The script stops before the {Enter} that would print, so the dialog is still up.
    ASSERT_EQ(h.runTeamBase("{Enter}5L").end, End::KeysExhausted);
    EXPECT_TEXT(h, 5, 29, " LAZER QUALITY        ");
    EXPECT_EQ(h.cell(5, 30), (Cell{'L', 14, true, 1}));
    EXPECT_EQ(h.cell(6, 26), (Cell{'P', 15, false, 1}));

    // Esc prints nothing.
    ReportHarness esc(owls());
    ASSERT_EQ(esc.runTeamBase("{Enter}5{Esc}").end, End::KeysExhausted);
    EXPECT_EQ(esc.printed.bytes, "");
    EXPECT_TEXT(esc, 1, 56, " Modification Menu ");
}

TEST(TeamBaseReports, F1StopsTheReportAndReturnsToTheMainMenu) {
    ReportHarness h(owls());
    h.typeSlowly("{Enter}5{Enter}");
    // F1 is queued right behind the Y, so it arrives while the batting section is printing.
    h.keys.script("Y{F1}");
    ASSERT_EQ(h.run("TLX02").end, End::KeysExhausted);
    EXPECT_TEXT(h, 23, 24, "THE PRINTING HAS BEEN INTERRUPTED");
    EXPECT_TEXT(h, 24, 24, "  PRESS <SPACE BAR> TO CONTINUE  ");
    const std::string& bytes = h.printed.bytes;
    // Form feed, normal and underline off. The explicit length keeps the final zero byte.
    EXPECT_EQ(bytes.substr(bytes.size() - 5), std::string("\x0c\x12\x1b-\x00", 5));

    ReportHarness space(owls());
    space.typeSlowly("{Enter}5{Enter}");
    // The notice ignores x and {Enter}; only the space at the end of the script leaves it.
    space.keys.script("Y{F1}x{Enter} ");
    auto run = space.run("TLX02");
    EXPECT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX01");
}

TEST(TeamBaseReports, F1AfterTheReports) {
    // After the team report F1 is still armed, and with no printer open it ends in the error
    // handler.
    ReportHarness team(owls());
    ASSERT_EQ(team.runTeamBase("{Enter}5{Enter}NNN{F1}").end, End::KeysExhausted);
    EXPECT_TEXT(team, 23, 31, "ERROR CODE => 52 ");
    // The player report disarms it: F1 is then a key the menu refuses.
    ReportHarness player(owls());
    ASSERT_EQ(player.runTeamBase("{Enter}4{Enter}{Enter}{F1}").end, End::KeysExhausted);
    EXPECT_TEXT(player, 1, 56, " Modification Menu ");
    // The single beep is the menu refusing F1.
    EXPECT_EQ(player.beeps(), 1);
}

TEST(TeamBaseReports, APrinterFailureShowsItsErrorAndReturnsToTheMainMenu) {
    ReportHarness h(owls());
    h.printed.failWith = 27; // out of paper
    // The error comes up straight after the printer dialog, before any question is answered.
    ASSERT_EQ(h.runTeamBase("{Enter}5{Enter}").end, End::KeysExhausted);
    EXPECT_TEXT(h, 23, 31, "ERROR CODE => 27 ");
    ReportHarness esc(owls());
    esc.printed.failWith = 27;
    auto run = esc.runTeamBase("{Enter}4{Enter}{Enter}{Esc}");
    EXPECT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX01");
    // The failed report leaves the team's file in place.
    EXPECT_TRUE(esc.exists("data/OWLS.TEM"));
}

TEST(TeamBaseReports, ReportNames) {
    using domain::reportName;
    using domain::teamReportName;
    // The fields come padded to 12, 7 and 17 characters. Each name loses its padding but is
    // followed by one blank, even when it is empty, which is why Jones prints with two extra
    // blanks before his name.
    EXPECT_EQ(reportName("John        ", "Q      ", "Smith            "), "John Q Smith ");
    EXPECT_EQ(teamReportName("John        ", "Q      ", "Smith            "),
              "Smith, John Q " + blanks(16));
    // Without a first name the comma goes as well.
    EXPECT_EQ(teamReportName("            ", "       ", "Smith            "), "Smith" + blanks(25));
    // 29 characters and more are not filled.
    EXPECT_EQ(teamReportName("Christopherx", "Aloysiu", "Featherstonehaugh"),
              "Featherstonehaugh, ChristopherxAloysiu");
    // 16 + 2 for the last name and comma, 9 for the first name with its blank and 2 for the middle
    // one make 29, one short of the usual 30.
    EXPECT_EQ(teamReportName("Bartholo    ", "Q      ", "Featherstonehaug ").size(), 29u);
}

} // namespace
} // namespace il
