#include "backends/terminal/TerminalSession.h"

#include <curses.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <optional>
#include <string>

#include "backends/terminal/CursesDisplay.h"
#include "backends/terminal/CursesKeySource.h"
#include "backends/terminal/ScreenDump.h"
#include "backends/terminal/StderrLog.h"
#include "backends/terminal/TerminalSignals.h"
#include "backends/terminal/WakePipe.h"
#include "services/Environment.h"
#include "services/Errors.h"

namespace il {

namespace {

// Short enough that Esc answers at once, long enough for a key's sequence to arrive whole.
constexpr int EscapeDelayMs = 25;
constexpr const char* FallbackUtf8Locale = "C.UTF-8";

// Terminal capabilities that give the terminal back: attributes and colours off, the
// cursor shown, the keypad's application mode and the screen mode left.
constexpr const char* ResetCapabilities[] = {"sgr0", "op", "cnorm", "rmkx", "rmcup"};
// And the one that takes the screen mode again after a suspension (the terminal library puts
// the keypad back in its application mode at the next key read).
constexpr const char* ScreenModeCapabilities[] = {"smcup"};

// Only the character type follows the user's locale: numbers are written and read in the
// C form whatever the user's language is.
void useUtf8CharacterType() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        std::setlocale(LC_CTYPE, FallbackUtf8Locale);
    }
}

// tigetstr's answer for a capability the terminal has as a string: not null (absent) and not
// (char*)-1 (not a string capability).
bool isStringCapability(const char* cap) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the marker is curses' own
    return cap != nullptr && cap != reinterpret_cast<const char*>(-1);
}

std::string resetBytes() {
    std::string bytes;
    for (const char* name : ResetCapabilities) {
        const char* cap = tigetstr(name);
        if (isStringCapability(cap)) {
            bytes += withoutPadding(cap);
        }
    }
    return bytes;
}

// NO_COLOR set to anything but the empty text asks programs not to colour what they show:
// the screen is then shown as on a terminal without colours (bright text in bold, coloured
// backgrounds in reverse video).
bool noColourWanted(const Environment& env) {
    return !env.get("NO_COLOR").empty();
}

// The screen is drawn by moving the cursor to each change: a terminal without cursor
// addressing (TERM=dumb, a printing terminal) would only show a garbled line.
bool canAddressTheCursor() {
    return isStringCapability(tigetstr("cup"));
}

} // namespace

struct TerminalSession::Impl {
    explicit Impl(const Environment& env);
    ~Impl();
    void restore();
    void suspend();

    int terminalFd = STDOUT_FILENO;
    termios settings{};
    bool haveSettings = false;
    SCREEN* screen = nullptr;
    WINDOW* input = nullptr;
    WakePipe wake;
    std::optional<CursesDisplay> display;
    std::optional<CursesKeySource> keys;
    std::optional<StderrLog> log;
    std::optional<TerminalSignals> signals;
    bool restored = false;
};

TerminalSession::Impl::Impl(const Environment& env) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        throw RuntimeError(err::DeviceUnavailable,
                           "the screen needs a terminal on standard input and output");
    }
    const std::string term = env.get("TERM");
    if (term.empty()) {
        throw RuntimeError(err::DeviceUnavailable,
                           "TERM is not set: the screen needs to know the terminal type");
    }
    useUtf8CharacterType();
    haveSettings = tcgetattr(terminalFd, &settings) == 0;
    screen = newterm(term.c_str(), stdout, stdin);
    if (screen == nullptr) {
        throw RuntimeError(err::DeviceUnavailable, "cannot use the terminal type '" + term + "'");
    }
    try {
        set_term(screen);
        if (!canAddressTheCursor()) {
            throw RuntimeError(err::DeviceUnavailable,
                               "the terminal type '" + term +
                                   "' cannot move the cursor, which the screen needs");
        }
        raw(); // Ctrl+C arrives as a key, which ends the system cleanly
        noecho();
        nonl();
        input = newpad(1, 1);
        if (input == nullptr) {
            throw RuntimeError(err::DeviceUnavailable, "cannot set up the terminal's key input");
        }
        keypad(input, TRUE);
        intrflush(input, FALSE);
        set_escdelay(EscapeDelayMs);
        display.emplace(CursesDisplay::Options{terminalFd, !noColourWanted(env),
                                               ScreenDump::fromEnvironment(env)});
        keys.emplace(input, *display, wake, [this] { suspend(); });
        log.emplace(stderrLogPath(env));
        signals.emplace(TerminalSignals::Restore{terminalFd, haveSettings ? &settings : nullptr,
                                                 resetBytes(), log->savedDescriptor(),
                                                 wake.writeFd()});
    } catch (...) {
        restore();
        if (input != nullptr) {
            delwin(input);
        }
        delscreen(screen);
        throw;
    }
}

TerminalSession::Impl::~Impl() {
    restore();
    if (input != nullptr) {
        delwin(input);
    }
    delscreen(screen);
}

void TerminalSession::Impl::restore() {
    if (restored) {
        return;
    }
    restored = true;
    if (keys) {
        keys->stop();
    }
    if (display) {
        display->stop();
    }
    endwin();
    if (log) {
        log->restore();
    }
    signals.reset(); // the handlers stay until the terminal is back
}

// Ctrl+Z: the terminal goes back to the shell as it was, the process group stops, and after
// `fg` the screen modes come back and the whole screen is drawn again. What is on the screen
// and in the files is as it was: the program only waited for a key.
void TerminalSession::Impl::suspend() {
    if (restored || !signals || !signals->canSuspend()) {
        return;
    }
    display->stop();
    endwin();
    signals->stopUntilContinued();
    reset_prog_mode();
    std::string screenModes;
    for (const char* name : ScreenModeCapabilities) {
        const char* cap = tigetstr(name);
        if (cap != nullptr && cap != reinterpret_cast<const char*>(-1)) {
            screenModes += withoutPadding(cap);
        }
    }
    display->regained(screenModes);
}

TerminalSession::TerminalSession(const Environment& env) : impl_(std::make_unique<Impl>(env)) {}

TerminalSession::~TerminalSession() = default;

Display& TerminalSession::display() {
    return *impl_->display;
}

KeySource& TerminalSession::keys() {
    return *impl_->keys;
}

int TerminalSession::wakeDescriptor() const {
    return impl_->wake.readFd();
}

void TerminalSession::afterFirstFrame(std::function<void()> action) {
    impl_->display->afterFirstFrame(std::move(action));
}

void TerminalSession::restore() {
    impl_->restore();
}

} // namespace il
