/*
 * Turns the bytes of a print run into pages of styled cells, one byte at a time, with a state
 * machine. feed hands each byte to the handler of the current state; printable text ends in put,
 * which writes at line_ and cell_ of page_, while escape sequences change the bold, underline and
 * pitch that later cells copy. lineFeed and formFeed collect the finished pages in pages_, and
 * finish closes the last page and resets everything. Since all progress is kept in members, a
 * sequence may be cut at any byte between two calls of feed.
 */
#include "backends/printer/PrintedPage.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "services/CodePage437.h"
#include "services/Utf8.h"

namespace il {

namespace {

constexpr unsigned char Backspace = 8;
constexpr unsigned char Tab = 9;
constexpr unsigned char LineFeed = 10;
constexpr unsigned char FormFeed = 12;
constexpr unsigned char CarriageReturn = 13;
constexpr unsigned char CondensedPitch = 15;
constexpr unsigned char NormalPitch = 18;
constexpr unsigned char CancelLine = 24;
constexpr unsigned char Esc = 27;
constexpr unsigned char Delete = 127;

constexpr std::size_t TabStop = 8;
// The longest data block a laser sequence can announce.
constexpr long MostLaserData = 32767;
// A value field longer than any real one is still read, but no longer kept.
constexpr std::size_t LongestLaserValue = 16;

// Dot-matrix codes that take one byte after their letter; the byte is never text.
constexpr std::string_view OneArgumentCodes = "-!3ACJNQRSUWajklprtwx";

bool isControl(unsigned char byte) {
    return byte < ' ' || byte == Delete;
}

// The characters that follow ESC in a laser printer's parameterised sequences.
bool isLaserPrefix(unsigned char byte) {
    return byte != 0 &&
           std::string_view("&()*%").find(static_cast<char>(byte)) != std::string_view::npos;
}

// The same range as isLaserCombined; position tells them apart. Right after the prefix such a byte
// names the group, later it ends a parameter.
bool isLaserGroup(unsigned char byte) {
    return byte >= '`' && byte <= '~';
}

bool isLaserValueChar(unsigned char byte) {
    return (byte >= '0' && byte <= '9') || byte == '+' || byte == '-' || byte == '.';
}

// "@" to "^" ends a laser sequence; "`" to "~" ends one parameter and another follows.
bool isLaserFinal(unsigned char byte) {
    return byte >= '@' && byte <= '^';
}

bool isLaserCombined(unsigned char byte) {
    return byte >= '`' && byte <= '~';
}

// The whole part of a laser value field ("1", "+2", "-1", "0.5"); empty or unreadable is 0.
long laserValueOf(std::string_view value) {
    // from_chars reads a minus sign but no plus, so "+2" would come out as 0 with the sign left
    // on.
    if (!value.empty() && value.front() == '+') {
        value.remove_prefix(1);
    }
    // Stays 0 when from_chars finds no number or one out of range. Reading stops at the point, so
    // "0.5" gives 0.
    long number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
}

} // namespace

std::size_t PrintedLine::inkedLength() const {
    auto last = std::find_if(cells.rbegin(), cells.rend(),
                             [](const PrintedCell& c) { return c.leavesInk(); });
    // The distance from the last inked cell back to the front is its index plus one: "A" and two
    // blanks give 1, and a line without ink gives 0.
    return static_cast<std::size_t>(cells.rend() - last);
}

std::string PrintedLine::text() const {
    auto last = std::find_if(cells.rbegin(), cells.rend(),
                             [](const PrintedCell& c) { return c.glyph != U' '; });
    std::string out;
    // last.base() is one past the last glyph that is not a blank, or begin() when there is none.
    // Underlined blanks at the end are dropped here, though inkedLength counts them.
    for (auto it = cells.begin(); it != last.base(); ++it) {
        appendUtf8(out, it->glyph);
    }
    return out;
}

bool PrintedPage::hasInk() const {
    return std::any_of(lines.begin(), lines.end(),
                       [](const PrintedLine& l) { return l.inkedLength() > 0; });
}

PrinterStream::PrinterStream() = default;

void PrinterStream::feed(std::string_view bytes) {
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        switch (state_) {
        case State::Text:
            text(byte);
            break;
        case State::Escape:
            escape(byte);
            break;
        case State::EscapeArgument:
            escapeArgument(byte);
            break;
        case State::LaserGroup:
            laserGroup(byte);
            break;
        case State::LaserParameter:
            laserParameter(byte);
            break;
        case State::LaserData:
            // The byte is dropped before the count is checked: with 3 left, the third byte brings
            // it to 0 and the fourth is text again.
            if (--laserDataLeft_ <= 0) {
                state_ = State::Text;
            }
            break;
        }
    }
}

