/*
 * Works out local time as the base date plus the whole seconds of the time line, so a sleep moves
 * both together.
 */
#include "support/FakeClock.h"

#include <cmath>
#include <ctime>

namespace il {

Clock::LocalTime FakeClock::localTime() const {
    // The fake local time runs on with the fake time line.
    std::tm tm{};
    tm.tm_year = base_.year - 1900;
    tm.tm_mon = base_.month - 1;
    tm.tm_mday = base_.day;
    tm.tm_hour = base_.hour;
    tm.tm_min = base_.minute;
    // The seconds may run past 59 here; timegm carries them over: 13:05:09 with the time line at
    // 60.5 gives second 69, read back as 13:06:09.
    tm.tm_sec = base_.second + static_cast<int>(now_);
    tm.tm_isdst = -1;
    std::time_t when = timegm(&tm);
    std::tm out{};
    gmtime_r(&when, &out);
    return {out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec};
}

double FakeClock::secondsToNextSecond() const {
    // On a whole second this gives 1, not 0; at 2.25 it gives 0.75.
    return std::floor(now_) + 1 - now_;
}

// A time already past leaves the clock alone, so a sleep cannot turn it back.
void FakeClock::sleepUntil(double t) {
    if (t > now_) {
        now_ = t;
    }
}

} // namespace il
