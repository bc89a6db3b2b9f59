#pragma once

#include <string_view>

namespace il {

// The value of a numeric field of a data file: blanks anywhere in the field are skipped, then
// an optional sign, digits, an optional point and further digits are taken; reading stops at
// the first other character. A field without digits reads as 0. Every reader of a numeric
// field goes through here, so a number may stand anywhere in its field. A number beyond the
// range of a double (more than 308 digits before the point) raises RuntimeError 6 (overflow).
double readNumber(std::string_view field);

// readNumber rounded to the nearest whole number, as the programs take counts; beyond the int
// range RuntimeError 6 (overflow).
int readCount(std::string_view field);

} // namespace il
