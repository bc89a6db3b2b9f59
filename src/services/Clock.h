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

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace il
