#pragma once

#include <array>

namespace il {

// The terminal's colour pairs, set up as the screen first uses each foreground/background
// combination. Every combination gets a pair of its own, white on black too: pair 0 is the
// terminal's own default, which follows the user's theme and may be dark on light.
class ColourPairs {
  public:
    // Starts colour on the terminal (if it has any) and reads what it offers.
    ColourPairs();

    int colours() const { return colours_; }
    // The pair showing curses colour `fg` on `bg` (0-15 each); 0 (the terminal's default)
    // when it has no colour or no pair is left, as on a terminal of 8 colours and 64 pairs
    // once 63 combinations are in use.
    short pairFor(short fg, short bg);

  private:
    static constexpr std::size_t Combinations = 16 * 16;
    int colours_ = 0;
    int pairLimit_ = 0;
    short nextPair_ = 1;
    std::array<short, Combinations> pairs_{}; // 0: not set up yet
};

} // namespace il
