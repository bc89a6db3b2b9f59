#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/TeamFileName.h"
#include "programs/TeamBaseFixture.h"

namespace il {
namespace {

using End = test::Harness::Run::End;

// Keys the team data base answers to, and some it does not.
Key randomKey(std::mt19937& rng) {
    static const std::vector<Key> special = {keys::Enter, keys::Esc,  keys::Tab,   keys::Backspace,
                                             keys::Space, keys::F1,   keys::F9,    keys::Up,
                                             keys::Down,  keys::Left, keys::Right, keys::PgUp,
                                             keys::PgDn,  keys::Home, keys::F2};
    static const std::string menuKeys = "123459DdZzYyNnAaL";
    int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    if (kind < 4) {
        return special[std::uniform_int_distribution<std::size_t>(0, special.size() - 1)(rng)];
    }
    if (kind < 7) {
        return Key::character(static_cast<std::uint8_t>(menuKeys[rng() % menuKeys.size()]));
    }
    if (kind < 9) {
        return Key::character(static_cast<std::uint8_t>('0' + rng() % 10));
    }
    return Key::character(static_cast<std::uint8_t>(32 + rng() % 95));
}

// Every team of the league list has a valid team file: a roster ended by its marker, and
// blocks from record 82 on that do not overlap and hold their players.
void expectValidLeague(test::TeamBaseHarness& h, unsigned seed) {
    for (const std::string& name : h.leagueNames()) {
        std::string base = teamFileBase(name);
        std::string file;
        for (const std::string& place : {std::string(""), std::string("A:")}) {
            if (h.files.probe(place + base + ".TEM")) {
                file = place + base + ".TEM";
            }
        }
        ASSERT_FALSE(file.empty()) << "seed " << seed << ": no file for " << name;
        TeamFile team = TeamFile::open(h.files, file);
        std::set<int> blocks;
        for (int slot = 1; slot <= team.rosterCount(); ++slot) {
            int start = team.roster()[static_cast<std::size_t>(slot - 1)].blockStart();
            EXPECT_GE(start, 82) << "seed " << seed << " " << name;
            for (int r = 0; r < 5; ++r) {
                EXPECT_TRUE(blocks.insert(start + r).second)
                    << "seed " << seed << " " << name << ": blocks overlap at " << start + r;
            }
            EXPECT_EQ(team.readBlock(slot).header.LastName,
                      team.roster()[static_cast<std::size_t>(slot - 1)].LastName)
                << "seed " << seed << " " << name;
        }
    }
}

// Long seeded random key runs: every run ends in a hand-over or the end of its keys, never
// in a crash or a hang, and the league's team files stay valid.
TEST(TeamBaseRandomKeys, SurviveAndKeepTheTeamFilesValid) {
    for (unsigned seed = 1; seed <= 50; ++seed) {
        test::TeamBaseHarness h;
        test::saveLeague(h, {"EAGLES", "OWLS", "TIGERS"});
        std::mt19937 rng(seed);
        for (int i = 0; i < 2000; ++i) {
            h.keys.add(randomKey(rng));
            h.keys.pause(0.001);
        }
        int runs = 0;
        for (; runs < 2000; ++runs) {
            test::Harness::Run run = h.run("TLX02");
            if (run.end == End::KeysExhausted) {
                break;
            }
            ASSERT_EQ(run.end, End::HandOver) << "seed " << seed;
        }
        EXPECT_LT(runs, 2000) << "seed " << seed << " never used up its keys";
        expectValidLeague(h, seed);
    }
}

} // namespace
} // namespace il
