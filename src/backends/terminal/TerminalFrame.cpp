#include "backends/terminal/TerminalFrame.h"

#include <curses.h>
#include <poll.h>
#include <term.h> // tputs; its capability macros are not used here
#include <unistd.h>

#include <cerrno>

#include "services/Utf8.h"

namespace il {

namespace {

// The frame the terminal library's output goes into. The library calls back a plain function
// with one byte at a time, so the frame being filled is known here for the length of a call.
TerminalFrame* g_filling = nullptr;

int addByte(int byte) {
    char c = static_cast<char>(byte);
    g_filling->add(std::string_view(&c, 1));
    return byte;
}

class Filling {
  public:
    explicit Filling(TerminalFrame& frame) { g_filling = &frame; }
    ~Filling() { g_filling = nullptr; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;
};

// How long a terminal that does not take its bytes (a stopped flow, a stuck pane) is waited
// for before the frame is given up.
constexpr int LongestWriteWaitMs = 2000;

} // namespace

void TerminalFrame::addGlyph(char32_t glyph) {
    appendUtf8(bytes_, glyph);
}

void TerminalFrame::addCapability(const char* capability) {
    if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) {
        return;
    }
    Filling filling(*this);
    tputs(capability, 1, addByte);
}

void TerminalFrame::send() {
    std::string_view left = bytes_;
    while (!left.empty()) {
        ssize_t n = ::write(fd_, left.data(), left.size());
        if (n > 0) {
            left.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        pollfd out{fd_, POLLOUT, 0};
        if (n < 0 && errno == EAGAIN && ::poll(&out, 1, LongestWriteWaitMs) > 0 &&
            (out.revents & POLLOUT) != 0) {
            continue;
        }
        break; // the terminal has gone or is stuck: the frame is lost, the model is not
    }
    bytes_.clear();
}

const char* capabilityNamed(const char* name) {
    const char* cap = tigetstr(name);
    return cap == reinterpret_cast<const char*>(-1) ? nullptr : cap;
}

} // namespace il
