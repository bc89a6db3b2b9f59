#include <gtest/gtest.h>

#include <curses.h>

#include <deque>

#include "backends/terminal/KeyDecoding.h"

namespace il {
namespace {

using keydecode::Action;
using keydecode::Decoded;
using keydecode::Input;

Decoded delivers(Key k) {
    return {Action::Deliver, k};
}

TEST(TerminalKeyDecoding, FunctionAndCursorKeysGiveTheirScanCodes) {
    struct Case {
        int code;
        std::uint8_t scan;
    };
    const Case cases[] = {
        {KEY_F(1), 59},  {KEY_F(9), 67}, {KEY_F(10), 68}, {KEY_F(11), 133}, {KEY_F(12), 134},
        {KEY_UP, 72},    {KEY_DOWN, 80}, {KEY_LEFT, 75},  {KEY_RIGHT, 77},  {KEY_PPAGE, 73},
        {KEY_NPAGE, 81}, {KEY_HOME, 71}, {KEY_END, 79},   {KEY_IC, 82},     {KEY_DC, 83},
        {KEY_BTAB, 15},  {KEY_A1, 71},   {KEY_C3, 81},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keydecode::decodeKeyCode(c.code), delivers(Key::extended(c.scan)))
            << "key code " << c.code;
    }
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(keydecode::decodeKeyCode(KEY_F(n)),
                  delivers(Key::extended(static_cast<std::uint8_t>(58 + n))));
    }
}

TEST(TerminalKeyDecoding, EditingKeysAndResize) {
    EXPECT_EQ(keydecode::decodeKeyCode(KEY_ENTER), delivers(keys::Enter));
    EXPECT_EQ(keydecode::decodeKeyCode(KEY_BACKSPACE), delivers(keys::Backspace));
    EXPECT_EQ(keydecode::decodeKeyCode(KEY_RESIZE).action, Action::Resize);
    // Keys the system has no use for come to nothing, not to stray characters.
    for (int code : {KEY_F(13), KEY_F(24), KEY_B2, KEY_MOUSE, KEY_SRIGHT, KEY_MAX + 5}) {
        EXPECT_EQ(keydecode::decodeKeyCode(code).action, Action::Ignore) << code;
    }
}

TEST(TerminalKeyDecoding, TypedCharacters) {
    struct Case {
        char32_t typed;
        Decoded decoded;
    };
    const Case cases[] = {
        {U'\r', delivers(keys::Enter)},
        {U'\n', delivers(keys::Enter)},
        {127, delivers(keys::Backspace)},
        {8, delivers(keys::Backspace)},
        {9, delivers(keys::Tab)},
        {3, delivers(Key::character(3))}, // Ctrl+C: the keyboard service ends the run
        {26, {Action::Suspend, {}}},      // Ctrl+Z: the terminal session suspends the run
        {U' ', delivers(keys::Space)},
        {U'y', delivers(Key::character('y'))},
        {U'\u00F1', delivers(Key::character(164))}, // n tilde
        {U'\u00BD', delivers(Key::character(171))}, // one half
        {U'\u20AC', {Action::Refuse, {}}},          // euro sign: no code
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keydecode::decodeCharacter(c.typed), c.decoded)
            << "typed " << static_cast<unsigned>(c.typed);
    }
}

Input ch(char32_t c) {
    return {false, static_cast<std::int32_t>(c)};
}
Input code(int k) {
    return {true, k};
}

// What the terminal has waiting after the first input of a key.
struct Waiting {
    std::deque<Input> inputs;
    keydecode::Result decode(Input first) {
        return keydecode::decode(first, [this](int) -> std::optional<Input> {
            if (inputs.empty()) {
                return std::nullopt;
            }
            Input in = inputs.front();
            inputs.pop_front();
            return in;
        });
    }
};

TEST(TerminalKeyDecoding, EscAloneAnswersAtOnce) {
    Waiting w;
    keydecode::Result r = w.decode(ch(27));
    EXPECT_EQ(r.decoded, delivers(keys::Esc));
    EXPECT_FALSE(r.leftOver);
}

