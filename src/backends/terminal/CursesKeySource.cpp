#include "backends/terminal/CursesKeySource.h"

#include <curses.h>

#include <utility>

#include "backends/terminal/CursesDisplay.h"

namespace il {

std::optional<keydecode::Input> CursesKeySource::readInput(int waitMs) {
    if (waitMs != waitSet_) {
        wtimeout(stdscr, waitMs);
        waitSet_ = waitMs;
    }
    wint_t typed = 0;
    int got = wget_wch(stdscr, &typed);
    if (got == ERR) {
        return std::nullopt;
    }
    return keydecode::Input{got == KEY_CODE_YES, static_cast<std::int32_t>(typed)};
}

Key CursesKeySource::read(int waitMs) {
    if (!active_) {
        return {};
    }
    std::optional<keydecode::Input> first =
        pending_ ? std::exchange(pending_, std::nullopt) : readInput(waitMs);
    if (!first) {
        return {};
    }
    keydecode::Result result =
        keydecode::decode(*first, [this](int wait) { return readInput(wait); });
    pending_ = result.leftOver;
    switch (result.decoded.action) {
    case keydecode::Action::Deliver:
        return result.decoded.key;
    case keydecode::Action::Resize:
        display_.resized();
        return {};
    case keydecode::Action::Refuse:
        refuse();
        return {};
    case keydecode::Action::Ignore:
        return {};
    }
    return {};
}

void CursesKeySource::refuse() {
    display_.beep();
}

} // namespace il
