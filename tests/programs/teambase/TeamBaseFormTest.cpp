#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/TeamBaseFixture.h"

namespace il {
namespace {

using End = test::Harness::Run::End;

// From field 3 of the form: Down moves a group at a time; the split lines are passed over.
const std::string ToNames = "{Down}";
const std::string ToHands = "{Down}{Down}";
const std::string ToBatting = "{Down}{Down}{Down}";
const std::string ToPitching = "{Down}{Down}{Down}{Down}";
// A new team's first form with number 7 entered: the form waits at field 4 (group 2).
const std::string NumberSeven = test::newTeamKeys("OWLS") + "7{Enter}";
const std::string FromNamesToBatting = "{Down}{Down}";
const std::string FromNamesToPitching = "{Down}{Down}{Down}";
const std::string PitchingToIp = "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}";

bool colours(const test::Harness& h, int row, int col, int fg, int bg) {
    return h.cell(row, col).fg == fg && h.cell(row, col).bg == bg;
}

// A league whose team OWLS has the players given; the keys open the first player's form.
struct ModifyForm : test::TeamBaseHarness {
    explicit ModifyForm(const test::TeamBuilder& team) {
        test::saveLeagueList(*this, {"OWLS", "TIGERS"});
        team.save(*this);
    }
    static constexpr const char* Open = "{Enter}2{Enter}";
};

test::TeamBuilder filledPlayer() {
    test::TeamBuilder team("OWLS");
    team.player("Jones", "Al", "7", "3");
    test::addJohnSmith(team);
    return team;
}

// A new team's first form, and what it shows before anything is typed.
TEST(TeamBaseForm, EmptyFormOfANewPlayer) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS")).end, End::KeysExhausted);
    h.expectScreen("team_base_form_empty");

    EXPECT_TEXT(h, 1, 29, "TEAM: OWLS          ");
    EXPECT_TEXT(h, 6, 10, "R");
    EXPECT_TEXT(h, 6, 21, "R");
    EXPECT_TEXT(h, 22, 11, "   0");
    EXPECT_TEXT(h, 22, 68, "   0");
    EXPECT_TRUE(colours(h, 22, 14, 12, 1));
    EXPECT_TEXT(h, 10, 3, "   0");
    EXPECT_TEXT(h, 8, 59, "OBP    0  SLG    0");
    EXPECT_TEXT(h, 6, 69, "FA     0");
    EXPECT_TRUE(colours(h, 4, 11, 15, 11)); // blank fields in ForeColour on BlankFieldColour
    // The form waits at field 3 with a full-block cursor at its last column.
    EXPECT_EQ(h.console.cursorRow(), 2);
    EXPECT_EQ(h.console.cursorColumn(), 67);
    EXPECT_TRUE(h.console.cursorVisible());
    EXPECT_EQ(h.console.cursorStopLine(), 8);
}

TEST(TeamBaseForm, FilledFormOfAPlayerBeingModified) {
    ModifyForm h(filledPlayer());
    // Jones is first in the list, Smith second.
    ASSERT_EQ(h.runTeamBase("{Enter}2{Down}{Enter}").end, End::KeysExhausted);
    h.expectScreen("team_base_form_filled");

    EXPECT_TEXT(h, 4, 11, "John        ");
    EXPECT_TEXT(h, 4, 30, "Smith");
    EXPECT_TEXT(h, 6, 10, "L");
    EXPECT_TEXT(h, 10, 3, " 300");
    EXPECT_TEXT(h, 8, 63, " 374");
    EXPECT_TEXT(h, 8, 73, " 500");
    EXPECT_TEXT(h, 6, 73, " 992");
    EXPECT_TEXT(h, 22, 11, "3.10");
    EXPECT_TEXT(h, 22, 42, " 20.1");
    EXPECT_TRUE(colours(h, 22, 11, 12, 1));
    EXPECT_TRUE(colours(h, 4, 11, 15, 1));
}

TEST(TeamBaseForm, FourDigitsCompleteAFieldAndGIsCopiedToTheSplitLines) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS") + ToBatting + "1234").end,
              End::KeysExhausted);
    EXPECT_TEXT(h, 10, 8, "1234");
    EXPECT_TEXT(h, 14, 8, "1234");
    EXPECT_TEXT(h, 18, 8, "1234");
    EXPECT_TRUE(colours(h, 14, 8, 12, 1));
    // The form has moved on to AB.
    EXPECT_EQ(h.console.cursorRow(), 10);
    EXPECT_EQ(h.console.cursorColumn(), 16);

    // The split lines keep the copied G in the team file, though they are never shown.
    test::TeamBaseHarness saved;
    test::saveLeague(saved, {"TIGERS"});
    std::string keys = NumberSeven + "{Tab}Lee{Enter}{Esc}" + ToBatting + "12{Enter}" +
                       test::SaveFromAnyField + test::LeaveFormFromAnyField + "9";
    ASSERT_EQ(saved.runTeamBase(keys).end, End::KeysExhausted);
    auto team = saved.team("A:\\OWLS    .TEM");
    ASSERT_EQ(team.rosterCount(), 1);
    PlayerBlock b = team.readBlock(1);
    EXPECT_EQ(b.batting.Games, "  12");
    EXPECT_EQ(b.vsRight.Games, "  12");
    EXPECT_EQ(b.vsLeft.Games, "  12");
}

