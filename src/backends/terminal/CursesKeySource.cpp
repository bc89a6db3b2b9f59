/*
 * Turns terminal input into keys, one read() at a time. read() deals with a pending suspend
 * request first, then takes a left-over input or waits for a new one, and has keydecode make a key
 * or an action of it. Waiting is done by poll on the terminal and the wake pipe, while ncurses
 * itself is only asked without delay. A terminal that has gone raises SIGHUP once and ends all
 * further reading.
 */
#include "backends/terminal/CursesKeySource.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>

#include <utility>

#include "backends/terminal/CursesDisplay.h"
#include "backends/terminal/TerminalSignals.h"
#include "backends/terminal/WakePipe.h"
#include "services/Events.h"

namespace il {

std::optional<keydecode::Input> CursesKeySource::readNow() {
    if (!noDelaySet_) {
        wtimeout(input_, 0); // an Esc still waits the escape delay for the rest of a sequence
        noDelaySet_ = true;
    }
    wint_t typed = 0;
    int got = wget_wch(input_, &typed);
    if (got == ERR) {
        return std::nullopt;
    }
    // The flag keeps ncurses key codes apart from characters, whose numeric values can overlap.
    return keydecode::Input{got == KEY_CODE_YES, static_cast<std::int32_t>(typed)};
}

CursesKeySource::Wait CursesKeySource::waitForTerminal(int waitMs) const {
    pollfd watched[] = {{STDIN_FILENO, POLLIN, 0}, {wake_.readFd(), POLLIN, 0}};
    // Without a wake pipe only the terminal is watched.
    nfds_t count = wake_.readFd() >= 0 ? 2 : 1;
    int ready = ::poll(watched, count, waitMs < 0 ? -1 : waitMs);
    if (count == 2 && watched[1].revents != 0) {
        // Emptied here, or the bytes left in the pipe would end every later poll at once.
        wake_.drain();
    }
    if ((watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        return Wait::HungUp;
    }
    // Interrupted (a resize ncurses has seen), woken, or input: ncurses is asked in each case.
    return ready != 0 ? Wait::Woken : Wait::TimedOut;
}

bool CursesKeySource::terminalAtEnd() {
    pollfd terminal{STDIN_FILENO, POLLIN, 0};
    if (::poll(&terminal, 1, 0) <= 0) {
        return false;
    }
    if ((terminal.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        return true;
    }
    // Readable with no byte to read: end of file.
    int waiting = 0;
    return (terminal.revents & POLLIN) != 0 && ::ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 &&
           waiting == 0;
}

void CursesKeySource::hangUp() {
    hungUp_ = true;
    Events::raiseSignal(SIGHUP);
}

std::optional<keydecode::Input> CursesKeySource::readInput(int waitMs) {
    // ncurses is asked before poll, which cannot see input that ncurses has already taken from the
    // terminal into its own queue.
    if (std::optional<keydecode::Input> input = readNow()) {
        return input;
    }
    if (waitMs == 0) {
        return std::nullopt;
    }
    switch (waitForTerminal(waitMs)) {
    case Wait::TimedOut:
        return std::nullopt;
    case Wait::HungUp:
        hangUp();
        return std::nullopt;
    case Wait::Woken:
        break;
    }
    std::optional<keydecode::Input> input = readNow();
    // Woken by the terminal with nothing to read, again and again, would spin: it has ended.
    if (!input && terminalAtEnd()) {
        hangUp();
    }
    return input;
}

Key CursesKeySource::read(int waitMs) {
    if (!active_ || hungUp_) {
        return {};
    }
    if (TerminalSignals::takeSuspendRequest()) {
        suspend_();
        return {};
    }
    std::optional<keydecode::Input> first =
        pending_ ? std::exchange(pending_, std::nullopt) : readInput(waitMs);
    if (!first) {
        return {};
    }
    // The decoder can ask for further input through the callback, with a wait of its own choosing.
    // An input it took but did not use comes back as leftOver and starts the next read().
    keydecode::Result result =
        keydecode::decode(*first, [this](int wait) { return readInput(wait); });
    pending_ = result.leftOver;
    switch (result.decoded.action) {
    case keydecode::Action::Deliver:
        // While the notice hides the screen, only keys that act without it get through; others
        // beep and are dropped.
        if (display_.showsNotice() && !keydecode::actsWhileHidden(result.decoded.key)) {
            refuse();
            return {};
        }
        return result.decoded.key;
    case keydecode::Action::Resize:
        display_.resized();
        return {};
    case keydecode::Action::Refuse:
        refuse();
        return {};
    case keydecode::Action::Suspend:
        suspend_();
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
