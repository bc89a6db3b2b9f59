#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "services/CodePage437.h"
#include "services/Utf8.h"

namespace il::test {

// PC character codes as the terminal shows them, for failure messages.
inline std::string shownAsGlyphs(std::string_view codes) {
    std::string out;
    for (char code : codes) {
        appendUtf8(out, cp437::toUnicode(static_cast<std::uint8_t>(code)));
    }
    return out;
}

// The screen's text at (row, col), as long as `want`, is `want` (PC character codes). A
// failure names the place and shows what is there and the whole row, in the terminal's
// glyphs.
template <class Screen>
::testing::AssertionResult textAtIs(const char* screenExpression, const char*, const char*,
                                    const char*, const Screen& screen, int row, int col,
                                    std::string_view want) {
    const std::string found = screen.text(row, col, static_cast<int>(want.size()));
    if (found == want) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "text of " << screenExpression << " at row " << row << ", column " << col
           << "\n  want |" << shownAsGlyphs(want) << "|\n  got  |" << shownAsGlyphs(found)
           << "|\n  row  |" << shownAsGlyphs(screen.row(row)) << "|";
}

} // namespace il::test

// The text at (row, col) on the harness's screen is `text`; more may be streamed in as with
// EXPECT_EQ.
#define EXPECT_TEXT(screen, row, col, text)                                                        \
    EXPECT_PRED_FORMAT4(::il::test::textAtIs, screen, row, col, text)
