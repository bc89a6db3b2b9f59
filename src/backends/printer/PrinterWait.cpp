#include "backends/printer/PrinterWait.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace il {

namespace {

void emptyPipe(int fd) {
    std::array<char, 64> bytes{};
    while (::read(fd, bytes.data(), bytes.size()) > 0) {
    }
}

} // namespace

Woken waitForPrinterOrWakeup(int fd, short events, int waitMs, const PrinterWakeups& wakeups) {
    std::array<pollfd, 3> watched{
        {{fd, events, 0}, {wakeups.input, POLLIN, 0}, {wakeups.wake, POLLIN, 0}}};
    for (;;) {
        // poll leaves out entries whose descriptor is negative.
        int ready = ::poll(watched.data(), watched.size(), waitMs);
        if (ready < 0) {
            // A signal came: the caller's event check finds it.
            return errno == EINTR ? Woken::Other : Woken::Printer;
        }
        if (watched[2].revents != 0) {
            emptyPipe(wakeups.wake);
        }
        if (watched[0].revents != 0) {
            return Woken::Printer;
        }
        if ((watched[1].revents & POLLIN) != 0 || watched[2].revents != 0) {
            return Woken::Other;
        }
        if (watched[1].revents == 0) {
            return Woken::Time;
        }
        // A terminal that hung up stays "ready" for ever (the signal that comes with it ends
        // the system): the rest of the wait is for the printer and the wake pipe alone.
        watched[1].fd = -1;
    }
}

} // namespace il
