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

void SystemClock::sleepUntil(double t) {
    double wait = t - now();
    if (wait > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

Clock::LocalTime FakeClock::localTime() const {
    // The fake local time runs on with the fake time line.
    std::tm tm{};
    tm.tm_year = base_.year - 1900;
    tm.tm_mon = base_.month - 1;
    tm.tm_mday = base_.day;
    tm.tm_hour = base_.hour;
    tm.tm_min = base_.minute;
    tm.tm_sec = base_.second + static_cast<int>(now_);
    tm.tm_isdst = -1;
    std::time_t when = timegm(&tm);
    std::tm out{};
    gmtime_r(&when, &out);
    return {out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec};
}

void FakeClock::sleepUntil(double t) {
    if (t > now_) {
        now_ = t;
    }
}

} // namespace il
