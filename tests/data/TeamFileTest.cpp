/*
 * Exercises a team file from creation to reopening against an in-memory store, checking both what
 * the calls return and the raw bytes they leave. Records are 60 bytes and numbered from 1, so
 * record n starts at byte (n - 1) * 60. Records 1 to 81 hold the roster and its end marker, and 82
 * to 481 hold five-record player blocks, found through the start number in each roster entry. Most
 * tests build a team with makeTeam, let that object go, then open the file afresh so that the
 * roster comes from the stored bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/TeamFile.h"
#include "data/TeamFileName.h"
#include "services/Errors.h"
#include "services/NumberReading.h"
#include "support/Harness.h"

namespace il {
namespace {

// The name given to TeamFile is padded with blanks, while the store keeps the file without them.
// Byte checks must use Path and calls on the team file must use Name.
const std::string Name = "OWLS    .TEM";
const std::string Path = "data/OWLS.TEM";

// Adding 100 keeps the digits at three for players 1 to 80, so each last name has nine characters
// and reads back padded to 17.
RosterEntry player(int n, int blockStart) {
    RosterEntry e;
    e.LastName = "Player" + std::to_string(100 + n);
    e.FirstName = "Amos";
    e.Number = std::to_string(n);
    e.BlockStart = std::to_string(blockStart);
    return e;
}

// At-bats of 3 * n tie a block to its player: block 80 must read 240, so a block fetched from the
// wrong place shows up.
PlayerBlock blockFor(int n) {
    PlayerBlock b = {};
    b.header.LastName = "Player" + std::to_string(100 + n);
    b.header.Number = std::to_string(n);
    b.batting.AtBats = std::to_string(3 * n);
    b.pitching.InningsText = "6.2";
    return b;
}

// A team of `players` players, blocks from record 82 on in steps of five.
void makeTeam(Files& files, int players) {
    TeamFile team = TeamFile::create(files, Name);
    for (int n = 1; n <= players; ++n) {
        // Player 1 gets records 82 to 86 and player 80 gets 477 to 481, which ends exactly at the
        // formatted length.
        int block = TeamFile::FirstBlockRecord + 5 * (n - 1);
        team.writeBlockAt(block, blockFor(n));
        team.writeRosterEntry(n, player(n, block));
    }
    team.writeRosterEntry(players + 1, RosterEntry::endMarker());
}

// Gives 0 when nothing is thrown, so a test can also assert success. Exceptions of other types
// pass through and fail the test.
template <typename F> int errorOf(F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

TEST(TeamFile, NewFileIsFormattedAndHoldsAnEmptyTeam) {
    test::Harness h;
    int written = 0;
    // Each progress call overwrites the value, so what remains is the number passed last, the
    // final record.
    TeamFile::create(h.files, Name, [&](int n) { written = n; });
    EXPECT_EQ(written, 481);
    const std::string& bytes = h.store.contents(Path);
    ASSERT_EQ(bytes.size(), 481u * 60);
    EXPECT_EQ(bytes.substr(0, 60), "zzzz" + std::string(56, ' '));
    // Record 81 is the last roster record. It carries the marker too, while the 400 block records
    // after it are blank.
    EXPECT_EQ(bytes.substr(80 * 60, 60), "zzzz" + std::string(56, ' '));
    EXPECT_EQ(bytes.substr(81 * 60), std::string(400 * 60, ' '));

    TeamFile team = TeamFile::open(h.files, Name);
    EXPECT_EQ(team.rosterCount(), 0);
    EXPECT_NE(errorOf([&] { team.readBlock(1); }), 0);
}

// Writing records costs no sync; the formatted file and each close are the save points.
TEST(TeamFile, SyncsOnlyAtItsSavePoints) {
    test::Harness h;
    TeamFile team = TeamFile::create(h.files, Name);
    EXPECT_EQ(h.store.syncs(Path), 1); // 481 records written, one save point
    for (int n = 1; n <= TeamFile::MaxPlayers; ++n) {
        team.writeBlockAt(TeamFile::FirstBlockRecord + 5 * (n - 1), blockFor(n));
        team.writeRosterEntry(n, player(n, TeamFile::FirstBlockRecord + 5 * (n - 1)));
    }
    EXPECT_EQ(h.store.syncs(Path), 1);
    team.close();
    EXPECT_EQ(h.store.syncs(Path), 2);

    TeamFile again = TeamFile::open(h.files, Name);
    // Neither opening nor this write adds a sync. The count rises from 2 to 3 through the explicit
    // call, as this object is still open when it is checked.
    again.writeRecord(TeamFile::FirstBlockRecord, std::string(60, 'x'));
    again.sync();
    EXPECT_EQ(h.store.syncs(Path), 3);
}

// With a full roster the marker lands in slot 81, directly before the first block. Slots count
// from 1 but roster() is indexed from 0, so player 80 is element 79.
TEST(TeamFile, EightyPlayersEndAtRecordEightyOne) {
    test::Harness h;
    makeTeam(h.files, 80);
    EXPECT_EQ(h.store.contents(Path).substr(80 * 60, 17), RosterEntry::EndMarker);
    TeamFile team = TeamFile::open(h.files, Name);
    ASSERT_EQ(team.rosterCount(), 80);
    EXPECT_EQ(team.roster()[79].LastName, "Player180        ");
    PlayerBlock last = team.readBlock(80);
    EXPECT_EQ(last.header.LastName, "Player180        ");
    EXPECT_EQ(readNumber(last.batting.AtBats), 240);
    EXPECT_EQ(last.pitching.InningsText, "  6.2");
}

TEST(TeamFile, RosterWithoutMarkerIsRefusedAndLeftAlone) {
    test::Harness h;
    makeTeam(h.files, 80);
    {
        TeamFile team = TeamFile::open(h.files, Name);
        // Overwrites the marker in the last roster record, leaving no record to end the roster.
        // The inner scope releases the file before its bytes are taken for comparison.
        team.writeRosterEntry(81, player(81, 482));
    }
    const std::string before = h.store.contents(Path);
    EXPECT_EQ(errorOf([&] { TeamFile::open(h.files, Name); }), err::BadRecordNumber);
    EXPECT_EQ(h.store.contents(Path), before);
}

TEST(TeamFile, ShortOrMissingFilesAreRefused) {
    test::Harness h;
    // The first record already says the roster is empty, yet 80 records are one short of the
    // roster area, so the file is still refused.
    h.store.put(Path, "zzzz" + std::string(56, ' ') + std::string(79 * 60, ' '));
    EXPECT_EQ(errorOf([&] { TeamFile::open(h.files, Name); }), err::BadRecordNumber);
    EXPECT_EQ(h.store.contents(Path).size(), 80u * 60);

    EXPECT_EQ(errorOf([&] { TeamFile::open(h.files, "NOBODY.TEM"); }), err::FileNotFound);
    EXPECT_FALSE(h.store.exists("data/NOBODY.TEM"));
}

// A bad block start does not stop the file from opening. It is checked when the block is read or
// written, so the other players stay usable.
TEST(TeamFile, BlockStartOutsideTheBlocksIsRefusedWhereItIsUsed) {
    test::Harness h;
    TeamFile::create(h.files, Name);
    {
        TeamFile team = TeamFile::open(h.files, Name);
        team.writeRosterEntry(1, player(1, 81));  // inside the roster records
        team.writeRosterEntry(2, player(2, 478)); // 478..482 runs past record 481
        team.writeRosterEntry(3, player(3, 477)); // 477..481, the last whole block
    }
    TeamFile team = TeamFile::open(h.files, Name);
    ASSERT_EQ(team.rosterCount(), 3);
    const std::string before = h.store.contents(Path);
    EXPECT_EQ(errorOf([&] { team.readBlock(1); }), err::BadRecordNumber);
    EXPECT_EQ(errorOf([&] { team.writeBlock(1, blockFor(1)); }), err::BadRecordNumber);
    EXPECT_EQ(errorOf([&] { team.readBlock(2); }), err::BadRecordNumber);
    EXPECT_EQ(h.store.contents(Path), before);
    EXPECT_EQ(errorOf([&] { team.readBlock(3); }), 0);
    // A block written past the end extends the file and then reads back.
    team.writeBlock(2, blockFor(2));
    // The block at 478 needs record 482, so the file grows by one record. Reading it, refused
    // before, then works because the upper limit follows the file's present length.
    EXPECT_EQ(h.store.contents(Path).size(), 482u * 60);
    EXPECT_EQ(team.readBlock(2).header.LastName, "Player102        ");
}

TEST(TeamFile, OneRecordOfABlockChangesAlone) {
    test::Harness h;
    makeTeam(h.files, 2);
    TeamFile team = TeamFile::open(h.files, Name);
    int block = team.roster()[1].blockStart();
    PlayerBlock before = team.readBlock(2);
    PlayerBlock neighbour = team.readBlock(1);
    // The pitching totals are the fifth record of the block, hence the offset of 4. Putting the
    // old totals back into the copy then proves that the other four records and the neighbouring
    // block did not change.
    auto pitching = team.readView<PitchingTotals>(block + 4);
    pitching.InningsText = "9.1";
    team.writeView(block + 4, pitching);
    PlayerBlock after = team.readBlock(2);
    EXPECT_EQ(after.pitching.InningsText, "  9.1");
    after.pitching = before.pitching;
    EXPECT_EQ(after, before);
    EXPECT_EQ(team.readBlock(1), neighbour);
}

TEST(TeamFile, WalkCountsTheRosterAgain) {
    test::Harness h;
    makeTeam(h.files, 3);
    TeamFile team = TeamFile::open(h.files, Name);
    team.writeRosterEntry(3, RosterEntry::endMarker());
    // The count kept by the open object does not follow a marker written later. A caller that
    // shortens the roster needs walkRoster to see the new end, here two players.
    EXPECT_EQ(team.rosterCount(), 3);
    EXPECT_EQ(team.walkRoster().size(), 2u);
    EXPECT_EQ(team.readRosterEntry(2).LastName, "Player102        ");
}

TEST(TeamFile, BackupNameBesideTheTeamFile) {
    struct Case {
        const char* teamFile;
        const char* backup;
    };
    const Case cases[] = {
        {"OWLS    .TEM", "OWLS    .BAK"},
        {"B:\\TEAMS\\EAGLES  .TEM", "B:\\TEAMS\\EAGLES  .BAK"},
        {"/srv/league\\OWLS    .TEM", "/srv/league\\OWLS    .BAK"},
        {"B:\\V1.2\\OWLS", "B:\\V1.2\\OWLS.BAK"}, // a point in a folder is no extension
        {"OWLS", "OWLS.BAK"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(teamBackupName(c.teamFile), c.backup) << c.teamFile;
    }
}

} // namespace
} // namespace il
