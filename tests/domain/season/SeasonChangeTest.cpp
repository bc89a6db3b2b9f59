// The season update and the other changes of a team's files: what they write and read, where
// their commit point is, what the next start does with what they left, a damaged or foreign
// journal, a deleted team's files, the backup.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/Json.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFile.h"
#include "data/TeamFileChange.h"
#include "data/TeamFileImage.h"
#include "data/TeamRestore.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalDamage.h"
#include "domain/league/JournalCheck.h"
#include "domain/league/RosterImport.h"
#include "domain/reports/PastGame.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonAddition.h"
#include "domain/season/SeasonFileUpdate.h"
#include "domain/season/SeasonJournal.h"
#include "domain/season/TeamDeletion.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/FakeEnvironment.h"
#include "support/Harness.h"
#include "support/LeagueBuilder.h"
#include "support/TeamBuilder.h"

namespace il::domain {
namespace {

using Step = MemoryFileStore::Step;

// The memory store, counting the bytes read from and written to each file.
class CountingStore final : public FileStore {
  public:
    explicit CountingStore(MemoryFileStore& inner) : inner_(inner) {}
    std::map<std::string, std::size_t> read, written;

    std::unique_ptr<StoredFile> open(const std::string& path) override {
        return std::make_unique<Counted>(inner_.open(path), *this, path);
    }
    std::unique_ptr<StoredFile> openExisting(const std::string& path) override {
        std::unique_ptr<StoredFile> file = inner_.openExisting(path);
        return file ? std::make_unique<Counted>(std::move(file), *this, path) : nullptr;
    }
    bool present(const std::string& path) override { return inner_.present(path); }
    void remove(const std::string& path) override { inner_.remove(path); }
    void replace(const std::string& path, const std::string& bytes) override {
        written[path] += bytes.size();
        inner_.replace(path, bytes);
    }
    void writeFile(const std::string& path, const std::string& bytes) override {
        written[path] += bytes.size();
        inner_.writeFile(path, bytes);
    }
    void link(const std::string& from, const std::string& to) override { inner_.link(from, to); }
    void rename(const std::string& from, const std::string& to) override {
        inner_.rename(from, to);
    }
    void syncFolder(const std::string& path) override { inner_.syncFolder(path); }
    void checkReplaceable(const std::string& path) override { inner_.checkReplaceable(path); }
    bool hasEntry(const std::string& path) override { return inner_.hasEntry(path); }
    std::vector<std::string> entryNames(const std::string& folder) override {
        return inner_.entryNames(folder);
    }
    std::unique_ptr<FolderLock> lockFolderOf(const std::string& path) override {
        return inner_.lockFolderOf(path);
    }

  private:
    class Counted final : public StoredFile {
      public:
        Counted(std::unique_ptr<StoredFile> file, CountingStore& store, std::string path)
            : file_(std::move(file)), store_(store), path_(std::move(path)) {}
        std::string readAt(std::int64_t offset, std::size_t count) override {
            std::string bytes = file_->readAt(offset, count);
            store_.read[path_] += bytes.size();
            return bytes;
        }
        void writeAt(std::int64_t offset, const std::string& bytes) override {
            store_.written[path_] += bytes.size();
            file_->writeAt(offset, bytes);
        }
        std::int64_t size() override { return file_->size(); }
        void sync() override { file_->sync(); }
        void truncate(std::int64_t size) override { file_->truncate(size); }

      private:
        std::unique_ptr<StoredFile> file_;
        CountingStore& store_;
        std::string path_;
    };
    MemoryFileStore& inner_;
};

// TIGERS (three players, in the league with OWLS) and its games, each added by the season
// update from a season of zeros.
struct Season {
    test::Harness h;
    std::string team;
    const std::string teamPath = "data/TIGERS.TEM";
    const std::string backupPath = "data/TIGERS.BAK";
    const std::string journalPath = "data/TIGERS.GAMES.jsonl";

