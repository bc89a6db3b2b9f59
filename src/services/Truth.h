#pragma once

#include <cstdint>

namespace il {

// Truth values as the programs keep them: 16-bit integers, TRUE -1 and FALSE 0.
inline constexpr std::int16_t True = -1;
inline constexpr std::int16_t False = 0;

} // namespace il
