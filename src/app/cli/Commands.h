#pragma once

#include <string>
#include <vector>

namespace il {

class Environment;

// "inningledger init FOLDER": an empty league team list; refuses to overwrite one.
int initLeague(const std::string& folder);
// "inningledger sample FOLDER": a sample league written through the data files' own code.
int createSampleLeague(const std::string& folder);

// "inningledger check [--folder DIR]": the league's files read and their problems listed;
// 0 clean, 1 problems, 2 bad usage.
int checkCommand(const std::vector<std::string>& args);

// "inningledger restore [--folder DIR] [--yes] TEAM": the team file put back as it was before
// the last season update.
int restoreCommand(const std::vector<std::string>& args);

// The game journal: "games TEAM" lists it, "remove-game TEAM N" takes a game out of the
// season totals, "rebuild TEAM" works the totals out again from it.
int gamesCommand(const std::vector<std::string>& args);
int removeGameCommand(const std::vector<std::string>& args);
int rebuildCommand(const std::vector<std::string>& args);

// "export [--folder DIR] [--output FILE] [--table T] [--format F] TEAM...": season tables as
// CSV or JSON for spreadsheets.
int exportCommand(const std::vector<std::string>& args);

// "publish [--folder DIR] [--output SITE]": the league's static web site.
int publishCommand(const std::vector<std::string>& args);

// "import-roster [--folder DIR] TEAM FILE.csv": players added from a spreadsheet, all or none.
int importRosterCommand(const std::vector<std::string>& args);

// TLX, TLX01 ... TLX07 (any case), whether or not this build holds them.
bool isSystemProgramName(const std::string& name);

// A hand-over out of the system: HQMAIN is started from PATH when it is there (exec, no
// shell); a program of the system that this build lacks, or a missing HQMAIN, ends the run
// with a one-line message and a non-zero status.
int startOutsideProgram(const std::string& program, const Environment& env);

} // namespace il
