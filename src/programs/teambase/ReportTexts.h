/*
 * Holds the wording, column widths and print masks of the two printed reports, and the texts with
 * their places on the team report's screen. The printing code joins these pieces one after
 * another, so a width here is tied to the headings, masks and fills beside it and cannot be
 * changed alone.
 */
#pragma once

#include <array>
#include <string_view>

#include "common/ScreenText.h"

// The texts of the player report and the team report, and the team report's screen.
namespace il::reporttexts {

// The index is the position number, 0 for the designated hitter to 9 for right field. Names are
// filled to 18 characters, so the text after them keeps its column.
inline constexpr std::array<std::string_view, 10> PositionNames = {
    "Designated Hitter ", "Pitcher           ", "Catcher           ", "First Base        ",
    "Second Base       ", "Third Base        ", "Shortstop         ", "Left Field        ",
    "Center Field      ", "Right Field       ",
};
inline constexpr std::string_view NoPositionName = "                  ";

// What the print runs are named by, before the team (and the player).
inline constexpr std::string_view PlayerRunName = "player report";
inline constexpr std::string_view TeamRunName = "team report";

// Used by both reports. Its 15 columns follow the field order from AVG to SF, which the printing
// loops walk by number.
inline constexpr std::string_view BattingHeading =
    " AVG   G   AB    R    H   2B   3B   HR   RBI  TBB  SO   SB   CS   SH   SF";
inline constexpr std::string_view PitchingHeading =
    "  W    L   ERA   G   GS   CG   SHO  SV    IP    H   ER   BB   SO   PCT   ERAI";
inline constexpr std::string_view BatterTitle = " Batter Year to Date Statistics ";
inline constexpr std::string_view PitcherTitle = " Pitcher Statistics ";

// The player report.
namespace player {
inline constexpr int Width = 90;
inline constexpr std::string_view TeamWord = "Team: ";
inline constexpr std::string_view NameWord = "Name : ";
inline constexpr std::string_view Bats = " Bats ";
inline constexpr std::string_view Throws = "     Throws ";
inline constexpr std::string_view Position = "     Position ";
inline constexpr std::string_view Number = "     Number ";
inline constexpr std::string_view Errors = " Fielding Errors ";
inline constexpr std::string_view PutOuts = " Put outs ";
inline constexpr std::string_view Assists = " Assists ";
inline constexpr std::string_view FieldingAverage = " Fielding Average ";
inline constexpr int TitleGap = 23;
inline constexpr std::string_view Obp = " OBP ";
inline constexpr std::string_view Slg = " SLG ";
} // namespace player

// The team report.
namespace team {
// Leaves room for the widest line, the batting rule of 129 columns.
inline constexpr int Width = 136;
inline constexpr int NameGap = 10;
inline constexpr std::string_view Title = "TEAM BATTING / PITCHING";
inline constexpr int DateGap = 15;
inline constexpr std::string_view DateWord = "Date: ";
inline constexpr std::string_view NameHeading = "Name";
// With the four letters of "Name" this makes 30, equal to NameWidth.
inline constexpr int NameHeadingGap = 26;
inline constexpr std::string_view HandsHeading = "P  B  T   ";
inline constexpr std::string_view BattingTail = "  ERR  OBP  SLG";
inline constexpr std::string_view PitchingTail = "ERR";
// A name shorter than 29 characters is filled to 30.
inline constexpr int ShortName = 29;
inline constexpr int NameWidth = 30;
inline constexpr std::string_view TotalsWord = " Team Totals ";
// A totals label shorter than this is filled to LabelWidth; a longer one pushes the figures to the
// right.
inline constexpr int ShortLabel = 38;
inline constexpr int LabelWidth = 39;
// The label's 39 columns and 18 figures of five: 39 + 90 = 129. The 18 are the 15 batting columns,
// ERR, OBP and SLG.
inline constexpr int BattingRule = 129;
inline constexpr int PitchingRule = 119;
inline constexpr std::string_view CountMask = "#####";
inline constexpr std::string_view InningsMask = " ###.#";
inline constexpr std::string_view EraInningsMask = "####";
// As wide as CountMask, so the blanks take the place of one figure.
inline constexpr int NoGamesWidth = 5;
// Codes that always end the team report, whatever the printer kind.
inline constexpr std::string_view BoldOff = "\x1B"
                                            "F";
inline constexpr std::string_view NormalPitch = "\x12";
} // namespace team

// The team report's screen.
namespace screen {
inline constexpr ScreenText Title{1, 17, " PRINTING THE TEAM BATTING / PITCHING REPORT "};
inline constexpr ScreenText ReportFor{3, 26, "Report for => "};
// A question and the line shown while its section prints, placed one row below it.
struct Question {
    ScreenText question;
    ScreenText progress;
};
inline constexpr Question Batting{{5, 10, "Print the Batter Year to Date Statistics? "},
                                  {6, 15, "Printing ==> Batter Year to Date Statistics"}};
inline constexpr Question Pitching{{11, 10, "Print the Pitchers Statistics? "},
                                   {12, 15, "Printing ==> Pitcher Statistics"}};
// Not a Question, because a yes here is followed by two progress lines, one for each section.
inline constexpr ScreenText Both{13, 10, "Print the Batter and Pitchers Statistics? "};
inline constexpr ScreenText BothBatting{14, 15, "Printing ==> Batter Year to Date Statistics"};
inline constexpr ScreenText BothPitching{15, 15, "Printing ==> Pitcher Statistics"};
} // namespace screen

} // namespace il::reporttexts
