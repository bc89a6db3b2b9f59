#pragma once

#include <termios.h>

#include <string>
#include <string_view>

namespace il {

// The signal handlers of a terminal session. SIGINT, SIGTERM and SIGHUP are recorded for
// the next service call (Events), which throws Interrupted so that everything unwinds and the
// terminal is restored the normal way. A second such signal while that is under way, or a
// crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL), restores the terminal from the handler
// itself with async-signal-safe calls only: the reset bytes are written, the saved terminal
// settings and stderr are put back. Each of those signals, and a resize (SIGWINCH, which
// ncurses handles), also writes a byte to the wake descriptor, so that a key read sleeping in
// the kernel wakes up at once. Only one instance may exist at a time.
class TerminalSignals {
  public:
    struct Restore {
        int terminalFd = -1;
        const termios* settings = nullptr; // the terminal's settings before the screen came up
        std::string resetBytes;            // leaves the screen mode, shows the cursor
        int savedStderr = -1;              // stderr as it was, or -1
        int wakeFd = -1;                   // written to by the handlers (non-blocking), or -1
    };

    explicit TerminalSignals(const Restore& restore);
    ~TerminalSignals();
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;
};

// A terminal capability string as bytes to write: the padding marks ("$<5>", "$<2*/>") that
// only tputs understands are dropped.
std::string withoutPadding(std::string_view capability);

} // namespace il
