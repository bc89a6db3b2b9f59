#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace il {

// Pages of styled text as a printer would put them on paper, read from the bytes a print run
// sends: text in the PC character set, CR LF line ends, form feeds, and the control codes of
// both printer kinds the programs drive (laser escape sequences and dot-matrix codes).

enum class Pitch : std::uint8_t { Normal, Condensed };

struct PrintedCell {
    char32_t glyph = U' ';
    bool bold = false;
    bool underline = false;
    Pitch pitch = Pitch::Normal;
    // A blank leaves no ink unless it is underlined.
    bool leavesInk() const { return glyph != U' ' || underline; }
};

struct PrintedLine {
    std::vector<PrintedCell> cells;
    // The cells up to the last one that leaves ink.
    std::size_t inkedLength() const;
    // The glyphs as UTF-8, blanks at the end dropped (for tests and text checks).
    std::string text() const;
};

struct PrintedPage {
    static constexpr int LinesPerPage = 66;
    std::vector<PrintedLine> lines; // at most LinesPerPage, from the top of the page
    bool hasInk() const;
};

// Reads a run's bytes as they come (a code may be split between two pieces) and lays them
// out on pages:
// - CR goes back to the line's first column; a later character takes the cell, but a blank
//   never wipes out what is printed there. LF moves to the next line; the 67th line starts a
//   new page. A form feed ends the page. Backspace steps back one cell, tab moves on to the
//   next multiple of 8 columns.
// - Bold, underline and pitch switch as the codes say and hold across lines and pages. ESC E
//   is read as the dot-matrix bold-on code (to a laser printer it would be a reset, which the
//   programs never send).
// - The dot-matrix cancel-line code would erase the line's text on that printer; here the
//   text stays on the page.
// - Every other control byte, and every escape sequence not understood, is read and dropped:
//   nothing of it reaches the page.
// - Pages that carry no ink (the one a report's opening form feed ends, the one after its
//   closing form feed) are left out.
class PrinterStream {
  public:
    PrinterStream();
    void feed(std::string_view bytes);
    // The pages with ink, in order; the stream starts again empty.
    std::vector<PrintedPage> finish();

  private:
    enum class State : std::uint8_t {
        Text,
        Escape,         // after ESC
        EscapeArgument, // a dot-matrix code waiting for its one-byte argument
        LaserGroup,     // a laser sequence waiting for its group character
        LaserParameter, // a laser sequence reading its value and parameter characters
        LaserData,      // the data bytes a laser sequence carries, skipped
    };

    void text(unsigned char byte);
    void control(unsigned char byte);
    void escape(unsigned char byte);
    void escapeArgument(unsigned char byte);
    void laserGroup(unsigned char byte);
    void laserParameter(unsigned char byte);
    void laserCommand(char parameter);
    // A byte that breaks off an escape sequence: a control byte acts, anything else drops.
    void abandonEscape(unsigned char byte);

    void put(char32_t glyph);
    void lineFeed();
    void formFeed();
    PrintedLine& currentLine();

    std::vector<PrintedPage> pages_;
    PrintedPage page_;
    int line_ = 0;
    std::size_t cell_ = 0;
    bool bold_ = false;
    bool underline_ = false;
    Pitch pitch_ = Pitch::Normal;

    State state_ = State::Text;
    char command_ = 0;        // the dot-matrix code waiting for its argument
    char laserPrefix_ = 0;    // '&', '(', '*', ...
    char laserGroupChar_ = 0; // 'd', 'k', 's', ...
    std::string laserValue_;  // the value field read so far
    long laserDataLeft_ = 0;
};

} // namespace il
