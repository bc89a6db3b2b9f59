/*
 * Decides which day a game is filed under: the setting's day when it parses as a real calendar
 * day, else the clock's day. calendarDate is the single test, so the fallback and the error
 * message agree on what counts as a date.
 */
#include "domain/season/GameDate.h"

#include <cstdio>

#include "services/Clock.h"
#include "services/Environment.h"

namespace il::domain {

namespace {

bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int year, int month) {
    // The table starts at January, so the month must already be 1 to 12; calendarDate tests that
    // before it asks.
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : Days[month - 1];
}

int digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            // -1 is below each lower bound in calendarDate, so a stray character fails there:
            // "2026-0x-02" gives month -1.
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<std::string> calendarDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const int year = digits(text.substr(0, 4));
    const int month = digits(text.substr(5, 2));
    const int day = digits(text.substr(8, 2));
    if (year < 1800 || month < 1 || month > 12 || day < 1 || day > daysIn(year, month)) {
        return std::nullopt;
    }
    return std::string(text);
}

std::string dayOf(const Clock& clock) {
    const Clock::LocalTime t = clock.localTime();
    char text[16];
    // The remainders cap the digits, so odd clock values still fit the 16 bytes.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year % 10000, t.month % 100, t.day % 100);
    return text;
}

std::string seasonUpdateDate(const Environment& env, const Clock& clock) {
    if (std::optional<std::string> set = calendarDate(env.get(GameDateSetting))) {
        return *set;
    }
    return dayOf(clock);
}

std::string gameDateProblem(const Environment& env) {
    const std::string set = env.get(GameDateSetting);
    if (set.empty() || calendarDate(set)) {
        return "";
    }
    return std::string(GameDateSetting) + " is '" + set +
           "', which is not a day of the calendar written YYYY-MM-DD (such as 2026-05-02); "
           "unset it to date each game by the day of its season update";
}

} // namespace il::domain