std::vector<PrintedPage> PrinterStream::finish() {
    // Closes a last page that no form feed ended; without ink it is left out.
    formFeed();
    // The pages must be moved out before the reset below, which replaces pages_ along with the
    // styles and any half-read sequence.
    std::vector<PrintedPage> done = std::move(pages_);
    *this = PrinterStream();
    return done;
}

void PrinterStream::text(unsigned char byte) {
    if (isControl(byte)) {
        control(byte);
        return;
    }
    put(cp437::toUnicode(byte));
}

void PrinterStream::control(unsigned char byte) {
    switch (byte) {
    case Backspace:
        // cell_ is unsigned, so a step back from column 0 would wrap to a huge column.
        cell_ = cell_ > 0 ? cell_ - 1 : 0;
        break;
    case Tab:
        // Columns 0 to 7 go to 8, and 8 goes to 16. No cell is written here; put fills the gap if
        // a character follows.
        cell_ = (cell_ / TabStop + 1) * TabStop;
        break;
    case LineFeed:
        lineFeed();
        break;
    case FormFeed:
        formFeed();
        break;
    case CarriageReturn:
        cell_ = 0;
        break;
    case CondensedPitch:
        pitch_ = Pitch::Condensed;
        break;
    case NormalPitch:
        pitch_ = Pitch::Normal;
        break;
    case CancelLine:
        // The text of the line stays readable on the page.
        break;
    case Esc:
        state_ = State::Escape;
        break;
    default:
        break; // bell, null, shift codes and the rest: nothing on paper
    }
}

void PrinterStream::escape(unsigned char byte) {
    // Set first, so that the branches below can choose another state, and codes that end with this
    // letter need do nothing more.
    state_ = State::Text;
    if (isControl(byte)) {
        abandonEscape(byte);
    } else if (byte == 'E') {
        bold_ = true;
    } else if (byte == 'F') {
        bold_ = false;
    } else if (isLaserPrefix(byte)) {
        // Group and value are cleared so that a sequence without a group character cannot match on
        // what an earlier one left.
        laserPrefix_ = static_cast<char>(byte);
        laserGroupChar_ = 0;
        laserValue_.clear();
        state_ = State::LaserGroup;
    } else if (OneArgumentCodes.find(static_cast<char>(byte)) != std::string_view::npos) {
        command_ = static_cast<char>(byte);
        state_ = State::EscapeArgument;
    }
    // Any other letter is a two-byte code this page has no use for.
}

void PrinterStream::escapeArgument(unsigned char byte) {
    state_ = State::Text;
    // The argument is used up whatever its value: in ESC A followed by byte 10, the 10 is not a
    // line feed.
    if (command_ != '-') {
        return;
    }
    if (byte == 1 || byte == '1') {
        underline_ = true;
    } else if (byte == 0 || byte == '0') {
        underline_ = false;
    }
}

void PrinterStream::laserGroup(unsigned char byte) {
    if (isLaserGroup(byte)) {
        laserGroupChar_ = static_cast<char>(byte);
        state_ = State::LaserParameter;
    } else if (isLaserValueChar(byte) || isLaserFinal(byte)) {
        // Some sequences have no group character ("ESC ( 8 U").
        state_ = State::LaserParameter;
        // This byte already belongs to the value or ends the sequence, so it is passed on: in "ESC
        // ( 8 U" the 8 would otherwise be lost.
        laserParameter(byte);
    } else {
        abandonEscape(byte);
    }
}