    explicit Season(int games = 2) {
        team = test::saveTigersAndOwls(h);
        for (int i = 1; i <= games; ++i) {
            GameState g = game(i);
            addGameToTeamFile(h.files, g,
                              "2026-05-" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        }
    }

    // Game n: ADAMS bats n + 2 times, BAKER pitches.
    GameState game(int n) const {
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
        return g;
    }
    std::string file(const std::string& path) const {
        return h.store.exists(path) ? h.store.contents(path) : std::string("(none)");
    }
    std::vector<std::string> league() { return LeagueTeamList::load(h.files, "tlx01.dat").names(); }
    int atBats() { return readCount(TeamFile::open(h.files, team).readBlock(1).batting.AtBats); }
    int liveGames() {
        int n = 0;
        for (const JournalGame& g : liveJournal(h.files, team)) {
            n += g.removed ? 0 : 1;
        }
        return n;
    }
    std::vector<std::string> check() {
        std::vector<std::string> found;
        for (const FileProblem& p : checkLeagueFiles(h.files)) {
            found.push_back(p.file + ": " + p.what);
        }
        return found;
    }
    // The index of the first step of `kind` on `path` in the last steps taken.
    int stepOf(Step kind, const std::string& path) const {
        const auto& steps = h.store.steps();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].step == kind && steps[i].path == path) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST(SeasonChange, TheUpdateReadsEachFileOnceWritesEachOnceAndAppendsOneLine) {
    Season s(40); // a journal longer than what the update reads of it
    const std::string journalBefore = s.file(s.journalPath);
    const std::string teamBefore = s.file(s.teamPath);
    CountingStore counting(s.h.store);
    FakeEnvironment env;
    Files files(counting, env, "data");
    s.h.store.clearFaults();
    GameState g = s.game(3);
    EXPECT_TRUE(addGameToTeamFile(files, g, "2026-05-03").empty());

    const std::string journalAfter = s.file(s.journalPath);
    ASSERT_EQ(journalAfter.compare(0, journalBefore.size(), journalBefore), 0);
    const std::size_t line = journalAfter.size() - journalBefore.size();
    EXPECT_EQ(counting.written[s.journalPath], line) << "the journal is appended to, not rewritten";
    EXPECT_EQ(counting.written["data/.TIGERS.TEM.staged"], s.file(s.teamPath).size());
    // The backup is the old team file under a second name: none of its bytes written again.
    EXPECT_EQ(counting.written["data/.TIGERS.BAK.staged"], 0u);
    EXPECT_EQ(s.file(s.backupPath), teamBefore) << "the backup is the team file before the game";
    EXPECT_EQ(counting.read[s.teamPath], s.file(s.backupPath).size()) << "the team file once";
    // Of the journal only its end, however long it is.
    EXPECT_LE(counting.read[s.journalPath], 32u * 1024u);
    EXPECT_LT(counting.read[s.journalPath], journalBefore.size());
    EXPECT_EQ(counting.read["data/TIGERS.BAK"], 0u);

    // The steps on the disk: the new team file written aside and synced, the old one staged
    // as the backup by a second name, the journal's line and its sync (the commit point), then
    // the team file's rename and the backup's, with no sync of the folder.
    using T = MemoryFileStore::StepTaken;
    const std::vector<std::pair<Step, std::string>> expected = {
        {Step::Write, "data/.TIGERS.TEM.staged"},
        {Step::Sync, "data/.TIGERS.TEM.staged"},
        {Step::Link, "data/.TIGERS.BAK.staged"},
        {Step::Write, s.journalPath},
        {Step::Sync, s.journalPath},
        {Step::Rename, s.teamPath},
        {Step::Rename, s.backupPath},
    };
    std::vector<std::pair<Step, std::string>> taken;
    for (const T& t : s.h.store.steps()) {
        taken.emplace_back(t.step, t.path);
    }
    EXPECT_EQ(taken, expected);
}

// The journal line's sync is the commit point: a failure after it (the team file's rename,
// the backup's) leaves the game counted once, SeasonUpdated set, what a reader sees whole (the
// old team file and a journal that does not count the game yet, or both new), and the next
// start puts the files in place.
TEST(SeasonChange, OnceItsLineIsWholeTheGameIsInWhateverFails) {
    Season reference;
    reference.h.store.clearFaults();
    GameState g = reference.game(3);
    addGameToTeamFile(reference.h.files, g, "2026-05-03");
    const int lineSync = reference.stepOf(Step::Sync, reference.journalPath);
    const int steps = static_cast<int>(reference.h.store.steps().size());
    ASSERT_GT(lineSync, 0);
    ASSERT_GT(steps, lineSync + 1);
    for (int at = lineSync + 1; at < steps; ++at) {
        SCOPED_TRACE("failing step " + std::to_string(at));
        Season s;
        const std::string before = s.file(s.teamPath);
        s.h.store.failStep(at, err::DeviceIo);
        GameState game = s.game(3);
        std::vector<SeasonUpdateNotice> notices = addGameToTeamFile(s.h.files, game, "2026-05-03");
        s.h.store.clearFaults();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].kind, SeasonUpdateNotice::Kind::FailedAfterCommit);
        EXPECT_EQ(notices[0].errorNumber, err::DeviceIo);
        EXPECT_EQ(game.SeasonUpdated, True);
        EXPECT_EQ(game.RosterCount, 3);
        const bool inPlace = s.file(s.teamPath) == reference.file(reference.teamPath);
        EXPECT_TRUE(inPlace || s.file(s.teamPath) == before);
        EXPECT_EQ(s.atBats(), inPlace ? 3 + 4 + 5 : 3 + 4);
        EXPECT_EQ(s.liveGames(), inPlace ? 3 : 2) << "the journal counts what the team file holds";
        finishPendingChanges(s.h.files, "tlx01.dat");
        EXPECT_EQ(s.file(s.teamPath), reference.file(reference.teamPath));
        EXPECT_EQ(s.file(s.journalPath), reference.file(reference.journalPath));
        EXPECT_EQ(s.file(s.backupPath), before);
        EXPECT_EQ(s.liveGames(), 3);
        EXPECT_EQ(s.check(), std::vector<std::string>{});
    }
}

TEST(SeasonChange, AfterItsCommitPointAGameIsTakenOutOnceWhateverFails) {
    Season reference;
    reference.h.store.clearFaults();
    removeSeasonGame(reference.h.files, reference.team, 1, "2026-05-03");
    const int rename = reference.stepOf(Step::Rename, reference.teamPath);
    const int steps = static_cast<int>(reference.h.store.steps().size());
    for (int at = rename + 1; at < steps; ++at) {
        SCOPED_TRACE("failing step " + std::to_string(at));
        Season s;
        s.h.store.failStep(at, err::DeviceIo);
        SeasonChange removed = removeSeasonGame(s.h.files, s.team, 1, "2026-05-03");
        s.h.store.clearFaults();
        EXPECT_TRUE(removed.written);
        ASSERT_EQ(removed.afterCommit.size(), 1u);
        EXPECT_EQ(s.atBats(), 4);
        EXPECT_TRUE(liveJournal(s.h.files, s.team)[0].removed);
        // Tried again it is refused, not subtracted twice.
        EXPECT_EQ(test::errorOf([&] { removeSeasonGame(s.h.files, s.team, 1); }), err::BadFileName);
        EXPECT_EQ(s.atBats(), 4);
        finishPendingChanges(s.h.files, "tlx01.dat");
        EXPECT_EQ(s.file(s.teamPath), reference.file(reference.teamPath));
        EXPECT_EQ(s.file(s.backupPath), reference.file(reference.backupPath));
    }
}

// A failed update (at any step up to its commit point, the journal line's sync) keeps the
// backup from before the last update that went in, so that update can still be undone.
TEST(SeasonChange, TheBackupChangesOnlyWhenItsChangeCommits) {
    Season reference;
    reference.h.store.clearFaults();
    GameState g = reference.game(3);
    addGameToTeamFile(reference.h.files, g, "2026-05-03");
    const int lineSync = reference.stepOf(Step::Sync, reference.journalPath);
    for (int at = 0; at <= lineSync; ++at) {
        SCOPED_TRACE("failing step " + std::to_string(at));
        Season s;
        const std::string backup = s.file(s.backupPath), team = s.file(s.teamPath),
                          journal = s.file(s.journalPath);
        s.h.store.failStep(at, err::DiskFull, true);
        GameState game = s.game(3);
        EXPECT_EQ(test::errorOf([&] { addGameToTeamFile(s.h.files, game, "2026-05-03"); }),
                  err::DiskFull);
        s.h.store.clearFaults();
        EXPECT_EQ(game.SeasonUpdated, False);
        EXPECT_EQ(s.file(s.backupPath), backup);
        EXPECT_EQ(s.file(s.teamPath), team);
        EXPECT_EQ(s.file(s.journalPath), journal) << "the line is taken back";
        EXPECT_EQ(s.h.store.paths().size(), 5u) << "nothing staged is left";
        restoreTeamBackup(s.h.files, s.team); // the last update that went in is undone
        EXPECT_EQ(s.atBats(), 3);
    }

    // A rebuild that changes nothing writes nothing: the backup still undoes the first one.
    Season s;
    std::string bytes = s.file(s.teamPath);
    bytes.replace(static_cast<std::size_t>(82 * 60 + 8), 4, "  99"); // ADAMS's at bats
    s.h.store.put(s.teamPath, bytes);
    EXPECT_TRUE(rebuildSeason(s.h.files, s.team).written);
    EXPECT_EQ(s.file(s.backupPath), bytes);
    EXPECT_FALSE(rebuildSeason(s.h.files, s.team).written);
    EXPECT_EQ(s.file(s.backupPath), bytes);
    restoreTeamBackup(s.h.files, s.team);
    EXPECT_EQ(s.atBats(), 99);
}

// An update killed after its journal line is whole: the line is its commit point, so the next
// start finishes it from what the crash left, whether the names of the staged files reached
// the disk or not; a line cut short in its write is no update, and is undone. Meanwhile a
// reader sees the old team file and a journal that does not count the game yet.
TEST(SeasonChange, AnUpdateKilledAfterItsLineIsWholeIsFinishedByTheNextStart) {
    Season reference;
    const std::string teamBefore = reference.file(reference.teamPath);
    const std::string journalBefore = reference.file(reference.journalPath);
    reference.h.store.clearFaults();
    GameState g = reference.game(3);
    addGameToTeamFile(reference.h.files, g, "2026-05-03");
    const int rename = reference.stepOf(Step::Rename, reference.teamPath);
    const std::string stagedTeam = "data/.TIGERS.TEM.staged";
    const std::string stagedBackup = "data/.TIGERS.BAK.staged";

    struct Case {
        const char* left;
        std::vector<std::string> namesLost; // staged files whose names never reached the disk
        bool lineCut;                       // the line cut short: killed while it was written
        bool finished;
        const char* told;
    };
    const Case cases[] = {
        {"the renames lost", {}, false, true, "finished an interrupted season update"},
        {"the staged backup's name lost",
         {stagedBackup},
         false,
         true,
         "finished an interrupted season update"},
        {"the staged team file's name lost",
         {stagedTeam},
         false,
         true,
         "finished an interrupted season update"},
        {"both staged names lost",
         {stagedTeam, stagedBackup},
         false,
         true,
         "finished an interrupted season update of TIGERS.TEM: the season update of 2026-05-03 "
         "(against RIVALS) in the journal's last line put into the team file from the journal"},
        {"the line cut short", {}, true, false, "undid an interrupted season update"},
        {"the line cut short, both staged names lost", {stagedTeam, stagedBackup}, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Season s;
        s.h.store.killAtStep(rename);
        GameState game = s.game(3);
        EXPECT_THROW(addGameToTeamFile(s.h.files, game, "2026-05-03"), MemoryFileStore::Killed);
        s.h.store.clearFaults();
        for (const std::string& lost : c.namesLost) {
            s.h.store.remove(lost);
        }
        std::string journal = s.file(s.journalPath);
        if (c.lineCut) {
            journal.resize(journalBefore.size() + (journal.size() - journalBefore.size()) / 2);
            s.h.store.put(s.journalPath, journal);
        }
        EXPECT_EQ(s.file(s.teamPath), teamBefore);
        EXPECT_EQ(s.liveGames(), 2) << "the journal counts what the team file holds";
        EXPECT_FALSE(s.check().empty()) << "check reports what the update left";

        // The next start, then the first change of the team.
        std::vector<std::string> done = finishPendingChanges(s.h.files, "tlx01.dat");
        std::optional<std::string> more = finishPendingChange(s.h.files, s.team);
        const std::string told = done.empty() ? more.value_or("") : done[0];
        EXPECT_EQ(told.substr(0, std::string(c.told).size()), c.told) << told;
        EXPECT_FALSE(s.h.store.exists(stagedTeam));
        EXPECT_FALSE(s.h.store.exists(stagedBackup));
        if (c.finished) {
            EXPECT_EQ(s.file(s.teamPath), reference.file(reference.teamPath));
            EXPECT_EQ(s.file(s.backupPath), teamBefore);
            EXPECT_EQ(s.file(s.journalPath), reference.file(reference.journalPath));
            EXPECT_EQ(s.liveGames(), 3);
            EXPECT_EQ(s.check(), std::vector<std::string>{});
        } else {
            EXPECT_EQ(s.file(s.teamPath), teamBefore);
            EXPECT_EQ(s.liveGames(), 2);
            // The undo cuts the line back when its staged files are there; without them the
            // cut line waits for the next update to set it aside.
            EXPECT_EQ(s.file(s.journalPath), c.namesLost.empty() ? journalBefore : journal);
        }
        // Added again (the update that failed) or the next game, it is counted once.
        GameState next = s.game(c.finished ? 4 : 3);
        addGameToTeamFile(s.h.files, next, "2026-05-04");
        EXPECT_EQ(s.liveGames(), 3 + (c.finished ? 1 : 0));
        EXPECT_EQ(s.atBats(), c.finished ? 3 + 4 + 5 + 6 : 3 + 4 + 5);
    }
}

// A restore killed half way: `check` names what it left, the next start finishes or undoes
// it, and the newer totals are never only in a file that nothing reads.
TEST(SeasonChange, AnInterruptedRestoreIsReportedAndFinishedOrUndone) {
    Season reference;
    const std::string newer = reference.file(reference.teamPath);
    const std::string older = reference.file(reference.backupPath);
    reference.h.store.clearFaults();
    restoreTeamBackup(reference.h.files, reference.team);
    // Killed from its first step to its last (the intent's removal: its folder's sync after
    // it leaves nothing to finish).
    const int steps = static_cast<int>(reference.h.store.steps().size());
    for (int at = 1; at < steps - 1; ++at) {
        SCOPED_TRACE("killed at step " + std::to_string(at));
        Season s;
        s.h.store.killAtStep(at);
        EXPECT_THROW(restoreTeamBackup(s.h.files, s.team), MemoryFileStore::Killed);
        s.h.store.clearFaults();
        std::vector<std::string> problems = s.check();
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems[0].find("the next command on the league finishes or undoes it"),
                  std::string::npos)
            << problems[0];
        finishPendingChanges(s.h.files, "tlx01.dat");
        const std::pair<std::string, std::string> now = {s.file(s.teamPath), s.file(s.backupPath)};
        EXPECT_TRUE(now == std::make_pair(newer, older) || now == std::make_pair(older, newer));
        EXPECT_EQ(s.check(), std::vector<std::string>{});
        EXPECT_EQ(s.h.store.paths().size(), 5u);
    }
}

// Files that a team of an older version left behind, or that a killed replace left, are
// named by check.
TEST(SeasonChange, CheckNamesWhatChangesCutShortLeftBehind) {
    Season s;
    s.h.store.put("data/TIGERS.RST", s.file(s.teamPath));
    s.h.store.put("data/.TIGERS.TEM.new-3", "half");
    s.h.store.put("data/.OWLS.TEM.staged", "x");
    std::vector<std::string> problems = s.check();
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find(".OWLS.TEM.staged: a file of an interrupted change of OWLS.TEM"),
              std::string::npos);
    EXPECT_NE(problems[1].find(".TIGERS.TEM.new-3: left by a replace"), std::string::npos);
    EXPECT_NE(problems[2].find("TIGERS.RST: a team file kept by an interrupted restore"),
              std::string::npos);
    // The next write in the folder clears the replace's file; the next start the staged one.
    s.h.files.replaceWhole("tlx01.dat", s.h.files.readWhole("tlx01.dat"));
    EXPECT_FALSE(s.h.store.exists("data/.TIGERS.TEM.new-3"));
    finishPendingChanges(s.h.files, "tlx01.dat");
    EXPECT_FALSE(s.h.store.exists("data/.OWLS.TEM.staged"));
}

