/*
 * These tests pin the conversion between code page 437 bytes, Unicode characters and UTF-8 text.
 * Single characters go through toUnicode and fromUnicode, whole strings through toUtf8 and
 * fromUtf8, and text that mixes both encodings through displayText. The two levels treat control
 * codes differently: toUnicode gives a picture for them, while the string functions pass them
 * through as controls. Nothing is shared between the tests but the process locale, which one of
 * them changes and puts back.
 */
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

// A zero byte shows as a blank, the same as code 32, so an unset cell draws as empty. Codes are
// cast to int in the message because a uint8_t would be streamed as a raw character.
TEST(CodePage437, ScreenGlyphsShowAsTheirPictures) {
    for (const Glyph& g : ScreenGlyphs) {
        EXPECT_EQ(cp437::toUnicode(g.code), g.shown) << "code " << int(g.code);
    }
    EXPECT_EQ(cp437::toUnicode('A'), U'A');
    EXPECT_EQ(cp437::toUnicode(0), U' ');
}

// The loop starts at 1 because code 0 shares its blank with code 32 and would count as a repeat.
// One cell per glyph matters because a wider or zero-width one would shift the rest of a screen
// row.
TEST(CodePage437, EveryCodeHasItsOwnGlyphOfOneCell) {
    // The name is copied into a string because a later setlocale call may overwrite the buffer the
    // pointer refers to. The UTF-8 locale is needed because wcwidth answers by LC_CTYPE and gives
    // -1 for characters the locale does not know.
    std::string saved = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    std::set<char32_t> seen;
    for (int code = 1; code < 256; ++code) {
        char32_t shown = cp437::toUnicode(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(seen.insert(shown).second) << "code " << code << " repeats a glyph";
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(shown)), 1) << "code " << code;
    }
    // The locale belongs to the whole process, so it must be put back for the tests that run after
    // this one.
    std::setlocale(LC_CTYPE, saved.c_str());
}

// Only 32 to 126 and 128 to 255 map back to themselves. Codes 1 to 31 and 127 have pictures too,
// but those are one way.
TEST(CodePage437, TypedTextMapsBackToItsCode) {
    for (int code = 32; code < 127; ++code) {
        EXPECT_EQ(cp437::fromUnicode(static_cast<char32_t>(code)), code);
    }
    for (int code = 128; code < 256; ++code) {
        auto c = static_cast<std::uint8_t>(code);
        EXPECT_EQ(cp437::fromUnicode(cp437::toUnicode(c)), c) << "code " << code;
    }
    EXPECT_EQ(cp437::fromUnicode(U'\u00E9'), 130); // e acute
    // Two characters may share one code: beta and sharp s both give 225, so going from Unicode to
    // a code and back can change the character.
    EXPECT_EQ(cp437::fromUnicode(U'\u03B2'), 225); // Greek beta, typed for sharp s
    EXPECT_EQ(cp437::fromUnicode(U'\u03BC'), 230); // Greek mu, typed for micro
}

TEST(CodePage437, TextWithoutACodeIsNotMapped) {
    EXPECT_FALSE(cp437::fromUnicode(U'\u20AC')); // euro sign
    EXPECT_FALSE(cp437::fromUnicode(U'\u4E2D')); // a CJK character
    EXPECT_FALSE(cp437::fromUnicode(U'\U0001F600'));
    // The pictures of control codes do not type control codes.
    EXPECT_FALSE(cp437::fromUnicode(U'\u2666'));
    // This is the picture of code 127, which is a control code as well although it lies above the
    // printable range.
    EXPECT_FALSE(cp437::fromUnicode(U'\u2302'));
}

// Names people type, with the codes the keyboard gives for them.
struct Name {
    const char* utf8;
    const char* codes;
};
// Letters that are also hex digits are written as escapes when they follow one, since \x takes in
// every hex digit after it: "\xB1ez" would be read as \xB1e and not as \xB1 followed by "ez".
constexpr Name NamesInCodePage[] = {
    {"Jos\xC3\xA9 Mu\xC3\xB1oz", "Jos\x82 Mu\xA4oz"},                             // Spanish
    {"Ib\xC3\xA1\xC3\xB1\x65z", "Ib\xA0\xA4\x65z"},                               // Ibáñez
    {"M\xC3\xBCller Strau\xC3\x9F", "M\x81ller Strau\xE1"},                       // German
    {"\xC3\x9C\x42\x45RTEAM", "\x9A\x42\x45RTEAM"},                               // ÜBERTEAM
    {"Fran\xC3\xA7ois L\xC3\xA9\x66\xC3\xA8vre", "Fran\x87ois L\x82\x66\x8Avre"}, // French
    {"Ch\xC3\xA2teau-Th\xC3\xA9r\xC3\xA8se", "Ch\x83teau-Th\x82r\x8Ase"},
};