void PrinterStream::laserParameter(unsigned char byte) {
    if (isLaserValueChar(byte)) {
        if (laserValue_.size() < LongestLaserValue) {
            laserValue_ += static_cast<char>(byte);
        }
    } else if (isLaserCombined(byte)) {
        // The shift of 32 turns 's' into 'S', so laserCommand knows one form of each parameter.
        // Prefix and group stay for the next one: in "ESC ( s 0 p 3 B", p ends the value 0 and 3 B
        // then sets bold.
        laserCommand(static_cast<char>(byte - ('`' - '@')));
        laserValue_.clear();
    } else if (isLaserFinal(byte)) {
        long data = laserValueOf(laserValue_);
        laserCommand(static_cast<char>(byte));
        state_ = State::Text;
        // A block of font, raster or other data follows; it is never text.
        if (byte == 'W' && data > 0) {
            // Only a count above 0 may enter LaserData, which drops a byte before it checks the
            // count. Bytes beyond the limit are read as text.
            laserDataLeft_ = std::min(data, MostLaserData);
            state_ = State::LaserData;
        }
    } else {
        abandonEscape(byte);
    }
}

void PrinterStream::laserCommand(char parameter) {
    long value = laserValueOf(laserValue_);
    if (laserPrefix_ == '(' && laserGroupChar_ == 's' && parameter == 'B') {
        bold_ = value > 0; // stroke weight: above 0 is bold
    } else if (laserPrefix_ == '&' && laserGroupChar_ == 'k' && parameter == 'S') {
        // Other values leave the pitch as it is.
        if (value == 0) {
            pitch_ = Pitch::Normal;
        } else if (value == 2) {
            pitch_ = Pitch::Condensed;
        }
    } else if (laserPrefix_ == '&' && laserGroupChar_ == 'd' && parameter == 'D') {
        // The value is not looked at: any D turns underline on, and only '@' turns it off.
        underline_ = true;
    } else if (laserPrefix_ == '&' && laserGroupChar_ == 'd' && parameter == '@') {
        underline_ = false;
    }
}

void PrinterStream::abandonEscape(unsigned char byte) {
    // Must come before control, which sets Escape when the byte is ESC and so starts a new
    // sequence in place of the broken one.
    state_ = State::Text;
    if (isControl(byte)) {
        control(byte);
    }
}

PrintedLine& PrinterStream::currentLine() {
    auto index = static_cast<std::size_t>(line_);
    // Lines appear only when written to: three line feeds and a character make four lines, three
    // of them empty. lineFeed keeps line_ below 66, which bounds the page.
    if (page_.lines.size() <= index) {
        page_.lines.resize(index + 1);
    }
    return page_.lines[index];
}

void PrinterStream::put(char32_t glyph) {
    std::vector<PrintedCell>& cells = currentLine().cells;
    // A tab can leave cell_ past the end of the line. The cells between are filled with blanks
    // that carry no underline, even while underline is on.
    while (cells.size() < cell_) {
        cells.push_back(PrintedCell{.pitch = pitch_});
    }
    PrintedCell struck{glyph, bold_, underline_, pitch_};
    if (cell_ == cells.size()) {
        cells.push_back(struck);
    } else {
        PrintedCell& cell = cells[cell_];
        // Printing over a cell adds ink; a blank adds none but its underline.
        if (glyph != U' ') {
            cell.glyph = glyph;
            cell.bold = bold_;
            cell.pitch = pitch_;
        }
        // Underline only adds up: "AB", CR and two underlined blanks leave both letters
        // underlined, and a later plain character does not remove it.
        cell.underline = cell.underline || underline_;
    }
    ++cell_;
}

void PrinterStream::lineFeed() {
    cell_ = 0;
    // The feed from index 65 ends the page. A form feed right after it adds no page, as the new
    // one has no ink yet.
    if (++line_ == PrintedPage::LinesPerPage) {
        formFeed();
    }
}

void PrinterStream::formFeed() {
    if (page_.hasInk()) {
        pages_.push_back(std::move(page_));
    }
    // page_ may just have been moved from, so it needs a fresh value before the next put.
    page_ = PrintedPage();
    line_ = 0;
    cell_ = 0;
}

} // namespace il
