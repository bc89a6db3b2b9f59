// Fuzzes the terminal key decoder on any stream of what the terminal library can hand over:
// characters of any value, key codes of any value, and waits that run out. Every key comes to
// a key, nothing, a beep or a resize; a delivered key is never empty; the decoder looks only a
// bounded way ahead, hands back as left over only the last input it read, and always moves on;
// every resize the terminal library hands over comes out as a resize, whatever it interrupted.
//
// The stream, input by input: a tag byte, then by tag % 4
//   0: a character, the next byte;
//   1: a character, the next four bytes (little-endian, any value);
//   2: a key code, the next two bytes;
//   3: the wait ran out (nothing came).

#include <curses.h>

#include <optional>
#include <utility>

#include "FuzzCheck.h"
#include "backends/terminal/KeyDecoding.h"

namespace {

using namespace il;
using keydecode::Action;
using keydecode::Input;

// An Esc, the sequence's introducer and at most 32 bytes of it.
constexpr int MostInputsForOneKey = 34;
constexpr int LongestWaitMs = 100;

class InputStream {
  public:
    InputStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool atEnd() const { return pos_ >= size_; }

    // The next input; nothing for a wait that ran out and at the end.
    std::optional<Input> next() {
        std::optional<Input> in = read();
        if (in == Input{true, KEY_RESIZE}) {
            ++resizes_;
        }
        return in;
    }
    // Resizes handed over so far.
    int resizes() const { return resizes_; }

  private:
    std::optional<Input> read() {
        if (atEnd()) {
            return std::nullopt;
        }
        switch (data_[pos_++] % 4) {
        case 0:
            return take(1, false);
        case 1:
            return take(4, false);
        case 2:
            return take(2, true);
        default:
            return std::nullopt;
        }
    }

    std::optional<Input> take(std::size_t bytes, bool keyCode) {
        if (size_ - pos_ < bytes) {
            pos_ = size_;
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            value |= static_cast<std::uint32_t>(data_[pos_++]) << (8 * i);
        }
        return Input{keyCode, static_cast<std::int32_t>(value)};
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    int resizes_ = 0;
};

bool isPrintableAscii(const Input& in) {
    return !in.isKeyCode && in.value >= 0x20 && in.value <= 0x7E;
}

// Decodes the key that starts with `first`; returns whether it was a resize.
bool decodeOne(Input first, InputStream& stream, std::optional<Input>& pending) {
    int lookedAhead = 0;
    std::optional<Input> lastRead;
    keydecode::NextInput next = [&](int waitMs) {
        FUZZ_CHECK(waitMs >= 0 && waitMs <= LongestWaitMs);
        ++lookedAhead;
        FUZZ_CHECK(lookedAhead < MostInputsForOneKey);
        lastRead = stream.next();
        return lastRead;
    };
    const keydecode::Result result = keydecode::decode(first, next);
    const keydecode::Decoded& decoded = result.decoded;

    if (result.leftOver) {
        FUZZ_CHECK(result.leftOver == lastRead);
    }
    switch (decoded.action) {
    case Action::Deliver:
        FUZZ_CHECK(!decoded.key.empty());
        break;
    case Action::Refuse:
        // Only typed text is refused, and only text beyond ASCII.
        FUZZ_CHECK(!first.isKeyCode && static_cast<std::uint32_t>(first.value) > 0x7E);
        break;
    case Action::Resize:
        FUZZ_CHECK(first == (Input{true, KEY_RESIZE}));
        break;
    case Action::Suspend:
        FUZZ_CHECK(first == (Input{false, 26}));
        break;
    case Action::Ignore:
        break;
    }
    // A key code and a printable character are one key each, taken as they come.
    if (first.isKeyCode || isPrintableAscii(first)) {
        FUZZ_CHECK(lookedAhead == 0);
    }
    if (isPrintableAscii(first)) {
        FUZZ_CHECK(decoded.action == Action::Deliver &&
                   decoded.key == Key::character(static_cast<std::uint8_t>(first.value)));
    }
    pending = result.leftOver;
    return decoded.action == Action::Resize;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputStream stream(data, size);
    std::optional<Input> pending;
    int resizesDecoded = 0;
    while (pending || !stream.atEnd()) {
        std::optional<Input> first = pending ? std::exchange(pending, std::nullopt) : stream.next();
        if (first && decodeOne(*first, stream, pending)) {
            ++resizesDecoded;
        }
    }
    // A lost resize leaves the screen drawn for the old size (or the notice on a terminal that
    // is large enough again).
    FUZZ_CHECK(resizesDecoded == stream.resizes());
    return 0;
}