TEST(TeamBaseForm, F9WhileTypingKeepsTheTypedText) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase(NumberSeven + "Jo{F9}").end, End::KeysExhausted);
    EXPECT_TEXT(h, 4, 11, "Jo          ");
    EXPECT_TRUE(colours(h, 4, 11, 0, 7));   // value colours of the monochrome scheme
    EXPECT_TRUE(colours(h, 2, 1, 0, 7));    // the form title too
    EXPECT_TRUE(colours(h, 4, 5, 15, 0));   // labels
    EXPECT_TRUE(colours(h, 22, 14, 15, 0)); // ERA in AlertColour on BackColour
    EXPECT_EQ(h.console.cursorColumn(), 13);

    // Typing goes on after the switch; Enter stores it all.
    test::TeamBaseHarness saved;
    test::saveLeague(saved, {"TIGERS"});
    std::string keys = NumberSeven + "Jo{F9}hn{Enter}Smith{Enter}" + test::SaveFromAnyField +
                       test::LeaveFormFromAnyField + "9";
    ASSERT_EQ(saved.runTeamBase(keys).end, End::KeysExhausted);
    auto team = saved.team("A:\\OWLS    .TEM");
    ASSERT_EQ(team.rosterCount(), 1);
    EXPECT_EQ(team.roster()[0].FirstName, "John        ");
    EXPECT_EQ(team.roster()[0].LastName, "Smith            ");
}

TEST(TeamBaseForm, SpaceCyclesBatsAndThrows) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    std::vector<std::string> bats;
    std::string keys = test::newTeamKeys("OWLS") + ToHands;
    for (int i = 0; i < 3; ++i) {
        keys += "{Space}";
        test::TeamBaseHarness step;
        test::saveLeague(step, {"TIGERS"});
        ASSERT_EQ(step.runTeamBase(keys).end, End::KeysExhausted);
        bats.push_back(step.text(6, 10, 1));
    }
    EXPECT_EQ(bats, (std::vector<std::string>{"S", "L", "R"}));

    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS") + ToHands + "{Enter}{Space}").end,
              End::KeysExhausted);
    EXPECT_TEXT(h, 6, 21, "L");
    EXPECT_EQ(h.console.cursorColumn(), 21);
    test::TeamBaseHarness twice;
    test::saveLeague(twice, {"TIGERS"});
    ASSERT_EQ(twice.runTeamBase(test::newTeamKeys("OWLS") + ToHands + "{Enter}{Space}{Space}x").end,
              End::KeysExhausted);
    EXPECT_TEXT(twice, 6, 21, "R");
    EXPECT_EQ(twice.beeps(), 1);
}

