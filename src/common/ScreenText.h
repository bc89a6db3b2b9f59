#pragma once

#include <string_view>

namespace il {

class Console;

// One text of a screen table: where it goes and what it says.
struct ScreenText {
    int row;
    int column;
    std::string_view text;
};

// A box of a screen table, as drawMenuBox takes it.
struct Box {
    int top;
    int left;
    int bottom;
    int right;
};

// Writes the text at its place in the current colours, keeping the line.
void writeAt(Console& con, const ScreenText& t);
void writeAt(Console& con, int row, int column, std::string_view text);

} // namespace il
