#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "data/GameState.h"
#include "data/LeagueTeamList.h"
#include "domain/game/GameColumns.h"
#include "domain/season/PendingChanges.h"
#include "programs/TeamBaseFixture.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "support/Harness.h"
#include "support/LeagueBuilder.h"
#include "support/TeamBuilder.h"

namespace il {
namespace {

using domain::batter;
using domain::BatterColumn;
using domain::pitcher;
using domain::PitcherColumn;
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
    std::function<void(test::TeamBaseHarness&)> setUp;
    std::function<bool(test::TeamBaseHarness&, bool failed)> run;
    // A file that may be left as neither version after a failure, with why (none when empty).
    std::function<bool(test::TeamBaseHarness&, const std::string& path, const std::string& bytes)>
        mayBeLeft = {};
};

// Fails write k (or save point k) of the operation for every k up to its last one and every
// kind of failure; after each, and after the next start has finished or undone what the
// failing disk kept the change from clearing up, every file is byte-identical to its old or
// its new version and the failure was shown. Returns the failure points tried.
int failAtEveryWrite(const WritingOperation& op) {
    test::TeamBaseHarness clean;
    op.setUp(clean);
    const auto before = filesOf(clean.store);
    EXPECT_TRUE(op.run(clean, false)) << op.name << " does not go through without a failure";
    const auto after = filesOf(clean.store);

    int points = 0;
    for (Failure kind : {Failure::Refused, Failure::ShortWrite, Failure::FailedSync}) {
        for (int ok = 0;; ++ok) {
            SCOPED_TRACE(std::string(op.name) + ", kind " + std::to_string(int(kind)) +
                         ", good writes " + std::to_string(ok));
            test::TeamBaseHarness h;
            op.setUp(h);
            h.store.failWritesAfter(ok, err::DiskFull, kind);
            bool wentThrough = op.run(h, true);
            h.store.failWritesAfter(-1, 0);
            // The described files are each old or new at once; what a change could not clear
            // up while its disk kept failing (its staged files, its intent, a journal line cut
            // short) the next start finishes or undoes.
            for (const auto& [path, bytes] : filesOf(h.store)) {
                if (path.ends_with(".TEM") || path.ends_with(".BAK") ||
                    path.ends_with("tlx01.dat")) {
                    bool old = before.count(path) && before.at(path) == bytes;
                    bool now = after.count(path) && after.at(path) == bytes;
                    bool left = op.mayBeLeft && op.mayBeLeft(h, path, bytes);
                    EXPECT_TRUE(old || now || left) << path << " is neither old nor new at once";
                }
            }
            for (const char* place : {"tlx01.dat", "A:\\tlx01.dat"}) {
                domain::finishPendingChanges(h.files, place);
            }
            if (wentThrough) {
                EXPECT_EQ(filesOf(h.store), after);
                break;
            }
            ++points;
            for (const auto& [path, bytes] : filesOf(h.store)) {
                bool old = before.count(path) && before.at(path) == bytes;
                bool now = after.count(path) && after.at(path) == bytes;
                bool left = op.mayBeLeft && op.mayBeLeft(h, path, bytes);
                EXPECT_TRUE(old || now || left)
                    << path << " is neither its old nor its new version";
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

void seasonSetUp(test::TeamBaseHarness& h) {
    test::TeamBuilder team("TIGERS");
    team.player("ADAMS", "AL").batting({10, 30, 3, 9});
    team.player("BAKER", "BO").pitching(2, 1, 5, 5, 1, 0, 0, "30.1", 28, 10, 9, 22);
    GameState& g = h.game;
    g.TeamName = "TIGERS";
    g.TeamFileName = team.save(h);
    g.TeamUpdated = g.BattersUpdated = g.PitchersUpdated = True;
    g.StandardInnings = 9;
    batter(g, 1, BatterColumn::G) = 1;
    batter(g, 1, BatterColumn::AB) = 4;
    pitcher(g, 2, PitcherColumn::G) = 1;
    g.PitcherInnings[2] = 6.2f;
}

// The season update through TLX07: "Y", and Esc at the error notice.
bool seasonUpdate(test::TeamBaseHarness& h, bool) {
    h.keys.script("Y{Esc}");
    h.run("TLX07");
    if (h.game.SeasonUpdated == True) {
        return true;
    }
    EXPECT_TEXT(h, 22, 31, "ERROR CODE => 61");
    return false;
}

void leagueSetUp(test::TeamBaseHarness& h) {
    LeagueTeamList list;
    for (const char* name : {"EAGLES", "OWLS", "TIGERS"}) {
        list.add(name);
    }
    list.save(h.files, "tlx01.dat");
}

// The league list rewritten with a team more: a failure is raised to the caller, whose error
// handler shows it.
bool leagueRewrite(test::TeamBaseHarness& h, bool) {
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

// The league OWLS, TIGERS; OWLS has three players in blocks 82, 87 and 92, with figures.
void teamSetUp(test::TeamBaseHarness& h) {
    test::saveLeagueList(h, {"OWLS", "TIGERS"});
    test::TeamBuilder team("OWLS");
    team.player("Adams", "A", "1").batting({2, 4, 1, 1}).fielding(1, 1, 1);
    team.player("Baker", "B", "2").pitching(2, 1, 5, 5, 1, 0, 0, "30.1", 28, 10, 9, 22);
    team.player("Cole", "C", "3").batting({3, 5, 1, 2}).fielding(3, 3, 3);
    team.save(h);
}

// Runs TLX02 on `keys`; true when no error notice stands at the end, which must be the write's
// error when a failure was injected.
bool teamBaseRun(test::TeamBaseHarness& h, const std::string& keys) {
    EXPECT_EQ(h.runTeamBase(keys).end, test::Harness::Run::End::KeysExhausted);
    if (h.text(23, 31, 13) != "ERROR CODE =>") {
        return true;
    }
    EXPECT_TEXT(h, 23, 31, "ERROR CODE => 61 ");
    EXPECT_TEXT(h, 24, 24, "PRESS <ESC> TO RETURN TO THE MENU");
    return false;
}

std::function<bool(test::TeamBaseHarness&, bool)> teamBaseKeys(const std::string& keys) {
    return [keys](test::TeamBaseHarness& h, bool) { return teamBaseRun(h, keys); };
}

// A new player added from the Player Menu, and Adams modified (number and first name).
const std::string AddPlayer =
    "{Enter}140Dave{Enter}Dunn{Enter}" + std::string(test::SaveFromAnyField);
const std::string ModifyPlayer = "{Enter}2{Enter}44Al{Enter}" + std::string(test::SaveFromAnyField);

// A new team whose file failed part way through its formatting keeps that part on drive A, as
// the formatting leaves it; the league list never names it, so nothing reads it as a team.
bool partFormattedFile(test::TeamBaseHarness& h, const std::string& path,
                       const std::string& bytes) {
    if (path != "drivea/OWLS.TEM") {
        return false;
    }
    std::string whole;
    for (int n = 1; n <= TeamFile::FormattedRecords; ++n) {
        whole += TeamFile::formattedRecord(n);
    }
    std::vector<std::string> names = h.leagueNames();
    return whole.compare(0, bytes.size(), bytes) == 0 &&
           std::find(names.begin(), names.end(), "OWLS          ") == names.end();
}

void newTeamSetUp(test::TeamBaseHarness& h) {
    test::saveLeague(h, {"TIGERS"});
}

TEST(WriteFailure, EveryWriteOfEachOperationFailsInTurnAndNoFileIsHalfWritten) {
    const WritingOperation operations[] = {
        {"season update", seasonSetUp, seasonUpdate},
        {"league list rewrite", leagueSetUp, leagueRewrite},
        {"player save (add)", teamSetUp, teamBaseKeys(AddPlayer)},
        {"player save (modify)", teamSetUp, teamBaseKeys(ModifyPlayer)},
        {"player delete (highest block)", teamSetUp, teamBaseKeys("{Enter}3{Down}{Down}{Enter}")},
        {"player delete (another)", teamSetUp, teamBaseKeys("{Enter}3{Enter}")},
        {"erasing team data", teamSetUp, teamBaseKeys("{Enter}dy")},
        {"deleting a team", teamSetUp, teamBaseKeys("{Enter}zy")},
        {"making a team file", newTeamSetUp, teamBaseKeys(test::newTeamKeys("OWLS")),
         partFormattedFile},
    };
    for (const WritingOperation& op : operations) {
        int points = failAtEveryWrite(op);
        std::cout << op.name << ": " << points << " failure points\n";
        EXPECT_GT(points, 0) << op.name;
    }
}

// A failed save later in a run loses nothing saved before it: the file stays as the first
// save left it, and the second player is not in it.
TEST(WriteFailure, AFailedSaveKeepsThePlayerSavedBeforeItInTheSameRun) {
    const std::string first = AddPlayer + "{Esc}{Tab}{Space}{Enter}";
    const std::string second = "1" + std::string("41Ed{Enter}Ernst{Enter}") + "{Esc}{Enter}";
    test::TeamBaseHarness once;
    teamSetUp(once);
    ASSERT_TRUE(teamBaseRun(once, first));
    const std::string afterFirst = once.store.contents("data/OWLS.TEM");

    test::TeamBaseHarness both;
    teamSetUp(both);
    ASSERT_TRUE(teamBaseRun(both, first + second));
    ASSERT_NE(both.store.contents("data/OWLS.TEM"), afterFirst) << "the second save wrote nothing";

    for (Failure kind : {Failure::Refused, Failure::ShortWrite, Failure::FailedSync}) {
        test::TeamBaseHarness h;
        teamSetUp(h);
        h.store.failWritesAfter(1, err::DiskFull, kind);
        EXPECT_FALSE(teamBaseRun(h, first + second)) << int(kind);
        EXPECT_EQ(h.store.contents("data/OWLS.TEM"), afterFirst) << int(kind);
    }
}

} // namespace
} // namespace il
