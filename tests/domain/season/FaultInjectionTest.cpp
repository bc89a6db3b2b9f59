// Every step of every change of several files, with every fault the disk or the system can
// cause there: the copy killed at it, the disk full (a write puts down half its bytes), an I/O
// error. After each, at once and after the next start has finished or undone what was left,
// every file is its old or its new version, the journal counts each game of the totals once,
// and `check` finds what it finds in the old or the new league, nothing more.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/LeagueTeamList.h"
#include "data/TeamRestore.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalDamage.h"
#include "domain/league/GamesFile.h"
#include "domain/league/GamesImport.h"
#include "domain/league/JournalCheck.h"
#include "domain/league/RosterImport.h"
#include "domain/season/GameCorrection.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonClose.h"
#include "domain/season/SeasonFileUpdate.h"
#include "domain/season/SeasonJournal.h"
#include "domain/season/TeamDeletion.h"
#include "services/Errors.h"
#include "support/Harness.h"
#include "support/LeagueBuilder.h"

namespace il::domain {
namespace {

using Step = MemoryFileStore::Step;
using Files_ = std::map<std::string, std::string>;

Files_ filesOf(const MemoryFileStore& store) {
    Files_ out;
    for (const std::string& path : store.paths()) {
        out[path] = store.contents(path);
    }
    return out;
}

// A league of TIGERS (three players) and OWLS, TIGERS with two games in its season and its
// journal, as the season update left them.
struct League {
    test::Harness h;
    std::string team;

    League() {
        team = test::saveTigersAndOwls(h);
        add(game(4, 2, 6.2f, 3), "2026-05-01");
        add(game(3, 1, 2.1f, 1), "2026-05-02");
    }

