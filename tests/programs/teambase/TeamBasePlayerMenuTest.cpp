/*
 * Runs the team data base on scripted keys and checks its Modification Menu, its player list and
 * what adding, deleting and erasing leave in the team file. A TeamBuilder describes the players,
 * MenuHarness stores them as team OWLS at the head of the league, and the {Enter} that opens a key
 * string takes that team. A run ends when its keys are used up, so screen, sounds and files are
 * read as the last key left them. The block checks rest on one layout: 60-byte records, with
 * player blocks of five records from record 82 on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/TeamFileImage.h"
#include "domain/season/PendingChanges.h"
#include "programs/TeamBaseFixture.h"

namespace il {
namespace {

using End = test::Harness::Run::End;
using Tones = std::vector<std::pair<double, double>>;

// One error sound is two tones in a row, so a list of n sounds holds 2n entries in tonesInTicks().
const Tones ErrorSound = {{555, 2}, {111, 1}};

// Both colours must match; a failure does not tell which of the two differed.
bool colours(const test::Harness& h, int row, int col, int fg, int bg) {
    return h.cell(row, col).fg == fg && h.cell(row, col).bg == bg;
}

// The league OWLS, TIGERS; OWLS has the players of `team`, in the order given.
struct MenuHarness : test::TeamBaseHarness {
    // OWLS stands first in the list, so a single {Enter} at the team menu takes it without moving
    // the highlight.
    explicit MenuHarness(const test::TeamBuilder& team) {
        test::saveLeagueList(*this, {"OWLS", "TIGERS"});
        team.save(*this);
    }
    // The name is padded to eight characters here, while the store lists the same file as
    // data/OWLS.TEM. Each call opens the file anew, so call it after the run whose result is
    // wanted.
    TeamFile owls() { return team("OWLS    .TEM"); }
    // Gives the last names in roster order without their padding. The cut is at the first blank,
    // so a last name of two words would come back as its first word only.
    std::vector<std::string> lastNames() {
        std::vector<std::string> names;
        // The local keeps the TeamFile alive through the loop; a temporary inside the range
        // expression could be gone before the first entry is read.
        TeamFile file = owls();
        for (const RosterEntry& e : file.roster()) {
            names.push_back(e.LastName.substr(0, e.LastName.find(' ')));
        }
        return names;
    }
};

// The names run PLAYER01, PLAYER02 and so on, which is also their sorted order, so a player's
// number tells his place in the list: on pages of 15, PLAYER16 heads the second page.
test::TeamBuilder numbered(int n) {
    test::TeamBuilder team("OWLS");
    team.players(n);
    return team;
}

// A player's form filled in: a two-digit number (which completes its field), the first and the
// last name.
std::string player(const std::string& number, const std::string& first, const std::string& last) {
    // No {Enter} follows the number, so callers must pass two digits. player("40", "D", "Dunn")
    // types 40D{Enter}Dunn{Enter}.
    return number + first + "{Enter}" + last + "{Enter}";
}
// After the run's first save the choices stand at Y: Esc to field 1 and Enter saves, and a
// form is left through "Player Menu" with Esc, Tab and Enter (its first time with Space too).
const std::string SaveAgain = "{Esc}{Enter}";
const std::string LeaveFirstTime = "{Esc}{Tab}{Space}{Enter}";
const std::string LeaveAgain = "{Esc}{Tab}{Enter}";

TEST(TeamBasePlayerMenu, ModificationMenuScreenAndKeys) {
    MenuHarness h(numbered(3));
    ASSERT_EQ(h.runTeamBase("{Enter}x").end, End::KeysExhausted);
    EXPECT_TEXT(h, 1, 28, " TEAM: OWLS          ");
    EXPECT_TRUE(colours(h, 1, 28, 15, 1));
    EXPECT_TEXT(h, 1, 56, " Modification Menu ");
    EXPECT_TRUE(colours(h, 1, 56, 0, 15));
    const std::vector<std::string> items = {
        "Add Player        1", "Modify Player     2", "Delete Player     3",
        "Print Player      4", "Print Team        5", " ",
        "Team Menu         9", "Erase Team Data   D", "Delete Team       Z"};
    // The nine items fill rows 2 to 10. The sixth is a single blank, so of row 7 only column 58 is
    // checked.
    for (std::size_t i = 0; i < items.size(); ++i) {
        int row = 2 + static_cast<int>(i);
        EXPECT_EQ(h.text(row, 58, static_cast<int>(items[i].size())), items[i]) << row;
        EXPECT_TRUE(colours(h, row, 58, 15, 1)) << row;
    }
    // 201 is the top left corner of the box and 188 its bottom right one, so the menu spans rows 1
    // to 11 and columns 53 to 80.
    EXPECT_EQ(h.cell(1, 53).ch, 201);
    EXPECT_EQ(h.cell(11, 80).ch, 188);
    EXPECT_TRUE(colours(h, 12, 1, 15, 0));
    // The x is no choice of this menu and gives the one beep; the {Enter} that took the team gives
    // none.
    EXPECT_EQ(h.beeps(), 1);

    MenuHarness keys(numbered(3));
    // The first {Enter} takes the team. The five keys after it, the second {Enter} included, are
    // no choices and beep once each.
    ASSERT_EQ(keys.runTeamBase("{Enter}678{F2}{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(keys.beeps(), 5);
    MenuHarness back(numbered(3));
    ASSERT_EQ(back.runTeamBase("{Enter}9").end, End::KeysExhausted);
    EXPECT_TEXT(back, 1, 34, " Team Menu  ");
}

TEST(TeamBasePlayerMenu, PlayerListPageAndHighlight) {
    // A page holds 15 players in rows 5 to 19, so 16 players are the fewest that need a second
    // page.
    MenuHarness h(numbered(16));
    ASSERT_EQ(h.runTeamBase("{Enter}2").end, End::KeysExhausted);
    EXPECT_TEXT(h, 1, 29, " TEAM: OWLS          ");
    EXPECT_TRUE(colours(h, 1, 29, 12, 1));
    EXPECT_TEXT(h, 2, 14, "  Move Highlight up or down to select player   ");
    EXPECT_TRUE(colours(h, 2, 21, 1, 15));
    EXPECT_TEXT(h, 2, 65, "Modify");
    EXPECT_TEXT(h, 3, 18, " then press <ENTER> to activate player ");
    EXPECT_TEXT(h, 3, 66, "Menu");
    EXPECT_TEXT(h, 24, 4, " <\x18> Prev. Player,");
    EXPECT_TEXT(h, 22, 26, " More players on next page ");
    // A full page: the box runs to row 20.
    EXPECT_EQ(h.cell(4, 6).ch, 201);
    EXPECT_EQ(h.cell(20, 65).ch, 188);
    EXPECT_TEXT(h, 5, 8, "  PLAYER01         ");
    EXPECT_TRUE(colours(h, 5, 8, 1, 15));
    EXPECT_TEXT(h, 5, 40, "A");
    EXPECT_TEXT(h, 5, 60, "1 ");
    EXPECT_TRUE(colours(h, 6, 10, 15, 1));
    EXPECT_TEXT(h, 19, 10, "PLAYER15");

    MenuHarness last(numbered(16));
    ASSERT_EQ(last.runTeamBase("{Enter}3{PgDn}").end, End::KeysExhausted);
    EXPECT_TEXT(last, 2, 65, "Delete");
    EXPECT_TEXT(last, 5, 10, "PLAYER16");
    EXPECT_EQ(last.cell(6, 65).ch, 188); // one player: the box ends at row 6
    // On the last page the place of the "More players" notice must be blank, or the notice of the
    // page before would still stand there.
    EXPECT_EQ(last.text(22, 26, 27), std::string(27, ' '));
}

TEST(TeamBasePlayerMenu, PlayerListKeys) {
    // Player k of a page stands in row 4 + k. With 20 players the first PgDn shows PLAYER16 to
    // PLAYER20 in rows 5 to 9; the second finds no further page, sounds once and puts the
    // highlight on the last player, row 9. With 17 players, 14 times Down reaches row 19 and the
    // 15th turns to the next page, where PLAYER16 is in row 5.
    struct Case {
        int players;
        const char* keys;
        int row;          // the highlighted row
        const char* name; // and its player
        int errorSounds;
    } cases[] = {
        {16, "{Down}{Down}", 7, "PLAYER03", 0},
        {16, "{Up}", 5, "PLAYER01", 1},
        {16, "{PgUp}{Down}{PgUp}", 5, "PLAYER01", 2},
        {16, "{PgDn}{Down}", 5, "PLAYER16", 1},
        {16, "{PgDn}{Up}", 5, "PLAYER01", 0}, // up from a page's first player: the page before
        {20, "{PgDn}{PgDn}", 9, "PLAYER20", 1},
        {30, "{PgDn}{PgDn}", 19, "PLAYER30", 1}, // a last page of exactly 15
        {17,
         "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}"
         "{Down}",
         5, "PLAYER16", 0},
        {3, "{Home}q", 5, "PLAYER01", 1}, // other extended keys sound; plain keys are ignored
    };
    for (const Case& c : cases) {
        MenuHarness h(numbered(c.players));
        ASSERT_EQ(h.runTeamBase(std::string("{Enter}2") + c.keys).end, End::KeysExhausted)
            << c.keys;
        EXPECT_EQ(h.text(c.row, 10, 8), c.name) << c.keys;
        EXPECT_TRUE(colours(h, c.row, 10, 1, 15)) << c.keys;
        Tones expected;
        for (int i = 0; i < c.errorSounds; ++i) {
            expected.insert(expected.end(), ErrorSound.begin(), ErrorSound.end());
        }
        // The whole tone list is compared, so a sound too many fails as well as one missing.
        EXPECT_EQ(h.tonesInTicks(), expected) << c.keys;
    }
}

TEST(TeamBasePlayerMenu, EscLeavesTheListAndEnterTakesThePlayer) {
    MenuHarness h(numbered(3));
    ASSERT_EQ(h.runTeamBase("{Enter}3{Esc}").end, End::KeysExhausted);
    EXPECT_TEXT(h, 1, 56, " Modification Menu ");
    // Esc in the Delete list must leave all three players in the file.
    EXPECT_EQ(h.owls().rosterCount(), 3);

    MenuHarness take(numbered(3));
    ASSERT_EQ(take.runTeamBase("{Enter}2{Down}{Enter}").end, End::KeysExhausted);
    EXPECT_TEXT(take, 4, 30, "PLAYER02");
}

TEST(TeamBasePlayerMenu, AfterTheLastPlayerIsDeletedThereIsNoListToShow) {
    MenuHarness h(numbered(1));
    // The menu stays until it is left; with no player the list choices only beep, and the
    // next player added gets the first block after 82.
    ASSERT_EQ(h.runTeamBase("{Enter}3{Enter}234").end, End::KeysExhausted);
    EXPECT_TEXT(h, 1, 56, " Modification Menu ");
    EXPECT_EQ(h.beeps(), 3);
    MenuHarness add(numbered(1));
    // Saving a player opens an empty form for the next one, so the keys must also leave that form
    // to get back to the menu.
    ASSERT_EQ(add.runTeamBase("{Enter}3{Enter}1" + player("40", "D", "Dunn") +
                              test::SaveFromAnyField + LeaveFirstTime)
                  .end,
              End::KeysExhausted);
    TeamFile owls = add.owls();
    ASSERT_EQ(owls.rosterCount(), 1);
    EXPECT_EQ(owls.roster()[0].blockStart(), 87);
}

TEST(TeamBasePlayerMenu, AFullRosterTakesNoMorePlayers) {
    // 80 players is the limit: choice 1 shows the notice in place of a form.
    MenuHarness h(numbered(80));
    ASSERT_EQ(h.runTeamBase("{Enter}1").end, End::KeysExhausted);
    EXPECT_TEXT(h, 12, 33, "ROSTER IS FULL");
    EXPECT_TEXT(h, 13, 28, "PRESS SPACE BAR TO CONTINUE");
    EXPECT_FALSE(h.console.cursorVisible());
    MenuHarness any(numbered(80));
    // The notice asks for the space bar, but x takes it away too.
    ASSERT_EQ(any.runTeamBase("{Enter}1x").end, End::KeysExhausted);
    EXPECT_EQ(any.text(12, 33, 14), std::string(14, ' '));
    EXPECT_TEXT(any, 1, 56, " Modification Menu ");

    // The 80th player saved ends the adding without another form.
    MenuHarness last(numbered(79));
    // The keys hold nothing that leaves a form, so finding the menu afterwards shows that the 80th
    // save ended the adding by itself.
    ASSERT_EQ(last.runTeamBase("{Enter}1" + player("95", "Al", "Zed") + test::SaveFromAnyField).end,
              End::KeysExhausted);
    EXPECT_TEXT(last, 1, 56, " Modification Menu ");
    TeamFile full = last.owls();
    EXPECT_EQ(full.rosterCount(), 80);
    EXPECT_EQ(full.roster().back().LastName, "Zed              ");
}

TEST(TeamBasePlayerMenu, EqualLastNamesAreOrderedByFirstName) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    // A new team: its first player, then two more from the menu.
    std::string keys = test::newTeamKeys("OWLS") + player("10", "Zed", "Smith") +
                       test::SaveFromAnyField + LeaveFirstTime + "1" + player("20", "Al", "Smith") +
                       SaveAgain + LeaveAgain + "1" + player("30", "Bo", "Jones") + SaveAgain +
                       LeaveAgain + "9";
    ASSERT_EQ(h.runTeamBase(keys).end, End::KeysExhausted);
    // A team made in the run has its file on drive A, not in the data folder that MenuHarness
    // writes to, so owls() would not find it.
    TeamFile team = h.team("A:\\OWLS    .TEM");
    std::vector<std::string> names;
    for (const RosterEntry& e : team.roster()) {
        // Six characters of the last name and three of the first are enough to tell the players
        // apart, padding included. They were typed as Zed Smith, Al Smith, Bo Jones.
        names.push_back(e.LastName.substr(0, 6) + e.FirstName.substr(0, 3));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Jones Bo ", "Smith Al ", "Smith Zed"}));
}

TEST(TeamBasePlayerMenu, DeletingThePlayerWithTheHighestBlockClosesTheGap) {
    test::TeamBuilder team("OWLS");
    team.player("Adams", "A", "1").player("Baker", "B", "2").player("Cole", "C", "3");
    MenuHarness h(team);
    std::string before = h.store.contents("data/OWLS.TEM");
    // The blocks are Adams 82, Baker 87 and Cole 92. Cole has the highest, so his going leaves no
    // hole and no block has to move.
    ASSERT_EQ(h.runTeamBase("{Enter}3{Down}{Down}{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(h.lastNames(), (std::vector<std::string>{"Adams", "Baker"}));
    TeamFile owls = h.owls();
    EXPECT_EQ(owls.roster()[0].blockStart(), 82);
    EXPECT_EQ(owls.roster()[1].blockStart(), 87);
    // readRosterEntry() counts from 1: with two players left, the third entry must hold the marker
    // that ends the roster.
    EXPECT_TRUE(owls.readRosterEntry(3).isEndMarker());
    // The blocks are as they were.
    EXPECT_EQ(h.store.contents("data/OWLS.TEM").substr(81 * 60), before.substr(81 * 60));
}

TEST(TeamBasePlayerMenu, DeletingAnotherPlayerMovesTheHighestBlockIntoTheHole) {
    test::TeamBuilder team("OWLS");
    team.player("Adams", "A", "1").fielding(1, 1, 1).player("Baker", "B", "2").fielding(2, 2, 2);
    team.player("Cole", "C", "3").fielding(3, 3, 3);
    MenuHarness h(team);
    std::string before = h.store.contents("data/OWLS.TEM");
    ASSERT_EQ(h.runTeamBase("{Enter}3{Enter}").end, End::KeysExhausted); // Adams, block 82
    EXPECT_EQ(h.lastNames(), (std::vector<std::string>{"Baker", "Cole"}));
    TeamFile owls = h.owls();
    // Baker keeps block 87. Cole, who had the highest block, 92, takes over block 82 that Adams
    // left, so the blocks in use stay without a gap.
    EXPECT_EQ(owls.roster()[0].blockStart(), 87);
    EXPECT_EQ(owls.roster()[1].blockStart(), 82);
    // Cole's five records now stand in block 82, byte for byte.
    const std::string& after = h.store.contents("data/OWLS.TEM");
    // Cole's old block starts at record 92, byte 91 * 60, and is five records long.
    EXPECT_EQ(after.substr(81 * 60, 5 * 60), before.substr(91 * 60, 5 * 60));
    // readBlock() takes the roster slot counted from 1, so slot 2 is Cole, the same player as
    // roster()[1].
    EXPECT_EQ(owls.readBlock(2).header.Errors, "   3");
}

TEST(TeamBasePlayerMenu, BlocksStayPackedAboveRecord87ThroughAddsAndDeletes) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    std::string keys = test::newTeamKeys("OWLS") + player("10", "A", "Adams") +
                       test::SaveFromAnyField + player("20", "B", "Baker") + SaveAgain +
                       player("30", "C", "Cole") + SaveAgain + LeaveFirstTime +
                       // Delete Adams (block 87), then Baker (now the highest), then add Dunn.
                       "3{Enter}3{Enter}" + "1" + player("40", "D", "Dunn") + SaveAgain +
                       LeaveAgain;
    // A team made in the run starts its blocks at 87: Adams 87, Baker 92, Cole 97. Deleting Adams
    // moves Cole to 87. Baker at 92 is then the highest and goes without a move, and Dunn gets the
    // freed 92.
    ASSERT_EQ(h.runTeamBase(keys).end, End::KeysExhausted);
    TeamFile team = h.team("A:\\OWLS    .TEM");
    std::vector<std::pair<std::string, int>> blocks;
    std::set<int> starts;
    for (int slot = 1; slot <= team.rosterCount(); ++slot) {
        const RosterEntry& e = team.roster()[static_cast<std::size_t>(slot - 1)];
        blocks.emplace_back(e.LastName.substr(0, 4), e.blockStart());
        starts.insert(e.blockStart());
        // The name in the block must match the roster entry that points to it; a block moved
        // without its entry, or an entry without its block, shows up here.
        EXPECT_EQ(team.readBlock(slot).header.LastName, e.LastName);
        EXPECT_GE(e.blockStart(), 87);
    }
    EXPECT_EQ(blocks, (std::vector<std::pair<std::string, int>>{{"Cole", 87}, {"Dunn", 92}}));
    EXPECT_EQ(starts.size(), 2u);
}

TEST(TeamBasePlayerMenu, ANameAfterTheEndMarkerIsNotCutOffTheRoster) {
    test::TeamBuilder team("OWLS");
    team.player("Adams", "A", "1").player("Cole", "C", "3").player("zzzzb", "Z", "9");
    MenuHarness h(team);
    // Deleting Adams moves zzzzb, who has the highest block, into his entry.
    ASSERT_EQ(h.runTeamBase("{Enter}3{Enter}").end, End::KeysExhausted);
    // The roster is read up to its end marker, so zzzzb would be missing here if sorting had put
    // the marker before him.
    EXPECT_EQ(h.lastNames(), (std::vector<std::string>{"Cole", "zzzzb"}));
    EXPECT_EQ(h.owls().readBlock(2).header.LastName, "zzzzb            ");
}

TEST(TeamBasePlayerMenu, EraseTeamDataKeepsNamesNumbersAndHands) {
    test::TeamBuilder team("OWLS");
    team.player("Adams", "Al", "12", "6")
        .hands("L", "S")
        .fielding(1, 2, 3)
        .batting({5, 10, 2, 4})
        .battingAverage(400)
        .pitching(1, 1, 2, 1, 0, 0, 0, "6.2", 5, 2, 1, 3);
    team.player("Baker", "Bo", "7", "2").batting({3, 9, 1, 3}).battingAverage(333);
    // A disk that fails at the end leaves the erase screen under the error notice.
    MenuHarness shown(team);
    // No write succeeds at all, yet the screen names Baker, the last player: the erasing goes
    // through the whole roster before it first writes to the disk.
    shown.store.failWritesAfter(0, 61);
    ASSERT_EQ(shown.runTeamBase("{Enter}dy").end, End::KeysExhausted);
    EXPECT_TEXT(shown, 17, 20, "Erasing Data For ==>");
    EXPECT_TRUE(colours(shown, 17, 20, 15, 1));
    EXPECT_TEXT(shown, 17, 42, "Baker            ");
    EXPECT_TRUE(colours(shown, 17, 42, 12, 1));

    MenuHarness h(team);
    ASSERT_EQ(h.runTeamBase("{Enter}dy").end, End::KeysExhausted);
    EXPECT_TEXT(h, 1, 56, " Modification Menu ");
    TeamFile owls = h.owls();
    ASSERT_EQ(owls.rosterCount(), 2);
    PlayerBlock a = owls.readBlock(1);
    EXPECT_EQ(a.header.Number, "12");
    EXPECT_EQ(a.header.FirstName, "Al          ");
    EXPECT_EQ(a.header.Bats, "L");
    EXPECT_EQ(a.header.Throws, "S");
    // The position, "6" before, is erased with the figures, unlike the number, the first name and
    // the hands.
    EXPECT_EQ(a.header.Position, " ");
    EXPECT_EQ(a.header.Errors, "    ");
    EXPECT_EQ(a.batting, decode<BattingLine>(""));
    EXPECT_EQ(a.pitching, decode<PitchingTotals>(""));
    // The roster entry has average and RBI texts of its own, apart from the block, and both must
    // be blanked too.
    EXPECT_EQ(owls.roster()[0].AvgText, "    ");
    EXPECT_EQ(owls.roster()[0].RbiText, "    ");
    EXPECT_EQ(owls.roster()[1].Number, "7 ");

    MenuHarness no(team);
    // Taken before the run and used again below for the kept harness: both files come from the
    // same builder, so their bytes are equal.
    std::string before = no.store.contents("data/OWLS.TEM");
    ASSERT_EQ(no.runTeamBase("{Enter}D").end, End::KeysExhausted);
    EXPECT_TEXT(no, 8, 12, "The ERASE DATA option clears the data for each");
    EXPECT_TEXT(no, 9, 12, "player in the current team data base");
    EXPECT_TEXT(no, 11, 12, "Are you sure you want to ERASE the data? ");

    MenuHarness kept(team);
    ASSERT_EQ(kept.runTeamBase("{Enter}Dn").end, End::KeysExhausted);
    EXPECT_TEXT(kept, 1, 56, " Modification Menu ");
    EXPECT_EQ(kept.store.contents("data/OWLS.TEM"), before);
}

// Lets the disk fail after 0, 1, 2 and more good writes, each time on a fresh team, until the
// change gets through. A change of three writes would fail with 0, 1 and 2 and complete with 3.
TEST(TeamBasePlayerMenu, ChangesLeaveTheTeamFileBeforeOrAfterNeverBetween) {
    test::TeamBuilder team("OWLS");
    team.player("Adams", "A", "1").batting({2, 4, 1, 1}).player("Baker", "B", "2");
    team.player("Cole", "C", "3").batting({3, 5, 1, 2});
    struct Change {
        const char* keys;
        const char* name;
    } changes[] = {
        {"{Enter}3{Enter}", "delete a player"},
        {"{Enter}dy", "erase the team data"},
        {"{Enter}zy9", "delete the team"},
    };
    for (const Change& c : changes) {
        // An undisturbed run first supplies the bytes before and after the change that the failing
        // runs are measured against.
        MenuHarness reference(team);
        std::string before = reference.store.contents("data/OWLS.TEM");
        ASSERT_EQ(reference.runTeamBase(c.keys).end, End::KeysExhausted);
        bool removed = !reference.exists("data/OWLS.TEM");
        std::string after = removed ? "" : reference.store.contents("data/OWLS.TEM");
        // If both were equal, the comparisons below could not tell a finished change from one that
        // never began.
        ASSERT_NE(after, before) << c.name;

        bool completed = false;
        for (int okWrites = 0; !completed && okWrites < 10; ++okWrites) {
            MenuHarness h(team);
            h.store.failWritesAfter(okWrites, 61);
            ASSERT_EQ(h.runTeamBase(c.keys).end, End::KeysExhausted) << c.name;
            // The disk must work again before finishPendingChanges(), which could not finish a
            // deletion otherwise.
            h.store.failWritesAfter(-1, 0);
            // Whether the change went through is taken from the screen alone, so the checks below
            // also show that the error notice tells the truth about the file.
            completed = h.text(23, 31, 13) != "ERROR CODE =>";
            // The next start finishes a deletion that failed past its commit point.
            domain::finishPendingChanges(h.files, "tlx01.dat");
            // A missing file is right only where the change removes it. There are no bytes to
            // compare then, hence the continue.
            if (!h.exists("data/OWLS.TEM")) {
                EXPECT_TRUE(removed) << c.name << " after " << okWrites;
                continue;
            }
            const std::string& now = h.store.contents("data/OWLS.TEM");
            EXPECT_TRUE(now == before || now == after) << c.name << " after " << okWrites;
            // The new bytes must be there exactly when no error was shown: a notice over a changed
            // file fails, and so does silence over an unchanged one.
            EXPECT_EQ(now == after, completed) << c.name << " after " << okWrites;
        }
        // Ends the search at nine good writes; a change that needs more fails here and wants a
        // higher limit in the loop.
        EXPECT_TRUE(completed) << c.name;
    }
}

} // namespace
} // namespace il

namespace il {
namespace {

TEST(TeamBaseRoster, TheImageReadsTheFileAsTheDataLayerWroteIt) {
    test::TeamBuilder team("OWLS");
    team.players(2);
    MenuHarness h(team);
    TeamFileImage image = TeamFileImage::load(h.files, "OWLS    .TEM");
    EXPECT_EQ(image.roster().size(), 2u);
    // block() takes the record a block starts at, unlike readBlock(), which takes a roster slot.
    EXPECT_EQ(image.block(82).header.LastName, "PLAYER01         ");
    // The file has room for a full roster even with two players: 81 records before the blocks and
    // 80 blocks of five, 81 + 400 = 481.
    EXPECT_EQ(image.recordCount(), 481);
}

} // namespace
} // namespace il