TEST(TeamBaseForm, ALetterInANumberIsRefusedAndTheNextKeyClearsTheMessage) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS") + ToBatting + "x").end, End::KeysExhausted);
    EXPECT_TEXT(h, 24, 5, "This input requires a number value ");
    EXPECT_TRUE(colours(h, 24, 5, 12, 0));
    EXPECT_TEXT(h, 10, 8, "    ");

    test::TeamBaseHarness next;
    test::saveLeague(next, {"TIGERS"});
    ASSERT_EQ(next.runTeamBase(test::newTeamKeys("OWLS") + ToBatting + ".5").end,
              End::KeysExhausted);
    EXPECT_EQ(next.text(24, 1, 80), std::string(80, ' '));
    EXPECT_TEXT(next, 10, 8, "   5"); // "." is for IP alone
}

TEST(TeamBaseForm, InningsNeedTheirOutsDigitAndERAINeedsAValue) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    std::string toIp = ToPitching + "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}";
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS") + toIp + "6.3{Enter}").end,
              End::KeysExhausted);
    EXPECT_TEXT(h, 24, 5, "The inning pitched data needs to end in .1 for 1 out or .2 for 2 outs");
    EXPECT_TEXT(h, 22, 42, "  6.3");
    EXPECT_EQ(h.console.cursorColumn(), 46); // IP again

    test::TeamBaseHarness erai;
    test::saveLeague(erai, {"TIGERS"});
    ASSERT_EQ(erai.runTeamBase(test::newTeamKeys("OWLS") + toIp + "7{Enter}").end,
              End::KeysExhausted);
    EXPECT_TEXT(erai, 24, 5, "The is no entry for ERAI this is needed for the ERA");
    EXPECT_EQ(erai.console.cursorColumn(), 76); // ERAI next
}

// An outs digit above 2 never reaches the team file: typed, it is refused and the field keeps
// its text; read from a file written elsewhere, it stops the save at IP.
TEST(TeamBaseForm, InningsWithAnOutsDigitAbove2AreNeverSaved) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    std::string keys = NumberSeven + "{Tab}Lee{Enter}{Esc}" + ToPitching + PitchingToIp +
                       "6.3{Enter}{Tab}" + test::SaveFromAnyField + test::LeaveFormFromAnyField +
                       "9";
    ASSERT_EQ(h.runTeamBase(keys).end, End::KeysExhausted);
    auto team = h.team("A:\\OWLS    .TEM");
    ASSERT_EQ(team.rosterCount(), 1);
    EXPECT_EQ(team.readBlock(1).pitching.InningsText, std::string(5, ' '));

    test::TeamBuilder outside("OWLS");
    outside.player("Jones", "Al", "7").pitching(0, 0, 1, 0, 0, 0, 0, "6.3", 0, 0, 0, 0);
    ModifyForm file(outside);
    std::string before = file.store.contents("data/OWLS.TEM");
    ASSERT_EQ(file.runTeamBase(std::string(ModifyForm::Open) + test::SaveFromAnyField).end,
              End::KeysExhausted);
    EXPECT_TEXT(file, 24, 5,
                "The inning pitched data needs to end in .1 for 1 out or .2 for 2 outs");
    EXPECT_EQ(file.console.cursorRow(), 22);
    EXPECT_EQ(file.console.cursorColumn(), 46); // IP
    EXPECT_EQ(file.store.contents("data/OWLS.TEM"), before);
}

// Innings take one point and one outs digit: what follows is refused, so that no stored
// innings text reads as three outs or more.
TEST(TeamBaseForm, InningsTakeOnePointAndOneOutsDigit) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{".2558", "   .2"}, Case{"0..00", "  0.0"}, Case{"6.12", "  6.1"},
                          Case{"12.2", " 12.2"}}) {
        test::TeamBaseHarness h;
        test::saveLeague(h, {"TIGERS"});
        std::string toIp = ToPitching + "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}";
        ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS") + toIp + c.typed).end,
                  End::KeysExhausted);
        EXPECT_EQ(h.text(22, 42, 5), c.shown) << c.typed;
    }
}

