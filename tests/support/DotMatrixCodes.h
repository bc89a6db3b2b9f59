#pragma once

#include <string>

namespace il::test {

// The dot-matrix printer codes as a report sends them, written out byte by byte so that a
// report test does not take them from the printer code table it is checking.
inline const std::string BoldOn = "\x1b"
                                  "E";
inline const std::string BoldOff = "\x1b"
                                   "F";
inline const std::string End =
    std::string("\x0c\x12\x1b-\x00", 5); // form feed, normal, underline off

} // namespace il::test
