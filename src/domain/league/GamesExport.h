#pragma once

#include <string>
#include <vector>

namespace il {
class Files;
} // namespace il

namespace il::domain {

// The games of the teams `teams` (as the league list holds them) in the form of a file of
// games (GamesFile.h): each game of each team's journal that is in the season (not taken out
// again), in the journal's order, keyed by its date and teams (both sides of a game
// share the key), each player's position code from
// the roster where the roster still has him. Imported into a league of the same rosters with
// empty seasons, it gives the same team files and journals.
std::string exportGames(Files& files, const std::vector<std::string>& teams);

} // namespace il::domain
