#pragma once

#include <string>

namespace il {

class CommandSet;
class Environment;

// "inningledger init FOLDER": an empty league team list; refuses to overwrite one.
int initLeague(const std::string& folder);
// "inningledger sample FOLDER": a sample league written through the data files' own code.
int createSampleLeague(const std::string& folder);

// Each command of the binary on the shared command line, with its options:
// init and sample (a league folder set up), check (the league's problems listed; 0 clean,
// 1 problems), restore (a team file put back from before its last season update), export
// (season tables as CSV or JSON), import-roster (players added from a spreadsheet, all or
// none), the game journal's games, remove-game, rebuild and print-game, and publish (the
// league's web site).
void addLeagueCommands(CommandSet& commands);
void addCheckCommand(CommandSet& commands);
void addRestoreCommand(CommandSet& commands);
void addExportCommand(CommandSet& commands);
void addImportCommand(CommandSet& commands);
void addJournalCommands(CommandSet& commands);
// close-season (the season moved into seasons/NAME, the next begun with the same rosters),
// seasons (the closed ones) and players (the player register: list, merge, split).
void addSeasonCommands(CommandSet& commands);
// publish: the league's static web site.
void addPublishCommand(CommandSet& commands);
// print-report: the team data base's team and player reports from a league's files.
void addReportCommand(CommandSet& commands);
// prove: each game's figures against each other and against the other side's.
void addProveCommand(CommandSet& commands);
// import-games and export-games: a season's box scores in and out as files.
void addGamesCommands(CommandSet& commands);

// TLX, TLX01 ... TLX07 (any case), whether or not this build holds them.
bool isSystemProgramName(const std::string& name);

// A hand-over out of the system: HQMAIN is started from PATH when it is there (exec, no
// shell); a program of the system that this build lacks, or a missing HQMAIN, ends the run
// with a one-line message and a non-zero status.
int startOutsideProgram(const std::string& program, const Environment& env);

} // namespace il