// Lee: W 2, L 1, ER 3, ERAI 9, then IP 6.2 (ERA needs ERAI before it can be taken).
const std::string PitcherLee = NumberSeven + "{Tab}Lee{Enter}" + "{Esc}" + ToPitching +
                               "2{Enter}1{Enter}" + PitchingToIp.substr(0, 5 * 5) +
                               "{Tab}{Tab}3{Enter}{Tab}{Tab}9{Enter}" + "{Esc}" + ToPitching +
                               PitchingToIp + "6.2{Enter}";

TEST(TeamBaseForm, PercentageAndEarnedRunAverageAreShownThroughTheirMasks) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase(PitcherLee).end, End::KeysExhausted);
    EXPECT_TEXT(h, 22, 68, " 66.7");
    EXPECT_TEXT(h, 22, 11, " 4.05");
    EXPECT_TEXT(h, 22, 74, "  9");
    EXPECT_TRUE(colours(h, 22, 12, 12, 1));
}

// The ERA's mask follows its size: two decimals below 100, one from 100 on.
TEST(TeamBaseForm, EraMaskFollowsItsSize) {
    struct Case {
        const char* earnedRuns;
        const char* innings;
        const char* shown;
    };
    for (const Case& c : {Case{"9", "6", "13.50"}, Case{"99", "1", "891.0"}}) {
        test::TeamBaseHarness h;
        test::saveLeague(h, {"TIGERS"});
        std::string keys = NumberSeven + "{Tab}Lee{Enter}{Esc}" + ToPitching + PitchingToIp +
                           "{Tab}{Tab}" + c.earnedRuns + "{Enter}{Tab}{Tab}9{Enter}{Esc}" +
                           ToPitching + PitchingToIp + c.innings + "{Enter}";
        ASSERT_EQ(h.runTeamBase(keys).end, End::KeysExhausted) << c.shown;
        EXPECT_TEXT(h, 22, 11, c.shown);
    }
}

// F9 redraws the figures worked out on the form as they were shown, not their longer texts.
TEST(TeamBaseForm, F9RedrawsWorkedOutFiguresInTheirShownForms) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase(PitcherLee + "{F9}").end, End::KeysExhausted);
    EXPECT_EQ(h.cell(22, 12).bg, 0) << "the monochrome scheme";
    EXPECT_TEXT(h, 22, 11, " 4.05     "); // G, from column 17, keeps its blanks
    EXPECT_TEXT(h, 22, 68, " 66.7");
}

TEST(TeamBaseForm, SavedPitchingTextsAreCutToTheirFields) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    std::string keys = PitcherLee + test::SaveFromAnyField + test::LeaveFormFromAnyField + "9";
    ASSERT_EQ(h.runTeamBase(keys).end, End::KeysExhausted);
    auto team = h.team("A:\\OWLS    .TEM");
    ASSERT_EQ(team.rosterCount(), 1);
    PlayerBlock b = team.readBlock(1);
    EXPECT_EQ(b.pitching.EraText, "4.04");
    EXPECT_EQ(b.pitching.PctText, "66.6");
    EXPECT_EQ(b.pitching.InningsText, "  6.2");
    EXPECT_EQ(b.pitching.Wins, "   2");
    EXPECT_EQ(b.pitching.EraInnings, "  9");
    EXPECT_EQ(b.header.LastName, "Lee              ");
    EXPECT_EQ(b.header.SaveAnswer, "Y");
    EXPECT_EQ(b.header.Bats, "R");
    EXPECT_EQ(team.roster()[0].BlockStart, " 87");
}

