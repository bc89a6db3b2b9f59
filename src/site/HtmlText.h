#pragma once

#include <string>
#include <string_view>

namespace il::site {

// Text for an HTML element or a quoted attribute: & < > " ' written as references.
std::string escaped(std::string_view text);
// Appends escaped(text) to `out`.
void appendEscaped(std::string& out, std::string_view text);

// A text of the data files (the PC character set) as UTF-8, trimmed of the blanks that pad it.
std::string fromCodes(std::string_view codes);

// A part of a page's file name from UTF-8 text: ASCII letters and digits in lower case, the
// letters beyond ASCII spelt in ASCII ("Pe\u00F1a" is "pena", "Stra\u00DFe" "strasse"), every
// other run of characters one "-" ("St. Louis" is "st-louis"); "x" when nothing is left.
std::string slugOf(std::string_view text);

} // namespace il::site
