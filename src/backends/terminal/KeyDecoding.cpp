#include "backends/terminal/KeyDecoding.h"

#include <curses.h>

#include <array>
#include <string_view>

#include "services/CodePage437.h"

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

// The PC scan codes of Alt with a key, for the keys a terminal sends after an Esc when Alt is
// held. Typed characters stand for the key that types them (a shifted one for its key).
struct AltCharacter {
    char c;
    std::uint8_t scan;
};
constexpr AltCharacter AltLetters[] = {
    {'a', 30}, {'b', 48}, {'c', 46}, {'d', 32}, {'e', 18}, {'f', 33}, {'g', 34},
    {'h', 35}, {'i', 23}, {'j', 36}, {'k', 37}, {'l', 38}, {'m', 50}, {'n', 49},
    {'o', 24}, {'p', 25}, {'q', 16}, {'r', 19}, {'s', 31}, {'t', 20}, {'u', 22},
    {'v', 47}, {'w', 17}, {'x', 45}, {'y', 21}, {'z', 44},
};
// The top row: Alt+1 ... Alt+= have codes of their own (120-131).
constexpr std::string_view AltTopRow = "1234567890-=";
constexpr std::string_view AltTopRowShifted = "!@#$%^&*()_+";
constexpr AltCharacter AltOthers[] = {
    {'[', 26},  {'{', 26},   {']', 27},    {'}', 27},  {';', 39}, {':', 39},  {'\'', 40},
    {'"', 40},  {'`', 41},   {'~', 41},    {'\\', 43}, {'|', 43}, {',', 51},  {'<', 51},
    {'.', 52},  {'>', 52},   {'/', 53},    {'?', 53},  {' ', 57}, {'\r', 28}, {'\t', 165},
    {'\n', 28}, {'\x1b', 1}, {'\x7f', 14}, {'\b', 14},
};
constexpr KeyCodeScan AltKeyCodes[] = {
    {KEY_F(1), 104},  {KEY_F(2), 105},  {KEY_F(3), 106}, {KEY_F(4), 107}, {KEY_F(5), 108},
    {KEY_F(6), 109},  {KEY_F(7), 110},  {KEY_F(8), 111}, {KEY_F(9), 112}, {KEY_F(10), 113},
    {KEY_F(11), 139}, {KEY_F(12), 140}, {KEY_HOME, 151}, {KEY_UP, 152},   {KEY_PPAGE, 153},
    {KEY_LEFT, 155},  {KEY_RIGHT, 157}, {KEY_END, 159},  {KEY_DOWN, 160}, {KEY_NPAGE, 161},
    {KEY_IC, 162},    {KEY_DC, 163},
};

constexpr char32_t Escape = 27;
constexpr char32_t CtrlZ = 26;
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

// Alt held with the key that `input` came from: an extended key of the PC's Alt scan codes,
// which the programs take as an invalid key; a key without one comes to nothing.
Decoded altKey(Input input) {
    if (input.isKeyCode) {
        for (const KeyCodeScan& k : AltKeyCodes) {
            if (k.code == input.value) {
                return deliver(Key::extended(k.scan));
            }
        }
        return {};
    }
    char32_t c = static_cast<char32_t>(input.value);
    if (c >= U'A' && c <= U'Z') {
        c += U'a' - U'A';
    }
    for (const AltCharacter& a : AltLetters) {
        if (static_cast<char32_t>(a.c) == c) {
            return deliver(Key::extended(a.scan));
        }
    }
    for (std::string_view row : {AltTopRow, AltTopRowShifted}) {
        if (std::size_t at = row.find(static_cast<char>(c)); c < 0x80 && at != row.npos) {
            return deliver(Key::extended(static_cast<std::uint8_t>(120 + at)));
        }
    }
    for (const AltCharacter& a : AltOthers) {
        if (static_cast<char32_t>(a.c) == c) {
            return deliver(Key::extended(a.scan));
        }
    }
    return {};
}

// What follows an Esc that the terminal library handed over on its own. Nothing at once, or a
// resize: the Esc key. Another key at once, in the same burst: that key with Alt held, which
// is how a terminal sends Alt+letter.
Result decodeAfterEscape(const NextInput& next) {
    std::optional<Input> following = next(0);
    if (!following) {
        return {deliver(keys::Esc), std::nullopt};
    }
    // A resize is the terminal's doing, never part of a key: the Esc stands alone and the
    // resize is decoded next, so that it is never lost.
    if (*following == Input{true, KEY_RESIZE}) {
        return {deliver(keys::Esc), following};
    }
    if (following->isKeyCode) {
        return {altKey(*following), std::nullopt};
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
    return {altKey(*following), std::nullopt};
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
    if (typed == CtrlZ) {
        return {Action::Suspend, {}};
    }
    if (typed < U' ') {
        return deliver(Key::character(static_cast<std::uint8_t>(typed)));
    }
    if (std::optional<std::uint8_t> code = cp437::fromUnicode(typed)) {
        return deliver(Key::character(*code));
    }
    return {Action::Refuse, {}};
}

bool actsWhileHidden(Key key) {
    constexpr std::uint8_t CtrlC = 3;
    return key.isCharacter() && key.code() == CtrlC;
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
