#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/Colour.h"

namespace il {

class Events;
class Console;

// One screen cell: a code of the PC character set with its colours.
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fg = 7; // 0-15
    bool blink = false;
    std::uint8_t bg = 0; // 0-15
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Where the screen model is shown. The terminal backend copies it to the terminal;
// headless runs show it nowhere.
class Display {
  public:
    virtual ~Display() = default;
    virtual void present(const Console& screen) = 0;
};

class HeadlessDisplay final : public Display {
  public:
    void present(const Console&) override {}
};

// The 25 x 80 text screen, rows and columns counted from 1. All writes go to the model;
// flush() hands it to the display.
class Console {
  public:
    static constexpr int Rows = 25;
    static constexpr int Columns = 80;
    static constexpr int ZoneWidth = 14;

    Console(Display& display, Events& events);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    void moveTo(int row, int col);
    // Visible with the normal cursor shape (lines 0 to 7) unless a shape is given; 0 to 8 is
    // the full block.
    void setCursor(bool visible);
    void setCursor(bool visible, int startLine, int stopLine);
    // The border colour of the old screen has no counterpart.
    void setColour(Ink fg, Colour bg);
    void setColour(Ink fg, Colour bg, Colour border);
    void setColour(ColourPair colours) { setColour(colours.foreground, colours.background); }
    void setForeground(Ink fg);
    // Hands row 25 to the program (there is no function-key legend line to switch off here,
    // but the call is kept so that every program says it).
    void keyLegendOff() { legendOff_ = true; }
    // Blanks the screen in the current colours; the cursor goes home.
    void clear();

    // Text in the PC character set at the cursor; the cursor stays on the line after it.
    void write(std::string_view text);
    // Text, then a line break.
    void writeLine(std::string_view text = {});
    // One character `count` times, keeping the line.
    void writeRepeated(std::uint8_t code, int count);
    // The integer item form: a blank (or "-") before the digits and a blank after.
    void writeInt(long value);
    // The plain number form followed by a blank.
    void writeNumber(double value);
    // A value through a mask ('#' digits, '.' the point), keeping the line.
    void writeFormatted(std::string_view mask, double value);
    // Moves to the start of the next 14-column print zone (an item after a comma).
    void nextZone();

    int cursorRow() const { return row_; }
    int cursorColumn() const { return col_ > Columns ? Columns : col_; }
    bool cursorVisible() const { return cursorVisible_; }
    int cursorStartLine() const { return cursorStart_; }
    int cursorStopLine() const { return cursorStop_; }
    Ink foreground() const { return inkFromNumber(fg_); }
    Colour background() const { return colourFromNumber(bg_); }
    bool legendOff() const { return legendOff_; }

    std::uint8_t charAt(int row, int col) const { return cell(row, col).ch; }
    const Cell& cell(int row, int col) const { return cells_[index(row, col)]; }
    // Goes up whenever a cell's character or colours change (writing what a cell already
    // holds changes nothing), so that a waiting loop can tell work from waiting.
    std::uint64_t contentsVersion() const { return version_; }

    // The row's 80 characters (PC character set), for tests and dumps.
    std::string rowText(int row) const;
    // `length` characters from (row, col).
    std::string textAt(int row, int col, int length) const;

    // Shows the model on the display (each keyboard poll, and during long work).
    void flush();

  private:
    static std::size_t index(int row, int col) {
        return static_cast<std::size_t>(row - 1) * Columns + static_cast<std::size_t>(col - 1);
    }
    void put(std::uint8_t ch);
    void lineBreak();
    void scrollUp();

    Display& display_;
    Events& events_;
    std::array<Cell, Rows * Columns> cells_{};
    int row_ = 1;
    int col_ = 1; // 81 means "past the last column": the next character wraps
    int fg_ = 7;
    int bg_ = 0;
    bool cursorVisible_ = false;
    int cursorStart_ = 0;
    int cursorStop_ = 7;
    bool legendOff_ = false;
    std::uint64_t version_ = 0;
    std::string formatted_; // writeFormatted's text, kept for the next one (a grid row has many)
};

} // namespace il
