#pragma once

#include <csignal>
#include <functional>
#include <vector>

namespace il {

// Something that has events to look at between two steps of a program: the keyboard
// (a trapped F1) and the tune (its low-queue handler).
class EventSource {
  public:
    virtual ~EventSource() = default;
    virtual void checkEvents() = 0;
};

// The old run-time looked at trapped events between any two statements. Here every
// service call makes one cheap, non-blocking check through this hub first.
class Events {
  public:
    void attach(EventSource& source) { sources_.push_back(&source); }
    void detach(EventSource& source);

    // Runs due handlers; throws Interrupted once a terminating signal has come.
    void check();

    // Before the program waits (a pause, a sound that must finish) the screen is shown, so
    // that what was written before the wait is seen during it.
    void onWait(std::function<void()> showScreen) { showScreen_ = std::move(showScreen); }
    void beforeWait() {
        if (showScreen_) {
            showScreen_();
        }
    }

    // Async-signal-safe: records a terminating signal for the next check.
    static void raiseSignal(int signal);
    static int pendingSignal();
    static void clearSignal();

  private:
    std::vector<EventSource*> sources_;
    std::function<void()> showScreen_;
    bool inHandler_ = false;
};

} // namespace il
