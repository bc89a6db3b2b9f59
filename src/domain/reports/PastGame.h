#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/GameState.h"

namespace il {
class Files;
class Printer;
struct PrinterCodes;
} // namespace il

namespace il::domain {

// A game of the journal as the update hub held it right after that game's season update, with
// the team file as it stood then, so that its reports can be printed again at any later time.
struct PastGame {
    GameState game;       // the game, TeamName and TeamFileName set, the season updated
    std::string teamFile; // the team file's bytes right after the game's season update
    // The worked-out team file is the very one the journal recorded after the game; false when
    // the file has since been changed other than by the journal's games (a player's totals
    // edited, a backup put back), so that its figures are today's less the later games.
    bool asRecorded = false;
    bool removed = false;             // the game was taken out of the season totals later
    bool inningsUnknown = false;      // its records kept no runs by inning
    std::vector<std::string> missing; // players of the game no longer on the roster
};

// Game `number` (from 1, as `inningledger games` lists them) of the journal of the team named
// `teamName` whose file is `teamFileName`. The season figures are today's team file with every
// later line of the journal undone in reverse order (a game added is subtracted, a game taken
// out is added back), so that they are those that stood right after the game also for a
// journal that does not hold the whole season. RuntimeError 52 for a number that names no
// game.
PastGame pastGame(Files& files, std::string_view teamFileName, const std::string& teamName,
                  int number);

enum class PastGameReports { BoxScore, Statistics, Both };

// The short box score and/or the game statistics report of `past`, as the update hub prints
// them, the season figures read from `past.teamFile`.
void printPastGame(const PastGame& past, Printer& printer, const PrinterCodes& codes,
                   PastGameReports which);

} // namespace il::domain
