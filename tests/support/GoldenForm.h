#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/Console.h"

namespace il::test {

// The form of a golden screen: 25 lines of the screen's text in UTF-8 (the glyphs the terminal
// is given), a header line, a legend and 25 lines of colours with one letter a cell, so that
// a cell's colours stand under its character. Each legend line names what a letter stands
// for: "C = 30 on 1: blinking yellow on blue" (foreground on background in PC colour numbers,
// 16 added to a blinking foreground, then in words). Letters are given in the order the
// colours first appear, row by row.
struct CellColours {
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool blink = false;
    friend bool operator==(const CellColours&, const CellColours&) = default;
};

using ScreenColours = std::array<std::array<CellColours, Console::Columns>, Console::Rows>;

inline constexpr std::string_view GoldenColoursHeader =
    "colours: a letter a cell, for its foreground on its background (PC colour numbers, 16 "
    "added to a blinking foreground)";

// The colours of every cell of the screen, by row and column from 0.
ScreenColours screenColours(const Console& screen);

// The golden form of the screen.
std::string goldenForm(const Console& screen);

// The colours of every cell as a golden form gives them; none when the colour half cannot be
// read (`problem` then says why).
std::optional<ScreenColours> readGoldenColours(std::string_view form, std::string& problem);

// "30 on 1: blinking yellow on blue".
std::string describeColours(const CellColours& colours);

} // namespace il::test
