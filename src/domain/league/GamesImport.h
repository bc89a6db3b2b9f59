#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "domain/league/GamesFile.h"
#include "services/Errors.h"

namespace il {
class Files;
} // namespace il

namespace il::domain {

// What an import of games may do besides adding them.
struct GamesImportOptions {
    bool dryRun = false;     // write nothing; tell what would happen
    bool addPlayers = false; // a player not on the roster is added through the player form's
                             // rules, instead of refusing his game
    bool newTeams = false;   // a team not in the league is made, instead of refusing its games
};

// What became of the sides of a file of games.
struct GamesImportResult {
    // Every problem by the file's row: those of the file, and the rules each refused side
    // breaks (the grids', the team update's, players and teams not found).
    std::vector<GamesFileProblem> problems;
    std::vector<std::string> refused; // "game KEY of TEAM", each refused side once
    // One line each, in the order of the file: "TEAM 1872-04-27 vs TRO: added" (or "would be
    // added", "in the journal already"), a player or team made.
    std::vector<std::string> done;
    int added = 0;     // sides put into the season (or that would be, for a dry run)
    int alreadyIn = 0; // sides the journal holds already, left alone
    int playersAdded = 0;
    int teamsMade = 0;
    // The failures after the commit point of a change, and what the season update told:
    // the change stands, the next command finishes what is left.
    std::vector<RuntimeError> afterCommit;
    std::vector<std::string> notices;
};

// Called as the sides are worked through with the sides done and their number; with the
// number of them once the last change is written.
using GamesImportProgress = std::function<void(std::size_t done, std::size_t total)>;

// Adds the sides of `file` to the league whose list is `listName` in the folder of `files`,
// all under the folder's lock, each as the season update the screens use adds it
// (SeasonUpdateStep.h), so that its journal line is the one the screens would have written,
// dated by the file. A side's team is found by the league list in any case; its players by
// last and first name in any case, the number telling namesakes apart (a side whose every
// line has no number matches by the name alone). A side is refused whole, with each reason by
// row, when a line breaks a rule of the grids (LineRules.h), its line score one of the team
// update's, a player is not on the roster (a typo must not file a line under a player who
// does not exist: `addPlayers` adds him, as import-roster does), or its team is not in the
// league (`newTeams` makes it). A side whose journal line the journal holds already (same
// date, opponent and lines), or that an earlier side of the file gave, is not added again.
// The other sides go in, with the players and the teams they make: one recoverable change of
// each team's files (SeasonBatchUpdate, several for more games than one holds), so that a copy
// killed or a disk failing at any step leaves each team's files as they were or with all of
// its games, and the same import run again adds what is missing.
GamesImportResult importGames(Files& files, const std::string& listName, const GamesFile& file,
                              const GamesImportOptions& options,
                              const GamesImportProgress& progress = {});

} // namespace il::domain