TEST(TeamBaseForm, EscGoesToField1AndUpAndDownStopAtTheEndGroups) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS") + "{Esc}").end, End::KeysExhausted);
    EXPECT_EQ(h.console.cursorRow(), 2);
    EXPECT_EQ(h.console.cursorColumn(), 32);

    test::TeamBaseHarness up;
    test::saveLeague(up, {"TIGERS"});
    ASSERT_EQ(up.runTeamBase(test::newTeamKeys("OWLS") + "{Up}").end, End::KeysExhausted);
    EXPECT_EQ(up.beeps(), 1);
    EXPECT_EQ(up.console.cursorColumn(), 67);

    test::TeamBaseHarness down;
    test::saveLeague(down, {"TIGERS"});
    ASSERT_EQ(down.runTeamBase(test::newTeamKeys("OWLS") + ToPitching + "{Down}").end,
              End::KeysExhausted);
    EXPECT_EQ(down.beeps(), 1);
    EXPECT_EQ(down.console.cursorRow(), 22);
    EXPECT_EQ(down.console.cursorColumn(), 4);

    // Up from the pitching line reaches the batting line (the split lines are passed over).
    test::TeamBaseHarness back;
    test::saveLeague(back, {"TIGERS"});
    ASSERT_EQ(back.runTeamBase(test::newTeamKeys("OWLS") + ToPitching + "{Up}").end,
              End::KeysExhausted);
    EXPECT_EQ(back.console.cursorRow(), 10);
    EXPECT_EQ(back.console.cursorColumn(), 11);
}

// From the last field, ERAI, a value entered or Tab goes on at field 1.
TEST(TeamBaseForm, TheLastFieldWrapsToField1) {
    std::string toErai = ToPitching;
    for (int i = 0; i < 12; ++i) {
        toErai += "{Tab}";
    }
    for (const char* keys : {"9{Enter}", "{Tab}"}) {
        test::TeamBaseHarness h;
        test::saveLeague(h, {"TIGERS"});
        ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS") + toErai + keys).end, End::KeysExhausted);
        EXPECT_EQ(h.console.cursorRow(), 2) << keys;
        EXPECT_EQ(h.console.cursorColumn(), 32) << keys;
    }
}

// In a number Left takes back the last digit; in a text Right moves inside the typed text.
TEST(TeamBaseForm, LeftErasesInANumberAndRightMovesInsideTypedText) {
    test::TeamBaseHarness number;
    test::saveLeague(number, {"TIGERS"});
    ASSERT_EQ(number.runTeamBase(test::newTeamKeys("OWLS") + ToBatting + "123{Left}{Enter}").end,
              End::KeysExhausted);
    EXPECT_TEXT(number, 10, 8, "  12");

    test::TeamBaseHarness text;
    test::saveLeague(text, {"TIGERS"});
    ASSERT_EQ(text.runTeamBase(NumberSeven + "ABC{Left}{Left}{Right}").end, End::KeysExhausted);
    EXPECT_TEXT(text, 4, 11, "ABC ");
    EXPECT_EQ(text.console.cursorColumn(), 13);
}

TEST(TeamBaseForm, EnterWithoutTypingEmptiesATextField) {
    ModifyForm h(filledPlayer());
    ASSERT_EQ(h.runTeamBase("{Enter}2{Down}{Enter}" + ToNames + "{Tab}{Enter}").end,
              End::KeysExhausted);
    EXPECT_EQ(h.text(4, 30, 17), std::string(17, ' '));
    EXPECT_TRUE(colours(h, 4, 30, 15, 11));
}

