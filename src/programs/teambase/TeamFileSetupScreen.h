#pragma once

#include <array>
#include <string_view>

#include "common/ScreenText.h"

// The questions for the place of a new team file, and the formatting message.
namespace il::setupscreen {

// Centred on the screen: the column is half of what the longest line leaves free, rounded.
inline constexpr int ScreenWidth = 80;
inline constexpr int QuestionWidth = 57;
inline constexpr int FirstQuestionRow = 5;
inline constexpr std::array<std::string_view, 4> Questions = {
    " The name you have entered is new. A team with this name ",
    " will be entered into your Team Data Base. ",
    " On which disk drive is your Team Disk located? ",
    " (A,B,C,D,E,F,G) => ",
};
inline constexpr std::string_view DriveLetters = "ABCDEFGabcdefg";

inline constexpr ScreenText SubdirectoryQuestion{11, 18, "Is there a subdirectory path? "};
inline constexpr std::array<ScreenText, 2> PathPrompt = {{
    {12, 18, "Enter in the subdirectory path using "},
    {13, 18, "this form: \\ddd\\ "},
}};
inline constexpr std::string_view PathLinePrompt = " ";

// " The " + base + " Team File will be placed " centred on row 14, then the place below it.
inline constexpr int PlaceRow = 14;
inline constexpr std::string_view PlaceLead = " The ";
inline constexpr std::string_view PlaceTail = " Team File will be placed ";
inline constexpr std::string_view OnThe = " on the ";
inline constexpr std::string_view DriveWord = " drive. ";

inline constexpr ScreenText ReadyQuestion{16, 18, "Is the requested drive ready "};

// Written after every record; its colours change every five to six records.
inline constexpr ScreenText Formatting{10, 20, " Formatting the team file "};
inline constexpr int FlickerPeriod = 10;
inline constexpr int FlickerWarningUpTo = 5; // record number mod 10 up to this: warning colours

// After a team with a season behind it is deleted: where its backup and journal are kept.
inline constexpr Box KeptBox{6, 8, 16, 70};
inline constexpr std::array<ScreenText, 2> KeptTexts = {{
    {8, 12, "The team is deleted. Its backup and game journal"},
    {9, 12, "are kept in its folder, under the names:"},
}};
inline constexpr int KeptFirstRow = 11;
inline constexpr int KeptColumn = 14;
inline constexpr ScreenText KeptGoOn{15, 12, "Press any key to go on."};

} // namespace il::setupscreen
