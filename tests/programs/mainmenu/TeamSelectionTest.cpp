/*
 * Checks the league list screen and the choice of a team on it: drawing, moving the highlight,
 * scrolling, the running clock, and leaving by Enter or Esc. Most tests go through the menu of
 * TLX01 with scripted keys, while two call the drawing or the selection directly with their own
 * set of services. A numbered league gives predictable names, so a list position can be turned
 * into a grid place and compared with the screen. That conversion holds for the unscrolled screen;
 * the scrolling tests give their rows and columns directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClockDisplay.h"
#include "common/LeagueListScreen.h"
#include "programs/mainmenu/TeamSelection.h"
#include "support/Harness.h"
#include "support/LeagueBuilder.h"

namespace il {
namespace {

using End = test::Harness::Run::End;

// Where list position p (from 1) stands on the first screen.
int nameRow(int p) {
    // Each column holds 15 names in rows 9 to 23. Position 15 gives 9 + 14 = 23, and position 16
    // starts again at row 9.
    return 9 + (p - 1) % 15;
}
int nameColumn(int p) {
    // Integer division picks the column, and columns lie 15 apart. Position 16 gives 15 * 2 - 11 =
    // 19 and position 75 gives 15 * 5 - 11 = 64. Position 76 would give 79, where a 14-character
    // name no longer fits.
    return 15 * ((p - 1) / 15 + 1) - 11;
}

// Blue on white marks the selection, and the normal colours are the reverse. Both helpers look at
// one cell only, so callers pass the first cell of a name.
bool highlighted(const test::Harness& h, int row, int col) {
    return h.cell(row, col).fg == 1 && h.cell(row, col).bg == 15;
}
bool normal(const test::Harness& h, int row, int col) {
    return h.cell(row, col).fg == 15 && h.cell(row, col).bg == 1;
}

std::string selectedText(const test::Harness& h) {
    // The field behind "TEAM NAME :" repeats the highlighted name at its full width of 14.
    return h.text(6, 29, 14);
}

TEST(LeagueListScreen, LocatesLoadsAndDrawsTheFirstFiveColumns) {
    test::Harness h;
    auto names = test::saveNumberedLeague(h, 80);
    FileCheck check;
    // Called directly, without the menu and without keys, so the checks see the plain list before
    // a highlight or help text is added. The file check passed in also receives the name of the
    // list file.
    LeagueListScreen screen = drawLeagueListScreen(h.sv, check);

    EXPECT_EQ(screen.count(), 80);
    EXPECT_EQ(screen.names(), names);
    EXPECT_EQ(screen.fileName, "tlx01.dat");
    EXPECT_EQ(check.name, "tlx01.dat");

    EXPECT_TEXT(h, 1, 34, "LEAGUE TEAMS");
    EXPECT_EQ(h.cell(1, 34).fg, 15);
    EXPECT_EQ(h.cell(1, 34).bg, 0);
    EXPECT_TEXT(h, 6, 17, "TEAM NAME :");
    EXPECT_TEXT(h, 3, 60, "DAY  :");
    EXPECT_TEXT(h, 4, 60, "TIME :");
    EXPECT_TRUE(normal(h, 6, 17));
    EXPECT_EQ(h.cell(1, 1).ch, 201);
    EXPECT_EQ(h.cell(25, 80).ch, 188);
    EXPECT_TRUE(normal(h, 12, 80));
    EXPECT_FALSE(h.console.cursorVisible());

    // These positions cover the top of all five columns and the bottom of the first and last,
    // where an error in the row or column sum would show.
    for (int p : {1, 2, 15, 16, 31, 46, 61, 75}) {
        EXPECT_EQ(h.text(nameRow(p), nameColumn(p), 14), names[static_cast<std::size_t>(p - 1)])
            << p;
        EXPECT_TRUE(normal(h, nameRow(p), nameColumn(p))) << p;
    }
    // Names 76 to 80 have no room on the first screen.
    EXPECT_TEXT(h, 9, 78, "  ");
    // CLUB77 would be second in a sixth column, which is row 10. The names are loaded all the
    // same, as the count of 80 above shows.
    EXPECT_EQ(h.row(10).find("CLUB77"), std::string::npos);
}

TEST(TeamSelection, ScreenHelpDateAndFirstHighlight) {
    test::Harness h;
    auto names = test::saveNumberedLeague(h, 16);
    h.keys.type("1");
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);

    EXPECT_TEXT(h, 1, 34, " Team Menu  ");
    EXPECT_EQ(h.cell(1, 34).bg, 0);
    EXPECT_TEXT(h, 3, 20, " Press <ESC> for the Inningledger Menu ");
    EXPECT_TEXT(h, 4, 20, " Press <ENTER> to select Team in Game ");
    struct Span {
        int row, col, fg, bg;
    };
    // Only the key names are highlighted. The text starts with a blank at column 20, so <ESC>
    // covers columns 27 to 31 and <ENTER> 27 to 33; the spans test both ends and the first cell
    // behind them.
    for (Span s : {Span{3, 20, 15, 0}, Span{3, 27, 1, 15}, Span{3, 31, 1, 15}, Span{3, 32, 15, 0},
                   Span{4, 27, 1, 15}, Span{4, 33, 1, 15}, Span{4, 34, 15, 0}}) {
        EXPECT_EQ(h.cell(s.row, s.col).fg, s.fg) << s.row << "," << s.col;
        EXPECT_EQ(h.cell(s.row, s.col).bg, s.bg) << s.row << "," << s.col;
    }
    EXPECT_TEXT(h, 24, 7,
                " <\x18> PREV. TEAM, <\x19> NEXT TEAM, <\x1B> PREV. COLUMN, "
                "<\x1A> NEXT COLUMN ");
    EXPECT_EQ(h.cell(24, 7).bg, 0);
    EXPECT_TEXT(h, 3, 67, "04-01-2026");
    EXPECT_TRUE(normal(h, 3, 67));

    EXPECT_TRUE(highlighted(h, 9, 4));
    EXPECT_EQ(h.text(9, 4, 14), names[0]);
    EXPECT_EQ(selectedText(h), names[0]);
    EXPECT_TRUE(highlighted(h, 6, 29));
    EXPECT_TRUE(normal(h, 10, 4));
    EXPECT_EQ(h.text(9, 19, 14), names[15]);
    EXPECT_FALSE(h.console.cursorVisible());
    EXPECT_EQ(h.console.cursorRow(), 6);
    // The hidden cursor is left right after the selected name: 29 + 14 = 43.
    EXPECT_EQ(h.console.cursorColumn(), 43);
    EXPECT_EQ(h.beeps(), 0);
}

TEST(TeamSelection, HighlightMovesAndRefusals) {
    using il::keys::Down;
    using il::keys::Left;
    using il::keys::Right;
    using il::keys::Up;
    struct Case {
        const char* what;
        int teams;
        std::vector<Key> keys;
        int selected; // list position
        int beeps;
    };
    // A refused key beeps once and leaves the selection alone. Moving right keeps the row if it
    // can: with 40 teams, position 3 goes to 18 and then 33. Into a shorter column it takes the
    // last name: row 12 goes from 12 to 27, and as 42 does not exist, to 40, without a beep; the
    // one beep there comes from the Up at the start. Down does not run on into the next column, so
    // the fifteenth Down stays at 15.
    const std::vector<Case> cases = {
        {"down twice", 16, {Down, Down}, 3, 0},
        {"right from row 5 into the one-name column", 16, {Down, Down, Down, Down, Right}, 16, 0},
        {"left again returns to row 1", 16, {Down, Down, Down, Down, Right, Left}, 1, 0},
        {"up on row 1", 16, {Up}, 1, 1},
        {"down past the last row", 16, std::vector<Key>(15, Down), 15, 1},
        {"down in the short column", 16, {Right, Down}, 16, 1},
        {"right past the last column", 16, {Right, Right}, 16, 1},
        {"left in column 1", 16, {Down, Left}, 2, 1},
        {"fifteen teams: one column", 15, {Right}, 1, 1},
        {"right keeps the row", 40, {Down, Down, Right, Right}, 33, 0},
        {"right into a shorter column lands on its last name",
         40,
         {Up, Down, Down, Down, Down, Down, Down, Down, Down, Down, Down, Down, Right, Right},
         40,
         1},
        {"other keys", 16, {Key::character('x'), keys::F2, keys::Home, Key::character(' ')}, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        auto names = test::saveNumberedLeague(h, c.teams);
        h.keys.type("1");
        for (Key k : c.keys) {
            h.keys.add(k);
        }
        ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
        EXPECT_EQ(h.beeps(), c.beeps);
        int p = c.selected;
        EXPECT_EQ(selectedText(h), names[static_cast<std::size_t>(p - 1)]);
        EXPECT_TRUE(highlighted(h, nameRow(p), nameColumn(p)));
        // Exactly one name in the grid is highlighted.
        int lit = 0;
        // Counting over the whole league finds an old highlight that was not removed after a move.
        // This works because no case has more than 40 teams, so the grid never scrolls.
        for (int q = 1; q <= c.teams; ++q) {
            lit += highlighted(h, nameRow(q), nameColumn(q)) ? 1 : 0;
        }
        EXPECT_EQ(lit, 1);
    }
}

TEST(TeamSelection, EscAfterMovingGoesBackToTheMenu) {
    test::Harness h;
    test::saveNumberedLeague(h, 16);
    // Moving the highlight must not touch the game state; a team name set beforehand is still
    // there after Esc.
    h.game.TeamName = "kept";
    h.keys.type("1");
    h.keys.add({keys::Down, keys::Right, keys::Esc});
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
    EXPECT_TEXT(h, 1, 58, " Inningledger Menu ");
    EXPECT_TEXT(h, 3, 60, "Game Update      1");
    EXPECT_EQ(h.game.TeamName, "kept");
    EXPECT_TRUE(h.game.OpponentName.empty());
}

// The list waits for keys with the clock running: the time is drawn anew whenever its second
// changes. The list opens at 13:05:09; a 5 s pause, then Down, then the 30 s the script waits
// past its last key before the run stops: the last time drawn is 13:05:44.
TEST(TeamSelection, TheClockRunsOnWhileTheListWaits) {
    test::Harness h;
    test::saveNumberedLeague(h, 3);
    h.clock.setLocalTime({2026, 4, 1, 13, 5, 9});
    h.keys.type("1");
    h.keys.pause(5);
    h.keys.add(keys::Down);
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
    EXPECT_TEXT(h, 4, 67, "01:05:44 PM");
    EXPECT_TRUE(normal(h, 4, 67));
    // The time is drawn in row 4, yet the cursor is found in row 6 again, and the selected name is
    // still the one that Down moved to.
    EXPECT_EQ(h.console.cursorRow(), 6);
    EXPECT_EQ(selectedText(h), "CLUB02        ");
}

// Keeps each new time the terminal would show at row 4, column 67.
class ShownTimes final : public Display {
  public:
    void present(const Console& screen) override {
        std::string time = screen.textAt(4, 67, 11);
        // Blanks mean the clock has not been drawn yet. A screen can be presented several times
        // within one second, so a time equal to the last one kept is not added again.
        if (time != std::string(11, ' ') && (shown.empty() || shown.back() != time)) {
            shown.push_back(time);
        }
    }
    std::vector<std::string> shown;
};

// The clock runs from the moment the list is up, before any key: each second is shown once,
// and nothing else wakes the waiting list.
TEST(TeamSelection, TheClockIsShownEachSecondBeforeTheFirstKey) {
    test::Harness h;
    test::saveNumberedLeague(h, 3);
    // The harness's files and keys with a display of its own.
    ShownTimes times;
    // The services are built in this order because the later ones take references to the earlier
    // ones: the console needs the display and the events, and the keyboard needs the console.
    Events events;
    events.useClock(h.clock);
    Console console{times, events};
    Keyboard keyboard{h.keys, console, events};
    Sound sound{h.clock, events, h.tones};
    Printer printer{h.printed, events, h.clock};
    Services sv{console, keyboard, sound, h.files, printer, h.clock, h.env, events};
    FileCheck check;
    // From 13:05:09 the pause of 3.5 seconds ends at 12.5, so the seconds 09, 10, 11 and 12 are
    // shown and 13 is never reached. The half second keeps Esc clear of a change of second.
    h.keys.pause(3.5);
    h.keys.add(keys::Esc);
    EXPECT_EQ(selectTeam(sv, check).result, TeamSelection::Cancelled);
    EXPECT_EQ(times.shown, (std::vector<std::string>{"01:05:09 PM", "01:05:10 PM", "01:05:11 PM",
                                                     "01:05:12 PM"}));
}

TEST(TeamSelection, NamesBeyondSeventyFiveScrollIntoView) {
    test::Harness h;
    auto names = test::saveNumberedLeague(h, 99);
    h.keys.type("1");
    for (int i = 0; i < 5; ++i) {
        h.keys.add(keys::Right);
    }
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
    // Column 6 is reached: the screen shows list columns 2 to 6, the highlight in the fifth.
    EXPECT_EQ(h.beeps(), 0);
    // Five moves right from position 1 lead to 1 + 5 * 15 = 76, which is index 75. With list
    // columns 2 to 6 on the screen, the first one starts at position 16 and the fourth ends at
    // position 75.
    EXPECT_EQ(selectedText(h), names[75]);
    EXPECT_TRUE(highlighted(h, 9, 64));
    EXPECT_EQ(h.text(9, 64, 14), names[75]);
    EXPECT_EQ(h.text(9, 4, 14), names[15]);
    EXPECT_EQ(h.text(23, 49, 14), names[74]);
    EXPECT_EQ(h.text(23, 64, 14), names[89]);
    EXPECT_TRUE(normal(h, 9, 4));
}

TEST(TeamSelection, TheLastColumnsAreReachableAndTheFirstScreenComesBack) {
    test::Harness h;
    auto names = test::saveNumberedLeague(h, 99);
    h.keys.type("1");
    // Row 10 of column 6, then right into column 7, which holds only 9 names.
    for (int i = 0; i < 9; ++i) {
        h.keys.add(keys::Down);
    }
    // Position 10 reaches 85 after five moves. The sixth would be 100, which does not exist, so
    // the highlight lands on 99, the ninth name of column 7, in screen row 17.
    for (int i = 0; i < 7; ++i) {
        h.keys.add(keys::Right);
    }
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
    EXPECT_EQ(h.beeps(), 1); // the seventh Right: there is no column 8
    EXPECT_EQ(selectedText(h), names[98]);
    EXPECT_TRUE(highlighted(h, 17, 64));
    EXPECT_EQ(h.text(9, 4, 14), names[30]);              // list column 3 is shown first
    EXPECT_EQ(h.text(18, 64, 14), std::string(14, ' ')); // no name 100
    // This is position 85, the place the highlight left when the list scrolled; it must be back in
    // normal colours.
    EXPECT_TRUE(normal(h, 18, 49));

    // Back to the first column: the screen is the first one again.
    test::Harness back;
    names = test::saveNumberedLeague(back, 99);
    back.keys.type("1");
    // Six moves right reach column 7 and six moves left return to column 1. The seventh Left has
    // nowhere to go and accounts for the single beep.
    for (int i = 0; i < 6; ++i) {
        back.keys.add(keys::Right);
    }
    for (int i = 0; i < 7; ++i) {
        back.keys.add(keys::Left);
    }
    ASSERT_EQ(back.run("TLX01").end, End::KeysExhausted);
    EXPECT_EQ(back.beeps(), 1);
    EXPECT_EQ(selectedText(back), names[0]);
    for (int p : {1, 16, 61, 75}) {
        EXPECT_EQ(back.text(nameRow(p), nameColumn(p), 14), names[static_cast<std::size_t>(p - 1)])
            << p;
    }
    EXPECT_TRUE(highlighted(back, 9, 4));
    EXPECT_TRUE(normal(back, 9, 64));
}

TEST(TeamSelection, ATeamBeyondSeventyFiveCanBeChosen) {
    test::Harness h;
    auto names = test::saveNumberedLeague(h, 99);
    h.keys.type("1");
    for (int i = 0; i < 6; ++i) {
        h.keys.add(keys::Right);
    }
    // Six moves right give position 91 and Down gives 92, so the choice must use the position in
    // the list and not the place on the screen. The second Enter accepts the default opponent
    // name.
    h.keys.add({keys::Down, keys::Enter, keys::Enter});
    auto run = h.run("TLX01");
    ASSERT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX03");
    EXPECT_EQ(h.game.TeamName, names[91]);
    EXPECT_EQ(h.game.TeamFileName, "CLUB92  .TEM");
}

TEST(TeamSelection, AnEmptyLeagueRefusesEnterButEscStillWorks) {
    test::Harness h;
    test::saveLeagueList(h, {});
    h.keys.type("1");
    // With no names there is nothing to choose or move to, so each of the three keys is refused
    // with a beep and the list stays open.
    h.keys.add({keys::Enter, keys::Down, keys::Right});
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
    EXPECT_EQ(h.beeps(), 3);
    EXPECT_TEXT(h, 1, 34, " Team Menu  ");
    EXPECT_EQ(selectedText(h), std::string(14, ' '));

    test::Harness esc;
    test::saveLeagueList(esc, {});
    esc.keys.type("1");
    // The refused Enter comes first to show that Esc still leads back to the menu after a refusal,
    // with no team name stored.
    esc.keys.add({keys::Enter, keys::Esc});
    ASSERT_EQ(esc.run("TLX01").end, End::KeysExhausted);
    EXPECT_TEXT(esc, 1, 58, " Inningledger Menu ");
    EXPECT_TRUE(esc.game.TeamName.empty());
}

} // namespace
} // namespace il
