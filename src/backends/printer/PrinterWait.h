#pragma once

namespace il {

// What else ends a wait for a printer early, so that the screen answers while the printer
// takes nothing: the terminal's input (a key) and the wake pipe its signal handlers write to
// (a signal, a resize). -1 where there is none (the commands, the tests).
struct PrinterWakeups {
    int input = -1;
    int wake = -1;
};
inline constexpr PrinterWakeups NoPrinterWakeups{};

enum class Woken {
    Printer, // the printer's descriptor is ready (or failed: the next write says how)
    Other,   // a key, a signal or a resize
    Time,    // the time ran out
};

// Sleeps until `fd` is ready for `events` (poll's POLLOUT, POLLIN), a wake-up descriptor has
// something, or `waitMs` has passed (0: only looks). The wake pipe is emptied, so that it does
// not wake the next wait again; the terminal's input is left for the keyboard.
Woken waitForPrinterOrWakeup(int fd, short events, int waitMs, const PrinterWakeups& wakeups);

} // namespace il
