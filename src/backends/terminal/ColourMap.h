#pragma once

#include <array>

namespace il::colour {

// The PC numbers its eight base colours blue-first (1 blue, 4 red), curses red-first
// (1 red, 4 blue); the bright half (8-15) follows the same order on both.
inline constexpr std::array<short, 8> CursesBase = {0, 4, 2, 6, 1, 5, 3, 7};

// A PC colour 0-15 as a curses colour 0-15.
constexpr short cursesColour(int pc) {
    int base = CursesBase[static_cast<std::size_t>(pc & 7)];
    return static_cast<short>((pc & 8) ? base + 8 : base);
}

// How one cell's colours are shown on a terminal.
struct TerminalColours {
    short fg = 7; // curses colour numbers
    short bg = 0;
    bool bold = false;    // a bright foreground on a terminal with eight colours
    bool reverse = false; // a coloured background on a terminal without colours
    friend bool operator==(const TerminalColours&, const TerminalColours&) = default;
};

// The nearest the terminal can show of PC foreground `fg` on background `bg` (both 0-15),
// for a terminal with `colours` colours: 16 or more show them all; 8 show the base colours,
// a bright foreground in bold and a bright background as its base colour; fewer than 8
// (no colour at all) show bright text in bold and a coloured background in reverse video.
TerminalColours forTerminal(int fg, int bg, int colours);

} // namespace il::colour
