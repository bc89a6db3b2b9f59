/*
 * Renders the console's cells as text and swaps the result into place as a file. The path comes
 * from the environment, and without one there is no dump. Each write formats the whole screen
 * afresh, so the file never depends on an earlier dump.
 */
#include "backends/terminal/ScreenDump.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "services/CodePage437.h"
#include "services/Console.h"
#include "services/Environment.h"
#include "services/Utf8.h"

namespace il {

namespace {

constexpr const char* DumpVariable = "INNINGLEDGER_SCREEN_DUMP";
constexpr const char* HexDigits = "0123456789abcdef";

} // namespace

std::optional<ScreenDump> ScreenDump::fromEnvironment(const Environment& env) {
    std::string path = env.get(DumpVariable);
    if (path.empty()) {
        return std::nullopt;
    }
    return ScreenDump(std::move(path));
}

std::string ScreenDump::format(const Console& screen) {
    std::string out;
    for (int row = 1; row <= Console::Rows; ++row) {
        for (int col = 1; col <= Console::Columns; ++col) {
            appendUtf8(out, cp437::toUnicode(screen.charAt(row, col)));
        }
        out += '\n';
    }
    for (int row = 1; row <= Console::Rows; ++row) {
        for (int col = 1; col <= Console::Columns; ++col) {
            const Cell& cell = screen.cell(row, col);
            // The masks keep the index inside the sixteen digits; a steady cell with foreground 7
            // and background 1 gives "71-".
            out += HexDigits[cell.fg & 15];
            out += HexDigits[cell.bg & 15];
            out += cell.blink ? 'b' : '-';
        }
        out += '\n';
    }
    return out;
}

void ScreenDump::write(const Console& screen) {
    std::string temporary = path_ + ".tmp";
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << format(screen);
        // Closing flushes the buffer, so a full disk shows in the stream's state before that is
        // tested.
        out.close();
        written = static_cast<bool>(out);
    }
    std::error_code error;
    // A failed write skips the rename, which leaves the previous dump in place.
    if (written) {
        std::filesystem::rename(temporary, path_, error);
    }
    if ((!written || error) && !failureReported_) {
        failureReported_ = true;
        std::fprintf(stderr, "inningledger: cannot write the screen dump %s\n", path_.c_str());
    }
}

} // namespace il
