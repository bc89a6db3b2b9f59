#include <gtest/gtest.h>

#include <curses.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "backends/terminal/ColourMap.h"
#include "backends/terminal/CursesDisplay.h"
#include "services/CodePage437.h"
#include "services/Console.h"
#include "services/Events.h"
#include "support/TempFolder.h"

namespace il {
namespace {

// The part of an ANSI terminal (xterm, tmux) that the display's frames use: cursor moves,
// colours and attributes, clearing, inserting, automatic margins with the delayed wrap, and
// the cursor's visibility, erasing and repeating. Anything else is skipped. A scroll is recorded,
// never done: the display must never make the terminal scroll. An erased cell has no
// attributes, and takes the background in force where the terminal's description says so
// (bce); its foreground is the one in force on some terminals and their own on others (tmux).
// So an erased cell's colours are known only where the colours in force are the terminal's own,
// and its background where the description has bce.
class AnsiTerminal {
  public:
    // An erased cell's colour when terminals that fit the description differ on it.
    static constexpr short UnknownColour = -2;

    explicit AnsiTerminal(bool eraseKeepsBackground)
        : eraseKeepsBackground_(eraseKeepsBackground) {}

    struct Cell {
        char32_t glyph = U' ';
        short fg = -1;
        short bg = -1;
        bool bold = false;
        bool blink = false;
        bool reverse = false;
    };

    void feed(const std::string& bytes) {
        for (char b : bytes) {
            take(static_cast<unsigned char>(b));
        }
    }

    const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
    int row() const { return row_; }
    int col() const { return col_; }
    bool cursorShown() const { return cursorShown_; }
    bool scrolled() const { return scrolled_; }

  private:
    static std::size_t index(int row, int col) {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(Console::Columns) +
               static_cast<std::size_t>(col - 1);
    }

    void take(unsigned char b) {
        if (state_ == State::Escape) {
            escape(b);
            return;
        }
        if (state_ == State::Csi) {
            csi(b);
            return;
        }
        if (state_ == State::Skip) { // the character set byte after ESC ( or ESC )
            state_ = State::Text;
            return;
        }
        if (pending_ > 0) {
            glyph_ = (glyph_ << 6) | (b & 0x3F);
            if (--pending_ == 0) {
                put(glyph_);
            }
            return;
        }
        if (b == 0x1B) {
            state_ = State::Escape;
        } else if (b == '\r') {
            col_ = 1;
            wrapPending_ = false;
        } else if (b == '\n') {
            if (row_ == Console::Rows) {
                scrolled_ = true;
            } else {
                ++row_;
            }
            wrapPending_ = false;
        } else if (b == '\b') {
            col_ = std::max(1, col_ - 1);
            wrapPending_ = false;
        } else if (b >= 0xF0) {
            glyph_ = b & 0x07, pending_ = 3;
        } else if (b >= 0xE0) {
            glyph_ = b & 0x0F, pending_ = 2;
        } else if (b >= 0xC0) {
            glyph_ = b & 0x1F, pending_ = 1;
        } else if (b >= 0x20) {
            put(b);
        }
        // Other control characters (SI, SO, BEL) do not touch the screen.
    }

    void escape(unsigned char b) {
        if (b == '[') {
            state_ = State::Csi;
            params_.clear();
            return;
        }
        state_ = (b == '(' || b == ')') ? State::Skip : State::Text;
    }

