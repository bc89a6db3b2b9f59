#include "services/Clock.h"

#include <cstdio>
#include <ctime>
#include <thread>

namespace il {

std::string Clock::dateText() const {
    LocalTime t = localTime();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month % 100, t.day % 100, t.year % 10000);
    return buf;
}

std::string Clock::timeText() const {
    LocalTime t = localTime();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
    return buf;
}

Clock::LocalTime SystemClock::localTime() const {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double SystemClock::secondsToNextSecond() const {
    // The local time's seconds are those of the wall clock; a millisecond more makes sure the
    // second has changed when the wait is over.
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    return 1.0 - static_cast<double>(wall.tv_nsec) / 1e9 + 0.001;
}

void SystemClock::sleepUntil(double t) {
    double wait = t - now();
    if (wait > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

} // namespace il
