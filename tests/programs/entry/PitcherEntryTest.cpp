// The pitcher entry TLX06: innings with their outs digit, the team's innings in outs, and the
// one-per-game, earned-runs and win-loss-save checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/Innings.h"
#include "domain/game/GameColumns.h"
#include "programs/EntryFixture.h"
#include "programs/entry/PitcherEntry.h"

namespace il {
namespace {

using namespace test;
using domain::at;
using domain::pitcher;
using domain::PitcherColumn;
using domain::pitcherTotal;
using enum domain::PitcherColumn;

// Keys that move from column 1 of a row to column `c`.
std::string toColumn(PitcherColumn c) {
    // One Tab goes in for each column that stands before `c` in AllPitcherColumns, so the first
    // column gives an empty string. The order of that list has to match the order in which Tab
    // walks the cells.
    std::string keys;
    for (PitcherColumn k : domain::AllPitcherColumns) {
        if (k == c) {
            break;
        }
        keys += "{Tab}";
    }
    return keys;
}

// From column 1 of a row: the IP cell typed and confirmed, then Down to the next row's
// column 1.
std::string innings(const std::string& typed) {
    // Enter stores the cell and moves on to H; Down then goes to the place where the toColumn of
    // the next call starts counting. A row has to follow: on the last one Down stays put, and the
    // next call would type over the same pitcher.
    return toColumn(IP) + typed + "{Enter}{Down}";
}

// The pitcher entry records the roster its lines are typed against, as the batter entry does:
// names and numbers, so that the lines follow their players when the roster changes.
TEST(PitcherEntry, RecordsTheRosterItsLinesAreTypedAgainst) {
    Harness h;
    TeamBuilder team("TIGERS");
    team.player("SMITH", "JOHN", "21").player("ADAMS", "", "5");
    useTeam(h, team);
    ASSERT_EQ(runKeys(h, "TLX06", "").end, End::KeysExhausted);
    EXPECT_EQ(h.game.RosterCount, 2);
    EXPECT_EQ(h.game.RosterNames[1], "J.SMITH            ");
    // The initial and its point take two columns. With a blank first name the stored name keeps
    // two blanks there, while the row on the screen begins with the A of ADAMS.
    EXPECT_EQ(h.game.RosterNames[2], "  ADAMS            ");
    EXPECT_EQ(h.game.RosterNumbers[1], 21);
    EXPECT_EQ(h.game.RosterNumbers[2], 5);
    EXPECT_TEXT(h, 6, 1, "J.SMITH ");
    EXPECT_TEXT(h, 7, 1, "ADAMS               ");
}

// As in the batter entry, a renumbered pitcher's line stays on a row after the roster that
// ends with his old number; a blank first name leaves the row without an initial here.
TEST(PitcherEntry, ARenumberedPitchersOldRowShowsHisOldNumber) {
    Harness h;
    TeamBuilder before("TIGERS");
    before.player("SMITH", "JOHN", "21").player("ADAMS", "", "5");
    useTeam(h, before);
    // Both pitch: G 1 each.
    ASSERT_EQ(runKeys(h, "TLX06", "1{Enter}{Down}1{Enter}{Esc}{Enter}").end, End::HandOver);

    // The harness is kept, so the lines stored above are still in the game state when the same two
    // names come back with other numbers.
    TeamBuilder renumbered("TIGERS");
    renumbered.player("SMITH", "JOHN", "22").player("ADAMS", "", "6");
    useTeam(h, renumbered);
    ASSERT_EQ(runKeys(h, "TLX06", "").end, End::KeysExhausted);
    // Neither 22 nor 6 matches a stored line, so two roster rows and two rows for the old numbers
    // make 4. The last column read, 22, is the G cell: 0 on the new rows and 1 on the old ones.
    ASSERT_EQ(h.game.RosterCount, 4);
    EXPECT_EQ(h.text(6, 1, 22), "J.SMITH              0");
    EXPECT_EQ(h.text(7, 1, 22), "ADAMS                0");
    EXPECT_EQ(h.text(8, 1, 22), "J.SMITH #21          1");
    EXPECT_EQ(h.text(9, 1, 22), "ADAMS #5             1");
}

TEST(PitcherEntry, InningsAreAddedUpInOuts) {
    struct Case {
        std::vector<std::string> typed;
        float teamInnings;
        const char* shown;
    };
    // The digit after the point counts outs, three to an inning. 6.2 and 2.1 are 20 and 7 outs,
    // together 27 or 9.0, where a decimal sum would give 8.3. With 99.2 added it is 20 + 7 + 299 =
    // 326 outs, or 108.2.
    const std::vector<Case> cases = {
        {{"6.2", "2.1"}, 9.0f, " 9.0"},
        {{"0.2", "0.2", "0.2"}, 2.0f, " 2.0"},
        {{"7", "1.1", ".1"}, 8.2f, " 8.2"},
        {{"12.2", "12.2", "12.2"}, 38.0f, "38.0"},
        // Beyond what "##.#" holds the total shows as 99.2; the game state keeps it whole.
        {{"6.2", "2.1", "99.2"}, 108.2f, "99.2"},
    };
    for (const Case& c : cases) {
        Harness h;
        // Four rows for at most three entries, so that the Down after the last one still finds a
        // row below.
        useTeamOf(h, 4);
        std::string keys;
        for (const std::string& t : c.typed) {
            keys += innings(t);
        }
        ASSERT_EQ(runKeys(h, "TLX06", keys).end, End::KeysExhausted);
        SCOPED_TRACE(keys);
        EXPECT_FLOAT_EQ(h.game.TeamInningsPitched, c.teamInnings);
        EXPECT_EQ(h.text(3, 43, 6), std::string(" ").append(c.shown).append(" "));
        EXPECT_EQ(h.cell(3, 44).bg, 15);
    }
}

TEST(PitcherEntry, TheInningsTextTakesTwoDigitsAPointAndOneOutsDigit) {
    struct Case {
        const char* typed;
        float stored;
        const char* shownBeforeEnter; // columns 44 to 47
        std::size_t refusals;
    };
    // Before Enter the typed text lies over the old " 0.0" and ends on column 47. For 123 the 3 is
    // refused and 12 covers the last two columns, giving " 012". For 6.3 the outs digit is
    // refused, since three outs are a full inning, which leaves " 06." and stores 6.0.
    const std::vector<Case> cases = {
        {"6.2", 6.2f, " 6.2", 0},    {"12.2", 12.2f, "12.2", 0}, {"123", 12.0f, " 012", 1},
        {"6.3", 6.0f, " 06.", 1},    {"6.21", 6.2f, " 6.2", 1},  {"0.2", 0.2f, " 0.2", 0},
        {".2", 0.2f, " 0.2", 0},     {"", 0.0f, " 0.0", 0},      {"6.", 6.0f, " 06.", 0},
        {"12.21", 12.2f, "12.2", 1},
    };
    for (const Case& c : cases) {
        Harness h;
        useTeamOf(h, 2);
        h.game.PitcherInnings[1] = 0;
        ASSERT_EQ(runKeys(h, "TLX06", toColumn(IP) + c.typed).end, End::KeysExhausted);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(h.text(6, 44, 4), c.shownBeforeEnter);
        // A refusal sounds three tones, the first of them 111, so the size counts the refused keys
        // and the loop steps from one refusal to the next.
        EXPECT_EQ(h.tonesInTicks().size(), 3 * c.refusals);
        for (std::size_t i = 0; i < h.tonesInTicks().size(); i += 3) {
            EXPECT_EQ(h.tonesInTicks()[i].first, 111);
        }

        Harness s;
        useTeamOf(s, 2);
        // No case types 5.1, so the result must come from Enter; the empty text has to replace it
        // by 0.0.
        s.game.PitcherInnings[1] = 5.1f;
        ASSERT_EQ(runKeys(s, "TLX06", toColumn(IP) + c.typed + "{Enter}").end, End::KeysExhausted);
        EXPECT_FLOAT_EQ(s.game.PitcherInnings[1], c.stored);
        // The integer IP column holds the innings rounded to a whole number beside the float: 6.2
        // gives 6. As the outs digit is at most 2, the rounding goes down.
        EXPECT_EQ(pitcher(s.game, 1, IP), static_cast<int>(std::lround(c.stored)));
        EXPECT_EQ(cursorAt(s), std::make_pair(6, 51)) << "on to H";
    }
}

// The typed text is written right-aligned on the outs digit, over what the cell showed.
TEST(PitcherEntry, TypedInningsStandOnTheOutsDigit) {
    Harness h;
    useTeamOf(h, 2);
    h.game.PitcherInnings[1] = 0;
    ASSERT_EQ(runKeys(h, "TLX06", toColumn(IP) + "6.").end, End::KeysExhausted);
    // The 6 first lands on column 47, giving " 0.6"; then "6." covers columns 46 and 47, and the 0
    // of column 45 stays in front.
    EXPECT_TEXT(h, 6, 44, " 06.");
    EXPECT_EQ(cursorAt(h), std::make_pair(6, 47));
    Harness b;
    useTeamOf(b, 2);
    ASSERT_EQ(runKeys(b, "TLX06", toColumn(IP) + "12.{Backspace}").end, End::KeysExhausted);
    // Backspace takes the point off, and 12 moves right to end on column 47. Without the blanking,
    // the old 1 in column 45 would remain and the cell would read 112.
    EXPECT_TEXT(b, 6, 44, "  12") << "the whole four-column cell is blanked first";
}

TEST(PitcherEntry, OnlyOnePitcherStartsCompletesShutsOutWinsLosesOrSaves) {
    for (PitcherColumn c : domain::columnsFrom(GS, S)) {
        Harness h;
        useTeamOf(h, 3);
        // Pitcher 2 already holds the credit and the total agrees, so the 1 typed for pitcher 1
        // would bring the total to 2. The check takes back the newer entry and leaves the earlier
        // one standing.
        pitcher(h.game, 2, c) = 1;
        pitcherTotal(h.game, c) = 1;
        ASSERT_EQ(runKeys(h, "TLX06", toColumn(c) + "1{Enter}").end, End::KeysExhausted);
        SCOPED_TRACE(domain::index(c));
        EXPECT_EQ(pitcher(h.game, 1, c), 0);
        EXPECT_EQ(pitcherTotal(h.game, c), 1);
        // The check puts the cursor back on the cleared cell, so its column also locates the total
        // above it.
        const int cursor = h.console.cursorColumn();
        EXPECT_TEXT(h, 6, cursor, "0");
        EXPECT_TEXT(h, 3, cursor, "1");
        EXPECT_EQ(h.console.cursorRow(), 6);
        expectTones(h, {{666, 1}, {444, 1}, {222, 1}});
    }
    // The G column has no such limit.
    Harness g;
    useTeamOf(g, 3);
    pitcher(g.game, 2, G) = 1;
    ASSERT_EQ(runKeys(g, "TLX06", "1{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(pitcher(g.game, 1, G), 1);
    EXPECT_EQ(pitcherTotal(g.game, G), 2);
}

TEST(PitcherEntry, TheCursorReturnsToTheCellTheOnePerGameCheckCleared) {
    Harness h;
    useTeamOf(h, 3);
    pitcher(h.game, 2, W) = 1;
    ASSERT_EQ(runKeys(h, "TLX06", toColumn(W) + "1{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(cursorAt(h), std::make_pair(6, 35));
}

TEST(PitcherEntry, AWinLossOrSaveGivesWayAsItShould) {
    struct Case {
        PitcherColumn first;
        PitcherColumn second;
        PitcherColumn cleared;
        int cursor;
        const char* message;
    };
    // Each pair runs in both orders, because the order of typing must not matter: a win outranks a
    // loss and a save, and a loss outranks a save. The cursor goes to the cleared cell even when
    // that is not the one just typed.
    const std::vector<Case> cases = {
        {W, L, L, 38, "NUMBER OR WINS EQUALS LOSSES    "},
        {L, W, L, 38, "NUMBER OR WINS EQUALS LOSSES    "},
        {W, S, S, 41, "NUMBER OR WINS EQUALS SAVES   "},
        {S, W, S, 41, "NUMBER OR WINS EQUALS SAVES   "},
        {L, S, S, 41, "NUMBER OR LOSSES EQUALS SAVES  "},
        {S, L, S, 41, "NUMBER OR LOSSES EQUALS SAVES  "},
    };
    for (const Case& c : cases) {
        Harness h;
        useTeamOf(h, 2);
        // The first credit, back to column 1 by Up (which keeps the row), then the second.
        const std::string keys =
            toColumn(c.first) + "1{Enter}{Up}" + toColumn(c.second) + "1{Enter}";
        ASSERT_EQ(runKeys(h, "TLX06", keys).end, End::KeysExhausted);
        SCOPED_TRACE(keys);
        const auto& line = h.game.PitcherGame[1];
        EXPECT_EQ(at(line, c.cleared), 0);
        // The other credit of the pair must survive. For L then W the cleared column is the first
        // one typed, so the second, W, is looked at.
        EXPECT_EQ(at(line, c.first == c.cleared ? c.second : c.first), 1);
        EXPECT_EQ(pitcherTotal(h.game, c.cleared), 0);
        EXPECT_TEXT(h, 3, c.cursor, "0");
        EXPECT_EQ(h.text(24, 1, static_cast<int>(std::string(c.message).size())), c.message);
        EXPECT_EQ(h.cell(24, 1).fg, 2);
        EXPECT_EQ(cursorAt(h), std::make_pair(6, c.cursor));
        // After the rising series of Up come the check's tones.
        EXPECT_EQ(tonesAfter(h, 6), (Tones{{500, 1}, {510, 1}, {520, 1}}));
    }
}

TEST(PitcherEntry, EarnedRunsAboveRunsAreCleared) {
    Harness h;
    useTeamOf(h, 2);
    ASSERT_EQ(runKeys(h, "TLX06", toColumn(R) + "2{Enter}3{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(pitcher(h.game, 1, R), 2);
    EXPECT_EQ(pitcher(h.game, 1, ER), 0);
    EXPECT_TEXT(h, 24, 1, "EARNED RUNS LARGER THAN RUNS    ");
    EXPECT_EQ(cursorAt(h), std::make_pair(6, 59)) << "the cursor stands on ER";
    EXPECT_EQ(pitcherTotal(h.game, ER), 0);
    EXPECT_EQ(pitcherTotal(h.game, R), 2);
    EXPECT_TEXT(h, 3, 54, " 2   0");
    expectTones(h, {{733, 1}, {100, 1}, {733, 1}});

    // Lowering the runs below the earned runs clears them the same way.
    Harness lower;
    useTeamOf(lower, 2);
    // After 5 and 4 the cursor is one column past ER, so two Lefts bring it back to R. The 1
    // stored there is below the 4 earned runs: the new R stays and ER gives way.
    ASSERT_EQ(runKeys(lower, "TLX06", toColumn(R) + "5{Enter}4{Enter}{Left}{Left}1{Enter}").end,
              End::KeysExhausted);
    EXPECT_EQ(pitcher(lower.game, 1, R), 1);
    EXPECT_EQ(pitcher(lower.game, 1, ER), 0);
    EXPECT_EQ(pitcherTotal(lower.game, R), 1);
    EXPECT_EQ(pitcherTotal(lower.game, ER), 0);
}

// The earned-runs message stays until a later store that runs no check clears it.
TEST(PitcherEntry, AStoreWithoutAMessageClearsTheMessageLine) {
    Harness h;
    useTeamOf(h, 2);
    ASSERT_EQ(runKeys(h, "TLX06", toColumn(R) + "2{Enter}3{Enter}").end, End::KeysExhausted);
    EXPECT_TEXT(h, 24, 1, "EARNED RUNS LARGER THAN RUNS    ");
    Harness s;
    useTeamOf(s, 2);
    // The last 1 needs no move keys, as the check left the cursor on ER. It is not above the 2
    // runs, so it is kept.
    ASSERT_EQ(runKeys(s, "TLX06", toColumn(R) + "2{Enter}3{Enter}1{Enter}").end,
              End::KeysExhausted);
    EXPECT_EQ(pitcher(s.game, 1, ER), 1);
    EXPECT_TRUE(messageLineBlank(s, 40));
}

TEST(PitcherEntry, RefusedCharacters) {
    struct Case {
        std::string keys;
        Tones tones;
    };
    // A digit too high for a one-per-game column, such as 2 in GS, sounds differently from a digit
    // beyond the cell's width, which is the second in GS and the third in H.
    const std::vector<Case> cases = {
        {toColumn(GS) + "2", {{110, 1}, {100, 1}}},
        {toColumn(S) + "9", {{110, 1}, {100, 1}}},
        {toColumn(GS) + "11", {{111, 1}, {222, 1}, {333, 1}}},
        {toColumn(H) + "123", {{111, 1}, {222, 1}, {333, 1}}},
        {toColumn(H) + "99", {}},
        {toColumn(IP) + "1.2.", {{130, 1}, {140, 1}, {150, 1}}}, // a second point
    };
    for (const Case& c : cases) {
        Harness h;
        useTeamOf(h, 2);
        ASSERT_EQ(runKeys(h, "TLX06", c.keys).end, End::KeysExhausted);
        SCOPED_TRACE(c.keys);
        expectTones(h, c.tones);
    }
}

TEST(PitcherEntry, EscMarksThePitchersUpdatedAndEnterHandsBack) {
    Harness h;
    useTeamOf(h, 2);
    Harness::Run run = runKeys(h, "TLX06", "{Esc}{Tab}{Esc}{Enter}");
    EXPECT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX03");
    EXPECT_EQ(h.game.PitchersUpdated, True);
    EXPECT_EQ(h.game.BattersUpdated, False);
}

TEST(PitcherEntry, TotalsStopAt99AndTheTeamInningsAreShownAsStored) {
    Harness h;
    useTeamOf(h, 20);
    // Eleven pitchers with 9 each make 99. The 5 typed for pitcher 1 would give 104, but the
    // stored total and the screen both stay at 99.
    for (domain::Slot n = 2; n <= 12; ++n) {
        pitcher(h.game, n, SO) = 9;
    }
    // Set straight into the game state; the opening screen must show it as it stands instead of
    // adding up the pitchers' lines.
    h.game.TeamInningsPitched = 4.1f;
    ASSERT_EQ(runKeys(h, "TLX06", "").end, End::KeysExhausted);
    EXPECT_TEXT(h, 3, 44, " 4.1");
    ASSERT_EQ(runKeys(h, "TLX06", toColumn(SO) + "5{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(pitcherTotal(h.game, SO), 99);
    EXPECT_TEXT(h, 3, 70, "99");
}

TEST(PitcherEntry, TheCellsInningsAsTheGameStateKeepsThem) {
    // A missing part on either side of the point counts as zero: a lone point is 0.0, "6." is 6.0
    // and ".1" is one out.
    for (const auto& [text, value] : std::vector<std::pair<std::string, float>>{
             {"6.2", 6.2f}, {".", 0.0f}, {"12", 12.0f}, {".1", 0.1f}, {"6.", 6.0f}}) {
        EXPECT_FLOAT_EQ(static_cast<float>(inningsNumber(readInnings(text))), value) << text;
    }
}

} // namespace
} // namespace il
