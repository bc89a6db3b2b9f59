#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "services/Events.h"
#include "services/MusicString.h"

namespace il {

class Clock;
class ToneSink;

// Tones and music strings. One queue of notes on the clock's time line: in foreground mode a
// sound returns once it has sounded; in background mode (MB) it is queued and the program
// goes on. The low-queue handler is run from the event check when fewer than n notes remain.
class Sound final : public EventSource {
  public:
    static constexpr double TicksPerSecond = 18.2;

    Sound(Clock& clock, Events& events, ToneSink& sink);
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    void beep();
    // Frequency in hertz (0 is a silent tick), duration in clock ticks (fractions allowed).
    void sound(double frequency, double ticks);
    // A music string as stored.
    void play(std::string_view music);

    void onLowQueue(int threshold, std::function<void()> handler);
    void enableLowQueue();
    void disableLowQueue();
    // Notes and pauses queued and not yet finished.
    int queuedNotes() const;

    // Silences the queue and forgets the music settings and the low-queue handler; used at a
    // hand-over, where nothing may be thrown.
    void reset() noexcept;

    void checkEvents() override;
    // While the low-queue handler is armed: when the queue falls below its threshold next.
    std::optional<double> dueAt() const override;

  private:
    struct Scheduled {
        double end;
    };
    void enqueue(double frequency, double seconds, double soundingSeconds);
    void drain() const;
    void waitForQueue();

    Clock& clock_;
    Events& events_;
    ToneSink& sink_;
    MusicState music_;
    mutable std::deque<Scheduled> queue_;
    double timelineEnd_ = 0;
    int threshold_ = 0;
    bool lowQueueEnabled_ = false;
    int lastCount_ = 0;
    std::function<void()> lowQueueHandler_;
};

} // namespace il
