#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace il {
class Files;
class MemoryFileStore;
} // namespace il

namespace il::test {

// A long run of seeded random keys through all eight programs on a copy of the sample league,
// following every hand-over on the fake clock. Keys are given only while a program waits for
// one, and most of them are keys the screen on show answers to, so that deep screens are
// reached. The run stops at the first failure: a crash (an exception that escapes a program),
// a hang, or a league file that no longer reads cleanly.
struct SoakOptions {
    std::uint32_t seed = 1;
    long keys = 100'000;
    // The league's files are read back through the data layer after every so many keys.
    long checkEvery = 10'000;
};

struct SoakResult {
    long keys = 0;                        // keys taken by the programs
    long fileChecks = 0;                  // times every league file was read back
    std::map<std::string, long> programs; // starts of each program
    std::map<std::string, long> screens;  // keys taken at each known screen
    std::vector<std::string> unreached;   // known screens never shown
    std::string failure;                  // empty when the run held
    long busiestWork = 0;                 // most service calls between two waits for a key
    double longestQuiet = 0;              // most fake seconds between two keys
};

SoakResult runSoak(const SoakOptions& options);

// The problems of every file in the league folder as the data layer reads them: the league
// team list, every team file and backup (opened, every roster slot's block read, and checked
// field by field) and every game journal line. Empty when all read cleanly.
std::vector<std::string> leagueFileProblems(Files& files, const MemoryFileStore& store);

// A hang: fake time that passes without the program waiting for a key. A key is taken as a
// fifth of a second of typing, and 10,000 keys' worth of quiet is a hang.
inline constexpr double SecondsPerKey = 0.2;
inline constexpr double HangSeconds = 10'000 * SecondsPerKey;
// Work without a single wait: far beyond the longest print run a key can start.
inline constexpr long HangServiceCalls = 20'000'000;

} // namespace il::test