    GameState game(int atBats, int hits, float innings, int earnedRuns) const {
        GameState g;
        g.TeamName = "TIGERS";
        g.TeamFileName = team;
        g.OpponentName = "RIVALS";
        g.StandardInnings = 9;
        g.GameInnings = 9;
        batter(g, 1, BatterColumn::G) = 1;
        batter(g, 1, BatterColumn::AB) = static_cast<std::int16_t>(atBats);
        batter(g, 1, BatterColumn::H) = static_cast<std::int16_t>(hits);
        pitcher(g, 2, PitcherColumn::G) = 1;
        pitcher(g, 2, PitcherColumn::W) = 1;
        pitcher(g, 2, PitcherColumn::ER) = static_cast<std::int16_t>(earnedRuns);
        g.PitcherInnings[2] = innings;
        return g;
    }
    void add(GameState g, const char* date) { addGameToTeamFile(h.files, g, date); }
    // The journal's second line cut in half, as a crash or an editor might leave it.
    void cutLastJournalLine() {
        std::string journal = h.store.contents("data/TIGERS.GAMES.jsonl");
        auto start = journal.rfind('\n', journal.size() - 2) + 1;
        h.store.put("data/TIGERS.GAMES.jsonl",
                    journal.substr(0, start + (journal.size() - start) / 2));
    }
};

// What a crash left of a season update of a third game: killed after its journal line was
// whole (at the team file's rename); with `namesLost`, the names of its staged files never
// reached the disk either; with `lineCut`, killed while its line was written.
void crashedUpdate(League& l, bool namesLost, bool lineCut) {
    League reference;
    reference.h.store.clearFaults();
    reference.add(reference.game(6, 2, 3.0f, 1), "2026-05-03");
    int at = 0;
    const auto& steps = reference.h.store.steps();
    const auto kind = lineCut ? Step::Sync : Step::Rename;
    const std::string path = lineCut ? "data/TIGERS.GAMES.jsonl" : "data/TIGERS.TEM";
    while (!(steps[static_cast<std::size_t>(at)].step == kind &&
             steps[static_cast<std::size_t>(at)].path == path)) {
        ++at;
    }
    const std::string journal = l.h.store.contents("data/TIGERS.GAMES.jsonl");
    l.h.store.killAtStep(at);
    try {
        l.add(l.game(6, 2, 3.0f, 1), "2026-05-03");
    } catch (const MemoryFileStore::Killed&) {
    }
    l.h.store.clearFaults();
    if (lineCut) {
        const std::string line = l.h.store.contents("data/TIGERS.GAMES.jsonl");
        l.h.store.put("data/TIGERS.GAMES.jsonl",
                      line.substr(0, journal.size() + (line.size() - journal.size()) / 2));
    }
    if (namesLost) {
        for (const char* staged : {"data/.TIGERS.TEM.staged", "data/.TIGERS.BAK.staged"}) {
            l.h.store.remove(staged);
        }
    }
}

// A crashed update's state, and the state the next change of the team makes of it before its
// own change: the one whole state between.
std::function<std::vector<std::pair<std::string, Files_>>()> finishedFirst(bool namesLost,
                                                                           bool lineCut) {
    return [=] {
        League l;
        crashedUpdate(l, namesLost, lineCut);
        finishPendingChange(l.h.files, l.team);
        return std::vector<std::pair<std::string, Files_>>{{"between", filesOf(l.h.store)}};
    };
}

// edit-game of TIGERS's first game: its date, opponent and umpires.
void correctFirstGame(League& l) {
    GameEdit edit;
    edit.date = "2026-04-30";
    edit.opponent = "EAGLES";
    edit.umpires = std::vector<std::string>{"WEST", "KULPA"};
    correctSeasonGame(l.h.files, l.team, 1, edit, "2026-05-03");
}

// import-games of two games of TIGERS (one with a player its roster lacks) and the other side
// of the first, HAWKS's, a team the league lacks: TIGERS's files in one change, HAWKS's team
// file, journal and place in the league list in another. `teams` "TIGERS" imports TIGERS's
// rows alone, as the first change leaves the league.
void importGamesOf(League& l, const std::string& teams = "TIGERS HAWKS") {
    const std::string head = "game,date,team,opponent,home,innings,runs.1,opp.1,last,first,number,"
                             "G,AB,H,P.G,P.W,P.L,P.IP\n";
    std::string rows = "1,2026-05-04,TIGERS,HAWKS,1,1,1,0,Adams,A,1,1,1,1,0,0,0,0.0\n"
                       "1,2026-05-04,TIGERS,HAWKS,1,1,1,0,Baker,B,2,1,0,0,1,1,0,1.0\n"
                       "2,2026-05-05,TIGERS,RIVALS,0,1,2,1,Cole,C,3,1,2,1,0,0,0,0.0\n"
                       "2,2026-05-05,TIGERS,RIVALS,0,1,2,1,Newman,Ned,,1,1,0,1,1,0,1.0\n";
    if (teams.find("HAWKS") != std::string::npos) {
        rows += "1,2026-05-04,HAWKS,TIGERS,0,1,0,1,Hill,Hank,9,1,1,0,1,0,1,1.0\n";
    }
    GamesImportResult r = importGames(l.h.files, "tlx01.dat", readGamesCsv(head + rows),
                                      {.addPlayers = true, .newTeams = true});
    ASSERT_TRUE(r.problems.empty()) << r.problems.front().what;
}

struct Operation {
    const char* name;
    std::function<void(League&)> setUp;
    std::function<void(League&)> run;
    // The other states that are whole in themselves, each "between" (a change made in two
    // recoverable parts, after the first) or "new" (another way of going through).
    std::function<std::vector<std::pair<std::string, Files_>>()> others = {};
    // The change first finishes what a crash left (its setUp): a failure there may leave that
    // half finished, for the next start to finish.
    bool recovers = false;
};

const Operation Operations[] = {
    {"season update", [](League&) {},
     [](League& l) { l.add(l.game(5, 3, 7.0f, 2), "2026-05-03"); }},
    {"season update, journal cut", [](League& l) { l.cutLastJournalLine(); },
     [](League& l) { l.add(l.game(5, 3, 7.0f, 2), "2026-05-03"); },
     [] {
         // The damaged line set aside, the game not yet added.
         League aside;
         aside.cutLastJournalLine();
         setAsideDamagedLines(aside.h.files, aside.team, "2026-05-03");
         // The game added with the damaged line left where it is, when it cannot be set aside.
         League inPlace;
         inPlace.cutLastJournalLine();
         inPlace.h.store.failStep(0, err::DeviceIo);
         inPlace.add(inPlace.game(5, 3, 7.0f, 2), "2026-05-03");
         return std::vector<std::pair<std::string, Files_>>{{"between", filesOf(aside.h.store)},
                                                            {"new", filesOf(inPlace.h.store)}};
     }},
    {"edit-game", [](League&) {}, correctFirstGame},
    {"edit-game, journal cut", [](League& l) { l.cutLastJournalLine(); }, correctFirstGame},
    {"remove-game", [](League&) {},
     [](League& l) { removeSeasonGame(l.h.files, l.team, 1, "2026-05-03"); }},
    {"rebuild",
     [](League& l) {
         std::string bytes = l.h.files.readWhole(l.team);
         bytes.replace(static_cast<std::size_t>(82 * 60 + 8), 4, "  99"); // ADAMS's at bats
         l.h.files.replaceWhole(l.team, bytes);
     },
     [](League& l) { rebuildSeason(l.h.files, l.team); }},
    {"restore", [](League&) {}, [](League& l) { restoreTeamBackup(l.h.files, l.team); }},
    {"team deletion", [](League&) {},
     [](League& l) { deleteTeam(l.h.files, l.team, "tlx01.dat", "TIGERS"); }},
    {"new team import", [](League&) {},
     [](League& l) {
         importIntoLeague(l.h.files, "tlx01.dat", "HAWKS", true,
                          "last,first,number,position\nHill,Hank,9,4\n");
     }},
    {"close-season", [](League&) {},
     [](League& l) { closeSeason(l.h.files, "tlx01.dat", "2026", ""); }},
    {"import-games", [](League&) {}, [](League& l) { importGamesOf(l); },
     [] {
         League tigersDone;
         importGamesOf(tigersDone, "TIGERS");
         return std::vector<std::pair<std::string, Files_>>{
             {"between", filesOf(tigersDone.h.store)}};
     }},
    {"import-games, journal cut", [](League& l) { l.cutLastJournalLine(); },
     [](League& l) { importGamesOf(l, "TIGERS"); },
     [] {
         // The damaged line set aside, the games not yet added.
         League aside;
         aside.cutLastJournalLine();
         setAsideDamagedLines(aside.h.files, aside.team, "2026-05-04");
         // The games added with the damaged line left where it is, when it cannot be set aside.
         League inPlace;
         inPlace.cutLastJournalLine();
         inPlace.h.store.failStep(0, err::DeviceIo);
         importGamesOf(inPlace, "TIGERS");
         return std::vector<std::pair<std::string, Files_>>{{"between", filesOf(aside.h.store)},
                                                            {"new", filesOf(inPlace.h.store)}};
     }},
    // The next update after a crashed one: what the crash left is finished or undone first.
    {"update after a rename lost", [](League& l) { crashedUpdate(l, false, false); },
     [](League& l) { l.add(l.game(5, 3, 7.0f, 2), "2026-05-04"); }, finishedFirst(false, false),
     true},
    {"update after names lost", [](League& l) { crashedUpdate(l, true, false); },
     [](League& l) { l.add(l.game(5, 3, 7.0f, 2), "2026-05-04"); }, finishedFirst(true, false),
     true},
    {"update after a line cut", [](League& l) { crashedUpdate(l, false, true); },
     [](League& l) { l.add(l.game(5, 3, 7.0f, 2), "2026-05-04"); }, finishedFirst(false, true),
     true},
};

// The games of TIGERS's totals by the journal's account: those it believes, less those taken
// out; nothing when there is no team file.
std::optional<int> journalGames(Files& files) {
    if (!files.probe("TIGERS  .TEM")) {
        return std::nullopt;
    }
    int games = 0;
    for (const JournalGame& g : liveJournal(files, "TIGERS  .TEM")) {
        games += g.removed ? 0 : 1;
    }
    return games;
}

std::optional<int> journalGames(const Files_& state) {
    test::Harness h;
    for (const auto& [path, bytes] : state) {
        h.store.put(path, bytes);
    }
    return journalGames(h.files);
}

std::vector<std::string> checkOf(League& l) {
    std::vector<std::string> found;
    for (const FileProblem& p : checkLeagueFiles(l.h.files)) {
        found.push_back(p.file + ": " + p.what);
    }
    return found;
}

struct Fault {
    const char* name;
    int error; // 0: killed
    bool partial;
};
const Fault Faults[] = {
    {"kill", 0, false},
    {"ENOSPC", err::DiskFull, true},
    {"EIO", err::DeviceIo, false},
};

const char* stepName(Step s) {
    switch (s) {
    case Step::Write:
        return "write";
    case Step::Sync:
        return "fsync";
    case Step::Create:
        return "create";
    case Step::Link:
        return "link";
    case Step::Rename:
        return "rename";
    case Step::FolderSync:
        return "folder fsync";
    case Step::Remove:
        return "unlink";
    case Step::Truncate:
        return "truncate";
    }
    return "?";
}

TEST(FaultInjection, EveryStepOfEveryChangeLeavesTheOldFilesOrTheNewOnes) {
    std::ostringstream table;
    table << std::left << std::setw(28) << "operation" << std::setw(7) << "steps" << std::setw(8)
          << "faults"
          << "outcomes after the next start\n";
    for (const Operation& op : Operations) {
        SCOPED_TRACE(op.name);
        League clean;
        op.setUp(clean);
        const Files_ before = filesOf(clean.h.store);
        const std::vector<std::string> checkBefore = checkOf(clean);
        std::vector<Files_> whole = {before};
        std::vector<std::string> named = {"old"};
        if (op.others) {
            for (const auto& [name, state] : op.others()) {
                named.push_back(name);
                whole.push_back(state);
            }
        }
        clean.h.store.clearFaults();
        op.run(clean);
        const std::vector<MemoryFileStore::StepTaken> steps = clean.h.store.steps();
        const Files_ after = filesOf(clean.h.store);
        whole.push_back(after);
        named.push_back("new");
        ASSERT_NE(before, after);
        std::map<std::string, int> kinds;
        for (const auto& s : steps) {
            ++kinds[stepName(s.step)];
        }

        std::map<std::string, int> outcomes;
        int injected = 0;
        for (std::size_t at = 0; at < steps.size(); ++at) {
            for (const Fault& fault : Faults) {
                SCOPED_TRACE(std::string(fault.name) + " at step " + std::to_string(at) + " (" +
                             stepName(steps[at].step) + " " + steps[at].path + ")");
                League l;
                op.setUp(l);
                if (fault.error == 0) {
                    l.h.store.killAtStep(static_cast<int>(at));
                } else {
                    l.h.store.failStep(static_cast<int>(at), fault.error, fault.partial);
                }
                std::string told = "went through";
                try {
                    op.run(l);
                } catch (const MemoryFileStore::Killed&) {
                    told = "killed";
                } catch (const RuntimeError& e) {
                    told = "failed";
                    EXPECT_EQ(e.number(), fault.error);
                }
                l.h.store.clearFaults();
                ++injected;

                // At once: the journal counts the games of the team file on the disk, each
                // once, as in the whole state that holds that team file.
                if (std::optional<int> counted = journalGames(l.h.files)) {
                    const std::string team = l.h.store.contents("data/TIGERS.TEM");
                    for (const Files_& state : whole) {
                        auto it = state.find("data/TIGERS.TEM");
                        if (it != state.end() && it->second == team) {
                            EXPECT_EQ(*counted, journalGames(state))
                                << "the journal counts a game twice or loses one";
                            break;
                        }
                    }
                }

                // The next start: every file old or new, all together, and check as clean.
                finishPendingChanges(l.h.files, "tlx01.dat");
                const Files_ now = filesOf(l.h.store);
                std::string state;
                for (std::size_t i = 0; i < whole.size(); ++i) {
                    if (now == whole[i]) {
                        state = named[i];
                    }
                }
                if (state.empty()) {
                    for (const auto& [path, bytes] : now) {
                        bool known = false;
                        for (const Files_& w : whole) {
                            known = known || (w.count(path) && w.at(path) == bytes);
                        }
                        ADD_FAILURE() << path
                                      << (known ? " is of another state than the rest"
                                                : " is neither its old nor its new version");
                    }
                    state = "BROKEN";
                } else if (state == "old") {
                    EXPECT_EQ(checkOf(l), checkBefore);
                } else if (now == after) {
                    EXPECT_EQ(checkOf(l), checkOf(clean));
                }
                // Told as it is: a change that failed is not in; one that went through is.
                if (told == "failed") {
                    EXPECT_NE(state, "new") << "a change that stands was reported as failed";
                }
                if (told == "went through") {
                    EXPECT_EQ(state, "new");
                }
                ++outcomes[std::string(fault.name) + (told == "went through" ? " warned" : "") +
                           " -> " + state];
            }
        }
        std::ostringstream stepText;
        for (const auto& [kind, n] : kinds) {
            stepText << (stepText.tellp() ? ", " : "") << n << " " << kind;
        }
        table << std::setw(28) << op.name << std::setw(7) << steps.size() << std::setw(8)
              << injected;
        bool first = true;
        for (const auto& [what, n] : outcomes) {
            table << (first ? "" : "; ") << what << " " << n;
            first = false;
        }
        table << "\n"
              << std::setw(43) << ""
              << "(" << stepText.str() << ")\n";
    }
    std::cout << table.str();
}

// Every open and every stat of every change failing in turn, as a disk that fails a read does:
// the change fails with the disk's error and every file is as it was, or it goes through and
// (once the next start has finished what it left after its commit point) makes exactly its
// change. A file that could not be looked at is never taken for an absent one.
// The files that are not the same in the two states, by name.
std::string differingFiles(const Files_& a, const Files_& b) {
    std::string names;
    for (const Files_* one : {&a, &b}) {
        for (const auto& [path, bytes] : *one) {
            const Files_& other = one == &a ? b : a;
            auto it = other.find(path);
            if ((it == other.end() || it->second != bytes) &&
                names.find(path) == std::string::npos) {
                names += (names.empty() ? "" : ", ") + path;
            }
        }
    }
    return names;
}

TEST(FaultInjection, EveryFailedOpenOrStatFailsTheChangeWholeOrLetsItThrough) {
    using Look = MemoryFileStore::Look;
    std::ostringstream table;
    table << std::left << std::setw(28) << "operation" << std::setw(8) << "opens" << std::setw(8)
          << "stats"
          << "outcomes\n";
    for (const Operation& op : Operations) {
        SCOPED_TRACE(op.name);
        League clean;
        op.setUp(clean);
        const Files_ before = filesOf(clean.h.store);
        clean.h.store.clearFaults();
        op.run(clean);
        const Files_ after = filesOf(clean.h.store);
        // A change made in two recoverable parts that fails after the first leaves "between".
        std::vector<Files_> done = {after};
        std::vector<Files_> unchanged = {before};
        if (op.others) {
            for (const auto& [name, state] : op.others()) {
                (name == "between" ? unchanged : done).push_back(state);
            }
        }
        std::map<Look, int> count;
        for (const MemoryFileStore::LookTaken& t : clean.h.store.looks()) {
            ++count[t.look];
        }
        std::map<std::string, int> outcomes;
        for (Look look : {Look::Open, Look::Stat}) {
            for (int at = 0; at < count[look]; ++at) {
                League l;
                op.setUp(l);
                l.h.store.failLook(look, at, err::DeviceIo);
                std::string told = "went through";
                try {
                    op.run(l);
                } catch (const RuntimeError& e) {
                    told = "failed";
                    EXPECT_EQ(e.number(), err::DeviceIo) << e.what();
                }
                std::string where =
                    std::string(look == Look::Open ? "open " : "stat ") + std::to_string(at);
                int seen = 0;
                for (const MemoryFileStore::LookTaken& t : l.h.store.looks()) {
                    if (t.look == look && seen++ == at) {
                        where += " (" + t.path + ")";
                    }
                }
                SCOPED_TRACE(where);
                l.h.store.clearFaults();
                std::string outcome;
                if (told == "failed") {
                    Files_ now = filesOf(l.h.store);
                    outcome = "failed, nothing changed";
                    if (op.recovers &&
                        std::find(unchanged.begin(), unchanged.end(), now) == unchanged.end()) {
                        finishPendingChanges(l.h.files, "tlx01.dat");
                        finishPendingChange(l.h.files, l.team);
                        now = filesOf(l.h.store);
                        outcome = "failed, what the crash left finished by the next start";
                    }
                    EXPECT_NE(std::find(unchanged.begin(), unchanged.end(), now), unchanged.end())
                        << "a failed change left files changed: " << differingFiles(now, before);
                } else {
                    const bool atOnce = filesOf(l.h.store) == after;
                    finishPendingChanges(l.h.files, "tlx01.dat");
                    const Files_ now = filesOf(l.h.store);
                    EXPECT_NE(std::find(done.begin(), done.end(), now), done.end())
                        << "a change that went through did not make its change";
                    outcome = atOnce ? "went through" : "went through, finished by the next start";
                }
                ++outcomes[outcome];
            }
        }
        table << std::setw(28) << op.name << std::setw(8) << count[Look::Open] << std::setw(8)
              << count[Look::Stat];
        bool first = true;
        for (const auto& [what, n] : outcomes) {
            table << (first ? "" : "; ") << what << " " << n;
            first = false;
        }
        table << "\n";
        EXPECT_GT(outcomes["failed, nothing changed"], 0);
    }
    std::cout << table.str();
}

} // namespace
} // namespace il::domain
