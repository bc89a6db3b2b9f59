#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "services/Events.h"
#include "services/Key.h"

namespace il {

class Console;

// Where keys come from: the terminal, or a test script.
class KeySource {
  public:
    static constexpr int WaitForever = -1;

    virtual ~KeySource() = default;
    // The next key, waiting at most `waitMs` milliseconds for one (0: do not wait;
    // WaitForever: until a key comes, or a signal or a resize ends the wait). An ended wait
    // without a key gives an empty key.
    virtual Key read(int waitMs) = 0;
    // Refusal signal for typed text the PC character set cannot hold, and for keys dropped
    // because the type-ahead was full.
    virtual void refuse() {}
};

// The keyboard service: polling, line input and the F1 trap.
//
// A poll tells a working program from a waiting one by the screen. After the screen changed
// (the program did something) a poll answers at once, key or not, as the old keyboard did. A
// poll that finds the screen as the last one left it is a program waiting in its loop: with
// no key waiting it sleeps until a key comes or until the next thing that is due without one
// (Events::secondsUntilDue: the tune's queue, a screen's running clock, a wake-up a screen
// asked for), and then answers "nothing". A key answers at once either way, and a waiting
// program uses no processor time between the things it has to show.
class Keyboard final : public EventSource {
  public:
    // How long poll() waits for a key when the events have no clock to tell the due times by:
    // short enough that a key answers at once, long enough to use little processor time.
    static constexpr int PollWaitMs = 15;

    Keyboard(KeySource& source, Console& console, Events& events);
    ~Keyboard() override;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // An empty key, one character, or an extended key. Shows the screen first.
    Key poll();
    // Polls until a key comes.
    Key waitKey();
    // Shows the prompt and returns one line edited with Backspace, ended by Enter. The cursor
    // shows while the line is edited and is put back as it was after.
    std::string readLine(std::string_view prompt);

    // While armed, F1 is never returned by poll(); the handler runs between two steps.
    void trapF1(std::function<void()> handler);
    void untrapF1() noexcept;

    void checkEvents() override;

  private:
    void pump();
    Key take();
    // How long the next read may wait for a key (see the class comment).
    int waitMs();
    // Whether the screen (its cells or the cursor) differs from what the last poll saw.
    bool screenChangedSinceLastPoll();

    struct ScreenState {
        std::uint64_t contents = 0;
        int row = 1, column = 1, startLine = 0, stopLine = 7;
        bool cursorVisible = false;
        friend bool operator==(const ScreenState&, const ScreenState&) = default;
    };
    // Ctrl+C interrupts; a trapped F1 runs its handler and is not handed on.
    bool takenByTrap(Key k);

    KeySource& source_;
    Console& console_;
    Events& events_;
    std::deque<Key> typedAhead_;
    std::function<void()> f1Handler_;
    ScreenState lastPoll_;
};

} // namespace il
