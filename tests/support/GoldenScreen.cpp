/*
 * Checks the harness's screen against a golden file or a block of expected lines, and reports what
 * differs. expectScreen makes the golden form of the console and either writes it to the file or
 * compares the two as whole texts; only after a mismatch does it take them apart, row by row for
 * the text and run by run for the colours. expectRegion looks at text alone. Differences are
 * reported with ADD_FAILURE, so the test carries on after them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include "services/CodePage437.h"
#include "services/Utf8.h"
#include "support/GoldenForm.h"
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
    for (char c : s) {
        // UTF-8 continuation bytes have the form 10xxxxxx and add 0; every other byte adds 1. A
        // two-byte character thus counts once.
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return n;
}

// Each run of cells in a row whose colours differ from the golden ones in the same way, as
// "colours of row 12, columns 34-45" with the colours wanted and got; returns the number of
// rows that differ.
int describeColourDifferences(const ScreenColours& want, const ScreenColours& got,
                              std::ostream& out) {
    int rows = 0;
    for (std::size_t row = 0; row < want.size(); ++row) {
        bool rowDiffers = false;
        for (std::size_t col = 0; col < want[row].size();) {
            if (want[row][col] == got[row][col]) {
                ++col;
                continue;
            }
            std::size_t end = col + 1;
            // A run goes on only while both the wanted and the got colours stay those of its first
            // cell, so one pair of descriptions is true for all of it. A change on either side
            // starts a new run.
            while (end < want[row].size() && want[row][end] == want[row][col] &&
                   got[row][end] == got[row][col]) {
                ++end;
            }
            out << "colours of row " << row + 1 << ", column" << (end - col > 1 ? "s " : " ")
                << col + 1;
            if (end - col > 1) {
                // `end` is one past the run counted from 0, which is also its last column counted
                // from 1: col 33 and end 45 print as "34-45".
                out << "-" << end;
            }
            out << "\n  want " << describeColours(want[row][col]) << "\n  got  "
                << describeColours(got[row][col]) << "\n";
            rowDiffers = true;
            col = end;
        }
        rows += rowDiffers;
    }
    return rows;
}

} // namespace

void Harness::expectScreen(const std::string& name) const {
    const std::string path = std::string(INNINGLEDGER_GOLDEN_DIR) + "/" + name + ".screen";
    const std::string actual = goldenForm(console);
    const char* update = std::getenv("UPDATE_GOLDEN");
    // Only the exact value "1" rewrites the file, and the call then returns without comparing
    // anything.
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
    std::stringstream read;
    read << in.rdbuf();
    const std::string expected = read.str();
    // This comparison of every byte decides the result; all that follows only explains a failure.
    if (expected == actual) {
        return;
    }
    std::ostringstream diff;
    int differing = 0;
    std::vector<std::string> want = splitLines(expected);
    std::vector<std::string> got = splitLines(actual);
    for (std::size_t i = 0; i < static_cast<std::size_t>(Console::Rows); ++i) {
        // A file cut short counts its missing rows as empty, so they are reported and not read out
        // of range.
        const std::string w = i < want.size() ? want[i] : "";
        if (w != got[i]) {
            ++differing;
            diff << "row " << i + 1 << "\n  want |" << w << "|\n  got  |" << got[i] << "|\n";
        }
    }
    std::string problem;
    // The colours are compared cell by cell and not as grid letters, since a letter's meaning
    // depends on the order in which colours first appear: one changed cell near the top can shift
    // the letters of the whole grid.
    if (std::optional<ScreenColours> wanted = readGoldenColours(expected, problem)) {
        differing += describeColourDifferences(*wanted, screenColours(console), diff);
    } else {
        ++differing;
        diff << "the golden colours cannot be read: " << problem << "\n";
    }
    // The texts differ but the screens do not, for example when the legend gives the same colours
    // under other letters.
    if (differing == 0) {
        diff << "the screen is the golden one, but the file is not in the form that "
             << "UPDATE_GOLDEN=1 writes\n";
    }
    ADD_FAILURE() << "screen differs from golden " << name << " in " << differing << " row(s):\n"
                  << diff.str();
}

void Harness::expectRegion(int row, int col, const std::vector<std::string>& lines) const {
    std::ostringstream diff;
    int differing = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int r = row + static_cast<int>(i);
        std::string got;
        std::size_t length = characters(lines[i]);
        // The count is in characters because each cell gives one character of perhaps several
        // bytes. Reading stops at the right edge, so an expected line that runs past it finds a
        // shorter text and fails.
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
