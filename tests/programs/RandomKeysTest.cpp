#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/ProgramTable.h"
#include "domain/league/SampleLeague.h"
#include "support/Harness.h"

namespace il {

using domain::sampleTeamFileNames;
using domain::writeSampleLeague;
namespace {

using End = test::Harness::Run::End;

// Keys of every kind a user or a confused terminal can send.
Key randomKey(std::mt19937& rng) {
    static const std::vector<Key> special = {
        keys::Enter, keys::Esc,  keys::Tab,    keys::Backspace, keys::Space,
        keys::F1,    keys::F2,   keys::F9,     keys::F10,       keys::Home,
        keys::Up,    keys::PgUp, keys::Left,   keys::Right,     keys::End,
        keys::Down,  keys::PgDn, keys::Insert, keys::Delete,    keys::ShiftTab};
    std::uniform_int_distribution<int> kind(0, 9);
    int k = kind(rng);
    if (k < 4) {
        return special[std::uniform_int_distribution<std::size_t>(0, special.size() - 1)(rng)];
    }
    if (k < 6) {
        return Key::character(static_cast<std::uint8_t>('0' + rng() % 10));
    }
    if (k < 9) {
        return Key::character(static_cast<std::uint8_t>(32 + rng() % 95));
    }
    // Any byte but Ctrl+C, which ends the system.
    std::uint8_t b = static_cast<std::uint8_t>(rng() % 256);
    return Key::character(b == 3 ? 4 : b);
}

// Long seeded random key runs through the launcher and the main menu: every run ends in a
// hand-over, the end of the system or the end of its keys, never in a crash or a hang, and
// the league's files are never changed.
TEST(RandomKeys, LauncherAndMainMenuSurviveAndLeaveTheFilesAlone) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        test::Harness h;
        writeSampleLeague(h.files);
        std::map<std::string, std::string> before;
        for (const std::string& name : sampleTeamFileNames()) {
            before[name] = h.store.contents(h.files.hostPath(name));
        }
        before["tlx01.dat"] = h.store.contents(h.files.hostPath("tlx01.dat"));

        std::mt19937 rng(seed);
        for (int i = 0; i < 1500; ++i) {
            h.keys.add(randomKey(rng));
            if (i % 200 == 0) {
                h.keys.pause(0.5);
            }
        }
        // Programs this build lacks, and the team data base (which changes the files and has
        // random runs of its own), stand for a round trip back to the main menu, and the end
        // of the system for a new start, so that every key is used.
        std::string program = "TLX";
        int runs = 0;
        std::map<std::string, int> ends;
        for (; runs < 5000; ++runs) {
            test::Harness::Run run = h.run(program);
            if (run.end == End::KeysExhausted) {
                break;
            }
            ++ends[run.end == End::HandOver ? run.handedTo : "end"];
            bool follow =
                run.end == End::HandOver && findProgram(run.handedTo) && run.handedTo != "TLX02";
            program = follow ? run.handedTo : "TLX01";
        }
        EXPECT_LT(runs, 5000) << "seed " << seed << " never used up its keys";
        EXPECT_GT(ends["TLX03"] + ends["TLX02"] + ends["end"], 0) << "seed " << seed;
        for (const auto& [name, bytes] : before) {
            EXPECT_EQ(h.store.contents(h.files.hostPath(name)), bytes)
                << "seed " << seed << " changed " << name;
        }
    }
}

} // namespace
} // namespace il
