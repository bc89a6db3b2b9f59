#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "data/GameState.h"
#include "data/LeagueTeamList.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"

namespace il {
namespace {

using Failure = MemoryFileStore::Failure;

// Every file of the store, by path.
std::map<std::string, std::string> filesOf(const MemoryFileStore& store) {
    std::map<std::string, std::string> out;
    for (const std::string& path : store.paths()) {
        out[path] = store.contents(path);
    }
    return out;
}

// One operation that writes: how its files are set up, and the operation itself, which
// returns whether the user was told of the failure (true when it went through).
struct WritingOperation {
    const char* name;
    std::function<void(test::Harness&)> setUp;
    std::function<bool(test::Harness&, bool failed)> run;
};

// Fails write k (or save point k) of the operation for every k up to its last one and every
// kind of failure; after each, every file is byte-identical to its old or its new version and
// the failure was shown. Returns the failure points tried.
int failAtEveryWrite(const WritingOperation& op) {
    test::Harness clean;
    op.setUp(clean);
    const auto before = filesOf(clean.store);
    EXPECT_TRUE(op.run(clean, false)) << op.name << " does not go through without a failure";
    const auto after = filesOf(clean.store);

    int points = 0;
    for (Failure kind : {Failure::Refused, Failure::ShortWrite, Failure::FailedSync}) {
        for (int ok = 0;; ++ok) {
            SCOPED_TRACE(std::string(op.name) + ", kind " + std::to_string(int(kind)) +
                         ", good writes " + std::to_string(ok));
            test::Harness h;
            op.setUp(h);
            h.store.failWritesAfter(ok, err::DiskFull, kind);
            bool wentThrough = op.run(h, true);
            h.store.failWritesAfter(-1, 0);
            if (wentThrough) {
                EXPECT_EQ(filesOf(h.store), after);
                break;
            }
            ++points;
            for (const auto& [path, bytes] : filesOf(h.store)) {
                bool old = before.count(path) && before.at(path) == bytes;
                bool now = after.count(path) && after.at(path) == bytes;
                EXPECT_TRUE(old || now) << path << " is neither its old nor its new version";
            }
            for (const auto& [path, bytes] : before) {
                EXPECT_TRUE(h.store.exists(path) || !after.count(path)) << path << " was lost";
            }
            if (ok > 2000) {
                ADD_FAILURE() << "never went through";
                break;
            }
        }
    }
    return points;
}

void seasonSetUp(test::Harness& h) {
    test::TeamBuilder team("TIGERS");
    team.player("ADAMS", "AL").batting({10, 30, 3, 9});
    team.player("BAKER", "BO").pitching(2, 1, 5, 5, 1, 0, 0, "30.1", 28, 10, 9, 22);
    GameState& g = h.game;
    g.TeamName = "TIGERS";
    g.TeamFileName = team.save(h);
    g.TeamUpdated = g.BattersUpdated = g.PitchersUpdated = True;
    g.StandardInnings = 9;
    g.BatterGame[1][1] = 1;
    g.BatterGame[1][2] = 4;
    g.PitcherGame[2][1] = 1;
    g.PitcherInnings[2] = 6.2f;
}

// The season update through TLX07: "Y", and Esc at the error notice.
bool seasonUpdate(test::Harness& h, bool) {
    h.keys.script("Y{Esc}");
    h.run("TLX07");
    if (h.game.SeasonUpdated == True) {
        return true;
    }
    EXPECT_EQ(h.text(22, 31, 16), "ERROR CODE => 61");
    return false;
}

void leagueSetUp(test::Harness& h) {
    LeagueTeamList list;
    for (const char* name : {"EAGLES", "OWLS", "TIGERS"}) {
        list.add(name);
    }
    list.save(h.files, "tlx01.dat");
}

// The league list rewritten with a team more: a failure is raised to the caller, whose error
// handler shows it.
bool leagueRewrite(test::Harness& h, bool) {
    LeagueTeamList list = LeagueTeamList::load(h.files, "tlx01.dat");
    list.add("HAWKS");
    try {
        list.save(h.files, "tlx01.dat");
        return true;
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::DiskFull);
        return false;
    }
}

TEST(WriteFailure, EveryWriteOfEachOperationFailsInTurnAndNoFileIsHalfWritten) {
    const WritingOperation operations[] = {
        {"season update", seasonSetUp, seasonUpdate},
        {"league list rewrite", leagueSetUp, leagueRewrite},
    };
    for (const WritingOperation& op : operations) {
        int points = failAtEveryWrite(op);
        std::cout << op.name << ": " << points << " failure points\n";
        EXPECT_GT(points, 0) << op.name;
    }
}

} // namespace
} // namespace il
