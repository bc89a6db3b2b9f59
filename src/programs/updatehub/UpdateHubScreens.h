#pragma once

#include <array>
#include <string_view>

#include "common/ScreenText.h"
#include "services/Colour.h"

// The update hub's screens as data: texts, places, colours and sounds.
namespace il::updatehub {

struct Tone {
    double frequency;
    double ticks;
};

// Every screen of the hub writes in bright white; the menus and notices on blue.
inline constexpr Ink Text = Colour::BrightWhite;
inline constexpr Colour Screen = Colour::Black;
inline constexpr Colour Panel = Colour::Blue;
inline constexpr Ink TitleInk = Colour::Black;
inline constexpr Colour TitleBack = Colour::White;

// --- The update menu --------------------------------------------------------------------

inline constexpr int TeamNameRow = 1;
inline constexpr int TeamNameColumn = 10;
inline constexpr Colour TeamNameBack = Colour::Red;
inline constexpr Box UpdateMenuBox{1, 53, 10, 80};
inline constexpr ScreenText UpdateMenuTitle{1, 58, " Update Menu "};
inline constexpr int MenuFirstRow = 2;
inline constexpr int MenuColumn = 60;
inline constexpr std::array<std::string_view, 8> UpdateMenuLines = {
    " ",
    "Team Update       1",
    "Batter Update     2",
    "Pitcher Update    3",
    "Print Game Data   4",
    "Save New Data     5",
    "                   ",
    "Inningledger Menu 9",
};

// Keys 1, 2 and 3 start the team, batter and pitcher entries.
inline constexpr std::array<std::string_view, 3> EntryPrograms = {"TLX04", "TLX05", "TLX06"};

// Rows 19 to 22 hold the messages and notices; clearing them blanks 78 columns.
inline constexpr int MessageFirstRow = 19;
inline constexpr int MessageLastRow = 22;
inline constexpr int MessageClearWidth = 78;

inline constexpr ScreenText InvalidKey{25, 30, " INVALID KEY INPUT "};

// The readiness check: the first entry not yet saved is named.
inline constexpr ScreenText TeamNotUpdated{22, 27, "TEAM DATA NOT YET UPDATED"};
// A team update entered again and left without its innings has no line score to print.
inline constexpr ScreenText TeamUpdateWithoutInnings{22, 27, "TEAM UPDATE HAS NO INNINGS"};
inline constexpr ScreenText BattersNotUpdated{22, 26, "BATTER DATA NOT YET UPDATED"};
inline constexpr ScreenText PitchersNotUpdated{22, 26, "PITCHER DATA NOT YET UPDATED"};

// Key 5 once the game is in the season totals; the team name follows the first text.
inline constexpr Box AlreadyUpdatedBox{19, 23, 22, 54};
inline constexpr ScreenText AlreadyUpdatedFor{20, 25, "TEAM DATA FOR "};
inline constexpr ScreenText AlreadyUpdated{21, 25, "HAS ALREADY BEEN UPDATED"};

// Key 9 with game data entered; the team name follows the first text.
inline constexpr Box LeaveBox{19, 19, 22, 65};
inline constexpr ScreenText LeaveDataFor{20, 20, "    ALL THE GAME DATA FOR THE "};
inline constexpr ScreenText LeaveQuestion{21, 20, "WILL BE ERASED.  DO YOU WANT TO LEAVE (Y/N)"};
inline constexpr int LeaveCursorRow = 21;
inline constexpr int LeaveCursorColumn = 64;

// --- The print menu ---------------------------------------------------------------------

inline constexpr Ink PrintMenuScreenInk = Colour::White;
inline constexpr Box PrintMenuBox{1, 53, 8, 80};
inline constexpr ScreenText PrintMenuTitle{1, 58, " Print Menu "};
inline constexpr std::array<std::string_view, 6> PrintMenuLines = {
    " ", "Short Box Score  1", "Game Stats       2", "Both Box Scores  3",
    " ", "Update Menu      9",
};

// --- While a report prints --------------------------------------------------------------

inline constexpr Colour PleaseWaitBack = Colour::LightRed;
inline constexpr Ink PleaseWaitInk = blinking(Colour::Yellow);
inline constexpr ScreenText PleaseWait{12, 34, "PLEASE  WAIT"};

// --- Sounds -----------------------------------------------------------------------------

// A sweep of nine tones 40 Hz apart, each sounding f / 1000 ticks.
struct Sweep {
    double first;
    double step;
    int tones;
};
inline constexpr Sweep RisingSweep{440, 40, 9};
inline constexpr Sweep FallingSweep{780, -40, 9};
inline constexpr std::array<Tone, 6> InvalidKeyBuzz = {
    {{100, 2}, {110, 2}, {120, 2}, {130, 2}, {140, 2}, {150, 2}}};
inline constexpr std::array<Tone, 4> KeySixTones = {{{700, 2}, {600, 2}, {500, 2}, {400, 2}}};
inline constexpr std::string_view NotUpdatedTune = "T180 o2 P2 P8 L8 GGG L2 E-";

} // namespace il::updatehub
