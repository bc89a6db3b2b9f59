/*
 * Checks that restoring a team's backup swaps it with the team file, so that a second restore
 * undoes the first, and that a failed restore loses neither version. The fixture saves the same
 * team twice and keeps the bytes of both saves, so the tests compare whole files. No backup exists
 * until a test calls keepBackup.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/TeamFileName.h"
#include "data/TeamRestore.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"

namespace il {
namespace {

// The team file as it was before a season update (two players) and after it (three).
struct Restore : ::testing::Test {
    test::Harness h;
    std::string team, backup, before, after;

    // The second save writes over the first, so each test starts with `after` on the disk.
    Restore() {
        team = test::TeamBuilder("EAGLES").players(2).save(h);
        backup = teamBackupName(team);
        before = h.files.readWhole(team);
        test::TeamBuilder("EAGLES").players(3).save(h);
        after = h.files.readWhole(team);
    }
    void keepBackup() { h.files.replaceWhole(backup, before); }
};

TEST_F(Restore, TheBackupNameReplacesTheExtension) {
    EXPECT_EQ(teamBackupName("EAGLES  .TEM"), "EAGLES  .BAK");
    EXPECT_EQ(teamBackupName("B:\\TEAMS\\EAGLES  .TEM"), "B:\\TEAMS\\EAGLES  .BAK");
    // The dot in the folder T.X is not taken for an extension: .BAK is appended.
    EXPECT_EQ(teamBackupName("B:\\T.X\\EAGLES"), "B:\\T.X\\EAGLES.BAK");
}

TEST_F(Restore, SwapsTheBackupWithTheTeamFileSoThatItCanBeUndone) {
    keepBackup();
    restoreTeamBackup(h.files, team);
    EXPECT_EQ(h.files.readWhole(team), before);
    EXPECT_EQ(h.files.readWhole(backup), after);
    EXPECT_FALSE(h.files.probe("EAGLES  .RST"));

    restoreTeamBackup(h.files, team); // the undo
    EXPECT_EQ(h.files.readWhole(team), after);
    EXPECT_EQ(h.files.readWhole(backup), before);
}

TEST_F(Restore, WithoutABackupNothingChanges) {
    EXPECT_EQ(test::errorOf([&] { restoreTeamBackup(h.files, team); }), err::FileNotFound);
    EXPECT_EQ(h.files.readWhole(team), after);
    EXPECT_FALSE(h.files.probe(backup));
}

TEST_F(Restore, AFailedWriteLosesNeitherVersion) {
    for (int ok = 0; ok < 3; ++ok) {
        keepBackup();
        h.files.replaceWhole(team, after);
        // Lets `ok` writes through, then fails; set only after both files are put back, so that
        // this does not use up the count.
        h.store.failWritesAfter(ok, err::DiskFull);
        EXPECT_EQ(test::errorOf([&] { restoreTeamBackup(h.files, team); }), err::DiskFull) << ok;
        h.store.failWritesAfter(-1, 0);
        std::vector<std::string> kept = {h.files.readWhole(team), h.files.readWhole(backup)};
        if (h.files.probe("EAGLES  .RST")) {
            kept.push_back(h.files.readWhole("EAGLES  .RST"));
        }
        // Either version may sit in any of the files read; only its survival is asked for.
        EXPECT_NE(std::find(kept.begin(), kept.end(), before), kept.end()) << ok;
        EXPECT_NE(std::find(kept.begin(), kept.end(), after), kept.end()) << ok;
    }
}

} // namespace
} // namespace il
