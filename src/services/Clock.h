#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace il {

// Wall-clock time for the date and time texts, and a monotonic time line for waits
// and for the sound queue. The tests' fake clock makes every wait instant.
class Clock {
  public:
    virtual ~Clock() = default;
    struct LocalTime {
        int year, month, day, hour, minute, second;
    };
    virtual LocalTime localTime() const = 0;
    // Seconds on a monotonic time line.
    virtual double now() const = 0;
    // Waits until now() >= t (returns at once when it already is).
    virtual void sleepUntil(double t) = 0;
    void sleepFor(double seconds) { sleepUntil(now() + seconds); }
    // Seconds from now until the local time's seconds change next (so that a clock on the
    // screen is redrawn then); one second when the clock cannot tell.
    virtual double secondsToNextSecond() const { return 1.0; }

    // "MM-DD-YYYY"
    std::string dateText() const;
    // "HH:MM:SS", 24-hour
    std::string timeText() const;
};

class SystemClock final : public Clock {
  public:
    LocalTime localTime() const override;
    double now() const override;
    void sleepUntil(double t) override;
    double secondsToNextSecond() const override;

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace il
