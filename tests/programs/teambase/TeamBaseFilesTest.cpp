/*
 * Runs the team data base screens on typed keys and checks what they leave behind: a new team
 * file's records, the drive questions, the colours and errors of formatting, and the ways a team
 * is removed. Each test fills a harness's in-memory store with a league list, plays a key string
 * to its end, then compares screen cells, file contents and list bytes. Many tests arm a fault in
 * the store between the set-up and the run, so that it strikes the program's own disk work. A test
 * with several outcomes uses a new harness for each, since a run changes the store it works on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/TeamBaseFixture.h"
#include "services/Errors.h"

namespace il {
namespace {

using End = test::Harness::Run::End;

// Cuts out record n of a file of 60-byte records, counting from 1: n = 1 starts at byte 0, n = 82
// at 81 x 60 = 4860. An n of 0 or one well past the end makes substr throw, so the size is checked
// before this is called.
std::string record(const std::string& bytes, int n) {
    return bytes.substr(static_cast<std::size_t>(n - 1) * 60, 60);
}

TEST(TeamBaseFiles, NewTeamFileIsFormattedWithItsRosterRecordsMarked) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS")).end, End::KeysExhausted);
    ASSERT_TRUE(h.exists("drivea/OWLS.TEM"));
    const std::string& bytes = h.store.contents("drivea/OWLS.TEM");
    // 481 records of 60 bytes make 28,860 bytes. The ASSERT stops the test here on a short file,
    // before the record reads below could run off its end.
    ASSERT_EQ(bytes.size(), 481u * 60);
    // Records 1 to 81 carry the mark and those from 82 on are blank; the samples sit on both sides
    // of that border and at the two ends of the file.
    for (int n : {1, 2, 80, 81}) {
        EXPECT_EQ(record(bytes, n).substr(0, 17), "zzzz             ") << n;
    }
    for (int n : {82, 87, 300, 481}) {
        EXPECT_EQ(record(bytes, n).substr(0, 17), std::string(17, ' ')) << n;
    }
    // The name is given in its padded form, OWLS filled to eight characters before the extension,
    // and reaches the file stored as drivea/OWLS.TEM. The marked records must count as free slots,
    // not as players.
    EXPECT_EQ(h.team("A:\\OWLS    .TEM").rosterCount(), 0);
}

// In the first run x is refused with a beep, a picks the drive, Y says there is a subdirectory,
// TEAMS names it, and N says the drive is not ready. That brings back the first question and must
// not have created the file.
TEST(TeamBaseFiles, DriveQuestionsPlaceTheFileAndAskAgainWhenTheDriveIsNotReady) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    h.store.addFolder("drivea/TEAMS");
    // Drive a, a subdirectory typed without backslashes, not ready: the questions again.
    ASSERT_EQ(h.runTeamBase("{Tab}OWLS{Enter}xaYTEAMS{Enter}N").end, End::KeysExhausted);
    EXPECT_TEXT(h, 5, 12, " The name you have entered is new. A team with this name ");
    EXPECT_TEXT(h, 6, 12, " will be entered into your Team Data Base. ");
    EXPECT_TEXT(h, 7, 12, " On which disk drive is your Team Disk located? ");
    EXPECT_TEXT(h, 8, 12, " (A,B,C,D,E,F,G) => ");
    // Row 14 held the line saying where the file will be placed. Finding just the frame's two
    // edges with 78 blanks between them shows that the old answers were wiped before the questions
    // came back.
    EXPECT_EQ(h.text(14, 1, 80), std::string(1, '\xBA') + std::string(78, ' ') + '\xBA');
    EXPECT_EQ(h.cell(1, 1).ch, 201);
    EXPECT_EQ(h.beeps(), 1); // the x
    EXPECT_FALSE(h.exists("drivea/TEAMS/OWLS.TEM"));

    // The same answers without the final N, so the run stops at the ready question with the whole
    // dialogue still on the screen. TEAMS typed bare is shown as \TEAMS\.
    test::TeamBaseHarness placed;
    test::saveLeague(placed, {"TIGERS"});
    placed.store.addFolder("drivea/TEAMS");
    ASSERT_EQ(placed.runTeamBase("{Tab}OWLS{Enter}aYTEAMS{Enter}").end, End::KeysExhausted);
    EXPECT_TEXT(placed, 8, 32, "A:");
    EXPECT_TEXT(placed, 11, 18, "Is there a subdirectory path?  (Y or N) => Y");
    EXPECT_TEXT(placed, 13, 18, "this form: \\ddd\\ A:");
    EXPECT_TEXT(placed, 14, 20, " The OWLS     Team File will be placed ");
    EXPECT_TEXT(placed, 15, 20, " on the A:\\TEAMS\\ drive. ");
    EXPECT_TEXT(placed, 16, 18, "Is the requested drive ready ");
}

TEST(TeamBaseFiles, PlacedFileAfterTheQuestions) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    h.store.addFolder("drivea/TEAMS");
    // Here the path is typed with a leading backslash and must lead to the same folder as the bare
    // TEAMS above. The last Y starts the formatting, after which the form for the first player
    // opens.
    ASSERT_EQ(h.runTeamBase("{Tab}OWLS{Enter}aY\\TEAMS{Enter}Y").end, End::KeysExhausted);
    EXPECT_TRUE(h.exists("drivea/TEAMS/OWLS.TEM"));
    EXPECT_TEXT(h, 2, 1, " Player Data Form ");
}

// The write fault freezes the message at a chosen moment: with 5 writes allowed, the sixth record
// fails and the colours of the fifth stay. Records 5 and 6 lie on either side of a change, from 4
// on 15 to 15 on 1; 10 and 19 check that the two pairs keep alternating.
TEST(TeamBaseFiles, FormattingMessageChangesColoursEveryFiveToSixRecords) {
    struct Case {
        int records; // written before the disk fails
        int fg, bg;
    };
    // The message stands as the last good record left it.
    for (Case c : {Case{5, 4, 15}, Case{6, 15, 1}, Case{10, 4, 15}, Case{19, 15, 1}}) {
        test::TeamBaseHarness h;
        test::saveLeague(h, {"TIGERS"});
        h.store.failWritesAfter(c.records, 61);
        ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS")).end, End::KeysExhausted);
        EXPECT_TEXT(h, 10, 20, " Formatting the team file OWLS    ") << c.records;
        EXPECT_EQ(h.cell(10, 20).fg, c.fg) << c.records;
        EXPECT_EQ(h.cell(10, 20).bg, c.bg) << c.records;
    }
}

TEST(TeamBaseFiles, FailedFormattingShowsTheErrorAndTakesTheNameOutOfTheList) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    // The list is compared byte for byte, so a name left in it, or a list put back in another
    // order or form, would show.
    std::string before = h.listBytes();
    // Drive C is not ready: the file cannot be created.
    ASSERT_EQ(h.runTeamBase("{Tab}c:owls{Enter}").end, End::KeysExhausted);
    EXPECT_TEXT(h, 23, 24, "       ERROR CODE => 71          ");
    EXPECT_TEXT(h, 24, 24, "PRESS <ESC> TO RETURN TO THE MENU");
    EXPECT_EQ(h.cell(22, 22).ch, 201);
    EXPECT_EQ(h.cell(25, 58).ch, 188);
    EXPECT_EQ(h.cell(23, 31).fg, 15);
    EXPECT_EQ(h.cell(23, 31).bg, 1);
    EXPECT_EQ(h.listBytes(), before);

    // Only Esc leaves the notice, for the main menu.
    test::TeamBaseHarness esc;
    test::saveLeague(esc, {"TIGERS"});
    // x, Y and Enter must be ignored by the notice. Had one of them closed it, the keys after it
    // would have gone to another screen.
    auto run = esc.runTeamBase("{Tab}c:owls{Enter}xY{Enter}{Esc}");
    EXPECT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX01");
}

TEST(TeamBaseFiles, DiskFullWhileFormattingLeavesThePartFileInPlace) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    std::string before = h.listBytes();
    h.store.failWritesAfter(100, 61);
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS")).end, End::KeysExhausted);
    EXPECT_TEXT(h, 23, 31, "ERROR CODE => 61 ");
    ASSERT_TRUE(h.exists("drivea/OWLS.TEM"));
    // Formatting makes one write for each record, so 100 allowed writes leave 100 x 60 = 6000
    // bytes of the full 28,860.
    EXPECT_EQ(h.store.contents("drivea/OWLS.TEM").size(), 100u * 60);
    EXPECT_EQ(h.listBytes(), before); // the name is not in the list without its file
}

// A formatting that fails at its save point leaves the file on the disk even though a removal
// would go through: only the name leaves the list.
TEST(TeamBaseFiles, AFailedFormattingKeepsItsFileWhereARemovalCouldSucceed) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    std::string before = h.listBytes();
    // The fault strikes the sync, not a write as in the disk-full test.
    h.store.failWritesAfter(0, 61, MemoryFileStore::Failure::FailedSync);
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS")).end, End::KeysExhausted);
    EXPECT_TEXT(h, 23, 31, "ERROR CODE => 61 ");
    EXPECT_TRUE(h.exists("drivea/OWLS.TEM"));
    EXPECT_EQ(h.listBytes(), before);
}

// The name and the file are already in place when the player form opens, so leaving the form
// without a player has to undo both.
TEST(TeamBaseFiles, NewTeamLeftWithoutPlayersIsRemovedWithItsFile) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    std::string before = h.listBytes();
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS") + test::LeaveFormFromAnyField).end,
              End::KeysExhausted);
    EXPECT_EQ(h.listBytes(), before);
    EXPECT_FALSE(h.exists("drivea/OWLS.TEM"));
    EXPECT_TEXT(h, 1, 34, " Team Menu  ");
}

TEST(TeamBaseFiles, DeletingTheLastPlayerRemovesTheTeam) {
    test::TeamBaseHarness h;
    test::saveLeagueList(h, {"OWLS", "TIGERS"});
    // OWLS gets a single player, so deleting Smith empties the roster, and the team must go with
    // him, from the list and from the disk.
    test::TeamBuilder("OWLS").player("Smith", "John", "7").save(h);
    ASSERT_EQ(h.runTeamBase("{Enter}3{Enter}9").end, End::KeysExhausted);
    // Names in the list are padded with blanks to 14 characters: TIGERS is 6 letters and 8 blanks.
    EXPECT_EQ(h.leagueNames(), std::vector<std::string>{"TIGERS        "});
    EXPECT_FALSE(h.exists("data/OWLS.TEM"));
}

// Three runs follow the question to its three states: left unanswered, answered n, which returns
// to the menu with the file kept, and answered y, which deletes. Both Z and z open it.
TEST(TeamBaseFiles, DeleteTeamAsksFirstThenRemovesTheTeam) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"OWLS", "TIGERS"});
    ASSERT_EQ(h.runTeamBase("{Enter}Z").end, End::KeysExhausted);
    EXPECT_TEXT(h, 8, 12, "The DELETE TEAM option deletes the team file from");
    EXPECT_TEXT(h, 9, 12, "your disk drive and also removes the team from");
    EXPECT_TEXT(h, 10, 12, "your Team Data Base directory.");
    EXPECT_TEXT(h, 11, 12, "Are you sure you want to DELETE this team?  (Y or N) => ");
    EXPECT_EQ(h.cell(11, 12).fg, 7);
    EXPECT_EQ(h.cell(11, 12).bg, 4);
    EXPECT_EQ(h.cell(6, 8).ch, 201);
    EXPECT_EQ(h.cell(14, 70).ch, 188);

    test::TeamBaseHarness no;
    test::saveLeague(no, {"OWLS", "TIGERS"});
    ASSERT_EQ(no.runTeamBase("{Enter}Zn").end, End::KeysExhausted);
    EXPECT_TEXT(no, 1, 56, " Modification Menu ");
    EXPECT_TRUE(no.exists("data/OWLS.TEM"));

    test::TeamBaseHarness yes;
    test::saveLeague(yes, {"OWLS", "TIGERS"});
    ASSERT_EQ(yes.runTeamBase("{Enter}zy").end, End::KeysExhausted);
    EXPECT_EQ(yes.leagueNames(), std::vector<std::string>{"TIGERS        "});
    EXPECT_FALSE(yes.exists("data/OWLS.TEM"));
    EXPECT_TEXT(yes, 1, 34, " Team Menu  ");
}

// A team with a season behind it keeps its backup and journal when it is deleted, under
// names no new team of its name picks up, and the screen says where.
TEST(TeamBaseFiles, DeletingATeamKeepsItsBackupAndJournalAsideAndSaysSo) {
    struct Case {
        const char* how;
        const char* keys;
    };
    // Both ways of losing a team must end in the same notice and keep the same files.
    for (const Case& c :
         {Case{"Delete Team", "{Enter}zy"}, Case{"its last player deleted", "{Enter}3{Enter}9"}}) {
        SCOPED_TRACE(c.how);
        // Shared by the two runs of each case: the first stops at the notice, the second adds a
        // key to get past it. The contents are short marker texts, so the checks below can tell
        // that the files were moved unchanged.
        auto withSeason = [](test::TeamBaseHarness& h) {
            test::saveLeagueList(h, {"OWLS", "TIGERS"});
            test::TeamBuilder("OWLS").player("Smith", "John", "7").save(h);
            h.store.put("data/OWLS.BAK", "the season before");
            h.store.put("data/OWLS.GAMES.jsonl", "{}\n");
        };
        test::TeamBaseHarness h;
        withSeason(h);
        ASSERT_EQ(h.runTeamBase(c.keys).end, End::KeysExhausted);
        EXPECT_TEXT(h, 8, 12, "The team is deleted. Its backup and game journal");
        EXPECT_TEXT(h, 9, 12, "are kept in its folder, under the names:");
        EXPECT_TEXT(h, 11, 14, "OWLS.BAK.deleted-1");
        EXPECT_TEXT(h, 12, 14, "OWLS.GAMES.jsonl.deleted-1");
        EXPECT_TEXT(h, 15, 12, "Press any key to go on.");
        EXPECT_EQ(h.leagueNames(), std::vector<std::string>{"TIGERS        "});
        EXPECT_FALSE(h.exists("data/OWLS.TEM"));
        EXPECT_FALSE(h.exists("data/OWLS.BAK"));
        EXPECT_FALSE(h.exists("data/OWLS.GAMES.jsonl"));
        EXPECT_EQ(h.store.contents("data/OWLS.BAK.deleted-1"), "the season before");
        EXPECT_EQ(h.store.contents("data/OWLS.GAMES.jsonl.deleted-1"), "{}\n");

        test::TeamBaseHarness on;
        withSeason(on);
        ASSERT_EQ(on.runTeamBase(std::string(c.keys) + " ").end, End::KeysExhausted);
        EXPECT_TEXT(on, 1, 34, " Team Menu  ");
    }
}

// A deletion that cannot look at one of the team's season files (a failed open or stat of its
// backup, its journal, or a name it would keep them under) is refused with the disk's error:
// nothing is deleted, and no file is said to be kept where it is not.
TEST(TeamBaseFiles, DeleteTeamThatCannotLookAtAFileChangesNothing) {
    using Look = MemoryFileStore::Look;
    auto withSeason = [](test::TeamBaseHarness& h) {
        test::saveLeagueList(h, {"OWLS", "TIGERS"});
        test::TeamBuilder("OWLS").player("Smith", "John", "7").save(h);
        h.store.put("data/OWLS.BAK", "the season before");
        h.store.put("data/OWLS.GAMES.jsonl", "{}\n");
    };
    // An undisturbed deletion, run for its record of looks. The runs below repeat its set-up and
    // keys, so a look's position here is the position at which to fail it there.
    test::TeamBaseHarness clean;
    withSeason(clean);
    clean.store.clearFaults();
    ASSERT_EQ(clean.runTeamBase("{Enter}zy").end, End::KeysExhausted);
    const std::vector<MemoryFileStore::LookTaken> looks = clean.store.looks();
    int tried = 0;
    for (const char* file : {"data/OWLS.BAK", "data/OWLS.GAMES.jsonl", "data/OWLS.GAMES.damaged",
                             "data/OWLS.BAK.deleted-1"}) {
        for (Look look : {Look::Open, Look::Stat}) {
            // The first look of its kind at the file, counted as the store counts them.
            int at = -1;
            // Positions count looks of one kind, from 0. If the record were stat A, open B, stat
            // C, the stat of C would be number 1, not 2.
            int seen = 0;
            for (const MemoryFileStore::LookTaken& t : looks) {
                if (t.look == look) {
                    if (t.path == file) {
                        at = seen;
                        break;
                    }
                    ++seen;
                }
            }
            // The undisturbed deletion took no look of this kind at this file, so there is nothing
            // to fail.
            if (at < 0) {
                continue;
            }
            SCOPED_TRACE(std::string(look == Look::Open ? "open of " : "stat of ") + file);
            ++tried;
            test::TeamBaseHarness h;
            withSeason(h);
            const std::vector<std::string> before = h.store.paths();
            h.store.failLook(look, at, err::DeviceIo);
            ASSERT_EQ(h.runTeamBase("{Enter}zy").end, End::KeysExhausted);
            EXPECT_TEXT(h, 23, 31, "ERROR CODE => 57 ");
            h.store.clearFaults();
            // The full set of paths is compared, so a backup or journal already renamed aside when
            // the error came would show, as would a missing team file.
            EXPECT_EQ(h.store.paths(), before);
            EXPECT_EQ(h.leagueNames(),
                      (std::vector<std::string>{"OWLS          ", "TIGERS        "}));
            EXPECT_EQ(h.store.contents("data/OWLS.BAK"), "the season before");
        }
    }
    // Combinations without a look are skipped, so without this floor the test could pass having
    // tried nothing.
    EXPECT_GE(tried, 4);
}

TEST(TeamBaseFiles, DeleteTeamIsWholeWhenTheListCannotBeWritten) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"OWLS", "TIGERS"});
    std::string list = h.listBytes();
    std::string team = h.store.contents("data/OWLS.TEM");
    // The first write is refused, so the list cannot be saved without OWLS. The team file must
    // then still be there with the same bytes, or the list would name a team that has no file.
    h.store.failWritesAfter(0, 61);
    ASSERT_EQ(h.runTeamBase("{Enter}zy").end, End::KeysExhausted);
    EXPECT_TEXT(h, 23, 31, "ERROR CODE => 61 ");
    h.store.failWritesAfter(-1, 0);
    EXPECT_EQ(h.listBytes(), list);
    ASSERT_TRUE(h.exists("data/OWLS.TEM"));
    EXPECT_EQ(h.store.contents("data/OWLS.TEM"), team);
}

} // namespace
} // namespace il
