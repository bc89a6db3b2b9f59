/*
 * Allocates curses colour pairs on first use and remembers them by combination, falling back to
 * pair 0.
 */
#include "backends/terminal/ColourPairs.h"

#include <curses.h>

namespace il {

ColourPairs::ColourPairs() {
    if (!has_colors() || start_color() == ERR) {
        return;
    }
    colours_ = COLORS;
    pairLimit_ = COLOR_PAIRS;
}

short ColourPairs::pairFor(short fg, short bg) {
    if (colours_ == 0) {
        return 0;
    }
    std::size_t index = static_cast<std::size_t>(fg * 16 + bg) % Combinations;
    if (pairs_[index] == 0) {
        if (nextPair_ >= pairLimit_ || init_pair(nextPair_, fg, bg) == ERR) {
            return 0;
        }
        // Recorded only once init_pair has succeeded, so a combination that failed is tried again
        // next time.
        pairs_[index] = nextPair_++;
    }
    return pairs_[index];
}

} // namespace il