// A journal whose last line was cut in half, or garbled, or is another team's: the update
// goes on, the damaged lines are set aside into TIGERS.GAMES.damaged and told of, and the
// journal no longer claims to hold every game (a rebuild is refused, check says why).
TEST(SeasonChange, ADamagedJournalNeverStopsTheSeasonUpdate) {
    struct Case {
        const char* what;
        std::string (*damage)(const std::string& journal);
    };
    const Case cases[] = {
        {"the last line cut in half",
         [](const std::string& j) { return j.substr(0, j.size() - 500); }},
        {"the last line garbled",
         [](const std::string& j) { return j.substr(0, j.size() - 40) + "#garbled#\n"; }},
        {"the last line another team's",
         [](const std::string& j) {
             std::string changed = j;
             auto at = changed.rfind("\"team\":\"TIGERS\"");
             return changed.replace(at, 15, "\"team\":\"HAWKS\"");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Season s;
        s.h.store.put(s.journalPath, c.damage(s.file(s.journalPath)));
        GameState game = s.game(3);
        std::vector<SeasonUpdateNotice> notices;
        ASSERT_EQ(
            test::errorOf([&] { notices = addGameToTeamFile(s.h.files, game, "2026-05-03"); }), 0);
        EXPECT_EQ(game.SeasonUpdated, True);
        EXPECT_EQ(s.atBats(), 3 + 4 + 5);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].kind, SeasonUpdateNotice::Kind::JournalLinesSetAside);
        EXPECT_EQ(notices[0].errorNumber, err::BadRecordNumber);
        EXPECT_NE(notices[0].what.find("line 2"), std::string::npos) << notices[0].what;
        EXPECT_TRUE(s.h.store.exists("data/TIGERS.GAMES.damaged"));
        std::vector<JournalRecord> records = readJournalRecords(s.h.files, s.team);
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[1].setAsideInto, "TIGERS.GAMES.damaged");
        EXPECT_EQ(s.liveGames(), 2); // the game set aside is not counted by the journal
        EXPECT_EQ(test::errorOf([&] { rebuildSeason(s.h.files, s.team); }), err::BadFileName);
        std::vector<std::string> problems = s.check();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("TIGERS.GAMES.damaged: 1 damaged line"), std::string::npos)
            << problems[0];
        // The next update appends as ever.
        GameState next = s.game(4);
        EXPECT_TRUE(addGameToTeamFile(s.h.files, next, "2026-05-04").empty());
    }
}

