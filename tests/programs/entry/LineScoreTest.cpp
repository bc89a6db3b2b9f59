#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "domain/game/GameColumns.h"
#include "support/Harness.h"

namespace il {
namespace {

using domain::Inning;
using domain::LineRow;
using domain::lineScore;
using domain::lineTotal;
using End = test::Harness::Run::End;
using Tones = std::vector<std::pair<double, double>>;

constexpr int HeaderRow = 16;
constexpr int RunsRow = 18;
constexpr int OppRunsRow = 22;
constexpr unsigned char TopLeft = 201, TopRight = 187, BottomLeft = 200, BottomRight = 188;
constexpr unsigned char Horizontal = 205, Vertical = 186, TeeDown = 203, TeeUp = 202;

// TLX04 up to the line score of a game of `innings` innings (standard game of 9), with the
// keys of `script` typed into the grid.
void openGrid(test::Harness& h, int innings, const std::string& script = {}) {
    h.keys.script(std::to_string(innings) + "{Enter}9" + script);
}

// Runs TLX04 until its keys are used up: still in the grid unless the script left it.
void runInGrid(test::Harness& h) {
    ASSERT_EQ(h.run("TLX04").end, End::KeysExhausted);
}

std::string digits(int value) {
    return std::to_string(value);
}

// An inning number over its cell: a blank, the digits, a blank.
std::string header(int inning) {
    std::string text(1, ' ');
    text += digits(inning);
    text += ' ';
    return text;
}

// The separators, frame and total column of the three layouts, read from the screen: the
// T pieces of each inning's separator on rows 17 and 23 with double lines between, the
// frame's corners, the inning numbers over the cells and the totals' column.
TEST(LineScore, GridGeometryOfTheThreeLayouts) {
    struct Case {
        int innings;
        int shown;
        int firstSeparator;
        int spacing;
        int frameRight;
        int totalsFrom;
    };
    const std::vector<Case> cases = {
        {1, 1, 17, 5, 22, 19},   {9, 9, 17, 5, 62, 59},   {12, 12, 17, 5, 77, 74},
        {13, 13, 16, 4, 68, 65}, {15, 15, 16, 4, 76, 73}, {16, 15, 16, 4, 76, 73},
        {20, 15, 16, 4, 76, 73}, {40, 15, 16, 4, 76, 73},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("innings " + digits(c.innings));
        test::Harness h;
        openGrid(h, c.innings);
        runInGrid(h);
        EXPECT_EQ(h.cell(17, 12).ch, TopLeft);
        EXPECT_EQ(h.cell(23, 12).ch, BottomLeft);
        EXPECT_EQ(h.cell(17, c.frameRight).ch, TopRight);
        EXPECT_EQ(h.cell(23, c.frameRight).ch, BottomRight);
        std::vector<int> separators;
        for (int col = 13; col < c.frameRight; ++col) {
            if (h.cell(17, col).ch == TeeDown) {
                separators.push_back(col);
                EXPECT_EQ(h.cell(23, col).ch, TeeUp) << col;
                for (int row = 18; row <= 22; ++row) {
                    EXPECT_EQ(h.cell(row, col).ch, Vertical) << row << "," << col;
                }
            } else {
                EXPECT_EQ(h.cell(17, col).ch, Horizontal) << col;
                EXPECT_EQ(h.cell(23, col).ch, Horizontal) << col;
            }
        }
        ASSERT_EQ(static_cast<int>(separators.size()), c.shown);
        for (int i = 0; i < c.shown; ++i) {
            const int sep = c.firstSeparator + c.spacing * i;
            EXPECT_EQ(separators[static_cast<std::size_t>(i)], sep);
            // Three columns left of the separator.
            EXPECT_EQ(h.text(HeaderRow, sep - 3, static_cast<int>(header(i + 1).size())),
                      header(i + 1));
        }
        EXPECT_TEXT(h, HeaderRow, c.totalsFrom, " T");
        for (int row = RunsRow; row <= OppRunsRow; ++row) {
            EXPECT_TEXT(h, row, c.totalsFrom, "  0") << row;
        }
        EXPECT_TEXT(h, 18, 3, "Runs");
        EXPECT_TEXT(h, 22, 3, "Opp. Runs");
        EXPECT_EQ(h.game.GameInnings, c.innings);
    }
}

// Nothing stands in rows 16 to 23 outside the frame but the labels and the row-16 headers;
// row 24 holds only the prompt; the grid is yellow on blue.
TEST(LineScore, NoStrayCharacterOutsideTheFrame) {
    for (int innings : {9, 12, 13, 15, 20, 40}) {
        SCOPED_TRACE("innings " + digits(innings));
        test::Harness g;
        openGrid(g, innings);
        // Two-digit values through the grid (scrolling where it scrolls), then back left.
        for (int i = 1; i <= 5 * innings; ++i) {
            g.keys.type(digits(10 + i % 90));
            g.keys.add(keys::Enter);
            g.keys.pause(0.05); // within what the keyboard holds typed ahead
        }
        for (int i = 0; i < innings; ++i) {
            g.keys.add(keys::Left);
        }
        runInGrid(g);
        EXPECT_EQ(lineScore(g.game, LineRow::Runs, 1), 11);
        EXPECT_GE(lineScore(g.game, LineRow::OpponentRuns, static_cast<Inning>(innings)), 10);
        int frameRight = 12;
        while (frameRight < 80 && g.cell(17, frameRight).ch != TopRight) {
            ++frameRight;
        }
        ASSERT_LT(frameRight, 80);
        for (int row = 17; row <= 23; ++row) {
            const std::string left = g.text(row, 2, 10);
            const std::string label =
                row >= 18 && row <= 22
                    ? std::array<std::string, 5>{"Runs", "Hits", "Errors", "LOB",
                                                 "Opp. Runs"}[static_cast<std::size_t>(row - 18)]
                    : "";
            EXPECT_EQ(left, " " + label + std::string(9 - label.size(), ' ')) << row;
            EXPECT_EQ(g.text(row, frameRight + 1, 79 - frameRight),
                      std::string(static_cast<std::size_t>(79 - frameRight), ' '))
                << row;
        }
        EXPECT_EQ(g.text(HeaderRow, 2, 10), std::string(10, ' '));
        EXPECT_EQ(g.text(HeaderRow, frameRight + 1, 79 - frameRight),
                  std::string(static_cast<std::size_t>(79 - frameRight), ' '));
        for (int row = 16; row <= 23; ++row) {
            for (int col = 2; col <= 79; ++col) {
                EXPECT_EQ(g.cell(row, col).fg, 14) << row << "," << col;
                EXPECT_EQ(g.cell(row, col).bg, 1) << row << "," << col;
            }
        }
    }
}

// A 9-inning game with a few numbers stored: wide cells, separators at 17 to 57, the frame
// from 12 to 62 and the totals from column 59.
TEST(LineScore, NineInningGridScreen) {
    test::Harness h;
    openGrid(h, 9, "1{Enter}0{Enter}12{Enter}{Down}3{Enter}");
    runInGrid(h);
    h.expectScreen("line_score_9_innings");
    EXPECT_TEXT(h, 18, 59, " 13");
    EXPECT_TEXT(h, 19, 59, "  3");
}

// A 13-inning game: narrow cells, separators at 16 to 64, the frame's right side at 68.
TEST(LineScore, ThirteenInningGridScreen) {
    test::Harness h;
    openGrid(h, 13, "1{Enter}0{Enter}12{Enter}{Down}3{Enter}");
    runInGrid(h);
    h.expectScreen("line_score_13_innings");
}

// Each inning's runs typed in turn: the view scrolls one inning at each Right past inning 15
// up to 6-20, the cursor then wraps to the next row on inning 6, and the total counts the
// innings scrolled out of view.
TEST(LineScore, TwentyInningGameScrollsAndWraps) {
    std::string runs;
    for (int inning = 1; inning <= 20; ++inning) {
        runs += digits(inning) + "{Enter}";
    }
    test::Harness h;
    openGrid(h, 20, runs);
    runInGrid(h);
    h.expectScreen("line_score_20_innings_scrolled");
    for (Inning inning = 1; inning <= 20; ++inning) {
        EXPECT_EQ(lineScore(h.game, LineRow::Runs, inning), static_cast<int>(inning));
    }
    EXPECT_EQ(lineTotal(h.game, LineRow::Runs), 210);
    EXPECT_TEXT(h, RunsRow, 73, "210");
    // Innings 6 to 20 in view; the cursor on grid column 1 of the Hits row, inning 6.
    EXPECT_EQ(h.text(HeaderRow, 13, 3), header(6));
    EXPECT_EQ(h.text(HeaderRow, 69, 4), header(20));
    EXPECT_EQ(h.console.cursorRow(), RunsRow + 1);
    EXPECT_EQ(h.console.cursorColumn(), 15);

    test::Harness next;
    openGrid(next, 20, runs + "4{Enter}");
    runInGrid(next);
    EXPECT_EQ(lineScore(next.game, LineRow::Hits, 6), 4);
    EXPECT_EQ(lineScore(next.game, LineRow::Hits, 1), 0);
    EXPECT_EQ(lineTotal(next.game, LineRow::Hits), 4);
}

std::string repeated(const std::string& keys, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += keys;
    }
    return out;
}

// Right and Left in a 20-inning game: which innings are in view and where the cursor stands.
TEST(LineScore, ScrollingOneInningAtATimeBothWays) {
    struct Case {
        std::string what;
        std::string keys;
        int firstShown;
        int row;
        int gridColumn;
    };
    const std::string right15 = repeated("{Right}", 15);
    const std::vector<Case> cases = {
        {"to the last grid column", repeated("{Right}", 14), 1, 1, 15},
        {"one more scrolls", right15, 2, 1, 15},
        {"Tab moves right too", repeated("{Tab}", 15), 2, 1, 15},
        {"to the end", repeated("{Right}", 19), 6, 1, 15},
        {"past the end: next row, first inning shown", repeated("{Right}", 20), 6, 2, 1},
        {"back to grid column 1", right15 + repeated("{Left}", 14), 2, 1, 1},
        {"one more scrolls back", right15 + repeated("{Left}", 15), 1, 1, 1},
        {"Shift+Tab moves left too", right15 + repeated("{ShiftTab}", 15), 1, 1, 1},
        {"grid column 1 unscrolled: the row above, last inning shown", "{Down}{Left}", 1, 1, 15},
        {"from the first row to the last", "{Left}", 1, 5, 15},
        {"from the last row to the first", "{Up}" + repeated("{Down}", 4) + repeated("{Right}", 20),
         6, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        for (Inning i = 1; i <= 20; ++i) {
            lineScore(h.game, LineRow::Errors, i) = static_cast<std::int16_t>(i);
        }
        openGrid(h, 20, c.keys);
        runInGrid(h);
        for (int column = 1; column <= 15; ++column) {
            const int inning = c.firstShown + column - 1;
            const int sep = 12 + 4 * column;
            EXPECT_EQ(h.text(HeaderRow, sep - 3, static_cast<int>(header(inning).size())),
                      header(inning));
            std::string cell = digits(inning);
            cell.insert(0, 2 - cell.size(), ' ');
            EXPECT_EQ(h.text(20, sep - 2, 2), cell) << "Errors row, inning " << inning;
        }
        EXPECT_TEXT(h, 20, 73, "210");
        EXPECT_EQ(h.console.cursorRow(), RunsRow + c.row - 1);
        EXPECT_EQ(h.console.cursorColumn(), 12 + 4 * c.gridColumn - 1);
    }
}

// Typing, Backspace and Enter in the first cell of a 9-inning grid that holds 3 there.
TEST(LineScore, TypingBackspaceAndStoring) {
    struct Case {
        std::string what;
        std::string keys;
        int stored;        // LineScore(1, 1) afterwards
        std::string shown; // columns 14-15 of the Runs row
        Tones tones;
        bool teamUpdated;
    };
    const Tones full = {{110, 2}, {330, 2}};
    const Tones nothing = {{110, 2}, {444, 2}};
    const std::vector<Case> cases = {
        {"a typed number shows before it is stored", "7", 3, " 7", {}, false},
        {"over a two-digit number only the typed digit shows",
         "12{Enter}{Left}5",
         12,
         " 5",
         {},
         true},
        {"0 then 5 is 5", "05{Enter}", 5, " 5", {}, true},
        {"0, 5 and 7 give 57", "057{Enter}", 57, "57", {}, true},
        {"a third digit is refused (two typed)", "578{Enter}", 57, "57", full, true},
        {"Enter alone stores 0", "{Enter}", 0, " 0", {}, true},
        {"Backspace on nothing typed", "{Backspace}", 3, " 3", nothing, false},
        {"Backspace of one digit leaves 0", "8{Backspace}", 3, " 0", {}, false},
        {"Backspace of one digit, stored", "8{Backspace}{Enter}", 0, " 0", {}, true},
        {"Backspace of the second digit", "89{Backspace}{Enter}", 8, " 8", {}, true},
        {"Esc drops the typed number", "9{Esc}", 3, " 3", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        lineScore(h.game, LineRow::Runs, 1) = 3;
        openGrid(h, 9, c.keys);
        runInGrid(h);
        EXPECT_EQ(lineScore(h.game, LineRow::Runs, 1), c.stored);
        EXPECT_EQ(h.text(RunsRow, 14, 2), c.shown);
        EXPECT_EQ(h.cell(RunsRow, 13).ch, ' ');
        EXPECT_EQ(h.tonesInTicks(), c.tones);
        EXPECT_EQ(h.game.TeamUpdated, c.teamUpdated ? True : False);
        EXPECT_EQ(lineTotal(h.game, LineRow::Runs), c.stored);
        for (Inning inning = 2; inning <= 40; ++inning) {
            EXPECT_EQ(lineScore(h.game, LineRow::Runs, inning), 0) << inning;
        }
    }
}

// Enter without typing stores 0 in the cell under the cursor only, also in a scrolled view.
TEST(LineScore, EnterAloneStoresZeroInThatCellOnly) {
    test::Harness h;
    for (LineRow row : domain::AllLineRows) {
        for (Inning inning = 1; inning <= 20; ++inning) {
            lineScore(h.game, row, inning) = 7;
        }
    }
    openGrid(h, 20, "{Down}" + repeated("{Right}", 16) + "{Enter}");
    runInGrid(h);
    for (LineRow row : domain::AllLineRows) {
        for (Inning inning = 1; inning <= 20; ++inning) {
            EXPECT_EQ(lineScore(h.game, row, inning), row == LineRow::Hits && inning == 17 ? 0 : 7)
                << domain::index(row) << "," << inning;
        }
    }
    EXPECT_EQ(lineTotal(h.game, LineRow::Hits), 19 * 7);
    EXPECT_EQ(lineTotal(h.game, LineRow::Runs), 20 * 7);
    // Storing moved the cursor on: innings 4 to 18 in view, inning 17 in grid column 14.
    EXPECT_EQ(h.text(HeaderRow, 65, 4), header(17));
    EXPECT_TEXT(h, 19, 66, " 0");
    EXPECT_TEXT(h, 19, 70, " 7");
    EXPECT_TEXT(h, 19, 73, "133");
}

// Totals count every inning of the game, capped at 999; innings past the game's are left out.
TEST(LineScore, TotalsOverAllInningsCappedAt999) {
    test::Harness h;
    for (Inning inning = 1; inning <= 40; ++inning) {
        lineScore(h.game, LineRow::Runs, inning) = 99;
        lineScore(h.game, LineRow::Hits, inning) = 25;
    }
    lineScore(h.game, LineRow::Errors, 41 - 1) = 5; // inning 40
    lineScore(h.game, LineRow::LeftOnBase, 16) = 6; // past a 15-inning game
    h.game.LineTotals = {0, 1, 1, 1, 1, 1};
    test::Harness shorter;
    shorter.game.LineScore = h.game.LineScore;
    openGrid(h, 40);
    runInGrid(h);
    EXPECT_EQ(lineTotal(h.game, LineRow::Runs), 999);
    EXPECT_EQ(lineTotal(h.game, LineRow::Hits), 999);
    EXPECT_EQ(lineTotal(h.game, LineRow::Errors), 5);
    EXPECT_EQ(lineTotal(h.game, LineRow::LeftOnBase), 6);
    EXPECT_EQ(lineTotal(h.game, LineRow::OpponentRuns), 0);
    EXPECT_TEXT(h, RunsRow, 73, "999");
    EXPECT_TEXT(h, 20, 73, "  5");

    openGrid(shorter, 15, "{Enter}");
    runInGrid(shorter);
    EXPECT_EQ(lineScore(shorter.game, LineRow::Runs, 1), 0);
    EXPECT_EQ(lineTotal(shorter.game, LineRow::Runs), 999); // 14 x 99
    EXPECT_EQ(lineTotal(shorter.game, LineRow::Hits), 15 * 25);
    EXPECT_EQ(lineTotal(shorter.game, LineRow::LeftOnBase), 0);
    EXPECT_TEXT(shorter, 19, 73, "375");
}

// Up and Down: the edges sound their series and keep the typing; elsewhere the typing is
// dropped and the cursor moves a row.
TEST(LineScore, UpAndDownWithTheirEdges) {
    const Tones rising = {{600, .6}, {675, .68}, {750, .75}, {825, .83}, {900, .9}, {975, .98}};
    const Tones falling = {{840, .84}, {765, .77}, {690, .69}, {615, .62}, {540, .54}, {465, .47}};
    struct Case {
        std::string what;
        std::string keys;
        LineRow row;
        int stored; // the row's first inning afterwards
        Tones tones;
    };
    const std::vector<Case> cases = {
        {"Up on the first row keeps the typing", "4{Up}{Enter}", LineRow::Runs, 4, rising},
        {"Down on the last row keeps the typing", "{Down}{Down}{Down}{Down}4{Down}{Enter}",
         LineRow::OpponentRuns, 4, falling},
        {"Down drops the typing", "4{Down}{Up}{Enter}", LineRow::Runs, 0, {}},
        {"Up drops the typing", "{Down}4{Up}{Down}{Enter}", LineRow::Hits, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        openGrid(h, 9, c.keys);
        runInGrid(h);
        EXPECT_EQ(h.tonesInTicks(), c.tones);
        EXPECT_EQ(lineScore(h.game, c.row, 1), c.stored);
        EXPECT_EQ(h.game.TeamUpdated, True);
        // Stored, then moved right.
        EXPECT_EQ(h.console.cursorRow(), RunsRow + static_cast<int>(domain::index(c.row)) - 1);
        EXPECT_EQ(h.console.cursorColumn(), 20);
    }
}

TEST(LineScore, OtherKeysAreRefusedWithTones) {
    struct Case {
        std::string keys;
        Tones tones;
    };
    const Tones extended = {{665, 1}, {700, 1}, {790, 1}, {835, 1}};
    const Tones character = {{650, 1}, {700, 2}};
    const std::vector<Case> cases = {
        {"{PgDn}", extended}, {"{Home}", extended}, {"{F2}", extended},
        {"x", character},     {" ", character},     {"-", character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        test::Harness h;
        openGrid(h, 9, "5" + c.keys + "{Enter}");
        runInGrid(h);
        EXPECT_EQ(h.tonesInTicks(), c.tones);
        EXPECT_EQ(lineScore(h.game, LineRow::Runs, 1), 5);
        EXPECT_EQ(h.console.cursorColumn(), 20);
    }
}

// Esc leaves the grid, which stays on the screen, for the day/night box.
TEST(LineScore, EscReturnsToTheDayNightBox) {
    test::Harness h;
    openGrid(h, 9, "6{Enter}{Esc}");
    runInGrid(h);
    EXPECT_EQ(lineScore(h.game, LineRow::Runs, 1), 6);
    EXPECT_TEXT(h, 24, 3, " <SPC BAR> ");
    EXPECT_TEXT(h, 4, 5, "DAY           ");
    EXPECT_EQ(h.cell(4, 5).bg, 15);
    EXPECT_TEXT(h, RunsRow, 14, " 6");
    EXPECT_FALSE(h.console.cursorVisible());
}

// The screen's cells before and after some more keys: where they differ.
std::vector<std::pair<int, int>> changedCells(int innings, const std::string& before,
                                              const std::string& more) {
    test::Harness a;
    test::Harness b;
    for (test::Harness* h : {&a, &b}) {
        for (LineRow row : domain::AllLineRows) {
            for (Inning inning : domain::inningsUpTo(GameState::Innings)) {
                lineScore(h->game, row, inning) =
                    static_cast<std::int16_t>((domain::index(row) * inning) % 100);
            }
        }
    }
    openGrid(a, innings, before);
    openGrid(b, innings, before + more);
    EXPECT_EQ(a.run("TLX04").end, End::KeysExhausted);
    EXPECT_EQ(b.run("TLX04").end, End::KeysExhausted);
    std::vector<std::pair<int, int>> changed;
    for (int row = 1; row <= 25; ++row) {
        for (int col = 1; col <= 80; ++col) {
            if (!(a.cell(row, col) == b.cell(row, col))) {
                changed.emplace_back(row, col);
            }
        }
    }
    return changed;
}

// Moving the cursor rewrites a cell with what it already shows, so the screen does not change
// and the terminal is sent the cursor's move alone; a scroll step changes only the inning
// numbers and the cells whose value differs.
TEST(LineScore, MovesChangeOnlyTheCellsThatChange) {
    EXPECT_TRUE(changedCells(9, "", "{Right}").empty());
    EXPECT_TRUE(changedCells(9, "{Right}{Right}", "{Left}").empty());
    EXPECT_TRUE(changedCells(13, "{Down}", "{Down}").empty());
    EXPECT_TRUE(changedCells(20, "", "{Left}").empty()); // a wrap, no scroll

    const auto scrolled = changedCells(20, repeated("{Right}", 14), "{Right}");
    ASSERT_FALSE(scrolled.empty());
    for (auto [row, col] : scrolled) {
        EXPECT_TRUE(row == HeaderRow || (row >= RunsRow && row <= OppRunsRow)) << row << "," << col;
        EXPECT_GE(col, 13);
        EXPECT_LE(col, 72); // the total column stays
        EXPECT_NE((col - 12) % 4, 0) << "a separator changed at " << col;
    }
    // Changed: the header of every grid column and, per row, the cells whose number is new.
    EXPECT_LE(scrolled.size(), 15u * 3 + 5 * 15 * 2);
}

} // namespace
} // namespace il
