#pragma once

#include "services/Clock.h"

namespace il {

// Test clock: local time and the time line move only when told to, or by sleeps.
class FakeClock final : public Clock {
  public:
    LocalTime localTime() const override;
    double now() const override { return now_; }
    void sleepUntil(double t) override;
    // The local time moves on a second each whole second of the time line.
    double secondsToNextSecond() const override;
    void setLocalTime(LocalTime t) { base_ = t; }
    void advance(double seconds) { now_ += seconds; }

  private:
    LocalTime base_{2026, 4, 1, 13, 5, 9};
    double now_ = 0;
};

} // namespace il