// A journal whose cut last line cannot be set aside: the update appends after it, and killed
// at any step takes back only what it appended, never the line that was there before it.
TEST(SeasonChange, AnUpdateCutShortTakesBackOnlyItsOwnBytesOfADamagedJournal) {
    auto damaged = [](Season& s) {
        const std::string j = s.file(s.journalPath);
        s.h.store.put(s.journalPath, j.substr(0, j.size() - 500));
        s.h.store.addFolder("data/TIGERS.GAMES.damaged"); // where it would be set aside
    };
    Season reference;
    damaged(reference);
    const std::string journal = reference.file(reference.journalPath);
    reference.h.store.clearFaults();
    GameState g = reference.game(3);
    addGameToTeamFile(reference.h.files, g, "2026-05-03");
    const int steps = static_cast<int>(reference.h.store.steps().size());
    ASSERT_GT(reference.file(reference.journalPath).size(), journal.size());
    for (int at = 0; at < steps; ++at) {
        SCOPED_TRACE("killed at step " + std::to_string(at));
        Season s;
        damaged(s);
        s.h.store.killAtStep(at);
        GameState game = s.game(3);
        EXPECT_THROW(addGameToTeamFile(s.h.files, game, "2026-05-03"), MemoryFileStore::Killed);
        s.h.store.clearFaults();
        finishPendingChanges(s.h.files, "tlx01.dat");
        const std::string now = s.file(s.journalPath);
        EXPECT_TRUE(now == journal || now == reference.file(reference.journalPath))
            << "the journal is " << now.size() << " bytes, was " << journal.size();
    }
}