    void csi(unsigned char b) {
        if (b < 0x40 || b > 0x7E) {
            params_ += static_cast<char>(b);
            return;
        }
        state_ = State::Text;
        const bool isPrivate = !params_.empty() && params_[0] == '?';
        std::vector<int> p;
        std::string digits = isPrivate ? params_.substr(1) : params_;
        std::size_t start = 0;
        while (start <= digits.size()) {
            std::size_t end = digits.find(';', start);
            std::string part = digits.substr(start, end == std::string::npos ? end : end - start);
            p.push_back(part.empty() ? -1 : std::stoi(part));
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
        auto arg = [&p](std::size_t i, int otherwise) {
            return i < p.size() && p[i] >= 0 ? p[i] : otherwise;
        };
        if (isPrivate) {
            for (int mode : p) {
                bool on = b == 'h';
                if (mode == 7) {
                    autoWrap_ = on;
                } else if (mode == 25) {
                    cursorShown_ = on;
                }
            }
            return;
        }
        switch (b) {
        case 'H':
            row_ = std::clamp(arg(0, 1), 1, Console::Rows);
            col_ = std::clamp(arg(1, 1), 1, Console::Columns);
            wrapPending_ = false;
            break;
        case 'G':
            col_ = std::clamp(arg(0, 1), 1, Console::Columns);
            wrapPending_ = false;
            break;
        case 'd':
            row_ = std::clamp(arg(0, 1), 1, Console::Rows);
            wrapPending_ = false;
            break;
        case 'A':
            row_ = std::max(1, row_ - arg(0, 1));
            wrapPending_ = false;
            break;
        case 'B':
            row_ = std::min(Console::Rows, row_ + arg(0, 1));
            wrapPending_ = false;
            break;
        case 'C':
            col_ = std::min(Console::Columns, col_ + arg(0, 1));
            wrapPending_ = false;
            break;
        case 'D':
            col_ = std::max(1, col_ - arg(0, 1));
            wrapPending_ = false;
            break;
        case 'J':
            for (std::size_t i = arg(0, 0) == 2 ? 0 : index(row_, col_); i < cells_.size(); ++i) {
                cells_[i] = blank();
            }
            break;
        case 'K': { // to the end of the line (0), from its start (1), the whole line (2)
            const int mode = arg(0, 0);
            const int from = mode == 0 ? col_ : 1;
            const int to = mode == 1 ? col_ : Console::Columns;
            for (int c = from; c <= to; ++c) {
                cells_[index(row_, c)] = blank();
            }
            break;
        }
        case 'b': // the last character again
            for (int n = 0; n < arg(0, 1); ++n) {
                put(lastGlyph_);
            }
            break;
        case 'X': // characters from the cursor, which stays
            for (int c = col_; c < col_ + arg(0, 1) && c <= Console::Columns; ++c) {
                cells_[index(row_, c)] = blank();
            }
            break;
        case '@':
            for (int n = 0; n < arg(0, 1); ++n) {
                for (int c = Console::Columns; c > col_; --c) {
                    cells_[index(row_, c)] = cells_[index(row_, c - 1)];
                }
                cells_[index(row_, col_)] = blank();
            }
            break;
        case 'h':
        case 'l':
            if (arg(0, 0) == 4) {
                insert_ = b == 'h';
            }
            break;
        case 'm':
            for (std::size_t i = 0; i < p.size(); ++i) {
                sgr(p[i] < 0 ? 0 : p[i]);
            }
            break;
        default:
            break;
        }
    }

    void sgr(int code) {
        if (code == 0) {
            look_ = Cell{};
        } else if (code == 1) {
            look_.bold = true;
        } else if (code == 5) {
            look_.blink = true;
        } else if (code == 7) {
            look_.reverse = true;
        } else if (code >= 30 && code <= 37) {
            look_.fg = static_cast<short>(code - 30);
        } else if (code >= 90 && code <= 97) {
            look_.fg = static_cast<short>(code - 90 + 8);
        } else if (code == 39) {
            look_.fg = -1;
        } else if (code >= 40 && code <= 47) {
            look_.bg = static_cast<short>(code - 40);
        } else if (code >= 100 && code <= 107) {
            look_.bg = static_cast<short>(code - 100 + 8);
        } else if (code == 49) {
            look_.bg = -1;
        }
    }

    Cell blank() const {
        Cell c;
        c.fg = look_.fg == -1 ? look_.fg : UnknownColour;
        c.bg = eraseKeepsBackground_ || look_.bg == -1 ? look_.bg : UnknownColour;
        return c;
    }

    void put(char32_t glyph) {
        if (wrapPending_ && autoWrap_) {
            wrapPending_ = false;
            col_ = 1;
            if (row_ == Console::Rows) {
                scrolled_ = true;
            } else {
                ++row_;
            }
        }
        if (insert_) {
            for (int c = Console::Columns; c > col_; --c) {
                cells_[index(row_, c)] = cells_[index(row_, c - 1)];
            }
        }
        lastGlyph_ = glyph;
        Cell cell = look_;
        cell.glyph = glyph;
        cells_[index(row_, col_)] = cell;
        if (col_ < Console::Columns) {
            ++col_;
        } else {
            wrapPending_ = true;
        }
    }

    enum class State { Text, Escape, Csi, Skip };
    bool eraseKeepsBackground_;
    State state_ = State::Text;
    std::string params_;
    char32_t glyph_ = 0;
    char32_t lastGlyph_ = U' ';
    int pending_ = 0;
    std::array<Cell, Console::Rows * Console::Columns> cells_{};
    Cell look_;
    int row_ = 1;
    int col_ = 1;
    bool wrapPending_ = false;
    bool autoWrap_ = true;
    bool insert_ = false;
    bool cursorShown_ = true;
    bool scrolled_ = false;
};

// The display on a terminal of 80 x 25 whose every write(2) arrives as one message, so that
// the writes of each frame can be counted and their bytes fed to the terminal above.
class DisplayOnSocket {
  public:
    explicit DisplayOnSocket(const char* term, std::optional<ScreenDump> dump = std::nullopt) {
        setenv("LINES", "25", 1);
        setenv("COLUMNS", "80", 1);
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds_), 0);
        out_ = fdopen(fds_[0], "w");
        in_ = std::fopen("/dev/null", "r");
        screen_ = newterm(term, out_, in_);
        EXPECT_NE(screen_, nullptr) << "no terminal description for " << term;
        set_term(screen_);
        written(); // what the terminal library sends when it starts
        display_.emplace(CursesDisplay::Options{fds_[0], true, std::move(dump)});
    }
    ~DisplayOnSocket() {
        display_.reset();
        endwin();
        delscreen(screen_);
        std::fclose(out_);
        std::fclose(in_);
        close(fds_[1]);
    }

