#pragma once

#include <optional>

#include "backends/terminal/KeyDecoding.h"
#include "services/Keyboard.h"

namespace il {

class CursesDisplay;

// Keys from the terminal through ncursesw (which must be up, in raw mode with the keypad
// on). A resize is handled here and never handed on; text the PC character set cannot hold
// is refused with a beep.
class CursesKeySource final : public KeySource {
  public:
    explicit CursesKeySource(CursesDisplay& display) : display_(display) {}

    Key read(int waitMs) override;
    void refuse() override;
    // The terminal has been given back; no more keys are read.
    void stop() { active_ = false; }

  private:
    std::optional<keydecode::Input> readInput(int waitMs);

    CursesDisplay& display_;
    std::optional<keydecode::Input> pending_; // read past an Esc, decoded next
    int waitSet_ = -2;                        // the wait last given to ncurses
    bool active_ = true;
};

} // namespace il
