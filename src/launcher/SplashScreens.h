#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace il::splash {

// One run of a character in the emblem of the second screen.
struct EmblemRun {
    int row;
    int column;
    int length;
    unsigned char ch;
    int foreground; // on black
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
