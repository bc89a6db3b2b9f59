#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "domain/league/SampleLeague.h"
#include "support/Harness.h"
#include "support/SoakDriver.h"

namespace il {

using domain::sampleTeamFileNames;
using domain::writeSampleLeague;
namespace {

// A number from the environment, or `fallback` when it is not set.
long fromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::stol(text) : fallback;
}

// 100,000 seeded random keys through all eight programs from the launcher on: no crash, no
// hang, every league file reads cleanly after every 10,000 keys, and the keys reach the
// deep screens of a game. One seed again:
//   INNINGLEDGER_SOAK_SEED=N test_programs --gtest_filter='Soak.*'
// and INNINGLEDGER_SOAK_KEYS=N for a longer or shorter run (bench/soak.sh runs a million).
TEST(Soak, RandomKeysThroughAllProgramsKeepTheLeagueWhole) {
    test::SoakOptions options;
    options.seed = static_cast<std::uint32_t>(fromEnvironment("INNINGLEDGER_SOAK_SEED", 1));
    options.keys = fromEnvironment("INNINGLEDGER_SOAK_KEYS", 100'000);
    // 1 finds the very key after which a file went bad.
    options.checkEvery = fromEnvironment("INNINGLEDGER_SOAK_CHECK_EVERY", 10'000);

    auto start = std::chrono::steady_clock::now();
    test::SoakResult result = test::runSoak(options);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    std::cout << "soak seed " << options.seed << ": " << result.keys << " keys in " << took.count()
              << " s, " << result.fileChecks << " file checks\n";
    std::cout << "programs started:";
    for (const auto& [name, starts] : result.programs) {
        std::cout << " " << name << " " << starts;
    }
    std::cout << "\nkeys by screen (" << result.screens.size() << " screens):\n";
    for (const auto& [name, count] : result.screens) {
        std::cout << "  " << name << ": " << count << "\n";
    }
    for (const std::string& name : result.unreached) {
        std::cout << "  never reached: " << name << "\n";
    }
    std::cout << "most work between two waits: " << result.busiestWork
              << " service calls; longest quiet: " << result.longestQuiet << " fake s\n";

    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.keys, options.keys);
    EXPECT_EQ(result.programs.size(), 8u) << "not every program was started";
    if (options.keys >= 100'000) {
        // A game through to the season update is reached by every seed tried; the player form
        // by most, so it is only reported.
        for (const char* deep :
             {"TLX07: update question", "TLX05: batter entry", "TLX06: pitcher entry"}) {
            EXPECT_GT(result.screens[deep], 0) << deep << " was never reached";
        }
    }
}

// The file check the soak makes finds a damaged file of each kind.
TEST(Soak, FileCheckFindsDamagedFiles) {
    struct Case {
        const char* what;
        std::string file;
        std::function<std::string(std::string)> damage;
    };
    test::Harness h0;
    const std::string team = h0.files.hostPath(sampleTeamFileNames().front());
    const Case cases[] = {
        {"team file cut inside its roster", team,
         [](const std::string& b) { return b.substr(0, 700); }},
        {"roster end marker gone", team,
         [](std::string b) {
             std::size_t at = b.find("zzzz");
             b.replace(at, 4, "aaaa");
             return b;
         }},
        {"a count that is not a number", team,
         [](std::string b) {
             // The first player block's first batting record starts at record 83.
             b.replace(82 * 60 + 2, 3, "x?x");
             return b;
         }},
    };
    for (const Case& c : cases) {
        test::Harness h;
        writeSampleLeague(h.files);
        ASSERT_TRUE(test::leagueFileProblems(h.files, h.store).empty()) << "the sample league";
        h.store.put(c.file, c.damage(h.store.contents(c.file)));
        EXPECT_FALSE(test::leagueFileProblems(h.files, h.store).empty()) << c.what;
    }
}

} // namespace
} // namespace il
