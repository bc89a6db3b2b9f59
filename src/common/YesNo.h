#pragma once

#include <cstdint>
#include <string_view>

#include "services/Colour.h"

namespace il {

struct Services;

// Asks a yes/no question at (row, column): TRUE (-1) for Y or y, FALSE (0) for N or n; any
// other key beeps. The answer is written after the prompt as a capital.
std::int16_t askYesNo(Services& sv, std::string_view prompt, int row, int column, Ink foreground,
                      Colour background);
inline std::int16_t askYesNo(Services& sv, std::string_view prompt, int row, int column,
                             ColourPair colours) {
    return askYesNo(sv, prompt, row, column, colours.foreground, colours.background);
}

} // namespace il