// The lines set aside and the marks left for them change nothing of the games around them:
// a game before them prints again as it stood after its update, and one taken out later by
// its digest is the one taken out.
TEST(SeasonChange, MarksOfLinesSetAsideAreNoGamesOfTheirOwn) {
    Season s(3);
    std::string journal = s.file(s.journalPath);
    s.h.store.put(s.journalPath, journal.substr(0, journal.size() - 300)); // game 3 cut short
    GameState fourth = s.game(4);
    ASSERT_EQ(addGameToTeamFile(s.h.files, fourth, "2026-05-04").size(), 1u);
    removeSeasonGame(s.h.files, s.team, 3, "2026-05-05"); // the fourth game, now the third
    std::vector<JournalGame> games = liveJournal(s.h.files, s.team);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_FALSE(games[1].removed);
    EXPECT_TRUE(games[2].removed);
    EXPECT_EQ(at(games[2].lines[0].batting, BatterColumn::AB), 6);
    PastGame first = pastGame(s.h.files, s.team, "TIGERS", 1);
    EXPECT_EQ(readCount(TeamFileImage::fromBytes(s.team, first.teamFile).block(82).batting.AtBats),
              3 + 5); // today's 3 + 4 + 5 less game 2: the third game's line was set aside
}

// A damaged line before the end is not the update's to find: it stays where it is, counted
// for nothing, and check names it.
TEST(SeasonChange, ADamagedLineInsideTheJournalIsCountedForNothingAndReported) {
    Season s(3);
    std::string journal = s.file(s.journalPath);
    auto second = journal.find('\n') + 1;
    journal.replace(second + 10, 20, "");
    s.h.store.put(s.journalPath, journal);
    EXPECT_EQ(s.liveGames(), 2);
    EXPECT_EQ(test::errorOf([&] { rebuildSeason(s.h.files, s.team); }), err::BadFileName);
    std::vector<std::string> problems = s.check();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("line 2 does not read"), std::string::npos) << problems[0];
    GameState next = s.game(4);
    EXPECT_TRUE(addGameToTeamFile(s.h.files, next, "2026-05-04").empty());
    EXPECT_EQ(s.liveGames(), 3);
}

