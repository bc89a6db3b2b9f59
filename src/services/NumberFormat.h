#pragma once

#include <string>
#include <string_view>

namespace il {

// The plain number form: a blank before a value >= 0, "-" before a negative one, no 0 before
// the point of a value below 1, no trailing zeros, up to seven significant digits.
std::string numberText(double value);

// A number as an output item writes it, on the screen and on the printer alike: the plain
// number form followed by a blank.
std::string numberItemText(double value);

// Nearest integer; a value exactly halfway goes to the even neighbour, as the old run-time did.
int roundToInt(double value);

// A value through a mask: each '#' is a digit position and '.' the decimal point; other mask
// characters are copied. The value is rounded to the mask's decimals and right-aligned in the
// field; a value too wide for it is written in full with "%" before it.
std::string formatUsing(std::string_view mask, double value);
// The same text appended to `out`, for a caller that keeps one string for many values.
void appendFormatted(std::string& out, std::string_view mask, double value);

} // namespace il
