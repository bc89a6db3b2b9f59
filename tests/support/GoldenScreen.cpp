#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "backends/terminal/ScreenDump.h"
#include "services/CodePage437.h"
#include "services/Utf8.h"
#include "support/Harness.h"

#ifndef INNINGLEDGER_GOLDEN_DIR
#error "INNINGLEDGER_GOLDEN_DIR names the folder of the golden screens"
#endif

namespace il::test {

namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string utf8(std::uint8_t code) {
    std::string out;
    appendUtf8(out, cp437::toUnicode(code));
    return out;
}

// Counts UTF-8 characters (lead bytes).
std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

} // namespace

void Harness::expectScreen(const std::string& name) const {
    const std::string path = std::string(INNINGLEDGER_GOLDEN_DIR) + "/" + name + ".screen";
    const std::string actual = ScreenDump::format(console);
    const char* update = std::getenv("UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no golden screen " << path << " (UPDATE_GOLDEN=1 writes it; read it "
                      << "against the screen's description before committing it)\n"
                      << actual;
        return;
    }
    std::stringstream expected;
    expected << in.rdbuf();
    std::vector<std::string> want = splitLines(expected.str());
    std::vector<std::string> got = splitLines(actual);
    std::ostringstream diff;
    int differing = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "";
        const std::string g = i < got.size() ? got[i] : "";
        if (w != g) {
            ++differing;
            bool colours = i >= static_cast<std::size_t>(Console::Rows);
            int row = static_cast<int>(i % Console::Rows) + 1;
            diff << (colours ? "colours of row " : "row ") << row << "\n  want |" << w
                 << "|\n  got  |" << g << "|\n";
        }
    }
    if (differing) {
        ADD_FAILURE() << "screen differs from golden " << name << " in " << differing
                      << " line(s):\n"
                      << diff.str();
    }
}

void Harness::expectRegion(int row, int col, const std::vector<std::string>& lines) const {
    std::ostringstream diff;
    int differing = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int r = row + static_cast<int>(i);
        std::string got;
        std::size_t length = characters(lines[i]);
        for (std::size_t k = 0; k < length && col + static_cast<int>(k) <= Console::Columns; ++k) {
            got += utf8(console.charAt(r, col + static_cast<int>(k)));
        }
        if (got != lines[i]) {
            ++differing;
            diff << "row " << r << " from column " << col << "\n  want |" << lines[i]
                 << "|\n  got  |" << got << "|\n";
        }
    }
    if (differing) {
        ADD_FAILURE() << "screen region differs in " << differing << " row(s):\n" << diff.str();
    }
}

} // namespace il::test