// remove-game takes a game's lines out of totals that hold it, or nothing: not out of totals
// that disagree with the journal, nor for a player no longer on the roster.
TEST(SeasonChange, RemoveGameRefusesWhatTheTotalsCannotGiveBack) {
    Season edited;
    std::string bytes = edited.file(edited.teamPath);
    bytes.replace(static_cast<std::size_t>(82 * 60 + 8), 4, "  99"); // ADAMS's at bats
    edited.h.store.put(edited.teamPath, bytes);
    EXPECT_EQ(test::errorOf([&] { removeSeasonGame(edited.h.files, edited.team, 1); }),
              err::BadFileName);
    EXPECT_EQ(edited.file(edited.teamPath), bytes);

    Season renamed;
    bytes = renamed.file(renamed.teamPath);
    bytes.replace(0, 5, "ABBOT"); // ADAMS renamed in the roster: his journal lines find no one
    renamed.h.store.put(renamed.teamPath, bytes);
    const std::string journal = renamed.file(renamed.journalPath);
    EXPECT_EQ(test::errorOf([&] { removeSeasonGame(renamed.h.files, renamed.team, 1); }),
              err::BadFileName);
    EXPECT_EQ(renamed.file(renamed.teamPath), bytes);
    EXPECT_EQ(renamed.file(renamed.journalPath), journal);
}

// A journal that belongs to another team file is refused by the commands that read it, and
// check says so.
TEST(SeasonChange, AJournalOfAnotherTeamIsRefused) {
    Season s;
    std::string journal = s.file(s.journalPath);
    for (auto at = journal.find("\"team\":\"TIGERS\""); at != std::string::npos;
         at = journal.find("\"team\":\"TIGERS\"")) {
        journal.replace(at, 15, "\"team\":\"HAWKS\"");
    }
    s.h.store.put(s.journalPath, journal);
    EXPECT_EQ(test::errorOf([&] { liveJournal(s.h.files, s.team); }), err::BadRecordNumber);
    EXPECT_EQ(test::errorOf([&] { removeSeasonGame(s.h.files, s.team, 1); }), err::BadRecordNumber);
    EXPECT_EQ(test::errorOf([&] { rebuildSeason(s.h.files, s.team); }), err::BadRecordNumber);
    std::vector<std::string> problems = s.check();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("a line of the journal of HAWKS, not of TIGERS"), std::string::npos)
        << problems[0];
}

// A deleted team's backup, journal and set-aside lines are kept under names of their own,
// and a new team of the same name starts without them.
TEST(SeasonChange, DeletingATeamKeepsItsSeasonFilesWhereNoNewTeamFindsThem) {
    Season s;
    s.h.store.put("data/TIGERS.GAMES.damaged", "x\n");
    const std::string journal = s.file(s.journalPath), backup = s.file(s.backupPath);
    TeamDeletion done = deleteTeam(s.h.files, s.team, "tlx01.dat", "TIGERS");
    EXPECT_EQ(done.keptAs,
              (std::vector<std::string>{"TIGERS.BAK.deleted-1", "TIGERS.GAMES.jsonl.deleted-1",
                                        "TIGERS.GAMES.damaged.deleted-1"}));
    EXPECT_TRUE(done.afterCommit.empty());
    EXPECT_FALSE(s.h.store.exists(s.teamPath));
    EXPECT_EQ(s.file("data/TIGERS.BAK.deleted-1"), backup);
    EXPECT_EQ(s.file("data/TIGERS.GAMES.jsonl.deleted-1"), journal);
    EXPECT_EQ(s.league(), std::vector<std::string>{"OWLS          "});

    // A new TIGERS: no backup to restore, no games; deleted again, its files go to -2.
    test::TeamBuilder("TIGERS").player("ZANE", "Z", "9", "1").save(s.h);
    EXPECT_EQ(test::errorOf([&] { restoreTeamBackup(s.h.files, s.team); }), err::FileNotFound);
    EXPECT_TRUE(liveJournal(s.h.files, s.team).empty());
    GameState game = s.game(1);
    addGameToTeamFile(s.h.files, game, "2026-06-01");
    EXPECT_EQ(deleteTeam(s.h.files, s.team, "tlx01.dat", "TIGERS").keptAs,
              (std::vector<std::string>{"TIGERS.BAK.deleted-2", "TIGERS.GAMES.jsonl.deleted-2"}));
    EXPECT_EQ(s.file("data/TIGERS.BAK.deleted-1"), backup);
}

