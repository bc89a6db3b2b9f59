#pragma once

#include <string>

namespace il {

// Lower-case letters a-z made capitals; every other character unchanged.
std::string AUPPER(std::string text);

} // namespace il