TEST(TeamBaseForm, NumbersInUseAreRefusedOnEntryAndOnSaving) {
    test::TeamBuilder team("OWLS");
    team.player("Adams", "A", "30").player("Baker", "B", "7").player("Cole", "C", "4");
    ModifyForm h(team);
    // Add a player and give him number 7.
    ASSERT_EQ(h.runTeamBase("{Enter}17{Enter}").end, End::KeysExhausted);
    EXPECT_TEXT(h, 23, 5, "This number has already been assigned as well as the following ");
    EXPECT_TEXT(h, 24, 1, "4   7   30  ");
    EXPECT_TRUE(colours(h, 24, 1, 12, 0));
    EXPECT_EQ(h.console.cursorColumn(), 67); // number again

    ModifyForm nn(team);
    ASSERT_EQ(nn.runTeamBase("{Enter}199").end, End::KeysExhausted);
    EXPECT_TEXT(nn, 24, 5, "The player number cannot be 99");

    // Saving without a number lists the numbers in use.
    ModifyForm none(team);
    ASSERT_EQ(none.runTeamBase(std::string("{Enter}1") + test::SaveFromAnyField).end,
              End::KeysExhausted);
    EXPECT_TEXT(none, 23, 5, "You need to enter a player number the following are already used ");
    EXPECT_TEXT(none, 24, 1, "4   7   30  ");
    EXPECT_EQ(none.console.cursorRow(), 2); // the form goes on at "Player Menu"
    EXPECT_EQ(none.console.cursorColumn(), 50);

    // A number that a file written elsewhere gave two players is refused at the save.
    test::TeamBuilder twice("OWLS");
    twice.player("Adams", "A", "30").player("Baker", "B", "7").player("Cole", "C", "7");
    ModifyForm dup(twice);
    std::string before = dup.store.contents("data/OWLS.TEM");
    ASSERT_EQ(
        dup.runTeamBase(std::string("{Enter}2{Down}{Down}{Enter}") + test::SaveFromAnyField).end,
        End::KeysExhausted);
    EXPECT_TEXT(dup, 23, 5, "This number has already been assigned as well as the following ");
    EXPECT_EQ(dup.console.cursorRow(), 2);
    EXPECT_EQ(dup.console.cursorColumn(), 50);
    EXPECT_EQ(dup.store.contents("data/OWLS.TEM"), before);

    // A player may keep his own number.
    ModifyForm own(team);
    ASSERT_EQ(own.runTeamBase("{Enter}2{Down}{Enter}07").end, End::KeysExhausted);
    EXPECT_EQ(own.text(24, 1, 80), std::string(80, ' '));
}

TEST(TeamBaseForm, SaveChecksOnTheBattingLine) {
    struct Case {
        const char* keys; // from field 14 (G)
        int row, col;
        const char* message;
        int cursorColumn; // the field the form goes on at
    } cases[] = {
        {"{Tab}5{Enter}", 24, 5, "You have not entered in the number of Games played ", 6},
    };
    for (const Case& c : cases) {
        test::TeamBaseHarness h;
        test::saveLeague(h, {"TIGERS"});
        std::string keys = NumberSeven + FromNamesToBatting + c.keys + test::SaveFromAnyField;
        ASSERT_EQ(h.runTeamBase(keys).end, End::KeysExhausted) << c.message;
        std::string message = c.message;
        EXPECT_EQ(h.text(c.row, c.col, static_cast<int>(message.size())), message);
        EXPECT_EQ(h.console.cursorRow(), 10);
        EXPECT_EQ(h.console.cursorColumn(), c.cursorColumn + 5);
        EXPECT_FALSE(h.team("A:\\OWLS    .TEM").rosterCount() > 0);
    }
}

// The split lines are checked at the save as the season line is, though the form never shows
// them: the form goes on at the first field it visits after them, W.
TEST(TeamBaseForm, SaveChecksOnTheSplitLines) {
    struct Case {
        BattingLine PlayerBlock::*line;
        const char *atBats, *hits, *doubles;
        int column;
        const char* message;
    };
    const Case cases[] = {
        {&PlayerBlock::vsRight, "   2", "   3", "   0", 19,
         " Players AT BATS are less than TOTAL HITS "},
        {&PlayerBlock::vsLeft, "   4", "   1", "   2", 5,
         "The Doubles, Triples, and Home Runs are greater than Hits "},
    };
    for (const Case& c : cases) {
        ModifyForm h(filledPlayer());
        {
            TeamFile file = h.team("OWLS    .TEM");
            PlayerBlock block = file.readBlock(2);
            BattingLine& line = block.*c.line;
            line.AtBats = c.atBats;
            line.Hits = c.hits;
            line.Doubles = c.doubles;
            file.writeBlock(2, block);
            file.close();
        }
        std::string before = h.store.contents("data/OWLS.TEM");
        ASSERT_EQ(h.runTeamBase("{Enter}2{Down}{Enter}" + std::string(test::SaveFromAnyField)).end,
                  End::KeysExhausted);
        std::string message = c.message;
        EXPECT_TEXT(h, 24, c.column, message);
        EXPECT_EQ(h.console.cursorRow(), 22) << message;
        EXPECT_EQ(h.console.cursorColumn(), 4) << message;
        EXPECT_EQ(h.store.contents("data/OWLS.TEM"), before) << message;
    }
}

