#include <gtest/gtest.h>

#include "backends/terminal/ColourMap.h"

namespace il {
namespace {

using colour::forTerminal;
using colour::TerminalColours;

// curses: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, +8 bright.
TEST(TerminalColour, PcPaletteMapsToCursesOrder) {
    constexpr short Expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) {
        EXPECT_EQ(colour::cursesColour(pc), Expected[pc]) << "PC colour " << pc;
    }
}

TEST(TerminalColour, NearestColoursForEachKindOfTerminal) {
    struct Case {
        int fg, bg, colours;
        TerminalColours shown;
    };
    const Case cases[] = {
        // 16 colours and more: all of them, no attributes.
        {12, 1, 256, {9, 4, false, false}},   // light red on blue
        {15, 7, 16, {15, 7, false, false}},   // bright white on white
        {14, 11, 16, {11, 14, false, false}}, // yellow on light cyan
        // 8 colours: bright foregrounds in bold, bright backgrounds as their base.
        {12, 1, 8, {1, 4, true, false}},
        {8, 0, 8, {0, 0, true, false}},   // gray: bold black
        {7, 12, 8, {7, 1, false, false}}, // light red background: red
        {3, 15, 8, {6, 7, false, false}},
        // No colour: bright in bold, a coloured background in reverse video.
        {15, 0, 0, {7, 0, true, false}},
        {0, 7, 0, {7, 0, false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forTerminal(c.fg, c.bg, c.colours), c.shown)
            << c.fg << " on " << c.bg << " with " << c.colours << " colours";
    }
}

} // namespace
} // namespace il
