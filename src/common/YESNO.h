#pragma once

#include <cstdint>
#include <string_view>

namespace il {

struct Services;

// Asks a yes/no question at (row, column): TRUE (-1) for Y or y, FALSE (0) for N or n; any
// other key beeps. The answer is written after the prompt as a capital.
std::int16_t YESNO(Services& sv, std::string_view prompt, int row, int column, int foreground,
                   int background);

} // namespace il
