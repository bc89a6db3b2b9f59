// The batter entry TLX05: its roster, columns, checks, totals and exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/game/GameColumns.h"
#include "domain/game/GameRoster.h"
#include "programs/EntryFixture.h"
#include "programs/EntryRig.h"
#include "programs/entry/BatterEntry.h"
#include "services/RecordFile.h"

namespace il {
namespace {

using namespace test;
using domain::at;
using domain::batter;
using domain::BatterColumn;
using domain::batterTotal;
using enum domain::BatterColumn;

// Keys that move from column 1 of a row to column `c`.
std::string toColumn(BatterColumn c) {
    std::string keys;
    for (BatterColumn k : domain::AllBatterColumns) {
        if (k == c) {
            break;
        }
        keys += "{Tab}";
    }
    return keys;
}

TEST(BatterEntry, ReadsTheRosterIntoTheGameState) {
    Harness h;
    TeamBuilder team("TIGERS");
    team.player("SMITH", "JOHN").player("ADAMS", "").player("VAN DER BERG", "KARL");
    useTeam(h, team);
    ASSERT_EQ(runKeys(h, "TLX05", "").end, End::KeysExhausted);
    EXPECT_EQ(h.game.RosterCount, 3);
    EXPECT_EQ(h.game.RosterNames[1], "J.SMITH            ");
    EXPECT_EQ(h.game.RosterNames[2], "  ADAMS            ");
    EXPECT_EQ(h.game.RosterNames[3], "K.VAN DER BERG     ");
    EXPECT_EQ(h.game.RosterNames[4], "");
    EXPECT_TEXT(h, 7, 1, "  ADAMS             ");
}

TEST(BatterEntry, HitsAboveAtBatsResetHitsAndReturnToH) {
    Harness h;
    useTeamOf(h, 3);
    ASSERT_EQ(runKeys(h, "TLX05", "{Tab}3{Enter}{Tab}4{Enter}").end, End::KeysExhausted);
    const auto& line = h.game.BatterGame[1];
    EXPECT_EQ(at(line, AB), 3);
    EXPECT_EQ(at(line, H), 0);
    EXPECT_TEXT(h, 24, 1, "HITS LARGER THAN AT BATS        ");
    EXPECT_EQ(h.cell(24, 1).fg, 2);
    EXPECT_EQ(cursorAt(h), std::make_pair(6, 31));
    EXPECT_TEXT(h, 6, 30, " 0");
    EXPECT_EQ(batterTotal(h.game, H), 0);
    EXPECT_EQ(batterTotal(h.game, AB), 3);
    EXPECT_TEXT(h, 3, 24, " 3  0  0");
    expectTones(h, {{733, 1}, {100, 1}, {733, 1}});
}

// At bats lowered below the hits: the hits go, and the at bats' total follows the new number.
TEST(BatterEntry, LoweringAtBatsBelowHitsKeepsBothTotalsRight) {
    Harness h;
    useTeamOf(h, 2);
    ASSERT_EQ(runKeys(h, "TLX05", "{Tab}3{Enter}{Tab}3{Enter}{Left}{Left}{Left}2{Enter}").end,
              End::KeysExhausted);
    EXPECT_EQ(batter(h.game, 1, AB), 2);
    EXPECT_EQ(batter(h.game, 1, H), 0);
    EXPECT_EQ(batterTotal(h.game, AB), 2);
    EXPECT_EQ(batterTotal(h.game, H), 0);
    EXPECT_TEXT(h, 3, 24, " 2");
}

TEST(BatterEntry, ExtraBaseHitsAboveHitsResetTheLineFromAtBatsToHomeRuns) {
    Harness h;
    useTeamOf(h, 3);
    auto& other = h.game.BatterGame[2];
    at(other, AB) = 3;
    at(other, H) = 1;
    at(other, Doubles) = 1;
    batterTotal(h.game, AB) = 3;
    ASSERT_EQ(runKeys(h, "TLX05", "{Tab}4{Enter}1{Enter}2{Enter}3{Enter}").end, End::KeysExhausted);
    const auto& line = h.game.BatterGame[1];
    for (BatterColumn c : {AB, H, Doubles, Triples, HR}) {
        EXPECT_EQ(at(line, c), 0) << domain::index(c);
    }
    EXPECT_EQ(at(line, R), 1) << "runs are not part of the reset";
    EXPECT_TEXT(h, 24, 1, "AB, H, 2B, 3B & HR RESET TO 0   ");
    EXPECT_EQ(cursorAt(h), std::make_pair(6, 28)) << "the cursor stands on R";
    EXPECT_EQ(batterTotal(h.game, AB), 3);
    EXPECT_EQ(batterTotal(h.game, H), 1);
    EXPECT_EQ(batterTotal(h.game, Doubles), 1);
    EXPECT_EQ(batterTotal(h.game, Triples), 0);
    EXPECT_TEXT(h, 3, 24, " 3  1  1  1  0  0");
    EXPECT_TEXT(h, 6, 24, " 0  1  0  0  0  0");
    expectTones(h, {{747, 1}, {757, 1}, {767, 1}, {787, 1}});
}

TEST(BatterEntry, ExtraBaseHitsAddingUpAboveHitsClearTheNumberJustStored) {
    Harness h;
    useTeamOf(h, 2);
    // AB 4, then (from R) H 2 on H, 2B 1, 3B 1 and HR 1.
    ASSERT_EQ(runKeys(h, "TLX05", "{Tab}4{Enter}{Tab}2{Enter}1{Enter}1{Enter}1{Enter}").end,
              End::KeysExhausted);
    const auto& line = h.game.BatterGame[1];
    EXPECT_EQ(at(line, H), 2);
    EXPECT_EQ(at(line, Doubles), 1);
    EXPECT_EQ(at(line, Triples), 1);
    EXPECT_EQ(at(line, HR), 0);
    EXPECT_TEXT(h, 24, 1, "2B, 3B, HR LARGER THAN HITS     ");
    EXPECT_EQ(cursorAt(h), std::make_pair(6, 40)) << "the cursor stays on HR";
    EXPECT_EQ(batterTotal(h.game, HR), 0);
    expectTones(h, {{733, 1}, {200, 1}, {733, 1}});
}

TEST(BatterEntry, OnlyOneGameWinningRbi) {
    Harness h;
    useTeamOf(h, 3);
    batter(h.game, 2, GWB) = 1;
    batterTotal(h.game, GWB) = 1;
    ASSERT_EQ(runKeys(h, "TLX05", toColumn(GWB) + "1{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(batter(h.game, 1, GWB), 0);
    EXPECT_EQ(batter(h.game, 2, GWB), 1);
    EXPECT_EQ(batterTotal(h.game, GWB), 1);
    EXPECT_TEXT(h, 3, 68, " 1");
    EXPECT_TEXT(h, 6, 68, " 0");
    EXPECT_TEXT(h, 24, 1, "ONLY 1 GAME WINNING RBI PER GAME");
    EXPECT_EQ(cursorAt(h), std::make_pair(6, 69)) << "the cursor returns to GWB";
    expectTones(h, {{720, 1}, {200, 1}, {720, 1}});
}

// GWB takes two digits of 0 and 1: 10 alone already breaks the one-per-game rule, and the
// total then shows that no one has it.
TEST(BatterEntry, TenInTheGameWinningRbiColumnIsSetBackToZero) {
    Harness h;
    useTeamOf(h, 3);
    ASSERT_EQ(runKeys(h, "TLX05", toColumn(GWB) + "10{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(batter(h.game, 1, GWB), 0);
    EXPECT_EQ(batterTotal(h.game, GWB), 0);
    EXPECT_TEXT(h, 24, 1, "ONLY 1 GAME WINNING RBI PER GAME");
}

TEST(BatterEntry, RefusedDigitsInTheGameAndGameWinningColumns) {
    struct Case {
        std::string keys;
        std::string shown; // the cell after the keys
        Tones tones;
    };
    const std::vector<Case> cases = {
        {"2", "0", {{650, 1}, {700, 2}}},  // G takes 0 or 1
        {"1", "1", {}},                    //
        {"11", "1", {{110, 2}, {100, 2}}}, // and one digit
        {"01", "0", {{110, 2}, {100, 2}}}, // a first 0 counts as its one digit
        {toColumn(GWB) + "2", " 0", {{650, 1}, {700, 2}}},
        {toColumn(GWB) + "11", "11", {}},
        {toColumn(GWB) + "111", "11", {{110, 2}, {100, 2}}},
        {toColumn(AB) + "123", "12", {{110, 2}, {100, 2}}}, // two digits elsewhere
        {toColumn(AB) + "99", "99", {}},
    };
    for (const Case& c : cases) {
        Harness h;
        useTeamOf(h, 2);
        ASSERT_EQ(runKeys(h, "TLX05", c.keys).end, End::KeysExhausted);
        SCOPED_TRACE(c.keys);
        const int column = h.console.cursorColumn();
        EXPECT_EQ(h.text(6, column - static_cast<int>(c.shown.size()) + 1,
                         static_cast<int>(c.shown.size())),
                  c.shown);
        expectTones(h, c.tones);
    }
}

TEST(BatterEntry, TheGameTotalIsOneAndNeverShown) {
    Harness h;
    useTeamOf(h, 3);
    ASSERT_EQ(runKeys(h, "TLX05", "0{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(batterTotal(h.game, G), 1);
    EXPECT_TEXT(h, 3, 21, "   ");
}

TEST(BatterEntry, ColumnTotalsStopAt99) {
    Harness h;
    useTeamOf(h, 20);
    for (domain::Slot n = 2; n <= 12; ++n) {
        batter(h.game, n, AB) = 9; // 99 together
    }
    ASSERT_EQ(runKeys(h, "TLX05", "{Tab}5{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(batterTotal(h.game, AB), 99);
    EXPECT_TEXT(h, 3, 24, "99");
}

TEST(BatterEntry, EscMarksTheBattersUpdatedAndLeavingNamesTheGameWinner) {
    struct Case {
        std::string first;
        std::string last;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"JOHN", "SMITH", "J.SMITH "},
        {"", "SMITH", "  SMITH "},
        {"KARL", "VAN DER BERG", "K.VAN DER BERG "},
        {"ANN", "ABCDEFGHIJKLMNOPQ", "A.ABCDEFGHIJKLMNOPQ"},
        {"ANN", "ABCDEFGHIJKLMNOP", "A.ABCDEFGHIJKLMNOP "},
    };
    for (const Case& c : cases) {
        Harness h;
        TeamBuilder team("TIGERS");
        team.player("ALLEN", "BOB").player(c.last, c.first);
        useTeam(h, team);
        ASSERT_EQ(runKeys(h, "TLX05", "{Down}" + toColumn(GWB) + "1{Enter}{Esc}{Enter}").end,
                  End::HandOver);
        EXPECT_EQ(h.game.GameWinningRbiName, c.name) << c.last;
        EXPECT_EQ(h.game.BattersUpdated, True);
    }
    Harness none;
    useTeamOf(none, 2);
    none.game.GameWinningRbiName = "J.SMITH ";
    Harness::Run run = runKeys(none, "TLX05", "{Esc}{Enter}");
    EXPECT_EQ(run.handedTo, "TLX03");
    EXPECT_EQ(none.game.GameWinningRbiName, "");
}

TEST(BatterEntry, TheGameWinnersNameIsCutAtTheFirstPairOfBlanks) {
    EXPECT_EQ(domain::gameWinningRbiName("J.", "SMITH            "), "J.SMITH ");
    EXPECT_EQ(domain::gameWinningRbiName("  ", "O NEIL  X        "), "  O NEIL ");
    EXPECT_EQ(domain::gameWinningRbiName("J.", "ABCDEFGHIJKLMNOPQ"), "J.ABCDEFGHIJKLMNOPQ");
}

TEST(BatterEntry, BattersUpdatedStaysSetWhenTheUserGoesBackToTheGrid) {
    Harness h;
    useTeamOf(h, 2);
    ASSERT_EQ(runKeys(h, "TLX05", "{Esc}{Tab}").end, End::KeysExhausted);
    EXPECT_EQ(h.game.BattersUpdated, True);
}

// The totals bar shows the stored totals; the program does not add them up again at start.
TEST(BatterEntry, TheTotalsBarShowsTheTotalsAsStored) {
    Harness h;
    useTeamOf(h, 2);
    batter(h.game, 1, R) = 2;
    batterTotal(h.game, R) = 7;
    ASSERT_EQ(runKeys(h, "TLX05", "").end, End::KeysExhausted);
    EXPECT_TEXT(h, 3, 27, " 7");
}

TEST(BatterEntry, AMissingOrDamagedTeamFileShowsTheErrorAndReturnsToTheUpdateHub) {
    struct Case {
        const char* what;
        int records; // 0: no file at all
        int expectedError;
    };
    const std::vector<Case> cases = {
        {"missing", 0, 53},
        {"shorter than the roster list", 10, 63},
        {"no end marker in 81 records", 481, 63},
    };
    for (const Case& c : cases) {
        Harness h;
        h.game.TeamFileName = "BROKEN.TEM";
        if (c.records > 0) {
            RecordFile f(h.files, "BROKEN.TEM", 60);
            for (int n = 1; n <= c.records; ++n) {
                f.write(n, "PLAYER" + std::to_string(n));
            }
            f.close();
        }
        batter(h.game, 1, AB) = 4;
        h.game.RosterCount = 12;
        ASSERT_EQ(runKeys(h, "TLX05", "x{Enter}").end, End::KeysExhausted) << c.what;
        EXPECT_EQ(h.text(23, 31, 17), "ERROR CODE => " + std::to_string(c.expectedError) + " ")
            << c.what;
        EXPECT_TEXT(h, 24, 24, "PRESS <ESC> TO RETURN TO THE MENU") << c.what;
        EXPECT_EQ(h.cell(22, 22).ch, 201) << c.what;
        Harness::Run run = runKeys(h, "TLX05", "{Esc}");
        // A second run meets the same file; the Esc returns to the hub with the game kept.
        EXPECT_EQ(run.end, End::HandOver) << c.what;
        EXPECT_EQ(run.handedTo, "TLX03") << c.what;
        EXPECT_EQ(batter(h.game, 1, AB), 4) << c.what;
        EXPECT_EQ(h.game.RosterCount, 12) << c.what;
    }
}

// The roster is read again on every start, and the lines typed before follow their players:
// a player added in front of the others (as a roster import or another copy of the system
// may do between two visits) gets an empty line, each line stays with the player it was typed
// for, and a player who is gone keeps his line in a row after the roster's players.
TEST(BatterEntry, LinesFollowTheirPlayersWhenTheTeamFileChangesBetweenVisits) {
    Harness h;
    TeamBuilder first("TIGERS");
    first.player("BELLAMY", "CARL", "12").player("COLE", "BO", "3").player("DUNN", "ED", "4");
    useTeam(h, first);
    // Bellamy: AB 5, H 3; Dunn: AB 2.
    ASSERT_EQ(
        runKeys(h, "TLX05", "{Tab}5{Enter}{Tab}3{Enter}{Down}{Down}{Tab}2{Enter}{Esc}{Enter}").end,
        End::HandOver);
    ASSERT_EQ(batter(h.game, 1, AB), 5);
    ASSERT_EQ(batter(h.game, 3, AB), 2);

    TeamBuilder changed("TIGERS");
    changed.player("AARON", "HANK", "97").player("BELLAMY", "CARL", "12").player("COLE", "BO", "3");
    useTeam(h, changed);
    ASSERT_EQ(runKeys(h, "TLX05", "").end, End::KeysExhausted);
    EXPECT_EQ(h.game.RosterCount, 4);
    EXPECT_TEXT(h, 6, 1, "H.AARON              0  0  0  0 ");
    EXPECT_TEXT(h, 7, 1, "C.BELLAMY            0  5  0  3 ");
    EXPECT_TEXT(h, 8, 1, "B.COLE               0  0  0  0 ");
    EXPECT_TEXT(h, 9, 1, "E.DUNN #4            0  2  0  0 ");
    EXPECT_EQ(batter(h.game, 2, AB), 5);
    EXPECT_EQ(batter(h.game, 4, AB), 2);
    EXPECT_EQ(h.game.RosterNumbers[1], 97);
    EXPECT_EQ(h.game.RosterNumbers[4], 4);
    EXPECT_EQ(batterTotal(h.game, AB), 7);
}

// A player renumbered during the game (in the team data base of another copy) is on the
// roster under his new number with an empty line, and keeps his line in a row after the
// roster: that row ends with the number the line was typed for, so that the two rows can be
// told apart. A name too long for both gives way to the number.
TEST(BatterEntry, ARenumberedPlayersOldRowShowsHisOldNumber) {
    struct Case {
        std::string last, first, oldRow, newRow;
    };
    const Case cases[] = {
        {"BELLAMY", "CARL", "C.BELLAMY #12", "C.BELLAMY"},
        {"FEATHERSTONEHAUGH", "MILO", "M.FEATHERSTONEHA #12", "M.FEATHERSTONEHAUGH"},
        {"ADAMS", "", "  ADAMS #12", "  ADAMS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        Harness h;
        TeamBuilder before("TIGERS");
        before.player(c.last, c.first, "12").player("COLE", "BO", "3");
        useTeam(h, before);
        // AB 5, H 3.
        ASSERT_EQ(runKeys(h, "TLX05", "{Tab}5{Enter}{Tab}3{Enter}{Esc}{Enter}").end, End::HandOver);

        TeamBuilder renumbered("TIGERS");
        renumbered.player(c.last, c.first, "21").player("COLE", "BO", "3");
        useTeam(h, renumbered);
        ASSERT_EQ(runKeys(h, "TLX05", "").end, End::KeysExhausted);
        ASSERT_EQ(h.game.RosterCount, 3);
        const auto row = [](const std::string& name, const std::string& cells) {
            return name + std::string(21 - name.size(), ' ') + cells;
        };
        EXPECT_EQ(h.text(6, 1, 32), row(c.newRow, "0  0  0  0 "));
        EXPECT_EQ(h.text(7, 1, 32), row("B.COLE", "0  0  0  0 "));
        EXPECT_EQ(h.text(8, 1, 32), row(c.oldRow, "0  5  0  3 "));
        EXPECT_EQ(h.game.RosterNumbers[3], 12);
    }
}

// A roster that only lost its last player is the game's roster slot for slot up to him: his
// line is still kept, in the row after the roster's players, and the others stay in theirs.
TEST(BatterEntry, ALineOfThePlayerLastOnTheRosterStaysWhenHeIsGone) {
    Harness h;
    TeamBuilder first("TIGERS");
    first.player("BELLAMY", "CARL", "12").player("COLE", "BO", "3").player("DUNN", "ED", "4");
    useTeam(h, first);
    ASSERT_EQ(runKeys(h, "TLX05", "{Tab}5{Enter}{Down}{Down}{Tab}2{Enter}{Esc}{Enter}").end,
              End::HandOver);

    TeamBuilder shorter("TIGERS");
    shorter.player("BELLAMY", "CARL", "12").player("COLE", "BO", "3");
    useTeam(h, shorter);
    ASSERT_EQ(runKeys(h, "TLX05", "").end, End::KeysExhausted);
    EXPECT_EQ(h.game.RosterCount, 3);
    EXPECT_TEXT(h, 6, 1, "C.BELLAMY            0  5 ");
    EXPECT_TEXT(h, 8, 1, "E.DUNN #4            0  2 ");
    EXPECT_EQ(h.game.RosterNumbers[3], 4);
    EXPECT_EQ(batterTotal(h.game, AB), 7);
}

// The team file is read and closed before the grid opens: damaging it while the grid is open
// changes nothing there, and the next visit meets the damage on the error path.
TEST(BatterEntry, ATeamFileDamagedWhileTheGridIsOpen) {
    HeadlessDisplay display;
    Rig rig(display);
    rig.useTeamOf(3);
    const std::vector<Key> keys = keysOf("{Tab}3{Enter}{Down}{Tab}2{Enter}{Esc}{Enter}");
    std::size_t at = 0;
    rig.keys.remaining = static_cast<long>(keys.size());
    rig.keys.next = [&] {
        if (at == 2) {
            rig.files.replaceWhole(rig.game.TeamFileName, "damaged");
        }
        return keys[at++];
    };
    EXPECT_EQ(rig.runOnce("TLX05"), "TLX03");
    EXPECT_EQ(batter(rig.game, 1, AB), 3);
    EXPECT_EQ(batter(rig.game, 2, AB), 2);
    EXPECT_EQ(rig.game.RosterNames[2], "A.PLAYER02         ");

    const std::vector<Key> back = keysOf("{Esc}");
    at = 0;
    rig.keys.remaining = 1;
    rig.keys.next = [&] { return back[at++]; };
    EXPECT_EQ(rig.runOnce("TLX05"), "TLX03");
    EXPECT_EQ(rig.console.textAt(23, 31, 17), "ERROR CODE => 63 ");
    EXPECT_EQ(batter(rig.game, 2, AB), 2);
    EXPECT_EQ(rig.game.RosterCount, 3);
}

} // namespace
} // namespace il
