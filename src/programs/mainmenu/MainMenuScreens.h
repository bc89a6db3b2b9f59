#pragma once

#include <array>
#include <string_view>

#include "common/LeagueListScreen.h"
#include "common/ScreenText.h"
#include "services/Colour.h"

// The main menu's screens as data: texts, places, colours and the refusal tones.
namespace il::mainmenu {

// The main menu's colours by role, for its three screens.
struct MainMenuColours {
    ColourPair screen;       // the screen behind the menu box, and the cleared message line
    ColourPair menu;         // the menu box and its lines
    ColourPair menuTitle;    // " Inningledger Menu "
    ColourPair message;      // " INVALID KEY INPUT "
    ColourPair entry;        // the opponent screen: frame and prompt
    ColourPair entryBar;     // the bar the opponent's name is typed in
    ColourPair listBack;     // the screen cleared before the team list
    ColourPair listHelp;     // the title, the help lines and the arrow legend of the list
    ColourPair listHelpKey;  // the keys named in the help lines
    ColourPair listDate;     // the date and the running clock
    ColourPair listName;     // a team name
    ColourPair listSelected; // the highlighted team name
};
inline constexpr MainMenuColours Colours{
    .screen = {Colour::BrightWhite, Colour::Black},
    .menu = {Colour::BrightWhite, Colour::Blue},
    .menuTitle = {Colour::Black, Colour::White},
    .message = {Colour::BrightWhite, Colour::Blue},
    .entry = {Colour::Yellow, Colour::Black},
    .entryBar = {Colour::Black, Colour::Yellow},
    .listBack = {Colour::Black, Colour::Blue},
    .listHelp = {Colour::BrightWhite, Colour::Black},
    .listHelpKey = {Colour::Blue, Colour::BrightWhite},
    .listDate = {Colour::BrightWhite, Colour::Blue},
    .listName = {Colour::BrightWhite, Colour::Blue},
    .listSelected = {Colour::Blue, Colour::BrightWhite},
};

struct Tone {
    double frequency;
    double ticks;
};

// --- The menu ---------------------------------------------------------------------------

inline constexpr Box MenuBox{1, 53, 7, 80};
inline constexpr ScreenText MenuTitle{1, 58, " Inningledger Menu "};

// Lines 1 to 5 are shown on rows 2 to 6 at column 60.
inline constexpr int MenuLineColumn = 60;
inline constexpr int FirstMenuRow = 2;
inline constexpr int ShownMenuLines = 5;
inline constexpr std::array<std::string_view, 10> MenuLines = {
    " ",
    "Game Update      1",
    "Team Data Base   2",
    "                  ",
    "Return to System 9",
    "                  ",
    "                  ",
    "                  ",
    "                  ",
    "                  ",
};

inline constexpr ScreenText InvalidKeyMessage{25, 30, " INVALID KEY INPUT "};
inline constexpr int InvalidKeyClearWidth = 32;

// --- The opponent entry -----------------------------------------------------------------

inline constexpr ScreenText OpponentPrompt{11, 25, "PLEASE ENTER THE OPPONENTS NAME"};
inline constexpr int EntryRow = 13;
inline constexpr int EntryStartColumn = 33; // the first typed character
inline constexpr int EntryBarColumn = 34;   // the yellow bar is drawn one column further right
inline constexpr int OpponentMaxLength = 14;
inline constexpr std::string_view DefaultOpponent = "OPPONENT     ";

inline constexpr std::array<Tone, 3> EntryFullTones = {{{111, 2}, {555, 1}, {888, 1}}};
inline constexpr std::array<Tone, 2> KeyRefusedTones = {{{650, 1}, {700, 2}}};
inline constexpr std::array<Tone, 2> NothingToEraseTones = {{{110, 2}, {100, 2}}};

// --- The team selection list ------------------------------------------------------------

inline constexpr std::array<leaguescreen::KeyHelp, 2> SelectionHelp = {{
    {3, 20, "<ESC>", " for the Inningledger Menu "},
    {4, 20, "<ENTER>", " to select Team in Game "},
}};

inline constexpr int DateRow = 3;
inline constexpr int ClockRow = 4;
inline constexpr int DateColumn = 67;

} // namespace il::mainmenu
