#pragma once

#include <array>
#include <string_view>

#include "common/LeagueListScreen.h"
#include "common/ScreenText.h"

// The Team Menu's texts and places, drawn over the league team list screen.
namespace il::teammenuscreen {

inline constexpr std::array<leaguescreen::KeyHelp, 2> Help = {{
    {3, 20, "<ESC>", " for the Scorecard Menu "},
    {4, 20, "<TAB>", " to select Team Database "},
}};

inline constexpr ScreenText NewNamePrompt{
    24, 9, " Enter in a New Team Name up to 14 characters without spaces. "};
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
inline constexpr std::string_view EndsTheList = "Marks the end of the team list ";

} // namespace il::teammenuscreen
