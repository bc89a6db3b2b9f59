#include "services/Keyboard.h"

#include <climits>
#include <cmath>
#include <csignal>
#include <optional>

#include "services/Console.h"
#include "services/Errors.h"

namespace il {

namespace {
// Keys held between two polls; more than a screenful of typing ahead is dropped, as the old
// keyboard buffer did, and the user hears it, as the old keyboard beeped when full: a pasted
// grid row that lost keys would otherwise go on silently in the wrong columns.
constexpr std::size_t TypeAheadLimit = 64;
constexpr std::uint8_t CtrlC = 3;
} // namespace

Keyboard::Keyboard(KeySource& source, Console& console, Events& events)
    : source_(source), console_(console), events_(events) {
    events_.attach(*this);
}

Keyboard::~Keyboard() {
    events_.detach(*this);
}

bool Keyboard::takenByTrap(Key k) {
    if (k.isCharacter() && k.code() == CtrlC) {
        throw Interrupted(SIGINT);
    }
    if (f1Handler_ && k == keys::F1) {
        auto handler = f1Handler_; // the handler may disarm the trap while it runs
        handler();
        return true;
    }
    return false;
}

void Keyboard::pump() {
    bool dropped = false;
    for (Key k = source_.read(0); !k.empty(); k = source_.read(0)) {
        if (takenByTrap(k)) {
            continue;
        }
        if (typedAhead_.size() < TypeAheadLimit) {
            typedAhead_.push_back(k);
        } else {
            dropped = true;
        }
    }
    // One signal for the burst, not one for each key lost from it.
    if (dropped) {
        source_.refuse();
    }
}

void Keyboard::checkEvents() {
    pump();
}

bool Keyboard::screenChangedSinceLastPoll() {
    ScreenState now{console_.contentsVersion(), console_.cursorRow(),
                    console_.cursorColumn(),    console_.cursorStartLine(),
                    console_.cursorStopLine(),  console_.cursorVisible()};
    bool changed = now != lastPoll_;
    // Stored at once, so one change gives one immediate answer: the next poll compares equal
    // unless something was drawn in between.
    lastPoll_ = now;
    return changed;
}

int Keyboard::waitMs() {
    if (screenChangedSinceLastPoll()) {
        return 0;
    }
    if (!events_.knowsTheTime()) {
        return PollWaitMs;
    }
    std::optional<double> due = events_.secondsUntilDue();
    if (!due) {
        return KeySource::WaitForever;
    }
    // Rounded up so that the wait does not end just before the due time: 0.0042 s gives 5 ms, not
    // 4. The limit comes before the cast because a double too large for int has no defined
    // conversion.
    double ms = std::ceil(*due * 1000);
    return ms >= INT_MAX ? INT_MAX : static_cast<int>(ms);
}

Key Keyboard::take() {
    Key k;
    if (typedAhead_.empty()) {
        k = source_.read(waitMs());
    } else {
        // A key typed ahead before F1 was armed is taken by the trap now.
        k = typedAhead_.front();
        typedAhead_.pop_front();
    }
    return takenByTrap(k) ? Key{} : k;
}

Key Keyboard::poll() {
    events_.check();
    console_.flush();
    return take();
}

Key Keyboard::waitKey() {
    for (;;) {
        Key k = poll();
        if (!k.empty()) {
            return k;
        }
    }
}

std::string Keyboard::readLine(std::string_view prompt) {
    console_.write(prompt);
    int startCol = console_.cursorColumn();
    int row = console_.cursorRow();
    // The line is typed where the user sees it, whatever the screen had done to the cursor.
    const bool wasVisible = console_.cursorVisible();
    const int startLine = console_.cursorStartLine();
    const int stopLine = console_.cursorStopLine();
    console_.setCursor(true);
    std::string line;
    for (;;) {
        Key k = waitKey();
        if (k == keys::Enter) {
            console_.writeLine();
            console_.setCursor(wasVisible, startLine, stopLine);
            return line;
        }
        if (k == keys::Backspace) {
            if (!line.empty()) {
                line.pop_back();
                // With the line starting in column 10 and "ABC" typed, two characters remain:
                // column 12 is blanked, and the second move is needed because the write stepped
                // past it.
                console_.moveTo(row, startCol + static_cast<int>(line.size()));
                console_.write(" ");
                console_.moveTo(row, startCol + static_cast<int>(line.size()));
            }
            continue;
        }
        if (k.isCharacter() && k.code() >= 32 && k.code() != 127 &&
            startCol + static_cast<int>(line.size()) < Console::Columns) {
            line += static_cast<char>(k.code());
            console_.write(std::string(1, static_cast<char>(k.code())));
        }
    }
}

void Keyboard::trapF1(std::function<void()> handler) {
    f1Handler_ = std::move(handler);
}

void Keyboard::untrapF1() noexcept {
    f1Handler_ = nullptr;
}

} // namespace il
