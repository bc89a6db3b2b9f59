/*
 * Keeps the text screen as an array of cells and turns writes into cell changes. Text and numbers
 * alike end in put, which stores one character in the current colours and raises the version only
 * when the cell really changes. The model reaches the display through flush, which the constructor
 * also registers as the wait callback of the events object.
 */
#include "services/Console.h"

#include <algorithm>

#include "services/Events.h"
#include "services/NumberFormat.h"

namespace il {

Console::Console(Display& display, Events& events) : display_(display), events_(events) {
    events_.onWait([this] { flush(); });
}

Console::~Console() {
    // The callback captures this, so it must not outlive the console; the Events object must still
    // exist here.
    events_.onWait(nullptr);
}

void Console::moveTo(int row, int col) {
    events_.check();
    row_ = std::clamp(row, 1, Rows);
    col_ = std::clamp(col, 1, Columns);
}

void Console::setCursor(bool visible) {
    setCursor(visible, 0, 7);
}

void Console::setCursor(bool visible, int startLine, int stopLine) {
    cursorVisible_ = visible;
    cursorStart_ = startLine;
    cursorStop_ = stopLine;
}

void Console::setColour(Ink fg, Colour bg) {
    fg_ = colourNumber(fg);
    bg_ = colourNumber(bg);
}

void Console::setColour(Ink fg, Colour bg, Colour /*border*/) {
    setColour(fg, bg);
}

void Console::setForeground(Ink fg) {
    fg_ = colourNumber(fg);
}

void Console::clear() {
    events_.check();
    // fg_ carries blinking as 16 on top of the colour: 30 gives colour 14, blinking.
    Cell blank{' ', static_cast<std::uint8_t>(fg_ & 15), (fg_ & 16) != 0,
               static_cast<std::uint8_t>(bg_)};
    if (std::any_of(cells_.begin(), cells_.end(), [&](const Cell& c) { return c != blank; })) {
        cells_.fill(blank);
        ++version_;
    }
    row_ = 1;
    col_ = 1;
}

void Console::put(std::uint8_t ch) {
    // The wrap waits for the next character, so text ending in column 80 neither moves to a new
    // row nor scrolls yet.
    if (col_ > Columns) {
        lineBreak();
    }
    Cell& c = cells_[index(row_, col_)];
    Cell written{ch, static_cast<std::uint8_t>(fg_ & 15), (fg_ & 16) != 0,
                 static_cast<std::uint8_t>(bg_)};
    if (c != written) {
        c = written;
        ++version_;
    }
    ++col_;
}

void Console::scrollUp() {
    // Rows 1 to 24 scroll; row 25 belongs to the program and stays.
    std::copy(cells_.begin() + Columns, cells_.begin() + (Rows - 1) * Columns, cells_.begin());
    Cell blank{' ', static_cast<std::uint8_t>(fg_ & 15), false, static_cast<std::uint8_t>(bg_)};
    // Blanks row 24, cells 1840 to 1919, whose old contents have just been copied to row 23.
    std::fill(cells_.begin() + (Rows - 2) * Columns, cells_.begin() + (Rows - 1) * Columns, blank);
    ++version_;
}

void Console::lineBreak() {
    col_ = 1;
    if (row_ < Rows - 1) {
        ++row_;
    } else if (row_ == Rows - 1) {
        scrollUp();
    } else {
        // A line break on row 25 scrolls the upper screen and lands on row 24.
        scrollUp();
        row_ = Rows - 1;
    }
}

void Console::write(std::string_view text) {
    events_.check();
    for (char ch : text) {
        put(static_cast<std::uint8_t>(ch));
    }
}

void Console::writeLine(std::string_view text) {
    write(text);
    // After a write that fills column 80 the wrap is still pending, so this moves down one row,
    // not two.
    lineBreak();
}

void Console::writeRepeated(std::uint8_t code, int count) {
    events_.check();
    for (int i = 0; i < count; ++i) {
        put(code);
    }
}

void Console::writeInt(long value) {
    write(numberItemText(static_cast<double>(value)));
}

void Console::writeNumber(double value) {
    write(numberItemText(value));
}

void Console::writeFormatted(std::string_view mask, double value) {
    formatted_.clear();
    appendFormatted(formatted_, mask, value);
    write(formatted_);
}

void Console::nextZone() {
    events_.check();
    if (col_ > Columns) {
        lineBreak();
        return;
    }
    // Zones start at columns 1, 15, 29 and so on: column 20 gives (19 / 14 + 1) * 14 + 1 = 29,
    // while column 71 gives 85 and so breaks the line.
    int next = ((col_ - 1) / ZoneWidth + 1) * ZoneWidth + 1;
    if (next > Columns) {
        lineBreak();
    } else {
        col_ = next;
    }
}

std::string Console::rowText(int row) const {
    return textAt(row, 1, Columns);
}

std::string Console::textAt(int row, int col, int length) const {
    std::string out;
    // Stops at column 80, so the result may be shorter than length; row and col are not checked
    // and must lie on the screen.
    for (int c = col; c < col + length && c <= Columns; ++c) {
        out += static_cast<char>(charAt(row, c));
    }
    return out;
}

void Console::flush() {
    display_.present(*this);
}

} // namespace il
