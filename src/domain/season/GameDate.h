#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace il {
class Clock;
class Environment;
} // namespace il

namespace il::domain {

// The setting that dates the games of one sitting: the season updates of a run started with
// INNINGLEDGER_GAME_DATE=YYYY-MM-DD put that day in their journal lines, so that a scorer who
// enters Saturday's games on Monday files them under Saturday. Unset, a game carries the day
// of its update.
inline constexpr const char* GameDateSetting = "INNINGLEDGER_GAME_DATE";

// `text` when it is a day of the calendar written YYYY-MM-DD (1800 to 9999), else nothing.
std::optional<std::string> calendarDate(std::string_view text);

// The day of `clock`, YYYY-MM-DD.
std::string dayOf(const Clock& clock);

// The date a season update gives its game: the setting's, when it is set to a date, else the
// day of the update. A setting that is not a date is refused by the binary before any screen
// starts (gameDateProblem), so it never reaches an update.
std::string seasonUpdateDate(const Environment& env, const Clock& clock);

// What is wrong with the setting, for a message; empty when it is unset or a date.
std::string gameDateProblem(const Environment& env);

} // namespace il::domain
