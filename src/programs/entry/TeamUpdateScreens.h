/*
 * Supplies the constants that drive the section code, so that one routine can serve several option
 * boxes or name lists. An OptionBox brings its places, texts and target field, and a NameFields
 * its rows, limits and tones. Nothing here changes at run time. Many numbers depend on each other:
 * a label's width fixes where its field starts, and a box's edges limit the bar and the blanking,
 * so they have to be changed together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/ScreenText.h"
#include "data/GameState.h"
#include "programs/entry/TeamUpdatePaint.h"
#include "programs/entry/TeamUpdateTones.h"

// The team update screen as data: texts, places, colour roles, prompts and tones.
namespace il::teamupdate {

// --- Colour roles -----------------------------------------------------------------------

inline constexpr Paint ScreenPaint{Colour::Black, Colour::Blue};
inline constexpr Paint FramePaint{Colour::BrightWhite, Colour::Blue};
inline constexpr Paint TitlePaint{Colour::Black, Colour::BrightWhite};
// Also the colours of typed names and of the innings answers.
inline constexpr Paint BoxPaint{Colour::BrightWhite, Colour::Black};
// Put on the chosen option when its box is left, so it stays marked while later sections are
// filled in.
inline constexpr Paint StoredPaint{blinking(Colour::LightRed), Colour::Black};
inline constexpr Paint BarPaint{Colour::Black, Colour::BrightWhite};
// Behind the innings answer when Backspace clears it.
inline constexpr Paint AnswerClearPaint{Colour::BrightWhite, Colour::Blue};
inline constexpr Paint MaximumPaint{Colour::LightRed, Colour::Blue};

// --- The screen -------------------------------------------------------------------------

inline constexpr ScreenText Title{1, 33, " TEAM UPDATE "};

// The boxes inside the frame: day/night, surface, result, home/visitor, umpires, scorers.
inline constexpr std::array<Box, 6> Boxes = {{
    {3, 4, 6, 19},
    {3, 23, 6, 39},
    {3, 42, 7, 57},
    {3, 61, 6, 76},
    {8, 10, 15, 36},
    {9, 40, 12, 77},
}};

// The field labels are four characters wide, which is why names start four columns further on: 11
// + 4 = 15 for the umpires and 41 + 4 = 45 for the scorers. Their rows must match the first row in
// the name field tables plus the index of the name, so the order of the labels is also the order
// of the stored names.
inline constexpr std::array<ScreenText, 10> BoxTexts = {{
    {8, 14, "UMPIRES"},
    {9, 11, "HP: "},
    {10, 11, "1B: "},
    {11, 11, "2B: "},
    {12, 11, "3B: "},
    {13, 11, "LF: "},
    {14, 11, "RF: "},
    {9, 52, "OFFICIAL SCORERS"},
    {10, 41, " V: "},
    {11, 41, " H: "},
}};

// The 30 characters end in column 69, just short of the answer field. The wording and place are
// repeated in the asked form below, which is written over this one.
inline constexpr ScreenText InningsQuestion{14, 40, "How many innings was the game?"};
inline constexpr ScreenText StandardQuestion{15, 40, "How many innings is a standard game?"};

// --- Prompts ----------------------------------------------------------------------------

inline constexpr std::string_view OptionPrompt =
    " <SPC BAR> TO TOGGLE, <TAB> FOR NEXT MENU, <ENTER> TO SAVE, <ESC> TO EXIT ";
inline constexpr std::string_view UmpiresPrompt =
    " ENTER UMPIRES NAME, <TAB> FOR NEXT MENU, <ENTER> TO SAVE, <ESC> TO EXIT ";
inline constexpr std::string_view ScorersPrompt =
    " ENTER SCORERS NAME, <TAB> FOR NEXT MENU, <ENTER> TO SAVE, <ESC> TO EXIT ";
inline constexpr std::string_view InningsPrompt =
    " TYPE NUMBER OF INNINGS, <ENTER> TO SAVE, <ESC> FOR MENUS ";
inline constexpr std::string_view SavePrompt =
    " <ENTER> TO SAVE TEAM DATA AND RETURN TO UPDATE MENU, <ESC> TO STAY ";

// --- The option boxes -------------------------------------------------------------------

struct Option {
    int row;
    int column;
    std::string_view text;
    std::string_view barText; // the text under the selection bar, as wide as the bar
};

// The array has room for three options; a box with two leaves the last entry empty and relies on
// the count to keep it out of use.
struct OptionBox {
    std::array<Option, 3> options;
    // Must be at least 1, because the bar's position is taken modulo this number.
    int count;
    std::int16_t GameState::*field; // set to the number of the option under the bar
};

// The order of the options fixes the stored values: DAY is 1 and NIGHT is 2. The bar texts are 14
// wide, filling columns 5 to 18 between the box edges at 4 and 19.
inline constexpr OptionBox DayNightBox{
    {{{4, 5, "DAY", "DAY           "}, {5, 5, "NIGHT", "NIGHT         "}, {}}},
    2,
    &GameState::DayNight};
// This box is one column wider inside than the others, and ARTIFICIAL TURF fills all 15 columns,
// so its two texts are the same.
inline constexpr OptionBox SurfaceBox{
    {{{4, 24, "GRASS", "GRASS          "}, {5, 24, "ARTIFICIAL TURF", "ARTIFICIAL TURF"}, {}}},
    2,
    &GameState::PlayingSurface};
// Uses all three entries: 1 for won, 2 for lost and 3 for tied.
inline constexpr OptionBox ResultBox{{{{4, 43, "WON", "WON           "},
                                       {5, 43, "LOST", "LOST          "},
                                       {6, 43, "TIED", "TIED          "}}},
                                     3,
                                     &GameState::GameResult};
inline constexpr OptionBox HomeVisitorBox{
    {{{4, 62, "HOME", "HOME          "}, {5, 62, "VISITOR", "VISITOR       "}, {}}},
    2,
    &GameState::HomeOrVisitor};

// Pointers to the boxes above, in the order they stand from left to right on the screen.
inline constexpr std::array<const OptionBox*, 4> OptionBoxes = {&DayNightBox, &SurfaceBox,
                                                                &ResultBox, &HomeVisitorBox};

inline constexpr std::array<Tone, 3> OptionKeyRefused = {{{333, 1}, {444, 1}, {333, 3}}};

// --- The name fields --------------------------------------------------------------------

struct NameFields {
    std::string_view prompt;
    int firstRow;
    int column;
    int longest;    // characters a name may have
    // One more than the longest name in both tables, so the cell where the cursor rests after a
    // full name is wiped too.
    int blankWidth; // columns blanked when a field is rewritten
    int clearsUpTo; // Backspace clears the stored name when this few are typed
    std::array<Tone, 3> limitTones;
    std::array<Tone, 3> notPrintableTones;
};

// Blanking 20 columns from 15 ends at 34, inside the box edge at 36. Backspace clears the stored
// name as soon as one character or none is typed.
inline constexpr NameFields UmpireFields{UmpiresPrompt,
                                         9,
                                         15,
                                         19,
                                         20,
                                         1,
                                         {{{200, 2}, {220, 2}, {240, 2}}},
                                         {{{260, 2}, {280, 2}, {300, 2}}}};
// Blanking 31 columns from 45 ends at 75, inside the box edge at 77. Here Backspace clears the
// stored name only when nothing is typed.
inline constexpr NameFields ScorerFields{ScorersPrompt,
                                         10,
                                         45,
                                         30,
                                         31,
                                         0,
                                         {{{310, 2}, {330, 1}, {350, 2}}},
                                         {{{370, 2}, {400, 1}, {440, 2}}}};

// --- The innings questions --------------------------------------------------------------

// The questions as they are asked, with blanks over their answer fields.
inline constexpr ScreenText InningsAsked{14, 40, "How many innings was the game?    "};
// The question ends in column 69 and its four trailing blanks cover 70 to 73, so both digits, in
// 71 and 72, start on a blanked field.
inline constexpr int InningsAnswerColumn = 71;
inline constexpr int InningsAnswerDigits = 2;
// Two digits could reach 99, so this limit needs its own check. The number is also spelled out in
// the maximum message and must be changed there as well.
inline constexpr int MostInnings = 40;
inline constexpr ScreenText StandardAsked{15, 40, "How many innings is a standard game?   "};
// The question ends in column 75 and its three blanks cover 76 to 78, with the single digit in the
// middle.
inline constexpr int StandardAnswerColumn = 77;
// Shares row 24 with the prompts, so the next prompt shown wipes it.
inline constexpr ScreenText MaximumMessage{24, 2, "MAXIMUM OF 40 INNINGS"};

inline constexpr std::array<Tone, 2> AnswerFull = {{{100, 1}, {100, 1}}};
inline constexpr std::array<Tone, 2> InningsKeyRefused = {{{444, 1}, {333, 1}}};
inline constexpr std::array<Tone, 2> StandardKeyRefused = {{{679, 2}, {222, 2}}};

} // namespace il::teamupdate
