#pragma once

#include <array>
#include <string_view>

#include "data/GameState.h"

#include "programs/entry/TeamUpdatePaint.h"
#include "programs/entry/TeamUpdateTones.h"

// The line score grid as data: texts, places, colours and tones.
namespace il::teamupdate::linescore {

inline constexpr Paint GridPaint{Colour::Yellow, Colour::Blue};

// Rows 16 to 24 are blanked inside the screen frame before the grid is drawn.
inline constexpr int BlankFirstRow = 16;
inline constexpr int BlankLastRow = 24;
inline constexpr int BlankFrom = 2;
inline constexpr int BlankWidth = 78;

inline constexpr int HeaderRow = 16;
inline constexpr int FrameTopRow = 17;
inline constexpr int FrameBottomRow = 23;
inline constexpr std::string_view TotalHeader = " T";

inline constexpr int LabelColumn = 3;
// In the line score's row order.
inline constexpr std::array<std::string_view, GameState::LineRows> RowLabels = {
    "Runs", "Hits", "Errors", "LOB", "Opp. Runs"};

// Codes 27 and 26 are the left and right arrow glyphs.
inline constexpr std::string_view Prompt =
    " <ENTER> SAVE NUMBER, <\x1B> PREV. COLUMN, <\x1A> NEXT COLUMN, <ESC> SAVE DATA ";

inline constexpr std::string_view CellMask = "##";
inline constexpr std::string_view TotalMask = "###";
inline constexpr int BufferDigits = 2;
inline constexpr int MostTotal = 999;

inline constexpr std::array<Tone, 2> BufferFull = {{{110, 2}, {330, 2}}};
inline constexpr std::array<Tone, 2> NothingToErase = {{{110, 2}, {444, 2}}};
// At the top and bottom rows: a rising and a falling series, each tone f/1000 ticks long.
inline constexpr std::array<Tone, 6> TopEdge = {
    {{600, .6}, {675, .675}, {750, .75}, {825, .825}, {900, .9}, {975, .975}}};
inline constexpr std::array<Tone, 6> BottomEdge = {
    {{840, .84}, {765, .765}, {690, .69}, {615, .615}, {540, .54}, {465, .465}}};
inline constexpr std::array<Tone, 4> ExtendedKeyRefused = {
    {{665, 1}, {700, 1}, {790, 1}, {835, 1}}};
inline constexpr std::array<Tone, 2> CharacterRefused = {{{650, 1}, {700, 2}}};

} // namespace il::teamupdate::linescore
