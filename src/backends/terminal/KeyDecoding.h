#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "services/Key.h"

namespace il::keydecode {

// One input as the terminal library reads it: a character, or one of its key codes.
struct Input {
    bool isKeyCode = false;
    std::int32_t value = 0;
    friend bool operator==(const Input&, const Input&) = default;
};

enum class Action {
    Deliver, // hand the key to the keyboard service
    Ignore,  // a key the system has no use for: nothing comes of it
    Refuse,  // typed text the PC character set cannot hold: beep
    Resize,  // the terminal changed size
    Suspend, // Ctrl+Z: the system is to stop until the shell continues it
};

struct Decoded {
    Action action = Action::Ignore;
    Key key{};
    friend bool operator==(const Decoded&, const Decoded&) = default;
};

struct Result {
    Decoded decoded;
    std::optional<Input> leftOver; // read while looking past an Esc, to be decoded next
};

// Reads the input that follows, waiting at most `waitMs`; nothing if none came.
using NextInput = std::function<std::optional<Input>(int waitMs)>;

// A key code of the terminal library (function, cursor and editing keys).
Decoded decodeKeyCode(int code);

// A typed character: control characters as they are (but Ctrl+Z, which suspends the system as
// it does every terminal program), Enter and Backspace in their PC forms, other text in the PC
// character set or refused.
Decoded decodeCharacter(char32_t typed);

// Whether a key may act while the screen is hidden (by the "too small" notice): only Ctrl+C,
// which ends the system cleanly and loses nothing saved. Any other key would act unseen.
bool actsWhileHidden(Key key);

// Decodes one key that starts with `first`. An Esc that begins a control sequence the
// terminal library did not know (ESC [ ... final, ESC O x) swallows the whole sequence, so
// an unknown function key never shows up as stray characters. An Esc followed at once by
// another key is that key with Alt held (the PC's Alt scan codes); a lone Esc is Esc, and so
// is an Esc followed by a resize, which is handed back to be decoded next.
Result decode(Input first, const NextInput& next);

} // namespace il::keydecode
