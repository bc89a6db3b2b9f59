#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <vector>

namespace il {

class Clock;

// Something that has events to look at between two steps of a program: the keyboard
// (a trapped F1) and the tune (its low-queue handler).
class EventSource {
  public:
    virtual ~EventSource() = default;
    virtual void checkEvents() = 0;
    // When, on the clock's time line, the source next has something to do even if no key
    // comes (the tune's queue falling below its threshold); nothing when it waits for keys
    // alone. A waiting key read ends by then.
    virtual std::optional<double> dueAt() const { return std::nullopt; }
};

// The old run-time looked at trapped events between any two statements. Here every
// service call makes one cheap, non-blocking check through this hub first.
//
// The hub also knows when a waiting program must wake up without a key: at the sources' due
// times and at the times screens ask for (wakeAt), so that a key wait can sleep until the
// earliest of them instead of waking at a fixed rate.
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

    // The time line of the due times. Without a clock no due time is known, and a waiting
    // key read wakes at the keyboard's fixed poll rate instead.
    void useClock(const Clock& clock) { clock_ = &clock; }
    bool knowsTheTime() const { return clock_ != nullptr; }
    // Asks that the next key waits end by `t` (on the clock's time line) even if no key
    // comes: for a screen that changes with time, such as a running clock. A request is
    // used up once its time has passed.
    void wakeAt(double t);
    // Seconds from now until the earliest due time or request (0 when one has passed);
    // nothing when there is none, or no clock.
    std::optional<double> secondsUntilDue();

    // Async-signal-safe: records a terminating signal for the next check.
    static void raiseSignal(int signal);
    static int pendingSignal();
    static void clearSignal();

  private:
    std::vector<EventSource*> sources_;
    std::function<void()> showScreen_;
    bool inHandler_ = false;
    const Clock* clock_ = nullptr;
    std::vector<double> wakeRequests_;
};

} // namespace il
