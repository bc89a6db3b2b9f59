// A season update stands once its journal line is whole on the disk; where a crash lost the
// names of its files (the team file's rename, its staged files), the journal ends in updates
// the team file does not hold, and the next change of the team adds them in again from their
// lines, each held to its digests. A restore, an edited team file, a correction and a line
// that does not add up are told apart.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/TeamFile.h"
#include "data/TeamFiles.h"
#include "data/TeamRestore.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/league/JournalCheck.h"
#include "domain/season/GameCorrection.h"
#include "domain/season/JournalCatchUp.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonClose.h"
#include "domain/season/SeasonFileUpdate.h"
#include "domain/season/SeasonJournal.h"
#include "support/Harness.h"
#include "support/LeagueBuilder.h"

namespace il::domain {
namespace {

const std::string TeamPath = "data/TIGERS.TEM";
const std::string BackupPath = "data/TIGERS.BAK";
const std::string JournalPath = "data/TIGERS.GAMES.jsonl";

// TIGERS (three players) and OWLS, TIGERS with two games added by the season update.
struct Season {
    test::Harness h;
    std::string team;

    Season() {
        team = test::saveTigersAndOwls(h);
        add(1);
        add(2);
    }
    // Game n: ADAMS bats n + 2 times, BAKER pitches.
    void add(int n) {
        GameState g;
        g.TeamName = "TIGERS";
        g.TeamFileName = team;
        g.OpponentName = "RIVALS";
        g.StandardInnings = 9;
        g.GameInnings = 9;
        batter(g, 1, BatterColumn::G) = 1;
        batter(g, 1, BatterColumn::AB) = static_cast<std::int16_t>(n + 2);
        batter(g, 1, BatterColumn::H) = 1;
        pitcher(g, 2, PitcherColumn::G) = 1;
        pitcher(g, 2, PitcherColumn::ER) = static_cast<std::int16_t>(n);
        g.PitcherInnings[2] = 5.1f;
        addGameToTeamFile(h.files, g, "2026-05-0" + std::to_string(n));
    }
    std::string file(const std::string& path) const {
        return h.store.exists(path) ? h.store.contents(path) : std::string("(none)");
    }
    int atBats() { return readCount(TeamFile::open(h.files, team).readBlock(1).batting.AtBats); }
    // The team file and its backup put back as they were: every name the updates since
    // `teamFile` made lost in a crash, their journal lines whole.
    void loseNames(const std::string& teamFile, const std::string& backup) {
        h.store.put(TeamPath, teamFile);
        h.store.put(BackupPath, backup);
    }
    std::vector<std::string> check() {
        std::vector<std::string> found;
        for (const FileProblem& p : checkLeagueFiles(h.files)) {
            found.push_back(p.file + ": " + p.what);
        }
        return found;
    }
};

// The files of a season taken two updates further, and the ones it started from.
struct Reference {
    Season s;
    std::string team2 = s.file(TeamPath), backup2 = s.file(BackupPath);
    std::string team3, team4;
    Reference() {
        s.add(3);
        team3 = s.file(TeamPath);
        s.add(4);
        team4 = s.file(TeamPath);
    }
};

TEST(JournalCatchUp, TheUpdatesATeamFileIsBehindAreAddedAgainFromTheirLines) {
    const Reference ref;
    struct Case {
        const char* what;
        std::function<void(Season&)> crash; // what the crash left, from a season of two games
        std::string team, backup;           // after the next change of the team
        int atBats;
        const char* checkSays; // at once, in the problem `check` names for the team file
    };
    const Case cases[] = {
        {"one update's names lost",
         [&](Season& s) {
             s.add(3);
             s.loseNames(ref.team2, ref.backup2);
         },
         ref.team3, ref.team2, 3 + 4 + 5,
         "the season update of 2026-05-03 (against RIVALS) in the journal's last line is not "
         "in the team file yet"},
        {"two updates' names lost",
         [&](Season& s) {
             s.add(3);
             s.add(4);
             s.loseNames(ref.team2, ref.backup2);
         },
         ref.team4, ref.team3, 3 + 4 + 5 + 6,
         "the 2 season updates of 2026-05-03 (against RIVALS) to 2026-05-04 (against RIVALS) at "
         "the journal's end"},
        {"a correction written after the update whose names were lost",
         [&](Season& s) {
             s.add(3);
             GameEdit edit;
             edit.opponent = "EAGLES";
             correctSeasonGame(s.h.files, s.team, 1, edit, "2026-05-04");
             s.loseNames(ref.team2, ref.backup2);
         },
         ref.team3, ref.team2, 3 + 4 + 5, "is not in the team file yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Season s;
        c.crash(s);
        const std::string journal = s.file(JournalPath);
        const std::vector<std::string> found = s.check();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].find("TIGERS.TEM: "), 0u) << found[0];
        EXPECT_NE(found[0].find(c.checkSays), std::string::npos) << found[0];
        EXPECT_EQ(s.atBats(), 3 + 4) << "nothing is changed before the next change of the team";

        std::optional<std::string> done = finishPendingChange(s.h.files, s.team);
        ASSERT_TRUE(done);
        EXPECT_EQ(done->find("finished an interrupted season update of TIGERS.TEM: "), 0u) << *done;
        EXPECT_EQ(s.file(TeamPath), c.team);
        EXPECT_EQ(s.file(BackupPath), c.backup);
        EXPECT_EQ(s.file(JournalPath), journal) << "the journal is not written";
        EXPECT_EQ(s.atBats(), c.atBats);
        EXPECT_EQ(s.check(), std::vector<std::string>{});
        EXPECT_FALSE(finishPendingChange(s.h.files, s.team)) << "done once";
        restoreTeamBackup(s.h.files, s.team); // the backup undoes the last update
        EXPECT_EQ(s.file(TeamPath), c.backup);
    }
}

// States where the team file is not the journal's last line's and no update is behind: a
// restore (the last update's file kept as the backup), a team file changed without a line, a
// journal line whose game does not make the file its digest names. Nothing is changed in any;
// the last is told by `check` and by the change that looked.
TEST(JournalCatchUp, ARestoreAnEditedTeamFileAndALineThatDoesNotAddUpAreLeftAlone) {
    const Reference ref;
    struct Case {
        const char* what;
        std::function<void(Season&)> make;
        const char* told; // by finishPendingChange and check; "" for nothing
    };
    const Case cases[] = {
        {"a restore of the last update", [](Season& s) { restoreTeamBackup(s.h.files, s.team); },
         ""},
        {"a restore of the last update after the team file was edited",
         [](Season& s) {
             std::string bytes = s.file(TeamPath);
             bytes.replace(static_cast<std::size_t>(82 * 60 + 8), 4, "  99"); // ADAMS's at bats
             s.h.store.put(TeamPath, bytes);
             restoreTeamBackup(s.h.files, s.team);
         },
         ""},
        {"a restore of a removal",
         [](Season& s) {
             removeSeasonGame(s.h.files, s.team, 1, "2026-05-03");
             restoreTeamBackup(s.h.files, s.team);
         },
         ""},
        {"a team file changed without a line",
         [](Season& s) {
             std::string bytes = s.file(TeamPath);
             bytes.replace(static_cast<std::size_t>(82 * 60 + 8), 4, "  99"); // ADAMS's at bats
             s.h.store.put(TeamPath, bytes);
         },
         ""},
        {"a last line without digests",
         [&](Season& s) {
             s.add(3);
             s.loseNames(ref.team2, ref.backup2);
             std::vector<JournalRecord> records = readJournalRecords(s.h.files, s.team);
             records.back().previousDigest.clear();
             records.back().totalsDigest.clear();
             s.h.store.put(JournalPath, journalText(records));
         },
         ""},
        {"a line whose game is not the one its digests name",
         [&](Season& s) {
             s.add(3);
             s.loseNames(ref.team2, ref.backup2);
             // ADAMS's at bats, in his line and the team's totals alike: the line reads.
             std::string journal = s.file(JournalPath);
             const std::size_t lastLine = journal.rfind('\n', journal.size() - 2) + 1;
             for (std::size_t at = lastLine;
                  (at = journal.find("[1,5,0,1,", at)) != std::string::npos;) {
                 journal.replace(at, 9, "[1,6,0,1,");
             }
             s.h.store.put(JournalPath, journal);
         },
         "the game of 2026-05-03 (against RIVALS) added again does not give the team file its "
         "line names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Season s;
        c.make(s);
        const std::string team = s.file(TeamPath), backup = s.file(BackupPath),
                          journal = s.file(JournalPath);
        const std::vector<std::string> found = s.check();
        std::optional<std::string> done = finishPendingChange(s.h.files, s.team);
        EXPECT_EQ(s.file(TeamPath), team);
        EXPECT_EQ(s.file(BackupPath), backup);
        EXPECT_EQ(s.file(JournalPath), journal);
        if (*c.told == '\0') {
            EXPECT_FALSE(done) << *done;
            for (const std::string& f : found) {
                EXPECT_EQ(f.find("is not in the team file"), std::string::npos) << f;
            }
            continue;
        }
        ASSERT_TRUE(done);
        EXPECT_NE(done->find(c.told), std::string::npos) << *done;
        EXPECT_NE(done->find("nothing was changed"), std::string::npos) << *done;
        ASSERT_FALSE(found.empty());
        EXPECT_NE(found.back().find(c.told), std::string::npos) << found.back();
    }
}

// The look is made where it costs nothing, at the start of the next season update (which reads
// the team file and the journal's last line anyway), and by every other change of the team
// before it reads the team file: each then works on the file with the update in it.
TEST(JournalCatchUp, TheNextUpdateAndEveryChangeOfTheTeamCatchUpFirst) {
    const Reference ref;
    struct Case {
        const char* what;
        std::function<void(Season&)> change;
        int games;  // in the journal's account afterwards, none taken out
        int atBats; // ADAMS's in the team file afterwards
    };
    const Case cases[] = {
        {"the next season update", [](Season& s) { s.add(4); }, 4, 3 + 4 + 5 + 6},
        {"remove-game of the game behind",
         [](Season& s) { removeSeasonGame(s.h.files, s.team, 3, "2026-05-04"); }, 2, 3 + 4},
        {"edit-game",
         [](Season& s) {
             GameEdit edit;
             edit.opponent = "EAGLES";
             correctSeasonGame(s.h.files, s.team, 3, edit, "2026-05-04");
         },
         3, 3 + 4 + 5},
        {"rebuild", [](Season& s) { rebuildSeason(s.h.files, s.team); }, 3, 3 + 4 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Season s;
        s.add(3);
        s.loseNames(ref.team2, ref.backup2);
        c.change(s);
        int games = 0;
        for (const JournalGame& g : liveJournal(s.h.files, s.team)) {
            games += g.removed ? 0 : 1;
        }
        EXPECT_EQ(games, c.games);
        EXPECT_EQ(s.atBats(), c.atBats);
        EXPECT_EQ(s.check(), std::vector<std::string>{});
    }
}

// Meanwhile a reader sees the team file as the crash left it and a journal that counts only
// the games that team file holds; closing the season first puts the update in, so that the
// closed season's files hold it.
TEST(JournalCatchUp, AReaderSeesTheOldTeamFileWholeAndCloseSeasonPutsTheUpdateIn) {
    const Reference ref;
    Season s;
    s.add(3);
    s.loseNames(ref.team2, ref.backup2);
    EXPECT_EQ(liveJournal(s.h.files, s.team).size(), 2u);
    EXPECT_EQ(s.atBats(), 3 + 4);

    closeSeason(s.h.files, "tlx01.dat", "2026", "");
    EXPECT_EQ(s.file("data/seasons/2026/TIGERS.TEM"), ref.team3);
    EXPECT_EQ(s.file("data/seasons/2026/TIGERS.BAK"), ref.team2);
}

} // namespace
} // namespace il::domain
