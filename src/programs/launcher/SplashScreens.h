#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/ScreenText.h"
#include "services/Colour.h"

namespace il::splash {

// The launcher's colours by role.
struct SplashColours {
    ColourPair screen;       // the screen as the launcher clears it
    ColourPair opening;      // while the tune starts, before screen 1
    ColourPair firstFrame;   // screen 1's frame
    ColourPair title;        // "INNINGLEDGER" on screen 1 (border black)
    ColourPair help;         // screen 1's music and continue lines
    ColourPair band;         // screen 2's white band
    ColourPair secondFrame;  // screen 2's frame
    Colour emblemBack;       // behind the emblem's runs (each run has its own foreground)
    ColourPair splitBand;    // the split bands across the emblem
    ColourPair panel;        // the feature panel's double lines and items
    ColourPair blinkingName; // the name that blinks in the panel
};
inline constexpr SplashColours Colours{
    .screen = {Colour::BrightWhite, Colour::Black},
    .opening = {Colour::LightRed, Colour::Black},
    .firstFrame = {Colour::LightRed, Colour::Blue},
    .title = {Colour::LightRed, Colour::Black},
    .help = {Colour::BrightWhite, Colour::Black},
    .band = {Colour::Black, Colour::White},
    .secondFrame = {Colour::BrightWhite, Colour::Blue},
    .emblemBack = Colour::Black,
    .splitBand = {Colour::BrightWhite, Colour::White},
    .panel = {Colour::Black, Colour::White},
    .blinkingName = {blinking(Colour::Black), Colour::White},
};
inline constexpr Colour TitleBorder = Colour::Black;

inline constexpr unsigned char Bullet = 249;
inline constexpr unsigned char DoubleLine = 205;

// Screen 1: the title in light red, the two lines in bright white, all on black.
inline constexpr ScreenText Title{8, 34, "INNINGLEDGER"};
inline constexpr ScreenText MusicLine{20, 24, "Press <F1> to Turn OFF Music"};
inline constexpr ScreenText ContinueLine{24, 10, "Press any key to continue"};

// Screen 2: the white band, the split bands of the emblem and the feature panel.
inline constexpr int BandTop = 8;
inline constexpr int BandBottom = 17;
inline constexpr std::array<int, 2> SplitRows = {9, 16};
inline constexpr int SplitColumn = 4;
inline constexpr int SplitWidth = 35;
// Double lines above and below the panel.
inline constexpr std::array<int, 2> PanelLineRows = {10, 16};
inline constexpr int PanelLineColumn = 45;
inline constexpr int PanelLineWidth = 32;
// Texts that start with a bullet (code 249); the blinking name follows the second on its row.
inline constexpr ScreenText TeamBaseItem{11, 46, " Team Data Base  "};
inline constexpr std::string_view GameDateItem = " Game Date";
inline constexpr ScreenText ResultsItem{13, 42, " Year-to-date Results"};
inline constexpr std::string_view BlinkingName = "  INNINGLEDGER";
inline constexpr ScreenText ReportsItem{15, 52, " Printed Reports"};

// One run of a character in the emblem of the second screen.
struct EmblemRun {
    int row;
    int column;
    int length;
    unsigned char ch;
    Colour foreground; // on black
};

// The emblem, rows 3 to 22, columns 3 to 41.
const std::vector<EmblemRun>& emblem();

inline constexpr std::string_view OpeningPhrase = "o2 c4 p24 a8 g8 e8 ";

// The phrases the refill handler queues, TuneStep 1 to 14.
inline constexpr std::array<std::string_view, 14> RefillPhrases = {
    "e8 g3 p32 d4 p8",      "c4 p24 a8 g8 e8 ",    "e8 g3 p8 g#8 a8 ",    "a8 a8 e8 f8 g8  ",
    "a4 f8 d4 p8 a8  ",     "a8 a8 a8 b8 o3 c8 ",  "d8 d8 o2 b8 g6 p8 ",  "d8 c4 p24 a8 g8 ",
    "e8 e8 g3 p32 d4 ",     "p8 o2 c4 p24 a8 g8 ", "e8 e8 g3 p8 g8 a3  ", "b3 o3 c8 o2 b8 a8 g8 ",
    "f#8 g8 a3 b3 o3 c8  ", "o2 p8  g8 c8",
};

inline constexpr int RefillThreshold = 4;

} // namespace il::splash
