#include "backends/terminal/KeyDecoding.h"

#include <curses.h>

#include <array>

#include "backends/terminal/CodePage437.h"

namespace il::keydecode {

namespace {

struct KeyCodeScan {
    int code;
    std::uint8_t scan;
};

// Terminal key codes and the PC scan codes they stand for. The keypad corners and the
// Find/Select keys are what some terminals send for Home, PgUp, End and PgDn.
constexpr std::array<KeyCodeScan, 29> ScanCodes = {{
    {KEY_F(1), 59},   {KEY_F(2), 60},   {KEY_F(3), 61},  {KEY_F(4), 62},   {KEY_F(5), 63},
    {KEY_F(6), 64},   {KEY_F(7), 65},   {KEY_F(8), 66},  {KEY_F(9), 67},   {KEY_F(10), 68},
    {KEY_F(11), 133}, {KEY_F(12), 134}, {KEY_UP, 72},    {KEY_DOWN, 80},   {KEY_LEFT, 75},
    {KEY_RIGHT, 77},  {KEY_PPAGE, 73},  {KEY_NPAGE, 81}, {KEY_HOME, 71},   {KEY_END, 79},
    {KEY_IC, 82},     {KEY_DC, 83},     {KEY_BTAB, 15},  {KEY_A1, 71},     {KEY_A3, 73},
    {KEY_C1, 79},     {KEY_C3, 81},     {KEY_FIND, 71},  {KEY_SELECT, 79},
}};

constexpr char32_t Escape = 27;
constexpr char32_t Delete = 127;
constexpr char32_t ControlSequenceStart = U'[';
constexpr char32_t SingleShiftStart = U'O';
// Waiting for the rest of a sequence that has begun: bytes of one sequence come together,
// but may be split over two reads on a slow line.
constexpr int SequenceByteWaitMs = 25;
constexpr int MaxSequenceLength = 32;

bool isSequenceByte(char32_t c) {
    return c >= 0x20 && c <= 0x7E;
}
bool isFinalByte(char32_t c) {
    return c >= 0x40 && c <= 0x7E;
}

Decoded deliver(Key k) {
    return {Action::Deliver, k};
}

// What follows an Esc that the terminal library handed over on its own.
Result decodeAfterEscape(const NextInput& next) {
    std::optional<Input> following = next(0);
    if (!following) {
        return {deliver(keys::Esc), std::nullopt};
    }
    if (following->isKeyCode) {
        return {deliver(keys::Esc), following};
    }
    char32_t c = static_cast<char32_t>(following->value);
    if (c == ControlSequenceStart) {
        for (int i = 0; i < MaxSequenceLength; ++i) {
            std::optional<Input> b = next(SequenceByteWaitMs);
            if (!b) {
                break;
            }
            char32_t byte = static_cast<char32_t>(b->value);
            if (b->isKeyCode || !isSequenceByte(byte)) {
                return {{}, b}; // the sequence broke off: what came instead is a key
            }
            if (isFinalByte(byte)) {
                break;
            }
        }
        return {{}, std::nullopt};
    }
    if (c == SingleShiftStart) {
        std::optional<Input> b = next(SequenceByteWaitMs);
        if (b && (b->isKeyCode || !isSequenceByte(static_cast<char32_t>(b->value)))) {
            return {{}, b};
        }
        return {{}, std::nullopt};
    }
    return {deliver(keys::Esc), following}; // Esc, then an ordinary key
}

} // namespace

Decoded decodeKeyCode(int code) {
    for (const KeyCodeScan& k : ScanCodes) {
        if (k.code == code) {
            return deliver(Key::extended(k.scan));
        }
    }
    switch (code) {
    case KEY_ENTER:
        return deliver(keys::Enter);
    case KEY_BACKSPACE:
        return deliver(keys::Backspace);
    case KEY_RESIZE:
        return {Action::Resize, {}};
    default:
        return {};
    }
}

Decoded decodeCharacter(char32_t typed) {
    if (typed == U'\r' || typed == U'\n') {
        return deliver(keys::Enter);
    }
    if (typed == Delete || typed == U'\b') {
        return deliver(keys::Backspace);
    }
    if (typed < U' ') {
        return deliver(Key::character(static_cast<std::uint8_t>(typed)));
    }
    if (std::optional<std::uint8_t> code = cp437::fromUnicode(typed)) {
        return deliver(Key::character(*code));
    }
    return {Action::Refuse, {}};
}

Result decode(Input first, const NextInput& next) {
    if (first.isKeyCode) {
        return {decodeKeyCode(first.value), std::nullopt};
    }
    if (static_cast<char32_t>(first.value) == Escape) {
        return decodeAfterEscape(next);
    }
    return {decodeCharacter(static_cast<char32_t>(first.value)), std::nullopt};
}

} // namespace il::keydecode
