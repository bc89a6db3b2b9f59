#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/journal/GameJournal.h"

namespace il {
class Files;
} // namespace il

namespace il::domain {

// A correction of what a game's journal line says of the game, as it is asked for: each
// detail given replaces the game's, each one not given stays. The names are UTF-8 as typed.
struct GameEdit {
    std::optional<std::string> date;     // YYYY-MM-DD
    std::optional<int> dayNight;         // 1 day, 2 night
    std::optional<std::string> opponent; // 1 to 14 characters
    // The umpires in their order (home plate, first, second and third base, left and right
    // field) and the scorers (the visitors', the home team's): the names given replace the
    // whole list, the places not named are left empty.
    std::optional<std::vector<std::string>> umpires;
    std::optional<std::vector<std::string>> scorers;
};

// The longest names the team update's fields take, and the most of them.
inline constexpr std::size_t OpponentLongest = 14;
inline constexpr std::size_t UmpireLongest = 19;
inline constexpr std::size_t ScorerLongest = 30;
inline constexpr std::size_t Umpires = 6;
inline constexpr std::size_t Scorers = 2;

// `details` with `edit` applied, the names in the code page with their blanks at either end
// dropped; or, in `problem`, what in the edit is not a detail a game can have (a date that is
// not a day of the calendar, a name longer than its field or not in the code page, too many
// names, an opponent of no name), with `details` then as it was.
GameDetails editedDetails(const GameDetails& details, const GameEdit& edit, std::string& problem);

// What correcting a game did: its details before and after.
struct GameCorrection {
    GameDetails before;
    GameDetails after;
};

// Corrects game `number` (from 1, as `inningledger games` lists it) of the season: one line
// appended to its journal (dated `date`) that names the game by its number and digest and says
// the details it has from then on. The team file, its backup and the game's players' lines are
// not touched. Under the folder's lock, after finishing what a change cut short left; the line
// goes at the journal's end with one write and one sync, and a write or sync that fails takes
// its bytes back, so that the journal is as it was or corrected. After a last line cut short
// the correction starts a line of its own: the cut line is left as it stands, counted for
// nothing, for `check` to name and the next season update to set aside.
// Refused with RuntimeError 52, nothing written, for a number that names no game of the
// season, a game taken out, an edit that is not one (editedDetails' problem) and an edit that
// changes nothing.
GameCorrection correctSeasonGame(Files& files, std::string_view teamFileName, int number,
                                 const GameEdit& edit, const std::string& date);

} // namespace il::domain
