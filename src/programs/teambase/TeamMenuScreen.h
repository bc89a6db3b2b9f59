#pragma once

#include <array>
#include <string_view>

#include "common/ScreenText.h"

// The Team Menu's texts and places, drawn over the league team list screen.
namespace il::teammenuscreen {

inline constexpr ScreenText Title{1, 34, " Team Menu  "};

// " Press ", then the key in the highlight colours, then what it does.
struct KeyHelp {
    int row;
    int column;
    std::string_view key;
    std::string_view action;
};
inline constexpr std::string_view PressText = " Press ";
inline constexpr std::array<KeyHelp, 2> Help = {{
    {3, 20, "<ESC>", " for the Scorecard Menu "},
    {4, 20, "<TAB>", " to select Team Database "},
}};

inline constexpr ScreenText NewNamePrompt{
    24, 9, " Enter in a New Team Name up to 14 characters without spaces. "};
// Codes 24, 25, 27 and 26 are the arrow glyphs up, down, left and right.
inline constexpr ScreenText ArrowLegend{
    24, 7, " <\x18> PREV. TEAM, <\x19> NEXT TEAM, <\x1B> PREV. COLUMN, <\x1A> NEXT COLUMN "};
// Row 24 from column 5 to 78 is blanked when typing starts.
inline constexpr int LegendRow = 24;
inline constexpr int LegendBlankFrom = 5;
inline constexpr int LegendBlankTo = 78;

inline constexpr int DateRow = 3;
inline constexpr int ClockRow = 4;
inline constexpr int DateColumn = 67;

// The name is typed on row 6 from column 29; the cursor stops at column 72.
inline constexpr int NameRow = 6;
inline constexpr int NameColumn = 29;
inline constexpr int LastTypingColumn = 72;
inline constexpr int NameWidth = 14;

// Refusals of a typed name.
inline constexpr ScreenText NoName{24, 25, " Have not entered a file name "};
inline constexpr int RefusalRow = 22;
inline constexpr int RefusalColumn = 7;
inline constexpr std::string_view TooLong = "Has more than 14 characters ";
inline constexpr std::string_view NotAFileName = "Is not in the proper file format ";
inline constexpr std::string_view SharesTeamFile = "Shares its team file with another team ";

} // namespace il::teammenuscreen
