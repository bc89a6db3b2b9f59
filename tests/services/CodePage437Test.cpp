#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>
#include <string>

#include "services/CodePage437.h"

namespace il {
namespace {

struct Glyph {
    std::uint8_t code;
    char32_t shown;
};

// The codes the screens draw with, and what a person must see for them.
constexpr Glyph ScreenGlyphs[] = {
    {4, U'\u2666'},                                                         // diamond
    {16, U'\u25BA'},                                                        // right triangle
    {17, U'\u25C4'},                                                        // left triangle
    {24, U'\u2191'},                                                        // arrows
    {25, U'\u2193'},  {26, U'\u2192'},  {27, U'\u2190'},  {249, U'\u2219'}, // bullet
    {186, U'\u2551'}, {187, U'\u2557'}, {188, U'\u255D'},                   // double frame pieces
    {200, U'\u255A'}, {201, U'\u2554'}, {205, U'\u2550'}, {196, U'\u2500'},
    {179, U'\u2502'}, {218, U'\u250C'}, // single frame pieces
    {191, U'\u2510'}, {192, U'\u2514'}, {217, U'\u2518'}, {219, U'\u2588'},
    {176, U'\u2591'}, // blocks
};

TEST(TerminalCodePage, ScreenGlyphsShowAsTheirPictures) {
    for (const Glyph& g : ScreenGlyphs) {
        EXPECT_EQ(cp437::toUnicode(g.code), g.shown) << "code " << int(g.code);
    }
    EXPECT_EQ(cp437::toUnicode('A'), U'A');
    EXPECT_EQ(cp437::toUnicode(0), U' ');
}

TEST(TerminalCodePage, EveryCodeHasItsOwnGlyphOfOneCell) {
    std::string saved = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    std::set<char32_t> seen;
    for (int code = 1; code < 256; ++code) {
        char32_t shown = cp437::toUnicode(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(seen.insert(shown).second) << "code " << code << " repeats a glyph";
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(shown)), 1) << "code " << code;
    }
    std::setlocale(LC_CTYPE, saved.c_str());
}

TEST(TerminalCodePage, TypedTextMapsBackToItsCode) {
    for (int code = 32; code < 127; ++code) {
        EXPECT_EQ(cp437::fromUnicode(static_cast<char32_t>(code)), code);
    }
    for (int code = 128; code < 256; ++code) {
        auto c = static_cast<std::uint8_t>(code);
        EXPECT_EQ(cp437::fromUnicode(cp437::toUnicode(c)), c) << "code " << code;
    }
    EXPECT_EQ(cp437::fromUnicode(U'\u00E9'), 130); // e acute
    EXPECT_EQ(cp437::fromUnicode(U'\u03B2'), 225); // Greek beta, typed for sharp s
    EXPECT_EQ(cp437::fromUnicode(U'\u03BC'), 230); // Greek mu, typed for micro
}

TEST(TerminalCodePage, TextWithoutACodeIsNotMapped) {
    EXPECT_FALSE(cp437::fromUnicode(U'\u20AC')); // euro sign
    EXPECT_FALSE(cp437::fromUnicode(U'\u4E2D')); // a CJK character
    EXPECT_FALSE(cp437::fromUnicode(U'\U0001F600'));
    // The pictures of control codes do not type control codes.
    EXPECT_FALSE(cp437::fromUnicode(U'\u2666'));
    EXPECT_FALSE(cp437::fromUnicode(U'\u2302'));
}

} // namespace
} // namespace il