// A new team from outside is refused before anything is written when the list has no room
// for it, and killed between its file and the list it is finished by the next start.
TEST(SeasonChange, ANewTeamGoesInWithItsFileAndItsPlaceInTheListOrNotAtAll) {
    const std::string csv = "last,first,number,position\nHill,Hank,9,4\n";
    test::Harness full;
    std::vector<std::string> names;
    for (int i = 1; i < LeagueTeamList::Capacity; ++i) {
        names.push_back("TEAM" + std::to_string(i));
    }
    test::saveLeagueList(full, names);
    EXPECT_EQ(test::errorOf([&] { importIntoLeague(full.files, "tlx01.dat", "HAWKS", true, csv); }),
              LeagueTeamList::FullError);
    EXPECT_FALSE(full.store.exists("data/HAWKS.TEM"));

    Season s;
    s.h.store.clearFaults();
    importIntoLeague(s.h.files, "tlx01.dat", "HAWKS", true, csv);
    const int rename = s.stepOf(Step::Rename, "data/HAWKS.TEM");
    Season killed;
    killed.h.store.killAtStep(rename + 1);
    EXPECT_THROW(importIntoLeague(killed.h.files, "tlx01.dat", "HAWKS", true, csv),
                 MemoryFileStore::Killed);
    killed.h.store.clearFaults();
    EXPECT_EQ(killed.league().size(), 2u);
    finishPendingChanges(killed.h.files, "tlx01.dat");
    EXPECT_EQ(killed.league(), s.league());
    EXPECT_EQ(killed.file("data/HAWKS.TEM"), s.file("data/HAWKS.TEM"));
}

// An intent is checked against the files before anything is done with it: one made by hand,
// damaged, or left by another build that does not agree with the files is refused whole, so
// that it neither cuts the journal nor removes or renames a file that is not its change's.
TEST(SeasonChange, AnIntentThatDisagreesWithTheFilesIsRefusedAndTouchesNothing) {
    // A whole intent with `fields` in place of its empty ones.
    auto intent = [](const std::string& fields) {
        Json j = Json::parse(R"({"operation":"game removal","commitDigest":"","puts":[],)"
                             R"("appends":[],"moves":[],"removals":[],"leagueList":"",)"
                             R"("joins":"","leaves":""})");
        j.update(Json::parse("{" + fields + "}"));
        return j.dump() + "\n";
    };
    const std::string tigers = "\"teamFile\":\"TIGERS.TEM\"";
    struct Case {
        const char* what;
        std::string intent;
        const char* refusal;
    };
    const std::string journalLength = std::to_string(Season().file(Season().journalPath).size());
    const Case cases[] = {
        {"an append from byte 0",
         intent(tigers + R"(,"commitDigest":"0","puts":["TIGERS.TEM"],)"
                         R"("appends":[{"file":"TIGERS.GAMES.jsonl",)"
                         R"("from":0,"length":10}])"),
         "not 0 to 10"},
        {"an append to a file it says it made",
         intent(tigers + R"(,"commitDigest":"0","puts":["TIGERS.TEM"],)"
                         R"("appends":[{"file":"TIGERS.GAMES.jsonl","from":-1,"length":10}])"),
         "not 0 to 10"},
        {"an append from past the end",
         intent(tigers +
                R"(,"commitDigest":"0","puts":["TIGERS.TEM"],)"
                R"("appends":[{"file":"TIGERS.GAMES.jsonl","from":)" +
                journalLength + R"(0,"length":1}])"),
         "bytes, not"},
        {"an append it made, of an intent that does not say its length",
         intent(tigers + R"(,"commitDigest":"0","puts":["TIGERS.TEM"],)"
                         R"("appends":[{"file":"TIGERS.GAMES.jsonl","from":-1}])"),
         "does not say how many it appended"},
        {"a figure below -1",
         intent(tigers + R"(,"appends":[{"file":"TIGERS.GAMES.jsonl","from":-5,"length":1}])"),
         "from -5"},
        {"the league list removed", intent(tigers + R"(,"removals":["tlx01.dat"])"),
         "is not the team file"},
        {"another team's file removed", intent(tigers + R"(,"removals":["OWLS.TEM"])"),
         "is not the team file"},
        {"another team's file put",
         intent(tigers + R"(,"commitDigest":"0","puts":["TIGERS.TEM","OWLS.TEM"])"),
         "OWLS.TEM is not a file of TIGERS.TEM"},
        {"a file outside the folder moved",
         intent(tigers + R"(,"moves":[{"file":"TIGERS.BAK","to":"TIGERS.BAK/../../x"}])"),
         "is not a file of TIGERS.TEM"},
        {"a move over a file that is there",
         intent(tigers + R"(,"moves":[{"file":"TIGERS.BAK","to":"TIGERS.GAMES.jsonl"}])"),
         "which is there"},
        {"another team's change", intent(R"("teamFile":"OWLS.TEM","removals":["OWLS.TEM"])"),
         "not of TIGERS.TEM"},
        {"another list", intent(tigers + R"(,"leagueList":"x.dat","leaves":"TIGERS")"),
         "is not tlx01.dat"},
        {"another team left", intent(tigers + R"(,"leagueList":"tlx01.dat","leaves":"OWLS")"),
         "is not the team of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Season s;
        s.h.store.put("data/TIGERS.PENDING.json", c.intent);
        std::map<std::string, std::string> before;
        for (const std::string& path : s.h.store.paths()) {
            before[path] = s.file(path);
        }
        std::vector<std::string> done = finishPendingChanges(s.h.files, "tlx01.dat");
        ASSERT_EQ(done.size(), 1u);
        EXPECT_NE(done[0].find("does not agree with the files"), std::string::npos) << done[0];
        EXPECT_NE(done[0].find(c.refusal), std::string::npos) << done[0];
        for (const std::string& path : s.h.store.paths()) {
            EXPECT_EQ(s.file(path), before[path]) << path;
        }
        EXPECT_EQ(s.h.store.paths().size(), before.size());
        // check says why it stays, not that the next command finishes it.
        const std::vector<std::string> problems = s.check();
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.back().find("TIGERS.PENDING.json: an interrupted game removal of "
                                       "TIGERS.TEM; the interrupted change in TIGERS.PENDING.json "
                                       "does not agree with the files ("),
                  std::string::npos)
            << problems.back();
        // The change that finds it there refuses to go on past it.
        EXPECT_EQ(test::errorOf([&] { removeSeasonGame(s.h.files, s.team, 1); }),
                  err::BadRecordNumber);
    }
}

