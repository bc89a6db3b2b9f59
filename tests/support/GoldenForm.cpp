/*
 * Writes a console's text and colours as one text form and reads the colour half back. goldenForm
 * hands out letters as it meets new colours, so it builds the grid before it can write the legend
 * that stands above it. readGoldenColours finds the header by counting lines from the front and
 * the grid by counting from the back; what lies between is the legend. Writer and reader share
 * colourWords, so a legend line is accepted only with the very words the writer would give its
 * numbers.
 */
#include "support/GoldenForm.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <vector>

#include "services/CodePage437.h"
#include "services/Utf8.h"

namespace il::test {

namespace {

constexpr std::string_view ColourNames[16] = {
    "black",     "blue",          "green",  "cyan",        "red",         "magenta",
    "brown",     "white",         "gray",   "light blue",  "light green", "light cyan",
    "light red", "light magenta", "yellow", "bright white"};

constexpr std::string_view Letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

constexpr int BlinkingForeground = 16; // added to a blinking foreground's number

CellColours coloursOf(const Cell& cell) {
    // Only the low four bits of each number are kept, so both can index ColourNames; blinking
    // travels in its own flag.
    return {static_cast<std::uint8_t>(cell.fg & 15), static_cast<std::uint8_t>(cell.bg & 15),
            cell.blink};
}

// "blinking yellow on blue".
std::string colourWords(const CellColours& colours) {
    std::string out = colours.blink ? "blinking " : "";
    out += ColourNames[colours.fg & 15];
    out += " on ";
    out += ColourNames[colours.bg & 15];
    return out;
}

// The views point into `text`, which must outlive them. A closing line feed adds no empty line:
// "a\nb\n" gives two lines, while an empty line in the middle is kept.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

// Reads a number at the front of `text` and steps past it.
std::optional<int> takeNumber(std::string_view& text) {
    int value = 0;
    // from_chars accepts a minus sign but no leading space or plus, and a number too large for an
    // int is an error as well. On failure `text` has not moved.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// One legend line, "C = 30 on 1: blinking yellow on blue"; its words must agree with its
// numbers.
std::optional<std::pair<char, CellColours>> readLegendLine(std::string_view line) {
    if (line.size() < 2) {
        return std::nullopt;
    }
    char letter = line[0];
    line.remove_prefix(1);
    if (!takePrefix(line, " = ")) {
        return std::nullopt;
    }
    std::optional<int> fg = takeNumber(line);
    if (!fg || !takePrefix(line, " on ")) {
        return std::nullopt;
    }
    std::optional<int> bg = takeNumber(line);
    // Negative numbers get through takeNumber, so both ends of each range are checked before the
    // casts to a byte.
    if (!bg || *fg < 0 || *fg >= 2 * BlinkingForeground || *bg < 0 || *bg > 15) {
        return std::nullopt;
    }
    // The blink flag is folded into the foreground: 30 is 16 or more, so it becomes blinking 14,
    // and 14 stays a steady 14.
    bool blink = *fg >= BlinkingForeground;
    CellColours colours{static_cast<std::uint8_t>(blink ? *fg - BlinkingForeground : *fg),
                        static_cast<std::uint8_t>(*bg), blink};
    // The whole rest of the line is compared, so anything after the words, even a carriage return,
    // rejects it.
    if (!takePrefix(line, ": ") || line != colourWords(colours)) {
        return std::nullopt;
    }
    return std::pair{letter, colours};
}

} // namespace

std::string describeColours(const CellColours& colours) {
    return std::to_string(colours.fg + (colours.blink ? BlinkingForeground : 0)) + " on " +
           std::to_string(colours.bg) + ": " + colourWords(colours);
}

ScreenColours screenColours(const Console& screen) {
    ScreenColours colours;
    for (int row = 1; row <= Console::Rows; ++row) {
        for (int col = 1; col <= Console::Columns; ++col) {
            // The console counts rows and columns from 1, the arrays from 0.
            colours[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] =
                coloursOf(screen.cell(row, col));
        }
    }
    return colours;
}

std::string goldenForm(const Console& screen) {
    std::string out;
    for (int row = 1; row <= Console::Rows; ++row) {
        for (int col = 1; col <= Console::Columns; ++col) {
            appendUtf8(out, cp437::toUnicode(screen.charAt(row, col)));
        }
        out += '\n';
    }
    std::vector<CellColours> seen;
    std::string grid;
    for (const auto& row : screenColours(screen)) {
        for (const CellColours& colours : row) {
            // For colours not met before, find gives the end, so `index` equals seen.size(), which
            // is the place they take when pushed. The first cell is therefore 'A' and the next new
            // pair 'B'.
            auto index = static_cast<std::size_t>(std::ranges::find(seen, colours) - seen.begin());
            if (index == seen.size()) {
                // Checked before the push, so a 63rd pair of colours throws and Letters[index]
                // stays in range.
                if (index == Letters.size()) {
                    throw std::length_error("a golden screen holds at most " +
                                            std::to_string(Letters.size()) + " colours");
                }
                seen.push_back(colours);
            }
            grid += Letters[index];
        }
        grid += '\n';
    }
    out += GoldenColoursHeader;
    out += '\n';
    for (std::size_t i = 0; i < seen.size(); ++i) {
        out += Letters[i];
        out += " = " + describeColours(seen[i]) + '\n';
    }
    return out + grid;
}

std::optional<ScreenColours> readGoldenColours(std::string_view form, std::string& problem) {
    const std::vector<std::string_view> lines = linesOf(form);
    constexpr std::size_t Rows = Console::Rows;
    // The length test must come first: it keeps lines[Rows] in range and stops the subtractions of
    // Rows below from wrapping. With 25 rows the least is 51 lines, a form with an empty legend.
    if (lines.size() < 2 * Rows + 1 || lines[Rows] != GoldenColoursHeader) {
        problem = "no colour header after the 25 lines of text";
        return std::nullopt;
    }
    std::map<char, CellColours> legend;
    for (std::size_t i = Rows + 1; i < lines.size() - Rows; ++i) {
        auto entry = readLegendLine(lines[i]);
        // A letter given twice is refused, but two letters may stand for the same colours.
        if (!entry || legend.count(entry->first)) {
            problem = "legend line \"" + std::string(lines[i]) +
                      "\" is not a new letter, \" = \", the numbers, \": \" and their words";
            return std::nullopt;
        }
        legend.insert(*entry);
    }
    ScreenColours colours;
    for (std::size_t row = 0; row < Rows; ++row) {
        std::string_view line = lines[lines.size() - Rows + row];
        // Checked before the cells are read, as `col` runs over the line's length and would
        // otherwise index past the row's array.
        if (line.size() != static_cast<std::size_t>(Console::Columns)) {
            problem = "colours of row " + std::to_string(row + 1) + " are not 80 letters";
            return std::nullopt;
        }
        for (std::size_t col = 0; col < line.size(); ++col) {
            auto found = legend.find(line[col]);
            if (found == legend.end()) {
                problem = "colours of row " + std::to_string(row + 1) + " use '" +
                          std::string(1, line[col]) + "', which the legend does not give";
                return std::nullopt;
            }
            colours[row][col] = found->second;
        }
    }
    return colours;
}

} // namespace il::test