TEST(CodePage437, NamesInTheCodePageConvertBothWays) {
    for (const Name& n : NamesInCodePage) {
        cp437::Conversion c = cp437::fromUtf8(n.utf8);
        // A failed conversion ends the test here, with the problem text as the reason.
        ASSERT_TRUE(c.ok()) << n.utf8 << ": " << c.problem;
        EXPECT_EQ(c.codes, n.codes) << n.utf8;
        EXPECT_EQ(cp437::toUtf8(n.codes), n.utf8);
    }
}

// The string begins with a zero byte, so this also shows that both directions work by length and
// do not stop at a null. The control bytes return only because toUtf8 leaves them as they are:
// were code 4 written as a diamond, fromUtf8 would refuse it.
TEST(CodePage437, EveryCodeComesBackFromItsText) {
    std::string every;
    for (int code = 0; code < 256; ++code) {
        every += static_cast<char>(code);
    }
    const std::string text = cp437::toUtf8(every);
    cp437::Conversion back = cp437::fromUtf8(text);
    ASSERT_TRUE(back.ok()) << back.problem;
    EXPECT_EQ(back.codes, every);
    EXPECT_EQ(cp437::toUtf8("\t\r\n"), "\t\r\n"); // control codes stay controls
}

// Positions count characters from 1, not bytes, and the first bad one is reported. In the first
// case "Yamada " takes 1 to 7, so the character at 8 is named and the one after it is not
// mentioned.
TEST(CodePage437, TextTheCodePageCannotHoldIsRefusedByCharacter) {
    struct Refused {
        const char* text;
        const char* problem;
    };
    const Refused cases[] = {
        {"Yamada \xE5\xB1\xB1\xE7\x94\xB0",
         "\xE5\xB1\xB1 (U+5C71, character 8) is not in the team files' character set (code page "
         "437)"},
        {"\xC3\x81lvarez", // A acute has no code
         "\xC3\x81 (U+00C1, character 1) is not in the team files' character set (code page 437)"},
        {"\xE2\x82\xAC", "\xE2\x82\xAC (U+20AC, character 1) is not in the team files' character "
                         "set (code page 437)"},
        {"Jos\xE9", "byte 0xE9 (character 4) is not UTF-8"},      // Latin-1, not UTF-8
        {"ab\xC3", "byte 0xC3 (character 3) is not UTF-8"},       // cut short
        {"\xC0\xAF", "byte 0xC0 (character 1) is not UTF-8"},     // overlong "/"
        {"\xED\xA0\x80", "byte 0xED (character 1) is not UTF-8"}, // a surrogate
        {"\xE2\x99\xA6", "\xE2\x99\xA6 (U+2666, character 1) is not in the team files' "
                         "character set (code page 437)"}, // the picture of code 4
    };
    for (const Refused& r : cases) {
        cp437::Conversion c = cp437::fromUtf8(r.text);
        EXPECT_FALSE(c.ok()) << r.text;
        EXPECT_EQ(c.problem, r.problem);
        // A refusal leaves no partial result, even when the start could be converted, as with
        // "Jos".
        EXPECT_EQ(c.codes, "");
    }
}

// Bytes that form valid UTF-8 are kept and the others are shown as codes. C3 A9 stays one letter,
// while 9A and 81 cannot begin a UTF-8 character and become two letters from the code page.
TEST(CodePage437, MixedMessagesKeepTheirUtf8AndShowTheirCodes) {
    // A host path typed in UTF-8 beside a team file name in codes.
    const std::string mixed = "/home/jos\xC3\xA9/liga/\x9A\x42\x45RTEA.TEM: M\x81ller";
    const std::string shown = cp437::displayText(mixed);
    EXPECT_EQ(shown, "/home/jos\xC3\xA9/liga/\xC3\x9C\x42\x45RTEA.TEM: M\xC3\xBCller");
    // Converted text is valid UTF-8 throughout, so a second pass must leave it alone.
    EXPECT_EQ(cp437::displayText(shown), shown);
    EXPECT_EQ(cp437::displayText("plain"), "plain");
}

} // namespace
} // namespace il