// A season update killed after its commit point, before its backup's rename: the staged
// backup is put in place only when it is the team file the journal line was made from.
TEST(SeasonChange, AStagedBackupThatIsNotTheFileBeforeTheUpdateIsNotPutInPlace) {
    Season reference;
    reference.h.store.clearFaults();
    GameState g = reference.game(3);
    addGameToTeamFile(reference.h.files, g, "2026-05-03");
    const int rename = reference.stepOf(Step::Rename, reference.teamPath);

    Season s;
    const std::string backup = s.file(s.backupPath);
    s.h.store.killAtStep(rename + 1);
    GameState game = s.game(3);
    EXPECT_THROW(addGameToTeamFile(s.h.files, game, "2026-05-03"), MemoryFileStore::Killed);
    s.h.store.clearFaults();
    const std::string staged = "data/.TIGERS.BAK.staged";
    ASSERT_TRUE(s.h.store.exists(staged));
    s.h.store.put(staged, "not the team file before the update");
    std::vector<std::string> done = finishPendingChanges(s.h.files, "tlx01.dat");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_NE(done[0].find("does not agree with the files"), std::string::npos) << done[0];
    EXPECT_EQ(s.file(s.backupPath), backup);
    EXPECT_TRUE(s.h.store.exists(staged));
}

// An intent of an earlier version, which does not say how many bytes it appended, is still
// undone when the file agrees with it: cut back to its length before.
TEST(SeasonChange, AnIntentWithoutTheAppendsLengthIsUndoneWithinItsFigures) {
    Season s;
    const std::string journal = s.file(s.journalPath);
    s.h.store.put(s.journalPath, journal + "{\"half a li");
    s.h.store.put("data/.TIGERS.TEM.staged", "the new team file");
    s.h.store.put("data/TIGERS.PENDING.json",
                  R"({"operation":"game removal","teamFile":"TIGERS.TEM","commitDigest":"0",)"
                  R"("puts":["TIGERS.TEM"],"appends":[{"file":"TIGERS.GAMES.jsonl","from":)" +
                      std::to_string(journal.size()) +
                      R"(}],"moves":[],"removals":[],"leagueList":"","joins":"","leaves":""})"
                      "\n");
    EXPECT_EQ(finishPendingChanges(s.h.files, "tlx01.dat"),
              std::vector<std::string>{"undid an interrupted game removal of TIGERS.TEM"});
    EXPECT_EQ(s.file(s.journalPath), journal);
    EXPECT_FALSE(s.h.store.exists("data/.TIGERS.TEM.staged"));
    EXPECT_FALSE(s.h.store.exists("data/TIGERS.PENDING.json"));
}

// A team file that the list does not name: a team the list lost, or a deletion that left its
// file; check names it.
TEST(SeasonChange, CheckNamesATeamFileThatTheListDoesNotName) {
    Season s;
    EXPECT_EQ(s.check(), std::vector<std::string>{});
    test::saveLeagueList(s.h, {"OWLS"});
    EXPECT_EQ(
        s.check(),
        std::vector<std::string>{
            "TIGERS.TEM: a team file that tlx01.dat does not name (a team lost from the list, "
            "or a deletion that left its file)"});
}

} // namespace
} // namespace il::domain