    CursesDisplay& display() { return *display_; }
    // What the terminal's description says of its erases (bce).
    bool eraseKeepsBackground() const { return tigetflag("bce") > 0; }

    // The writes made since the last call, one string each.
    std::vector<std::string> written() {
        std::vector<std::string> writes;
        std::array<char, 1 << 16> buffer{};
        for (;;) {
            ssize_t n = recv(fds_[1], buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (n <= 0) {
                return writes;
            }
            writes.emplace_back(buffer.data(), static_cast<std::size_t>(n));
        }
    }

  private:
    int fds_[2] = {-1, -1};
    std::FILE* out_ = nullptr;
    std::FILE* in_ = nullptr;
    SCREEN* screen_ = nullptr;
    std::optional<CursesDisplay> display_;
};

// Every cell of the model as the terminal holds it, in the nearest colours it has: its glyph,
// foreground, background and attributes, a blank's too; and the cursor. Only where the
// description has bce may a blank an erase left have a foreground that terminals differ on.
void expectTerminalShows(const AnsiTerminal& term, const Console& con, const std::string& when) {
    const int colours = tigetnum("colors");
    const bool eraseKeepsBackground = tigetflag("bce") > 0;
    for (int row = 1; row <= Console::Rows; ++row) {
        for (int col = 1; col <= Console::Columns; ++col) {
            const Cell& want = con.cell(row, col);
            const colour::TerminalColours shows = colour::forTerminal(want.fg, want.bg, colours);
            const AnsiTerminal::Cell& got = term.at(row, col);
            ASSERT_EQ(got.glyph, cp437::toUnicode(want.ch))
                << when << ": row " << row << " column " << col;
            const bool erasedUnderBce =
                got.fg == AnsiTerminal::UnknownColour && eraseKeepsBackground;
            if (!erasedUnderBce) {
                ASSERT_EQ(got.fg, shows.fg) << when << ": row " << row << " column " << col;
            }
            ASSERT_EQ(got.bg, shows.bg) << when << ": row " << row << " column " << col;
            ASSERT_EQ(got.bold, shows.bold) << when << ": row " << row << " column " << col;
            ASSERT_EQ(got.blink, want.blink) << when << ": row " << row << " column " << col;
            ASSERT_FALSE(got.reverse) << when << ": row " << row << " column " << col;
        }
    }
    ASSERT_FALSE(term.scrolled()) << when;
    ASSERT_EQ(term.cursorShown(), con.cursorVisible()) << when;
    if (con.cursorVisible()) {
        ASSERT_EQ(term.row(), con.cursorRow()) << when;
        ASSERT_EQ(term.col(), con.cursorColumn()) << when;
    }
}

// A busy first screen: every row a colour of its own, frame pieces, blinking text.
void drawBusyScreen(Console& con) {
    for (int row = 1; row <= Console::Rows; ++row) {
        con.setColour(Ink(static_cast<Colour>(row % 16), row % 5 == 0),
                      static_cast<Colour>((row * 3) % 8));
        con.moveTo(row, 1);
        for (int col = 1; col <= Console::Columns; ++col) {
            con.writeRepeated(static_cast<std::uint8_t>(col % 7 == 0 ? 0xCD : 'A' + col % 26), 1);
        }
    }
}

// A frame is one write however much it holds, a present that changes nothing writes nothing,
// and what the terminal shows is the model, cell for cell, after every frame: on a terminal
// that can switch its automatic margins off for the last cell (xterm) and on one that must
// insert it into place (tmux), on one whose erase keeps the background (xterm) and on ones
// whose description does not say so (tmux, screen), with 16 colours or more and with 8 (xterm,
// screen: a bright foreground in bold).
TEST(TerminalDisplay, EveryFrameIsOneWriteAndShowsTheModel) {
    for (const char* term : {"xterm-256color", "tmux-256color", "xterm", "screen"}) {
        SCOPED_TRACE(term);
        DisplayOnSocket rig(term);
        Events events;
        Console con(rig.display(), events);
        AnsiTerminal shown(rig.eraseKeepsBackground());

        drawBusyScreen(con);
        con.flush();
        std::vector<std::string> writes = rig.written();
        ASSERT_EQ(writes.size(), 1u);
        // More than the terminal library's own buffer, (2 + rows) x (6 + columns) bytes.
        EXPECT_GT(writes[0].size(), 2400u);
        shown.feed(writes[0]);
        expectTerminalShows(shown, con, "first screen");

        con.flush();
        EXPECT_TRUE(rig.written().empty()) << "a present that changed nothing wrote";

        std::mt19937 rng(12);
        std::uniform_int_distribution<int> rowOf(1, Console::Rows);
        std::uniform_int_distribution<int> colOf(1, Console::Columns);
        std::uniform_int_distribution<int> colourOf(0, 15);
        std::uniform_int_distribution<int> lengthOf(1, 12);
        std::uniform_int_distribution<int> codeOf(1, 255);
        for (int frame = 1; frame <= 300; ++frame) {
            int changes = 1 + frame % 4;
            for (int i = 0; i < changes; ++i) {
                // Now and then the last cell, which a terminal with margins must not scroll.
                int row = frame % 17 == 0 ? Console::Rows : rowOf(rng);
                int col = frame % 17 == 0 ? Console::Columns : colOf(rng);
                con.setColour(Ink(static_cast<Colour>(colourOf(rng)), frame % 9 == 0),
                              static_cast<Colour>(colourOf(rng) % 8));
                con.moveTo(row, col);
                con.writeRepeated(static_cast<std::uint8_t>(codeOf(rng)),
                                  std::min(lengthOf(rng), Console::Columns - col + 1));
            }
            // Now and then a change of many cells to blanks, which the display may erase: a
            // cleared screen, blank rows at the bottom, a long run inside a row.
            if (frame % 7 == 0) {
                con.setColour(Ink(static_cast<Colour>(colourOf(rng)), false),
                              static_cast<Colour>(colourOf(rng) % 8));
                if (frame % 21 == 0) {
                    con.clear();
                } else if (frame % 2 == 0) {
                    for (int row = rowOf(rng); row <= Console::Rows; ++row) {
                        con.moveTo(row, 1);
                        con.writeRepeated(' ', Console::Columns);
                    }
                } else {
                    int col = colOf(rng);
                    con.moveTo(rowOf(rng), col);
                    con.writeRepeated(' ', Console::Columns - col + 1 - colOf(rng) % 3);
                }
            }
            con.moveTo(rowOf(rng), colOf(rng));
            con.setCursor(frame % 3 != 0, 0, frame % 2 == 0 ? 8 : 7);
            con.flush();
            writes = rig.written();
            ASSERT_LE(writes.size(), 1u) << "frame " << frame;
            for (const std::string& w : writes) {
                shown.feed(w);
            }
            expectTerminalShows(shown, con, "frame " + std::to_string(frame));
            // The same screen drawn whole on a terminal that something else wrote to meanwhile
            // (in colours of its own), as after a suspension.
            if (frame % 25 == 0) {
                rig.display().regained("");
                con.flush();
                AnsiTerminal redrawn(rig.eraseKeepsBackground());
                redrawn.feed("\x1b[5;9H\x1b[1;5;7;35;46mpainted over\x1b[20;70Hby another");
                for (const std::string& w : rig.written()) {
                    redrawn.feed(w);
                    shown.feed(w);
                }
                expectTerminalShows(redrawn, con, "redrawn at frame " + std::to_string(frame));
            }
        }
    }
}

// Blanks that replace a busy screen, the lower rows or the end of a row are erased, not
// written, where the terminal's erase keeps the background in force (bce); a terminal without
// it would erase to its own background, so there they are written.
TEST(TerminalDisplay, BlanksAreErasedWhereTheEraseKeepsTheirBackground) {
    struct Case {
        const char* term;
        std::size_t clearedAtMost;
        std::size_t clearedAtLeast;
    };
    for (const Case& c : {Case{"xterm-256color", 40, 0}, Case{"tmux-256color", 9999, 2000}}) {
        SCOPED_TRACE(c.term);
        DisplayOnSocket rig(c.term);
        Events events;
        Console con(rig.display(), events);
        AnsiTerminal shown(rig.eraseKeepsBackground());
        drawBusyScreen(con);
        con.flush();
        shown.feed(rig.written().at(0));

        con.setColour(Colour::White, Colour::Blue);
        con.clear();
        con.flush();
        std::vector<std::string> writes = rig.written();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_LE(writes[0].size(), c.clearedAtMost);
        EXPECT_GE(writes[0].size(), c.clearedAtLeast);
        shown.feed(writes[0]);
        expectTerminalShows(shown, con, "cleared");

        // A row written across, then its end and the rows below it blanked again.
        con.setColour(Colour::Yellow, Colour::Red);
        con.moveTo(12, 1);
        con.writeRepeated('#', Console::Columns);
        con.flush();
        shown.feed(rig.written().at(0));
        con.setColour(Colour::White, Colour::Blue);
        con.moveTo(12, 5);
        con.writeRepeated(' ', Console::Columns - 4);
        con.flush();
        writes = rig.written();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_LE(writes[0].size(), c.clearedAtMost / 2);
        shown.feed(writes[0]);
        expectTerminalShows(shown, con, "the end of a row blanked");
    }
}

// A blank whose foreground alone changed is sent like any other change (the terminal must hold
// the model's colours, and a block cursor or a copy of the screen shows them), and the start
// of the next row is reached with a carriage return and a line feed, not a cursor address.
TEST(TerminalDisplay, BlanksKeepTheirForegroundAndRowsFollowByLineFeed) {
    test::TempFolder folder;
    const std::string dumpPath = folder / "screen.dump";
    DisplayOnSocket rig("tmux-256color", ScreenDump(dumpPath));
    Events events;
    Console con(rig.display(), events);
    AnsiTerminal shown(rig.eraseKeepsBackground());
    con.setCursor(false);
    con.setColour(Colour::White, Colour::Black);
    con.clear();
    con.flush();
    shown.feed(rig.written().at(0));

    con.setColour(Colour::Yellow, Colour::Black);
    con.moveTo(3, 1);
    con.writeRepeated(' ', Console::Columns);
    con.flush();
    std::vector<std::string> writes = rig.written();
    ASSERT_EQ(writes.size(), 1u) << "blanks whose foreground alone changed were not sent";
    shown.feed(writes[0]);
    expectTerminalShows(shown, con, "a row of blanks in another foreground");
    EXPECT_EQ(test::readWholeFile(dumpPath), ScreenDump::format(con));

    con.moveTo(5, 1);
    con.write("12345");
    con.moveTo(6, 1);
    con.write("67890");
    con.flush();
    writes = rig.written();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_NE(writes[0].find("12345\r\n67890"), std::string::npos) << writes[0];
    shown.feed(writes[0]);
    expectTerminalShows(shown, con, "two rows written");
}

// Changed cells with unchanged ones of exactly the same look between them go as one repeat
// through all of them, where the unchanged ones were written (not erased).
TEST(TerminalDisplay, ARepeatRunsThroughUnchangedCellsAlike) {
    DisplayOnSocket rig("xterm-256color");
    Events events;
    Console con(rig.display(), events);
    AnsiTerminal shown(rig.eraseKeepsBackground());
    con.setCursor(false);
    con.setColour(Colour::White, Colour::Blue);
    con.clear();
    con.setColour(Colour::Yellow, Colour::Red);
    con.moveTo(12, 1);
    con.writeRepeated('=', Console::Columns);
    con.flush();
    shown.feed(rig.written().at(0));

    auto markEvery20th = [&con](std::uint8_t glyph) {
        for (int col = 20; col <= 60; col += 20) {
            con.moveTo(12, col);
            con.writeRepeated(glyph, 1);
        }
    };
    markEvery20th('x');
    con.flush();
    shown.feed(rig.written().at(0));
    markEvery20th('=');
    con.flush();
    std::vector<std::string> writes = rig.written();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_NE(writes[0].find("=\x1b[40b"), std::string::npos) << writes[0];
    EXPECT_LT(writes[0].size(), 20u) << writes[0];
    shown.feed(writes[0]);
    expectTerminalShows(shown, con, "the row repeated through");
}

// A digit typed into a field costs a few bytes: no reset of the attributes around it, and no
// colour sent again that the terminal already uses.
TEST(TerminalDisplay, ATypedDigitIsAFewBytesWithNoReset) {
    DisplayOnSocket rig("xterm-256color");
    Events events;
    Console con(rig.display(), events);
    con.setColour(Colour::White, Colour::Blue);
    con.clear();
    con.setColour(Colour::Blue, Colour::BrightWhite);
    con.moveTo(6, 22);
    con.write("  ");
    con.moveTo(6, 23);
    con.setCursor(true);
    con.flush();
    rig.written();

    con.moveTo(6, 22);
    con.write(" 7");
    con.flush();
    std::vector<std::string> writes = rig.written();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_LT(writes[0].size(), 20u) << writes[0];
    EXPECT_EQ(writes[0].find("\x1b[m"), std::string::npos) << "an attribute reset was sent";
    EXPECT_EQ(writes[0].find("\x1b(B"), std::string::npos) << "an attribute reset was sent";
}

} // namespace
} // namespace il
