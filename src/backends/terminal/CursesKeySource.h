#pragma once

#include <curses.h>

#include <functional>
#include <optional>

#include "backends/terminal/KeyDecoding.h"
#include "services/Keyboard.h"

namespace il {

class CursesDisplay;
class WakePipe;

// Keys from the terminal through ncursesw (which must be up, in raw mode with the keypad
// on). A resize is handled here and never handed on; text the PC character set cannot hold
// is refused with a beep, and so is every key but Ctrl+C while the display shows its
// "too small" notice, so that nothing acts unseen. A wait for a key sleeps in the kernel
// until the terminal has input, the wake pipe is written to (a signal, a resize) or the wait
// is over. Ctrl+Z (or a SIGTSTP) has the session suspend the system. The end of the terminal's
// input (a hang-up that sent no SIGHUP, a closed pane) ends the system as a hang-up does: it is
// recorded as SIGHUP for the next service call.
class CursesKeySource final : public KeySource {
  public:
    // Keys are read through `input`, a window of their own that is never drawn: reading
    // through the screen's window would have the terminal library draw it first.
    CursesKeySource(WINDOW* input, CursesDisplay& display, const WakePipe& wake,
                    std::function<void()> suspend)
        : input_(input), display_(display), wake_(wake), suspend_(std::move(suspend)) {}

    Key read(int waitMs) override;
    void refuse() override;
    // The terminal has been given back; no more keys are read.
    void stop() { active_ = false; }

  private:
    enum class Wait { TimedOut, Woken, HungUp };

    std::optional<keydecode::Input> readInput(int waitMs);
    // What ncurses has (it may hold input it read ahead), without waiting.
    std::optional<keydecode::Input> readNow();
    // Sleeps until there may be something to read, or the terminal has gone.
    Wait waitForTerminal(int waitMs) const;
    // The terminal will give no more input: it hung up, or reads end of file.
    static bool terminalAtEnd();
    void hangUp();

    WINDOW* input_;
    CursesDisplay& display_;
    const WakePipe& wake_;
    std::function<void()> suspend_;
    std::optional<keydecode::Input> pending_; // read past an Esc, decoded next
    bool noDelaySet_ = false;                 // ncurses reads without waiting
    bool active_ = true;
    bool hungUp_ = false;
};

} // namespace il