TEST(TeamBaseForm, HitsAboveAtBatsAreRefusedWhereTheyAreTyped) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    // G 3, AB 2, R skipped, H 3: the message, and AB next.
    ASSERT_EQ(
        h.runTeamBase(test::newTeamKeys("OWLS") + ToBatting + "3{Enter}2{Enter}{Tab}3{Enter}").end,
        End::KeysExhausted);
    EXPECT_TEXT(h, 24, 19, " Players AT BATS are less than TOTAL HITS ");
    EXPECT_EQ(h.console.cursorColumn(), 16);

    test::TeamBaseHarness extra;
    test::saveLeague(extra, {"TIGERS"});
    ASSERT_EQ(extra
                  .runTeamBase(test::newTeamKeys("OWLS") + ToBatting +
                               "3{Enter}4{Enter}{Tab}1{Enter}1{Enter}1{Enter}")
                  .end,
              End::KeysExhausted);
    EXPECT_TEXT(extra, 24, 5, "The Doubles, Triples, and Home Runs are greater than Hits ");
    EXPECT_EQ(extra.console.cursorColumn(), 26); // H next
}

TEST(TeamBaseForm, APlayerCannotTakeTheEndOfRosterName) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase(NumberSeven + "{Tab}zzzz{Enter}" + test::SaveFromAnyField).end,
              End::KeysExhausted);
    EXPECT_TEXT(h, 24, 5, "This Last name marks");
    EXPECT_EQ(h.console.cursorColumn(), 30);
    EXPECT_EQ(h.team("A:\\OWLS    .TEM").rosterCount(), 0);
}

// A name takes the letters of the PC character set (the keyboard gives an é as code 130), and
// "zzzzb" is a name like any other; a control code is refused with a beep and not kept.
TEST(TeamBaseForm, ANameTakesThePrintableCharactersOnly) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase(NumberSeven +
                            "Jos\x82{Enter}Pe\xA4\x02"
                            "a{Enter}" +
                            test::SaveFromAnyField)
                  .end,
              End::KeysExhausted);
    EXPECT_EQ(h.beeps(), 1);
    TeamFile team = h.team("A:\\OWLS    .TEM");
    ASSERT_EQ(team.rosterCount(), 1);
    EXPECT_EQ(team.readBlock(1).header.FirstName, "Jos\x82        ");
    EXPECT_EQ(team.readBlock(1).header.LastName, "Pe\xA4"
                                                 "a             ");

    test::TeamBaseHarness z;
    test::saveLeague(z, {"TIGERS"});
    ASSERT_EQ(z.runTeamBase(NumberSeven + "{Tab}zzzzb{Enter}" + test::SaveFromAnyField).end,
              End::KeysExhausted);
    EXPECT_EQ(z.team("A:\\OWLS    .TEM").rosterCount(), 1);
}

TEST(TeamBaseForm, AFailedSaveLeavesThePlayerAsHeWas) {
    ModifyForm h(filledPlayer());
    std::string before = h.store.contents("data/OWLS.TEM");
    h.store.failWritesAfter(0, 61);
    ASSERT_EQ(
        h.runTeamBase("{Enter}2{Down}{Enter}" + ToBatting + "99{Enter}" + test::SaveFromAnyField)
            .end,
        End::KeysExhausted);
    EXPECT_TEXT(h, 23, 31, "ERROR CODE => 61 ");
    EXPECT_EQ(h.store.contents("data/OWLS.TEM"), before);

    ModifyForm ok(filledPlayer());
    ASSERT_EQ(
        ok.runTeamBase("{Enter}2{Down}{Enter}" + ToBatting + "99{Enter}" + test::SaveFromAnyField)
            .end,
        End::KeysExhausted);
    EXPECT_TEXT(ok, 1, 56, " Modification Menu ");
    EXPECT_EQ(ok.team("OWLS    .TEM").readBlock(2).batting.Games, "  99");
}

} // namespace
} // namespace il
