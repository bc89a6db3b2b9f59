/*
 * Checks which texts count as a day of the calendar and where a season update takes its date from:
 * the setting when one is there, else the clock's local day. The problem text is empty while the
 * setting is absent or a real day.
 */
#include <gtest/gtest.h>

#include "domain/season/GameDate.h"
#include "support/FakeClock.h"
#include "support/FakeEnvironment.h"

namespace il::domain {
namespace {

TEST(GameDate, OnlyADayOfTheCalendarIsADate) {
    struct Case {
        const char* text;
        bool date;
    };
    // A century year is a leap year when 400 divides it, so 2000-02-29 passes and 1900-02-29 does
    // not. 1799-12-31 is refused though that day existed.
    const Case cases[] = {
        {"2026-05-02", true},  {"1872-04-18", true},   {"2024-02-29", true},  {"2000-02-29", true},
        {"2026-12-31", true},  {"2026-02-29", false},  {"1900-02-29", false}, {"2026-13-01", false},
        {"2026-04-31", false}, {"2026-00-10", false},  {"2026-05-00", false}, {"2026-5-2", false},
        {"2026/05/02", false}, {"2026-05-02 ", false}, {"1799-12-31", false}, {"", false},
        {"tomorrow", false},   {"2026-05-0x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calendarDate(c.text).has_value(), c.date);
    }
}

TEST(GameDate, TheSettingDatesTheGameElseTheDayOfTheUpdate) {
    FakeEnvironment env;
    FakeClock clock;
    clock.setLocalTime({2026, 5, 4, 21, 30, 0});
    EXPECT_EQ(seasonUpdateDate(env, clock), "2026-05-04");
    EXPECT_EQ(gameDateProblem(env), "");
    env.set(GameDateSetting, "2026-05-02");
    EXPECT_EQ(seasonUpdateDate(env, clock), "2026-05-02");
    EXPECT_EQ(gameDateProblem(env), "");
    env.set(GameDateSetting, "2026-05-32");
    EXPECT_NE(
        gameDateProblem(env).find("INNINGLEDGER_GAME_DATE is '2026-05-32', which is not a day"),
        std::string::npos);
}

} // namespace
} // namespace il::domain
