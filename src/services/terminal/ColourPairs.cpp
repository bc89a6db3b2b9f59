#include "services/terminal/ColourPairs.h"

#include <curses.h>

namespace il {

namespace {
constexpr short DefaultFg = COLOR_WHITE;
constexpr short DefaultBg = COLOR_BLACK;
} // namespace

ColourPairs::ColourPairs() {
    if (!has_colors() || start_color() == ERR) {
        return;
    }
    // The PC screen's own default is white on black, whatever the terminal's theme says.
    assume_default_colors(DefaultFg, DefaultBg);
    colours_ = COLORS;
    pairLimit_ = COLOR_PAIRS;
}

short ColourPairs::pairFor(short fg, short bg) {
    if (colours_ == 0 || (fg == DefaultFg && bg == DefaultBg)) {
        return 0;
    }
    std::size_t index = static_cast<std::size_t>(fg * 16 + bg) % Combinations;
    if (pairs_[index] == 0) {
        if (nextPair_ >= pairLimit_ || init_pair(nextPair_, fg, bg) == ERR) {
            return 0;
        }
        pairs_[index] = nextPair_++;
    }
    return pairs_[index];
}

} // namespace il
