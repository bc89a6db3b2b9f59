#include "backends/terminal/TerminalSignals.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

#include "services/Events.h"

namespace il {

namespace {

constexpr std::array<int, 3> TerminationSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array<int, 5> CrashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t ResetCapacity = 512;
constexpr int SignalExitBase = 128;

// A signal handler is handed no context, so what it needs lives here: written before the
// handlers are installed, read by them, cleared after they are removed.
struct EmergencyRestore {
    bool armed = false;
    int terminalFd = -1;
    bool haveSettings = false;
    termios settings{};
    std::array<char, ResetCapacity> reset{};
    std::size_t resetLength = 0;
    int savedStderr = -1;
    int wakeFd = -1;
    volatile std::sig_atomic_t terminationSignals = 0;
    volatile std::sig_atomic_t suspendRequested = 0;
    std::array<struct sigaction, NSIG> previous{};
};

EmergencyRestore g_emergency;

void restoreTerminalNow() {
    EmergencyRestore& e = g_emergency;
    if (e.terminalFd >= 0) {
        if (e.resetLength > 0) {
            [[maybe_unused]] ssize_t written = write(e.terminalFd, e.reset.data(), e.resetLength);
        }
        if (e.haveSettings) {
            tcsetattr(e.terminalFd, TCSANOW, &e.settings);
        }
    }
    if (e.savedStderr >= 0) {
        dup2(e.savedStderr, STDERR_FILENO);
    }
}

void wakeTheKeyRead() {
    if (g_emergency.wakeFd >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t written = write(g_emergency.wakeFd, &byte, 1);
    }
}

extern "C" void onTermination(int sig) {
    if (g_emergency.terminationSignals != 0) {
        restoreTerminalNow();
        _exit(SignalExitBase + sig);
    }
    g_emergency.terminationSignals = 1;
    Events::raiseSignal(sig);
    wakeTheKeyRead();
}

// ncurses keeps its own resize handler; it runs first, then the key read is woken to pick up
// the resize.
extern "C" void onResize(int sig) {
    const struct sigaction& before = g_emergency.previous[static_cast<std::size_t>(sig)];
    if ((before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler != SIG_DFL &&
        before.sa_handler != SIG_IGN) {
        before.sa_handler(sig);
    }
    wakeTheKeyRead();
}

extern "C" void onSuspendRequest(int) {
    g_emergency.suspendRequested = 1;
    wakeTheKeyRead();
}

extern "C" void onCrash(int sig) {
    restoreTerminalNow();
    // Hand the signal on to whoever had it before (by default: end with a core dump).
    sigaction(sig, &g_emergency.previous[static_cast<std::size_t>(sig)], nullptr);
    raise(sig);
}

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int blocked : TerminationSignals) {
        sigaddset(&action.sa_mask, blocked);
    }
    action.sa_flags = flags;
    sigaction(sig, &action, &g_emergency.previous[static_cast<std::size_t>(sig)]);
}

} // namespace

TerminalSignals::TerminalSignals(const Restore& restore) {
    EmergencyRestore& e = g_emergency;
    if (e.armed) {
        throw std::logic_error("a terminal session is already running");
    }
    if (restore.resetBytes.size() > e.reset.size()) {
        throw std::length_error("terminal reset sequence too long");
    }
    e.terminalFd = restore.terminalFd;
    e.haveSettings = restore.settings != nullptr;
    if (restore.settings) {
        e.settings = *restore.settings;
    }
    restore.resetBytes.copy(e.reset.data(), restore.resetBytes.size());
    e.resetLength = restore.resetBytes.size();
    e.savedStderr = restore.savedStderr;
    e.wakeFd = restore.wakeFd;
    e.terminationSignals = 0;
    e.armed = true;
    // Restarting interrupted calls keeps a signal from failing a file write half-way.
    for (int sig : TerminationSignals) {
        install(sig, onTermination, SA_RESTART);
    }
    for (int sig : CrashSignals) {
        install(sig, onCrash, 0);
    }
    install(SIGWINCH, onResize, SA_RESTART);
    struct sigaction tstp {};
    sigaction(SIGTSTP, nullptr, &tstp);
    canSuspend_ = tstp.sa_handler != SIG_IGN;
    e.suspendRequested = 0;
    if (canSuspend_) {
        install(SIGTSTP, onSuspendRequest, SA_RESTART);
    }
}

TerminalSignals::~TerminalSignals() {
    EmergencyRestore& e = g_emergency;
    for (int sig : TerminationSignals) {
        sigaction(sig, &e.previous[static_cast<std::size_t>(sig)], nullptr);
    }
    for (int sig : CrashSignals) {
        sigaction(sig, &e.previous[static_cast<std::size_t>(sig)], nullptr);
    }
    sigaction(SIGWINCH, &e.previous[SIGWINCH], nullptr);
    if (canSuspend_) {
        sigaction(SIGTSTP, &e.previous[SIGTSTP], nullptr);
    }
    e.wakeFd = -1;
    e.terminalFd = -1;
    e.resetLength = 0;
    e.savedStderr = -1;
    e.armed = false;
}

bool TerminalSignals::takeSuspendRequest() {
    if (g_emergency.suspendRequested == 0) {
        return false;
    }
    g_emergency.suspendRequested = 0;
    return true;
}

void TerminalSignals::stopUntilContinued() const {
    if (!canSuspend_) {
        return;
    }
    // The default action stops the process; the whole group stops, so that a script that
    // started the system is stopped with it and the shell sees the job stopped.
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction ours {};
    sigaction(SIGTSTP, &stop, &ours);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigset_t before;
    sigprocmask(SIG_UNBLOCK, &tstp, &before);
    kill(0, SIGTSTP);
    // Here once continued (or at once, in a process group no shell controls any more).
    sigprocmask(SIG_SETMASK, &before, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    g_emergency.suspendRequested = 0;
}

std::string withoutPadding(std::string_view capability) {
    std::string bytes;
    for (std::size_t i = 0; i < capability.size(); ++i) {
        if (capability.compare(i, 2, "$<") == 0) {
            std::size_t end = capability.find('>', i);
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        bytes += capability[i];
    }
    return bytes;
}

} // namespace il
