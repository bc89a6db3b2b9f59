#pragma once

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
// is over.
class CursesKeySource final : public KeySource {
  public:
    CursesKeySource(CursesDisplay& display, const WakePipe& wake)
        : display_(display), wake_(wake) {}

    Key read(int waitMs) override;
    void refuse() override;
    // The terminal has been given back; no more keys are read.
    void stop() { active_ = false; }

  private:
    std::optional<keydecode::Input> readInput(int waitMs);
    // What ncurses has (it may hold input it read ahead), without waiting.
    std::optional<keydecode::Input> readNow();
    // Sleeps until there may be something to read; false when the time ran out.
    bool waitForTerminal(int waitMs) const;

    CursesDisplay& display_;
    const WakePipe& wake_;
    std::optional<keydecode::Input> pending_; // read past an Esc, decoded next
    bool noDelaySet_ = false;                 // ncurses reads without waiting
    bool active_ = true;
};

} // namespace il
