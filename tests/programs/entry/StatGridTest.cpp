// The statistics grid editor as both entry programs show it: pages, cursor moves, typing,
// storing, messages and the save prompt. The batter entry drives most cases; the pitcher
// entry shows the values of its own profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/game/GameColumns.h"
#include "programs/EntryFixture.h"
#include "programs/entry/GridPages.h"

namespace il {
namespace {

using domain::batter;
using domain::BatterColumn;
using domain::batterTotal;
using domain::pitcher;
using domain::PitcherColumn;
using domain::pitcherTotal;
using namespace test;

// Screen row of a page's first player; a page's sixteen rows end on row 21.
constexpr int FirstRow = 6;
constexpr int GCursor = 22;
// AB is two digits wide, in columns 24 and 25, and the cursor stands on the last of them.
constexpr int ABCursor = 25;
constexpr int LastBatterCursor = 79; // E

TEST(StatGridPages, PagesFirstPlayersAndRows) {
    struct Case {
        int roster, pages, lastPageRows;
    };
    // The page count is the roster over 16, rounded up, but at least one: 17 players give 2 pages
    // with 1 row on the last, and an empty roster gives one page without rows.
    const std::vector<Case> cases = {
        {0, 1, 0},  {1, 1, 1},   {16, 1, 16}, {17, 2, 1}, {32, 2, 16},
        {33, 3, 1}, {48, 3, 16}, {64, 4, 16}, {65, 5, 1}, {80, 5, 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(entry::pageCount(c.roster), c.pages) << c.roster;
        EXPECT_EQ(entry::rowsOnPage(c.pages, c.roster), c.lastPageRows) << c.roster;
        // Pages before the last are full; with a single page the loop does not run.
        for (int p = 1; p < c.pages; ++p) {
            EXPECT_EQ(entry::rowsOnPage(p, c.roster), 16) << c.roster << " page " << p;
        }
    }
    EXPECT_EQ(entry::firstPlayerOfPage(1), 1);
    // Four full pages come before page 5, so it starts with player 4 * 16 + 1 = 65.
    EXPECT_EQ(entry::firstPlayerOfPage(5), 65);
    EXPECT_EQ(entry::screenRowOf(16), 21);
}

TEST(StatGrid, SixteenPlayersMakeOnePageWithoutPageDown) {
    Harness h;
    useTeamOf(h, 16);
    ASSERT_EQ(runKeys(h, "TLX05", "{PgDn}").end, End::KeysExhausted);
    // The page-down hint has its place here; it must be blank when no page follows.
    EXPECT_EQ(h.text(25, 60, 18), std::string(18, ' '));
    EXPECT_TEXT(h, 21, 1, "A.PLAYER16         ");
    EXPECT_EQ(h.text(22, 1, 80), std::string(80, '_'));
    // PgDn on the only page: the end of the file, the cursor stays on its cell.
    EXPECT_TEXT(h, 24, 1, "END OF THE TEAM FILE");
    EXPECT_EQ(h.cell(24, 1).fg, 2);
    EXPECT_EQ(cursorAt(h), std::make_pair(FirstRow, GCursor));
    expectTones(h, FallingRowEdgeSeries);
}

TEST(StatGrid, SeventeenPlayersMakeASecondPageOfOneRow) {
    Harness h;
    useTeamOf(h, 17);
    ASSERT_EQ(runKeys(h, "TLX05", "").end, End::KeysExhausted);
    EXPECT_TEXT(h, 25, 60, "PAGE DOWN FOR MORE");
    EXPECT_EQ(h.cell(25, 60).fg, 4);

    Harness h2;
    useTeamOf(h2, 17);
    ASSERT_EQ(runKeys(h2, "TLX05", "{PgDn}").end, End::KeysExhausted);
    EXPECT_TEXT(h2, 6, 1, "A.PLAYER17         ");
    // The second page has one row, so the names of the first page must be gone from the rows below
    // it.
    EXPECT_EQ(h2.text(7, 1, 20), std::string(20, ' '));
    EXPECT_EQ(h2.text(25, 60, 18), std::string(18, ' '));
    EXPECT_EQ(h2.cell(6, 1).bg, 15) << "row 1 of the new page is selected";
    EXPECT_EQ(cursorAt(h2), std::make_pair(FirstRow, GCursor));
}

// Down on the only row of the last page, and the wraps of Right and Enter there.
TEST(StatGrid, ALastPageOfOneRowKeepsTheCursorOnIt) {
    Harness h;
    useTeamOf(h, 17);
    // Tab first leaves column 1, so that finding the cursor there afterwards shows that the
    // refused Down moved it back.
    ASSERT_EQ(runKeys(h, "TLX05", "{PgDn}{Tab}{Down}").end, End::KeysExhausted);
    EXPECT_TEXT(h, 24, 1, "REACHED THE BOTTOM OF THE SCREEN");
    EXPECT_EQ(cursorAt(h), std::make_pair(FirstRow, GCursor));
    expectTones(h, FallingRowEdgeSeries);

    Harness h2;
    useTeamOf(h2, 17);
    // On a page of one row the row before the first is that same row, so Left wraps to its own
    // last cell.
    ASSERT_EQ(runKeys(h2, "TLX05", "{PgDn}{Left}").end, End::KeysExhausted);
    EXPECT_EQ(cursorAt(h2), std::make_pair(FirstRow, LastBatterCursor));

    Harness h3;
    useTeamOf(h3, 17);
    ASSERT_EQ(runKeys(h3, "TLX05", "{PgDn}{Left}5{Enter}").end, End::KeysExhausted);
    // Row 1 of page 2 belongs to player 17, so the number must go to slot 17 and not to slot 1.
    // Enter on the last cell then wraps to column 1 of the only row.
    EXPECT_EQ(batter(h3.game, 17, BatterColumn::E), 5);
    EXPECT_EQ(cursorAt(h3), std::make_pair(FirstRow, GCursor));
}

TEST(StatGrid, EightyPlayersPageThroughFivePagesAndStayInsideTheRoster) {
    Harness h;
    useTeamOf(h, 80);
    std::string script = "{PgDn}{PgDn}{PgDn}{PgDn}";
    // Fifteen Downs reach row 16 of the page; the other five must stay there and not run on to a
    // player 81. The 7 then lands on AB of player 65 + 15 = 80.
    for (int i = 0; i < 20; ++i) {
        script += "{Down}";
    }
    script += "{Tab}7{Enter}{PgDn}";
    ASSERT_EQ(runKeys(h, "TLX05", script).end, End::KeysExhausted);
    EXPECT_TEXT(h, 6, 1, "A.PLAYER65         ");
    EXPECT_TEXT(h, 21, 1, "A.PLAYER80         ");
    EXPECT_EQ(h.text(25, 60, 18), std::string(18, ' '));
    EXPECT_EQ(batter(h.game, 80, BatterColumn::AB), 7);
    EXPECT_EQ(h.game.RosterCount, 80);
    EXPECT_TEXT(h, 24, 1, "END OF THE TEAM FILE");
    EXPECT_EQ(h.console.cursorRow(), 21);

    // And back up to the first page: the top of the file there.
    Harness up;
    useTeamOf(up, 80);
    // Two PgUps undo the two PgDns and the third meets the top of the file. Only that one may
    // sound.
    ASSERT_EQ(runKeys(up, "TLX05", "{PgDn}{PgDn}{PgUp}{PgUp}{PgUp}").end, End::KeysExhausted);
    EXPECT_TEXT(up, 6, 1, "A.PLAYER01         ");
    EXPECT_TEXT(up, 24, 1, "TOP OF THE TEAM FILE            ");
    expectTones(up, RisingSeries);
}

TEST(StatGrid, UpOnTheFirstRowAndDownOnTheLastGoBackToColumnOne) {
    Harness h;
    useTeamOf(h, 3);
    ASSERT_EQ(runKeys(h, "TLX05", "{Tab}{Tab}{Up}").end, End::KeysExhausted);
    EXPECT_TEXT(h, 24, 1, "REACHED THE TOP OF THE SCREEN   ");
    EXPECT_EQ(h.cell(24, 1).fg, 2);
    EXPECT_EQ(h.cell(24, 1).bg, 0);
    EXPECT_EQ(cursorAt(h), std::make_pair(FirstRow, GCursor));
    expectTones(h, RisingSeries);

    Harness d;
    useTeamOf(d, 3);
    ASSERT_EQ(runKeys(d, "TLX05", "{Down}{Down}{Tab}{Down}").end, End::KeysExhausted);
    EXPECT_TEXT(d, 24, 1, "REACHED THE BOTTOM OF THE SCREEN");
    // Three players fill rows 6 to 8; the refused Down keeps row 8 and changes just the column.
    EXPECT_EQ(cursorAt(d), std::make_pair(8, GCursor));
    expectTones(d, FallingRowEdgeSeries);
}

TEST(StatGrid, RightAndLeftWrapWithinThePage) {
    struct Case {
        const char* keys;
        int row, column;
    };
    const std::vector<Case> cases = {
        {"{Left}", 21, LastBatterCursor},             // column 1 of row 1: last cell of row 16
        {"{Left}{Right}", FirstRow, GCursor},         // last cell of the page: row 1, column 1
        {"{ShiftTab}{Tab}", FirstRow, GCursor},       // the same with Shift+Tab and Tab
        {"{Down}{Left}", FirstRow, LastBatterCursor}, // column 1 of row 2: last cell of row 1
        {"{Left}{Left}", 21, 76},                     // one column left within a row
        {"{Right}{Right}{Right}", FirstRow, 31},      // G, AB, R, H
    };
    for (const Case& c : cases) {
        Harness h;
        // Sixteen players fill the page, so the wrap from its first cell ends on row 21.
        useTeamOf(h, 16);
        ASSERT_EQ(runKeys(h, "TLX05", c.keys).end, End::KeysExhausted) << c.keys;
        EXPECT_EQ(cursorAt(h), std::make_pair(c.row, c.column)) << c.keys;
        EXPECT_EQ(h.cell(c.row, 1).bg, 15) << c.keys << ": the cursor's row is selected";
        EXPECT_TRUE(h.console.cursorVisible()) << c.keys;
    }
}

TEST(StatGrid, EnterStoresAndAdvancesWrappingAtTheEndOfTheRowAndPage) {
    Harness h;
    useTeamOf(h, 2);
    // Eighteen cells of row 1, then E: the cursor goes to row 2, column 1.
    std::string script;
    // The batter row has 19 cells, so the nineteenth Enter is the one that leaves the row.
    for (int c = 1; c <= 19; ++c) {
        script += "{Enter}";
    }
    ASSERT_EQ(runKeys(h, "TLX05", script).end, End::KeysExhausted);
    EXPECT_EQ(cursorAt(h), std::make_pair(7, GCursor));
    EXPECT_EQ(h.cell(6, 1).bg, 0);
    EXPECT_EQ(h.cell(7, 1).bg, 15);

    // From the last cell of the last row back to row 1 of the same page.
    Harness w;
    useTeamOf(w, 2);
    // Left from the first cell goes to E of row 2, the last cell of this page, so the 1 is stored
    // for player 2.
    ASSERT_EQ(runKeys(w, "TLX05", "{Left}1{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(batter(w.game, 2, BatterColumn::E), 1);
    EXPECT_EQ(cursorAt(w), std::make_pair(FirstRow, GCursor));
}

TEST(StatGrid, EnterWithoutTypingStoresZero) {
    Harness h;
    useTeamOf(h, 2);
    // The line and its total start out equal at 5, so storing 0 has to lower both.
    batter(h.game, 1, BatterColumn::AB) = 5;
    batterTotal(h.game, BatterColumn::AB) = 5;
    ASSERT_EQ(runKeys(h, "TLX05", "{Tab}{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(batter(h.game, 1, BatterColumn::AB), 0);
    EXPECT_EQ(batterTotal(h.game, BatterColumn::AB), 0);
    EXPECT_TEXT(h, 6, 24, " 0");
    EXPECT_TEXT(h, 3, 24, " 0");
    EXPECT_EQ(cursorAt(h), std::make_pair(FirstRow, 28));
}

TEST(StatGrid, TheBufferReplacesALoneZeroAndBackspaceLeavesZero) {
    struct Case {
        const char* typed;
        const char* shown; // the AB cell before Enter
        int stored;
    };
    // Once its last digit is taken off, the buffer holds a lone 0 and is not empty, and the next
    // digit replaces that 0: 0, Backspace, 3 gives 3. This is also why a second Backspace stays
    // silent here, unlike one pressed before any typing.
    const std::vector<Case> cases = {
        {"07", " 7", 7},
        {"00", " 0", 0},
        {"5{Backspace}", " 0", 0},
        {"5{Backspace}{Backspace}", " 0", 0},
        {"12{Backspace}", " 1", 1},
        {"0{Backspace}3", " 3", 3},
    };
    for (const Case& c : cases) {
        Harness h;
        useTeamOf(h, 2);
        // No case types a 9, so neither the cell nor the stored number can pass by keeping its old
        // value.
        batter(h.game, 1, BatterColumn::AB) = 9;
        ASSERT_EQ(runKeys(h, "TLX05", std::string("{Tab}") + c.typed).end, End::KeysExhausted);
        EXPECT_EQ(h.text(6, 24, 2), c.shown) << c.typed;
        EXPECT_EQ(h.cell(6, 25).fg, 1) << c.typed;
        EXPECT_EQ(h.cell(6, 25).bg, 15) << c.typed;
        EXPECT_EQ(cursorAt(h), std::make_pair(FirstRow, ABCursor)) << c.typed;

        // The same keys on a new harness, now confirmed; the checks above need the cell as it
        // stands before Enter moves on.
        Harness s;
        useTeamOf(s, 2);
        batter(s.game, 1, BatterColumn::AB) = 9;
        ASSERT_EQ(runKeys(s, "TLX05", std::string("{Tab}") + c.typed + "{Enter}").end,
                  End::KeysExhausted);
        EXPECT_EQ(batter(s.game, 1, BatterColumn::AB), c.stored) << c.typed;
        EXPECT_TRUE(s.tones.tones.empty()) << c.typed;
    }
}

TEST(StatGrid, TypingWritesOverTheCellUntilTheRowIsRedrawn) {
    Harness h;
    useTeamOf(h, 2);
    batter(h.game, 1, BatterColumn::AB) = 12;
    // The 3 covers only column 25 and leaves the 1 of the old 12 in column 24: the cell reads 13
    // while the number being typed is 3.
    ASSERT_EQ(runKeys(h, "TLX05", "{Tab}3").end, End::KeysExhausted);
    EXPECT_TEXT(h, 6, 24, "13");
}

TEST(StatGrid, BackspaceOnAnEmptyBufferSoundsTheProfilesTones) {
    Harness b;
    useTeamOf(b, 2);
    // Nothing has been typed yet, so there is nothing to take back; the key only sounds, and each
    // program has its own tones for it.
    ASSERT_EQ(runKeys(b, "TLX05", "{Backspace}").end, End::KeysExhausted);
    expectTones(b, {{110, 2}, {100, 2}});

    Harness p;
    useTeamOf(p, 2);
    ASSERT_EQ(runKeys(p, "TLX06", "{Backspace}").end, End::KeysExhausted);
    expectTones(p, {{222, 1}, {333, 1}, {444, 1}});
}

// Backspace blanks two columns ending on the cursor column, a one-digit cell's too, so that
// the gap to its left takes the selected row's colours as the cell does.
TEST(StatGrid, BackspaceBlanksTwoColumnsEndingOnTheCursor) {
    struct Case {
        const char* program;
        const char* keys;
        int cursor;
    };
    // Both cells are one digit wide: G of the batters at column 22 and GS of the pitchers at 25.
    // The gap before each is the column `c.cursor - 1`.
    for (const Case& c :
         {Case{"TLX05", "1{Backspace}", GCursor}, Case{"TLX06", "{Tab}1{Backspace}", 25}}) {
        Harness h;
        useTeamOf(h, 2);
        ASSERT_EQ(runKeys(h, c.program, c.keys).end, End::KeysExhausted);
        EXPECT_TEXT(h, FirstRow, c.cursor - 1, " 0") << c.program;
        EXPECT_EQ(h.cell(FirstRow, c.cursor - 1).fg, 1) << c.program;
        EXPECT_EQ(h.cell(FirstRow, c.cursor - 1).bg, 15) << c.program;
    }
}

// A number typed and not confirmed is dropped by every move; the cell shows the stored number
// again when its row is drawn.
TEST(StatGrid, AnUnconfirmedNumberIsDroppedByAnyMove) {
    struct Case {
        const char* keys;
        bool rowRedrawn;
    };
    // Each script types 7 on AB, tries a move, and presses Enter on AB again. A stored 7 would
    // mean that the buffer outlived the move, and a 4 that Enter stored nothing. After Down and
    // Up, or Esc and Tab, the cursor is on column 1, hence the extra Tab.
    const std::vector<Case> cases = {
        {"{Tab}7{Right}{Left}{Enter}", true},   {"{Tab}7{Left}{Right}{Enter}", true},
        {"{Tab}7{Down}{Up}{Tab}{Enter}", true}, {"{Tab}7{Esc}{Tab}{Tab}{Enter}", true},
        {"{Tab}7{PgDn}{Enter}", false},         {"{Tab}7{PgUp}{Enter}", false},
    };
    for (const Case& c : cases) {
        Harness h;
        useTeamOf(h, 2);
        batter(h.game, 1, BatterColumn::AB) = 4;
        ASSERT_EQ(runKeys(h, "TLX05", c.keys).end, End::KeysExhausted) << c.keys;
        EXPECT_EQ(batter(h.game, 1, BatterColumn::AB), 0)
            << c.keys << ": Enter stored the empty buffer";
    }
    // Without the closing Enter the stored 4 is untouched, and these moves also bring it back to
    // the screen in place of the 7.
    for (const char* move : {"{Right}", "{Left}", "{Down}", "{Esc}"}) {
        Harness h;
        useTeamOf(h, 2);
        batter(h.game, 1, BatterColumn::AB) = 4;
        ASSERT_EQ(runKeys(h, "TLX05", std::string("{Tab}7") + move).end, End::KeysExhausted);
        EXPECT_TEXT(h, 6, 24, " 4") << move;
        EXPECT_EQ(batter(h.game, 1, BatterColumn::AB), 4) << move;
    }
}

TEST(StatGrid, TheMessageLineIsClearedOnEveryRowAndPageChange) {
    // Left counts as a row change here, because from column 1 of row 1 it wraps to the last cell
    // of row 16.
    const std::vector<const char*> changes = {
        "{Down}",
        "{Left}",
        "{PgDn}",
        "{Esc}{Tab}",
    };
    for (const char* change : changes) {
        Harness h;
        // Twenty players make two pages, so PgDn really changes the page and puts up no message of
        // its own. The Up on row 1 comes first, to write the message that must then go.
        useTeamOf(h, 20);
        ASSERT_EQ(runKeys(h, "TLX05", std::string("{Up}") + change).end, End::KeysExhausted);
        EXPECT_TRUE(messageLineBlank(h)) << change << ": |" << h.text(24, 1, 50) << "|";
    }
    // A move within the row leaves the message standing.
    Harness h;
    useTeamOf(h, 20);
    ASSERT_EQ(runKeys(h, "TLX05", "{Up}{Right}").end, End::KeysExhausted);
    EXPECT_TEXT(h, 24, 1, "REACHED THE TOP OF THE SCREEN   ");
}

TEST(StatGrid, KeysWithoutMeaningSoundTheProfilesTones) {
    struct Case {
        const char* program;
        const char* keys;
        Tones tones;
    };
    const std::vector<Case> cases = {
        {"TLX05", "x", {{650, 1}, {700, 2}}},
        {"TLX05", ".", {{650, 1}, {700, 2}}},
        {"TLX05", "{F2}", {{110, 2}, {100, 2}}},
        {"TLX05", "{Home}", {{110, 2}, {100, 2}}},
        {"TLX06", "x", {{130, 1}, {140, 1}, {150, 1}}},
        {"TLX06", ".", {{130, 1}, {140, 1}, {150, 1}}}, // a point outside the IP column
        {"TLX06", "{F2}", {{110, 2}, {100, 2}}},
    };
    for (const Case& c : cases) {
        Harness h;
        useTeamOf(h, 2);
        ASSERT_EQ(runKeys(h, c.program, c.keys).end, End::KeysExhausted) << c.keys;
        SCOPED_TRACE(std::string(c.program) + " " + c.keys);
        expectTones(h, c.tones);
        // The G cell must still read 0: a refused key leaves no trace in it.
        EXPECT_TEXT(h, 6, 22, "0");
    }
}

TEST(StatGrid, EscShowsTheSavePromptAndTabReturnsToRowOne) {
    Harness h;
    useTeamOf(h, 3);
    ASSERT_EQ(runKeys(h, "TLX05", "{Down}{Tab}{Esc}").end, End::KeysExhausted);
    // The flag is set by Esc itself; Enter on the prompt has not been pressed yet.
    EXPECT_EQ(h.game.BattersUpdated, True);
    EXPECT_TEXT(h, 24, 12, " <ENTER> TO SAVE DATA, <TAB> TO RETURN TO BATTER ENTRY ");
    EXPECT_EQ(h.cell(24, 12).fg, 15);
    EXPECT_EQ(h.cell(24, 12).bg, 0);
    EXPECT_FALSE(h.console.cursorVisible());
    EXPECT_EQ(h.cell(7, 1).bg, 0) << "the row is drawn in the normal colours";

    // Each of these four keys leaves the prompt. The cursor goes to row 1, column 1, although Esc
    // was pressed on AB of row 2.
    for (const char* back : {"{Tab}", "{Right}", "{Left}", "{ShiftTab}"}) {
        Harness t;
        useTeamOf(t, 3);
        ASSERT_EQ(runKeys(t, "TLX05", std::string("{Down}{Tab}{Esc}") + back).end,
                  End::KeysExhausted);
        EXPECT_EQ(t.text(24, 1, 77), std::string(77, ' ')) << back;
        EXPECT_EQ(cursorAt(t), std::make_pair(FirstRow, GCursor)) << back;
        EXPECT_EQ(t.cell(6, 1).bg, 15) << back;
        EXPECT_TRUE(t.console.cursorVisible()) << back;
        EXPECT_EQ(t.game.BattersUpdated, True) << back << ": stays set after the return";
    }
}

TEST(StatGrid, KeysOnTheSavePromptOnlySound) {
    struct Case {
        const char* keys;
        Tones batter;
        Tones pitcher;
    };
    // Up, Down, the paging keys, F2 and Esc sound the same in both programs, while the digit,
    // Backspace and x follow the profile. For 5 only the length of the second tone differs, 2
    // ticks against 3.
    const std::vector<Case> cases = {
        {"{Up}", RisingSeries, RisingSeries},
        {"{Down}", FallingRowEdgeSeries, FallingRowEdgeSeries},
        {"{PgDn}", {{555, 2}, {111, 1}, {733, 1}}, {{555, 2}, {111, 1}, {733, 1}}},
        {"{PgUp}", {{110, 2}, {100, 2}}, {{110, 2}, {100, 2}}},
        {"{F2}", {{110, 2}, {100, 2}}, {{110, 2}, {100, 2}}},
        {"5", {{650, 1}, {700, 2}}, {{650, 1}, {700, 3}}},
        {"{Backspace}", {{650, 1}, {700, 2}}, {{100, 1}, {110, 1}, {120, 1}}},
        {"x", {{650, 1}, {700, 2}}, {{130, 1}, {140, 1}, {150, 1}}},
        {"{Esc}", {}, {}},
    };
    for (const Case& c : cases) {
        for (const char* program : {"TLX05", "TLX06"}) {
            Harness h;
            useTeamOf(h, 2);
            ASSERT_EQ(runKeys(h, program, std::string("{Esc}") + c.keys).end, End::KeysExhausted);
            SCOPED_TRACE(std::string(program) + " " + c.keys);
            expectTones(h, std::string(program) == "TLX05" ? c.batter : c.pitcher);
            EXPECT_TEXT(h, 24, 13, "<ENTER>") << "the prompt stays";
        }
    }
}

TEST(StatGrid, EnterOnTheSavePromptHandsBackToTheUpdateHub) {
    // Nothing was entered, yet Enter hands over to the same program from both entries.
    for (const char* program : {"TLX05", "TLX06"}) {
        Harness h;
        useTeamOf(h, 2);
        Harness::Run run = runKeys(h, program, "{Esc}{Enter}");
        EXPECT_EQ(run.end, End::HandOver) << program;
        EXPECT_EQ(run.handedTo, "TLX03") << program;
    }
}

TEST(StatGrid, AStoredNumberSurvivesLeavingAndComingBack) {
    Harness h;
    useTeamOf(h, 20);
    // PgDn and Down reach row 2 of page 2, which is player 16 + 2 = 18, and two Tabs reach R.
    ASSERT_EQ(runKeys(h, "TLX05", "{PgDn}{Down}{Tab}{Tab}3{Enter}{Esc}{Enter}").end, End::HandOver);
    EXPECT_EQ(batter(h.game, 18, BatterColumn::R), 3);
    // A second run on the same harness starts from the game state the first one left; a new
    // harness would not have the 3.
    ASSERT_EQ(runKeys(h, "TLX05", "{PgDn}").end, End::KeysExhausted);
    EXPECT_TEXT(h, 7, 27, " 3");
    EXPECT_TEXT(h, 3, 27, " 3");
}

TEST(StatGrid, AnEmptyRosterShowsThePageAndTakesOnlyTheSavePrompt) {
    Harness h;
    useTeam(h, TeamBuilder("EMPTY"));
    // With no rows there is no cell to edit: the digit, Enter and the moves must change nothing,
    // and slot 1 in particular must not take the 5.
    ASSERT_EQ(runKeys(h, "TLX05", "5{Enter}{Down}{Right}{Backspace}{PgDn}").end,
              End::KeysExhausted);
    EXPECT_EQ(h.game.RosterCount, 0);
    EXPECT_TEXT(h, 1, 29, "BATTER ENTRY PAGE");
    EXPECT_EQ(h.text(6, 1, 80), std::string(80, ' '));
    EXPECT_EQ(batter(h.game, 1, BatterColumn::G), 0);
    // Esc and Enter still work, so an empty team can be left in the usual way.
    EXPECT_EQ(runKeys(h, "TLX05", "{Esc}{Enter}").handedTo, "TLX03");
}

TEST(StatGridScreens, BatterPages) {
    Harness h;
    TeamBuilder team("TIGERS");
    // Two named players and 15 more make 17, one too many for a page, so the same team gives both
    // a full page and a last page of one row.
    team.player("SMITH", "JOHN").player("ADAMS", "").players(15);
    useTeam(h, team);
    batter(h.game, 1, BatterColumn::G) = 1;
    batter(h.game, 1, BatterColumn::AB) = 4;
    batter(h.game, 1, BatterColumn::H) = 2;
    batter(h.game, 1, BatterColumn::E) = 1;
    batter(h.game, 2, BatterColumn::AB) = 12;
    // The totals are cleared and then set by hand to fit the lines above; AB is 4 + 12 = 16.
    h.game.BatterTotals = {};
    batterTotal(h.game, BatterColumn::G) = 1;
    batterTotal(h.game, BatterColumn::AB) = 16;
    batterTotal(h.game, BatterColumn::H) = 2;
    batterTotal(h.game, BatterColumn::E) = 1;
    ASSERT_EQ(runKeys(h, "TLX05", "").end, End::KeysExhausted);
    h.expectScreen("batter_page1");

    Harness last;
    useTeam(last, team);
    ASSERT_EQ(runKeys(last, "TLX05", "{PgDn}").end, End::KeysExhausted);
    last.expectScreen("batter_last_page");

    Harness prompt;
    useTeam(prompt, team);
    // Down comes first, so the prompt appears with the cursor on row 2; Esc has to put that row
    // back in the normal colours.
    ASSERT_EQ(runKeys(prompt, "TLX05", "{Down}{Esc}").end, End::KeysExhausted);
    prompt.expectScreen("batter_save_prompt");
}

TEST(StatGridScreens, PitcherPages) {
    Harness h;
    TeamBuilder team("TIGERS");
    team.player("SMITH", "JOHN").player("ADAMS", "").players(15);
    useTeam(h, team);
    pitcher(h.game, 1, PitcherColumn::G) = 1;
    pitcher(h.game, 1, PitcherColumn::GS) = 1;
    pitcher(h.game, 1, PitcherColumn::W) = 1;
    // The innings with their outs digit stand in a float array of their own, beside the integer
    // columns reached through pitcher().
    h.game.PitcherInnings[1] = 6.2f;
    pitcher(h.game, 1, PitcherColumn::H) = 5;
    pitcher(h.game, 2, PitcherColumn::R) = 3;
    h.game.PitcherInnings[2] = 2.1f;
    h.game.PitcherTotals = {};
    pitcherTotal(h.game, PitcherColumn::G) = 2;
    pitcherTotal(h.game, PitcherColumn::GS) = 1;
    pitcherTotal(h.game, PitcherColumn::W) = 1;
    pitcherTotal(h.game, PitcherColumn::H) = 5;
    pitcherTotal(h.game, PitcherColumn::R) = 3;
    // 6.2 and 2.1 are 20 and 7 outs, together 27, or 9.0 innings.
    h.game.TeamInningsPitched = 9.0f;
    ASSERT_EQ(runKeys(h, "TLX06", "").end, End::KeysExhausted);
    h.expectScreen("pitcher_page1");

    Harness last;
    useTeam(last, team);
    ASSERT_EQ(runKeys(last, "TLX06", "{PgDn}").end, End::KeysExhausted);
    last.expectScreen("pitcher_last_page");

    Harness prompt;
    useTeam(prompt, team);
    ASSERT_EQ(runKeys(prompt, "TLX06", "{Esc}").end, End::KeysExhausted);
    prompt.expectScreen("pitcher_save_prompt");
}

} // namespace
} // namespace il
