#pragma once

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
    virtual ~KeySource() = default;
    // The next key, waiting at most `waitMs` milliseconds for one (0: do not wait).
    virtual Key read(int waitMs) = 0;
    // Refusal signal for typed text the PC character set cannot hold.
    virtual void refuse() {}
};

// The keyboard service: polling, line input and the F1 trap.
class Keyboard final : public EventSource {
  public:
    // How long poll() waits for a key before it answers "nothing": short enough that a key
    // answers at once, long enough that a waiting program uses next to no processor time.
    static constexpr int PollWaitMs = 15;

    Keyboard(KeySource& source, Console& console, Events& events);
    ~Keyboard() override;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // An empty key, one character, or an extended key. Shows the screen first.
    Key poll();
    // Polls until a key comes.
    Key waitKey();
    // Shows the prompt and returns one line edited with Backspace, ended by Enter.
    std::string readLine(std::string_view prompt);

    // While armed, F1 is never returned by poll(); the handler runs between two steps.
    void trapF1(std::function<void()> handler);
    void untrapF1();

    void checkEvents() override;

  private:
    void pump();
    Key take();
    // Ctrl+C interrupts; a trapped F1 runs its handler and is not handed on.
    bool takenByTrap(Key k);

    KeySource& source_;
    Console& console_;
    Events& events_;
    std::deque<Key> typedAhead_;
    std::function<void()> f1Handler_;
};

} // namespace il
