// Closing a season of the sample league: the new season's rosters and figures, the refusals,
// and every step of the change struck by a kill or a failing disk.
#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/journal/GameJournal.h"
#include "domain/league/JournalCheck.h"
#include "domain/league/SampleLeague.h"
#include "domain/league/SampleSeason.h"
#include "domain/league/SeasonExport.h"
#include "domain/roster/PlayerFields.h"
#include "domain/roster/PlayerRegister.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonClose.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "support/FakeEnvironment.h"

namespace il::domain {
namespace {

using State = std::map<std::string, std::string>;

// The sample league after a few weeks, a printed file in its prints folder and its player
// register made: everything a season closes.
State playedSampleLeague() {
    // The league is written to a store in memory, so the tests touch no real disk; what leaves
    // this function is a plain map of paths to bytes, from which any number of leagues can be set
    // up again.
    MemoryFileStore store;
    FakeEnvironment env;
    Files files(store, env, "league");
    store.addFolder("league");
    writeSampleLeague(files);
    playSampleSeason(files, sampleTeamNames(), {.gameDays = 4});
    store.addFolder("league/prints");
    store.put("league/prints/2026-04-04 box score.pdf", "%PDF");
    PlayerRegister reg;
    // The call is made for the register row it adds under CurrentSeason; the returned id is not
    // needed. A close has to rename that season, which the first test reads back as "2026".
    reg.idOf(PlayerRegister::CurrentSeason, "BAYPORT", "Bellamy", "Calvin", "Wade", "60");
    files.replaceWhole("players.csv", reg.text());
    State state;
    for (const std::string& path : store.paths()) {
        state[path] = store.contents(path);
    }
    return state;
}

// One league in memory, filled from a State and independent of any other, so a test can close,
// lock or break it without touching the sample. The declaration order of the members matters:
// files is constructed from store and env, and members are initialised in the order they are
// declared.
struct League {
    explicit League(const State& state) : files(store, env, "league") {
        store.addFolder("league");
        // A State holds paths and bytes with no mark for a folder, so both folders are made before
        // the files are put in.
        store.addFolder("league/prints");
        for (const auto& [path, bytes] : state) {
            store.put(path, bytes);
        }
    }
    State state() const {
        State s;
        for (const std::string& path : store.paths()) {
            s[path] = store.contents(path);
        }
        return s;
    }
    SeasonClosed close(const char* season = "2026") {
        return closeSeason(files, "tlx01.dat", season, "prints");
    }
    MemoryFileStore store;
    FakeEnvironment env;
    Files files;
};

// Built on the first call and then shared. Playing the games is done once, while the fault test
// alone sets up a league three times for each step.
const State& sample() {
    static const State s = playedSampleLeague();
    return s;
}

// Runs the league check on any folder of the same store and flattens the findings to "file: what",
// so that the open league and a closed season are judged alike and a failed comparison prints the
// problems themselves.
std::vector<std::string> problems(Files& files, const std::string& folder) {
    std::vector<std::string> found;
    Files in(files.store(), FakeEnvironment{}, folder);
    for (const FileProblem& p : checkLeagueFiles(in)) {
        found.push_back(p.file + ": " + p.what);
    }
    return found;
}

TEST(SeasonClose, MovesTheSeasonWholeAndBeginsTheNextWithTheSameRostersAndNoFigures) {
    League l(sample());
    const SeasonClosed done = l.close();
    EXPECT_TRUE(done.afterCommit.empty());
    EXPECT_EQ(done.teams, 5);
    EXPECT_TRUE(done.movedPrints);

    // Every file of the season is in seasons/2026 as it was, a league there that checks clean.
    for (const auto& [path, bytes] : sample()) {
        // The register stays in the league folder and is changed by the close, which names its
        // stints for the season, so it is neither looked for under seasons nor compared byte for
        // byte.
        if (path == "league/players.csv") {
            continue;
        }
        // The 7 is the length of "league/": "league/tlx01.dat" becomes
        // "league/seasons/2026/tlx01.dat", and the printed file keeps its prints folder below the
        // season.
        const std::string moved = "league/seasons/2026/" + path.substr(7);
        ASSERT_TRUE(l.store.exists(moved)) << moved;
        EXPECT_EQ(l.store.contents(moved), bytes) << moved;
    }
    EXPECT_EQ(problems(l.files, "league/seasons/2026"), std::vector<std::string>{});

    // The new season: the same teams and players, nothing counted, no backup, empty journals.
    EXPECT_EQ(problems(l.files, "league"), std::vector<std::string>{});
    EXPECT_EQ(l.store.contents("league/tlx01.dat"), sample().at("league/tlx01.dat"));
    int players = 0;
    for (const std::string& team : sampleTeamNames()) {
        const std::string name = teamFileName("", "", team);
        SCOPED_TRACE(name);
        EXPECT_FALSE(l.files.probe(teamBackupName(name)));
        EXPECT_EQ(l.files.readWhole(journalFileName(name)), "");
        const TeamFileImage old =
            TeamFileImage::fromBytes(name, sample().at("league/" + plainFileName(name)));
        const TeamFileImage now = TeamFileImage::load(l.files, name);
        // An assertion that stops the test, because the loop below uses one index for both rosters
        // and would read past the end of a shorter one.
        ASSERT_EQ(now.roster().size(), old.roster().size());
        SeasonExport before;
        before.addTeam(team, old);
        SeasonExport after;
        after.addTeam(team, now);
        for (std::size_t p = 0; p < old.roster().size(); ++p) {
            ++players;
            // Each block is reached through its own image's roster entry, so the comparison is by
            // place in the roster and does not assume that a block starts at the same record in
            // both files.
            const PlayerFields was = fieldsOf(old.block(old.roster()[p].blockStart()));
            const PlayerFields is = fieldsOf(now.block(now.roster()[p].blockStart()));
            // Fields are numbered from 1. Those up to and including Position describe the player
            // and must survive; the later ones must hold nothing but spaces, which an empty string
            // also satisfies.
            for (int f = 1; f <= field::Position; ++f) {
                EXPECT_EQ(is[static_cast<std::size_t>(f)], was[static_cast<std::size_t>(f)]);
            }
            for (int f = field::Position + 1; f <= FieldCount; ++f) {
                EXPECT_EQ(is[static_cast<std::size_t>(f)].find_first_not_of(' '), std::string::npos)
                    << "field " << f;
            }
            // The roster record as it was, but for AVG and RBI (bytes 42 to 49) blanked.
            std::string entry = old.bytes().substr(p * TeamRecordLength, TeamRecordLength);
            // Byte 42 counted from one is offset 41. Eight bytes give way to eight spaces, so the
            // record keeps its length and the rest of it can be compared as it stands.
            entry.replace(41, 8, 8, ' ');
            EXPECT_EQ(now.bytes().substr(p * TeamRecordLength, TeamRecordLength), entry);
            // The tables show the same people with every count zero.
            for (std::size_t c = 0; c < 7; ++c) {
                EXPECT_EQ(after.batting.rows[p][c], before.batting.rows[p][c]);
            }
            for (std::size_t c = 7; c < after.batting.header.size(); ++c) {
                const std::string& v = after.batting.rows[p][c];
                EXPECT_TRUE(v == "0" || v == "0.000") << after.batting.header[c] << " " << v;
            }
        }
    }
    // The count reported by the close covers all the teams together, so it is compared after the
    // loop has added up each roster.
    EXPECT_EQ(done.players, players);
    // The register's stints of the season are named for it.
    EXPECT_EQ(PlayerRegister::load(l.files, "players.csv").rows().front().season, "2026");
    EXPECT_EQ(closedSeasons(l.files, "tlx01.dat"), std::vector<std::string>{"2026"});

    // The new season is played as the first was, and closed in its turn.
    EXPECT_GT(playSampleSeason(l.files, sampleTeamNames(), {.gameDays = 2}), 0);
    // A second close shows that a season folder already present does not stop a close under
    // another name, and that the emptied files can be played and closed again.
    l.close("2027");
    EXPECT_EQ(closedSeasons(l.files, "tlx01.dat"), (std::vector<std::string>{"2026", "2027"}));
    EXPECT_EQ(problems(l.files, "league/seasons/2027"), std::vector<std::string>{});
}

// Each case prepares a fresh league, tries to close it, and expects both the given error number
// and an unchanged set of files.
TEST(SeasonClose, IsRefusedWithNothingWritten) {
    struct Case {
        const char* what;
        const char* season;
        void (*setUp)(League&);
        int error;
    };
    const Case cases[] = {
        {"a name with a slash", "20/26", [](League&) {}, err::BadFileName},
        {"a name of dots", "..", [](League&) {}, err::BadFileName},
        {"the open season's name", "Current", [](League&) {}, err::BadFileName},
        {"a season of that name", "2026",
         [](League& l) {
             l.store.addFolder("league/seasons"), l.store.addFolder("league/seasons/2026");
         },
         err::FileAlreadyExists},
        {"a change left unfinished", "2026",
         [](League& l) { l.store.put("league/.BAYPORT.TEM.staged", "half"); },
         err::PermissionDenied},
        {"another copy at work", "2026",
         [](League& l) { l.store.setLockedElsewhere("league", true); }, err::PermissionDenied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        League l(sample());
        c.setUp(l);
        // Taken after setUp, so that a file the case itself put there, such as the half-written
        // staged one, counts as part of what must stay unchanged.
        const State before = l.state();
        try {
            l.close(c.season);
            ADD_FAILURE() << "closed";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << e.what();
        }
        EXPECT_EQ(l.state(), before);
    }
}

// A close without faults gives the list of steps and the two permitted end states. The close is
// then repeated from the same start for each step and each kind of fault, and the league is
// compared with those two states after recovery.
TEST(SeasonClose, EveryStepStruckLeavesEveryFileOldOrNew) {
    League clean(sample());
    const State before = clean.state();
    clean.store.clearFaults();
    clean.close();
    const std::vector<MemoryFileStore::StepTaken> steps = clean.store.steps();
    const State after = clean.state();
    // Guards against an empty or very short list of steps, with which the loops below would pass
    // while testing next to nothing.
    ASSERT_GT(steps.size(), 40u);

    struct Fault {
        const char* name;
        int error; // 0: killed
        bool partial;
    };
    const Fault faults[] = {
        {"kill", 0, false}, {"ENOSPC", err::DiskFull, true}, {"EIO", err::DeviceIo, false}};
    std::map<std::string, int> outcomes;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(fault.name) + " at step " + std::to_string(at) + " " +
                         steps[at].path);
            League l(sample());
            if (fault.error == 0) {
                l.store.killAtStep(static_cast<int>(at));
            } else {
                l.store.failStep(static_cast<int>(at), fault.error, fault.partial);
            }
            // What the caller of the close would have learned: "closed", "warned" when it returned
            // with entries in afterCommit, "failed" for a reported error, or "killed". The end
            // state is held against this below.
            std::string told = "closed";
            try {
                const SeasonClosed done = l.close();
                told = done.afterCommit.empty() ? "closed" : "warned";
            } catch (const MemoryFileStore::Killed&) {
                told = "killed";
            } catch (const RuntimeError& e) {
                told = "failed";
                EXPECT_EQ(e.number(), fault.error);
            }
            // The fault is lifted first, so that reading the files and the recovery run on a
            // working store, as after a restart.
            l.store.clearFaults();
            // At once: every file of the league is its old or its new version, or a file of
            // the change that the next start takes care of.
            for (const auto& [path, bytes] : l.state()) {
                // This loop sees just the files that are present, so a lost file passes here; the
                // comparison of whole states after the recovery is what catches it.
                const bool old = before.count(path) && before.at(path) == bytes;
                const bool made = after.count(path) && after.at(path) == bytes;
                const bool ofTheChange = path == "league/season-close.json" ||
                                         path.find(".season-next") != std::string::npos;
                EXPECT_TRUE(old || made || ofTheChange) << path;
            }
            // The next start: the old league or the new one, all of it.
            finishPendingChanges(l.files, "tlx01.dat");
            const State now = l.state();
            const std::string state = now == before ? "old" : now == after ? "new" : "BROKEN";
            EXPECT_NE(state, "BROKEN");
            // A reported failure must leave the old league, and a close that returned, even with
            // warnings, must leave the new one. After a kill nothing was reported, so either will
            // do as long as it is whole.
            if (told == "failed") {
                EXPECT_EQ(state, "old") << "a close reported as failed stands";
            } else if (told != "killed") {
                EXPECT_EQ(state, "new");
            }
            // Counts the runs by fault, report and end state, under keys such as "kill killed ->
            // old". The printed table then shows how the strikes were spread between the two
            // outcomes, which the expectations alone do not tell.
            ++outcomes[std::string(fault.name) + " " + told + " -> " + state];
        }
    }
    std::ostringstream table;
    table << "close-season: " << steps.size() << " steps\n";
    for (const auto& [what, n] : outcomes) {
        table << "  " << std::left << std::setw(28) << what << n << "\n";
    }
    std::cout << table.str();
}

} // namespace
} // namespace il::domain