// A terminal sends Alt+key as Esc and the key in one burst. That is one key, Alt with the
// key's PC scan code, and never an Esc followed by the key (an Esc would leave a list or a
// form before the key acts on what comes next).
TEST(TerminalKeyDecoding, EscFollowedAtOnceByAKeyIsThatKeyWithAlt) {
    struct Case {
        Input next;
        Decoded decoded;
    };
    const Case cases[] = {
        {ch(U'j'), delivers(Key::extended(36))},
        {ch(U'J'), delivers(Key::extended(36))},
        {ch(U'x'), delivers(Key::extended(45))},
        {ch(U'q'), delivers(Key::extended(16))},
        {ch(U'1'), delivers(Key::extended(120))},
        {ch(U'='), delivers(Key::extended(131))},
        {ch(U'!'), delivers(Key::extended(120))},
        {ch(U'/'), delivers(Key::extended(53))},
        {ch(27), delivers(Key::extended(1))},
        {ch(U'\r'), delivers(Key::extended(28))},
        {code(KEY_F(1)), delivers(Key::extended(104))},
        {code(KEY_UP), delivers(Key::extended(152))},
        {ch(U'\u00F1'), {Action::Ignore, {}}}, // a character no PC key types with Alt
        {code(KEY_MOUSE), {Action::Ignore, {}}},
    };
    for (const Case& c : cases) {
        Waiting w{{c.next, ch(U'z')}};
        keydecode::Result r = w.decode(ch(27));
        EXPECT_EQ(r.decoded, c.decoded) << "after Esc: " << c.next.value;
        EXPECT_FALSE(r.leftOver);
        EXPECT_EQ(w.inputs.size(), 1u); // nothing read past the key
    }
}

TEST(TerminalKeyDecoding, UnknownSequencesAreSwallowedWhole) {
    const std::u32string sequences[] = {
        U"[99~",   // an unknown function key
        U"[1;9Z",  // a modified key the terminal description lacks
        U"[?1;2c", // a terminal's answer
        U"OX",     // an unknown keypad key
    };
    for (const std::u32string& seq : sequences) {
        Waiting w;
        for (char32_t c : seq) {
            w.inputs.push_back(ch(c));
        }
        w.inputs.push_back(ch(U'a')); // the next key the user typed
        keydecode::Result r = w.decode(ch(27));
        EXPECT_EQ(r.decoded.action, Action::Ignore);
        EXPECT_FALSE(r.leftOver);
        ASSERT_EQ(w.inputs.size(), 1u);
        EXPECT_EQ(w.inputs.front(), ch(U'a'));
    }
}

TEST(TerminalKeyDecoding, ABrokenSequenceGivesBackWhatInterruptedIt) {
    Waiting w{{ch(U'['), ch(U'1'), code(KEY_UP)}};
    keydecode::Result r = w.decode(ch(27));
    EXPECT_EQ(r.decoded.action, Action::Ignore);
    EXPECT_EQ(r.leftOver, code(KEY_UP));
}

// A resize arriving while a key is being read (Esc pressed just before the terminal changed
// size) is handed back to be decoded next, whatever the key had got to: the notice or the
// whole screen must follow the terminal's size.
TEST(TerminalKeyDecoding, AResizeIsNeverPartOfAKey) {
    struct Case {
        std::deque<Input> after; // what came after the Esc
        Decoded decoded;
    };
    const Case cases[] = {
        {{code(KEY_RESIZE)}, delivers(keys::Esc)},
        {{code(KEY_RESIZE), ch(U'x')}, delivers(keys::Esc)},
        {{ch(U'['), code(KEY_RESIZE)}, {Action::Ignore, {}}},
        {{ch(U'['), ch(U'1'), ch(U';'), code(KEY_RESIZE)}, {Action::Ignore, {}}},
        {{ch(U'O'), code(KEY_RESIZE)}, {Action::Ignore, {}}},
    };
    for (const Case& c : cases) {
        Waiting w{c.after};
        keydecode::Result r = w.decode(ch(27));
        EXPECT_EQ(r.decoded, c.decoded) << c.after.size() << " inputs after the Esc";
        EXPECT_EQ(r.leftOver, code(KEY_RESIZE)) << c.after.size() << " inputs after the Esc";
    }
}

} // namespace
} // namespace il
