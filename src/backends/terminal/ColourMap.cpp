/*
 * Reduces PC colours to what the terminal's palette can show, using bold or reverse video where
 * colours run out.
 */
#include "backends/terminal/ColourMap.h"

namespace il::colour {

namespace {
constexpr int FullPalette = 16;
constexpr int BasePalette = 8;
constexpr int Bright = 8;
} // namespace

TerminalColours forTerminal(int fg, int bg, int colours) {
    fg &= 15;
    bg &= 15;
    if (colours >= FullPalette) {
        return {cursesColour(fg), cursesColour(bg), false, false};
    }
    if (colours >= BasePalette) {
        // Bright red, 12, becomes curses red, 1, in bold.
        return {cursesColour(fg & 7), cursesColour(bg & 7), (fg & Bright) != 0, false};
    }
    return {7, 0, (fg & Bright) != 0, bg != 0};
}

} // namespace il::colour
