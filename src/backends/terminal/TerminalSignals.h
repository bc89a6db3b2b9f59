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
// the kernel wakes up at once. A SIGTSTP from outside (kill -TSTP) is recorded too, so that
// the session suspends itself between two keys with the terminal given back; where the shell
// started the system with SIGTSTP ignored, it stays ignored. Only one instance may exist at a
// time.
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

    // Whether the system may stop itself: SIGTSTP was not ignored when it started.
    bool canSuspend() const { return canSuspend_; }
    // Whether a SIGTSTP has come since the last call.
    static bool takeSuspendRequest();
    // Stops the process group, as the terminal would on a Ctrl+Z of a program in cooked mode,
    // and returns once it has been continued (fg). The caller gives the terminal back first.
    void stopUntilContinued() const;

  private:
    bool canSuspend_ = false;
};

// A terminal capability string as bytes to write: the padding marks ("$<5>", "$<2*/>") that
// only tputs understands are dropped.
std::string withoutPadding(std::string_view capability);

} // namespace il
