#pragma once

#include <string>

namespace il {

class Environment;

// "inningledger init FOLDER": an empty league team list; refuses to overwrite one.
int initLeague(const std::string& folder);
// "inningledger sample FOLDER": a sample league written through the data files' own code.
int createSampleLeague(const std::string& folder);

// TLX, TLX01 ... TLX07 (any case), whether or not this build holds them.
bool isSystemProgramName(const std::string& name);

// A hand-over out of the system: HQMAIN is started from PATH when it is there (exec, no
// shell); a program of the system that this build lacks, or a missing HQMAIN, ends the run
// with a one-line message and a non-zero status.
int startOutsideProgram(const std::string& program, const Environment& env);

} // namespace il
