#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "domain/game/GameColumns.h"
#include "support/Harness.h"

namespace il {
namespace {

using domain::LineRow;
using domain::lineScore;
using domain::lineTotal;
using End = test::Harness::Run::End;
using Tones = std::vector<std::pair<double, double>>;

// Keys from the innings question to each section, the first time through.
const std::string ToDayNight = "{Tab}";
const std::string ToUmpires = "{Tab}{Tab}{Tab}{Tab}{Tab}";
const std::string ToScorers = ToUmpires + "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}";
const std::string ToSavePrompt = "{Enter}";

std::string repeated(const std::string& keys, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += keys;
    }
    return out;
}

void runUntilKeysEnd(test::Harness& h, const std::string& script) {
    h.keys.script(script);
    ASSERT_EQ(h.run("TLX04").end, End::KeysExhausted);
}

bool isStoredColour(const Cell& c) {
    return c.fg == 12 && c.blink && c.bg == 0;
}
bool isBoxColour(const Cell& c) {
    return c.fg == 15 && !c.blink && c.bg == 0;
}

// A game state as the update hub hands it over for a second visit.
void fillGame(GameState& g) {
    g.DayNight = 2;
    g.PlayingSurface = 2;
    g.GameResult = 3;
    g.HomeOrVisitor = 1;
    g.Umpires = {"", "JONES", "ABERNATHY-WILLIAMS", "LEE", "", "GARCIA", "O'BRIEN"};
    g.Scorers = {"", "PAT KELLY", "CHRIS MORGAN-SMITHSON OF YORK"};
    g.GameInnings = 9;
    g.StandardInnings = 9;
}

// The screen as the program starts: the boxes with the stored options in blinking light red,
// the names, the questions, and the innings question's prompt; GameInnings is 0 again.
TEST(TeamUpdate, StartScreen) {
    test::Harness h;
    fillGame(h.game);
    runUntilKeysEnd(h, "");
    h.expectScreen("team_update_start");
    EXPECT_EQ(h.game.GameInnings, 0);
    // Surface 2: GRASS plain, ARTIFICIAL TURF stored.
    EXPECT_TRUE(isBoxColour(h.cell(4, 24)));
    EXPECT_TRUE(isStoredColour(h.cell(5, 24)));
    EXPECT_TRUE(isStoredColour(h.cell(5, 38)));
    EXPECT_TRUE(isStoredColour(h.cell(5, 5)));  // NIGHT
    EXPECT_TRUE(isStoredColour(h.cell(6, 43))); // TIED
    EXPECT_TRUE(isStoredColour(h.cell(4, 62))); // HOME
    EXPECT_TRUE(isBoxColour(h.cell(4, 43)));
    EXPECT_TEXT(h, 1, 33, " TEAM UPDATE ");
    EXPECT_EQ(h.cell(1, 33).fg, 0);
    EXPECT_EQ(h.cell(1, 33).bg, 15);
    EXPECT_TEXT(h, 10, 15, "ABERNATHY-WILLIAMS  ");
    EXPECT_TEXT(h, 11, 45, "CHRIS MORGAN-SMITHSON OF YORK  ");
    EXPECT_EQ(h.console.cursorRow(), 14);
    EXPECT_EQ(h.console.cursorColumn(), 71);
    EXPECT_TRUE(h.console.cursorVisible());
    EXPECT_EQ(h.console.cursorStopLine(), 8);
}

// Each section's prompt, centred on row 24 in bright white on black, the rest of the row
// blanked in bright white on blue.
TEST(TeamUpdate, PromptOfEachSection) {
    struct Case {
        std::string section;
        std::string keys;
        int column;
        std::string prompt;
    };
    const std::vector<Case> cases = {
        {"innings question", "", 11, " TYPE NUMBER OF INNINGS, <ENTER> TO SAVE, <ESC> FOR MENUS "},
        {"option boxes", ToDayNight, 3,
         " <SPC BAR> TO TOGGLE, <TAB> FOR NEXT MENU, <ENTER> TO SAVE, <ESC> TO EXIT "},
        {"home/visitor box", ToUmpires.substr(0, 20), 3,
         " <SPC BAR> TO TOGGLE, <TAB> FOR NEXT MENU, <ENTER> TO SAVE, <ESC> TO EXIT "},
        {"umpires", ToUmpires, 4,
         " ENTER UMPIRES NAME, <TAB> FOR NEXT MENU, <ENTER> TO SAVE, <ESC> TO EXIT "},
        {"scorers", ToScorers, 4,
         " ENTER SCORERS NAME, <TAB> FOR NEXT MENU, <ENTER> TO SAVE, <ESC> TO EXIT "},
        {"save prompt", ToSavePrompt, 6,
         " <ENTER> TO SAVE TEAM DATA AND RETURN TO UPDATE MENU, <ESC> TO STAY "},
        {"save prompt after the scorers", ToScorers + "{Tab}{Tab}", 6,
         " <ENTER> TO SAVE TEAM DATA AND RETURN TO UPDATE MENU, <ESC> TO STAY "},
        {"line score", "9{Enter}9", 4,
         " <ENTER> SAVE NUMBER, <\x1B> PREV. COLUMN, <\x1A> NEXT COLUMN, <ESC> SAVE DATA "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        test::Harness h;
        runUntilKeysEnd(h, c.keys);
        const int end = c.column + static_cast<int>(c.prompt.size());
        EXPECT_EQ(h.text(24, c.column, static_cast<int>(c.prompt.size())), c.prompt);
        for (int col = 2; col <= 79; ++col) {
            const Cell& cell = h.cell(24, col);
            const bool inPrompt = col >= c.column && col < end;
            if (!inPrompt) {
                EXPECT_EQ(cell.ch, ' ') << col;
            }
            EXPECT_EQ(cell.fg, 15) << col;
            EXPECT_EQ(cell.bg, inPrompt ? 0 : 1) << col;
        }
        EXPECT_EQ(h.cell(24, 1).ch, 186);
        EXPECT_EQ(h.cell(24, 80).ch, 186);
    }
}

// The option boxes: the bar always starts on the first option, Space moves it round, and the
// option under it is stored when the box is left.
TEST(TeamUpdate, OptionBoxes) {
    struct Case {
        std::string what;
        std::string keys;
        std::int16_t dayNight, surface, result, homeVisitor;
    };
    // The state holds the second (or third) option of every box.
    const std::vector<Case> cases = {
        {"Tab on a night game stores DAY", "{Tab}{Tab}", 1, 2, 3, 2},
        {"Enter stores too", "{Tab}{Enter}", 1, 2, 3, 2},
        {"Space moves the bar to NIGHT", "{Tab}{Space}{Tab}", 2, 2, 3, 2},
        {"Space after the last option goes back to the first", "{Tab}{Space}{Space}{Tab}", 1, 2, 3,
         2},
        {"a box passed with Tab takes its first option", "{Tab}{Tab}{Tab}{Tab}{Tab}", 1, 1, 1, 1},
        {"three results round", "{Tab}{Tab}{Tab}{Space}{Space}{Tab}", 1, 1, 3, 2},
        {"three results and back", "{Tab}{Tab}{Tab}{Space}{Space}{Space}{Tab}", 1, 1, 1, 2},
        {"the visitor", "{Tab}{Space}{Tab}{Space}{Tab}{Space}{Tab}{Space}{Enter}", 2, 2, 2, 2},
        {"Esc stores the option under the bar", "{Tab}{Tab}{Space}{Esc}", 1, 2, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        h.game.DayNight = 2;
        h.game.PlayingSurface = 2;
        h.game.GameResult = 3;
        h.game.HomeOrVisitor = 2;
        runUntilKeysEnd(h, c.keys);
        EXPECT_EQ(h.game.DayNight, c.dayNight);
        EXPECT_EQ(h.game.PlayingSurface, c.surface);
        EXPECT_EQ(h.game.GameResult, c.result);
        EXPECT_EQ(h.game.HomeOrVisitor, c.homeVisitor);
        EXPECT_TRUE(h.tonesInTicks().empty());
    }
}

TEST(TeamUpdate, OptionBoxBarAndStoredColours) {
    test::Harness h;
    h.game.DayNight = 2;
    runUntilKeysEnd(h, "{Tab}");
    // The bar on DAY, whatever the state holds; NIGHT plain again.
    EXPECT_TEXT(h, 4, 5, "DAY           ");
    for (int col = 5; col <= 18; ++col) {
        EXPECT_EQ(h.cell(4, col).fg, 0) << col;
        EXPECT_EQ(h.cell(4, col).bg, 15) << col;
    }
    EXPECT_TRUE(isBoxColour(h.cell(5, 5)));
    EXPECT_FALSE(h.console.cursorVisible());

    test::Harness left;
    left.game.DayNight = 1;
    runUntilKeysEnd(left, "{Tab}{Space}{Tab}");
    // NIGHT stored: its bar text in blinking light red, DAY plain.
    for (int col = 5; col <= 18; ++col) {
        EXPECT_TRUE(isStoredColour(left.cell(5, col))) << col;
    }
    EXPECT_TRUE(isBoxColour(left.cell(4, 5)));
    EXPECT_TEXT(left, 24, 3, " <SPC BAR> ");
    EXPECT_TEXT(left, 4, 24, "GRASS          ");
    EXPECT_EQ(left.cell(4, 24).bg, 15);
}

TEST(TeamUpdate, OptionBoxRefusesOtherKeys) {
    test::Harness h;
    runUntilKeysEnd(h, "{Tab}x{Up}1{Backspace}{Space}{Tab}");
    const Tones refused = {{333, 1}, {444, 1}, {333, 3}};
    Tones expected;
    for (int i = 0; i < 4; ++i) {
        expected.insert(expected.end(), refused.begin(), refused.end());
    }
    EXPECT_EQ(h.tonesInTicks(), expected);
    EXPECT_EQ(h.game.DayNight, 2);
}

// The umpires' fields: Enter stores what was typed (nothing clears the name), Tab keeps the
// name the field had, Esc drops the typing; Backspace of the last typed character clears the
// stored name.
TEST(TeamUpdate, UmpireFields) {
    struct Case {
        std::string what;
        std::string keys;
        std::string first; // Umpires(1) afterwards
        std::string shown; // row 9 from column 15, 20 columns
    };
    const std::string pad = "               ";
    const std::vector<Case> cases = {
        {"Enter without typing clears the name", "{Enter}", "", std::string(20, ' ')},
        {"Tab leaves it", "{Tab}", "JONES", "JONES" + pad},
        {"Tab leaves it after a Backspace cleared it", "{Backspace}{Tab}", "JONES", "JONES" + pad},
        {"Tab leaves it after typing", "SMITH{Tab}", "JONES", "JONES" + pad},
        {"typing and Enter", "SMITH{Enter}", "SMITH", "SMITH" + pad},
        {"typing over a longer name shows over it until Enter", "LEE", "JONES", "LEEES" + pad},
        {"Backspace of a second character", "AB{Backspace}{Enter}", "A", "A" + pad + "    "},
        {"Backspace of the only character clears the name", "A{Backspace}", "",
         std::string(20, ' ')},
        {"Esc drops the typing", "XY{Esc}", "JONES", "JONES" + pad},
        {"Esc after Backspace cleared the name", "{Backspace}{Esc}", "", std::string(20, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        h.game.Umpires[1] = "JONES";
        h.game.Umpires[2] = "WHITE";
        runUntilKeysEnd(h, ToUmpires + c.keys);
        EXPECT_EQ(h.game.Umpires[1], c.first);
        EXPECT_EQ(h.game.Umpires[2], "WHITE");
        EXPECT_EQ(h.text(9, 15, 20), c.shown);
        EXPECT_TRUE(h.tonesInTicks().empty());
    }
}

TEST(TeamUpdate, UmpiresThenScorersThenTheSavePrompt) {
    test::Harness h;
    h.keys.script(ToUmpires + "HOME{Enter}{Tab}SECOND{Enter}{Tab}{Tab}RIGHT{Enter}" +
                  "VISITING SCORER{Enter}{Tab}");
    h.game.Umpires[2] = "FIRST";
    h.game.Scorers[2] = "HOME SCORER";
    // Any key but Enter at the save prompt goes back to the innings question.
    h.keys.script("x");
    ASSERT_EQ(h.run("TLX04").end, End::KeysExhausted);
    const std::array<std::string, 7> umpires = {"", "HOME", "FIRST", "SECOND", "", "", "RIGHT"};
    EXPECT_EQ(h.game.Umpires, umpires);
    EXPECT_EQ(h.game.Scorers[1], "VISITING SCORER");
    EXPECT_EQ(h.game.Scorers[2], "HOME SCORER");
    EXPECT_TEXT(h, 24, 11, " TYPE NUMBER OF INNINGS,");
    EXPECT_TEXT(h, 14, 70, "    ");
    EXPECT_TEXT(h, 9, 15, "HOME ");
    EXPECT_TEXT(h, 14, 15, "RIGHT ");
    EXPECT_TEXT(h, 10, 45, "VISITING SCORER ");
}

// The longest names, and the tones of the two kinds of refused key in each.
TEST(TeamUpdate, NameLimitsAndRefusedKeys) {
    struct Case {
        std::string what;
        std::string keys;
        Tones tones;
        std::string umpire;
        std::string scorer;
    };
    const std::string nineteen = "ABCDEFGHIJKLMNOPQRS";
    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    const Tones umpireLimit = {{200, 2}, {220, 2}, {240, 2}};
    const Tones umpireKey = {{260, 2}, {280, 2}, {300, 2}};
    const Tones scorerLimit = {{310, 2}, {330, 1}, {350, 2}};
    const Tones scorerKey = {{370, 2}, {400, 1}, {440, 2}};
    const std::string toScorerFromUmpire = "{Tab}{Tab}{Tab}{Tab}{Tab}";
    const std::vector<Case> cases = {
        {"19 characters taken", nineteen + "{Enter}", {}, nineteen, ""},
        {"the 20th character refused", nineteen + "T{Enter}", umpireLimit, nineteen, ""},
        {"Backspace at the limit", nineteen + "{Backspace}{Enter}", {}, nineteen.substr(0, 18), ""},
        {"at the limit any key but the editing ones", nineteen + "{Up}{Enter}", umpireLimit,
         nineteen, ""},
        {"a cursor key in an umpire field",
         "A{Left}{F2}B{Enter}",
         {umpireKey[0], umpireKey[1], umpireKey[2], umpireKey[0], umpireKey[1], umpireKey[2]},
         "AB",
         ""},
        {"30 characters taken", toScorerFromUmpire + "{Tab}" + thirty + "{Enter}", {}, "", thirty},
        {"the 31st character refused", toScorerFromUmpire + "{Tab}" + thirty + "!{Enter}",
         scorerLimit, "", thirty},
        {"a cursor key in a scorer field", toScorerFromUmpire + "{Tab}A{Down}{Enter}", scorerKey,
         "", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        runUntilKeysEnd(h, ToUmpires + c.keys);
        EXPECT_EQ(h.tonesInTicks(), c.tones);
        EXPECT_EQ(h.game.Umpires[1], c.umpire);
        EXPECT_EQ(h.game.Scorers[1], c.scorer);
    }
}

// Backspace clears a scorer's stored name only when nothing is typed; an umpire's already
// when one character is.
TEST(TeamUpdate, BackspaceRuleOfUmpiresAndScorers) {
    struct Case {
        std::string what;
        std::string keys;
        std::string umpire;
        std::string scorer;
    };
    const std::string toScorer = "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}";
    const std::vector<Case> cases = {
        {"umpire, one typed", "A{Backspace}{Esc}", "", "KELLY"},
        {"scorer, one typed", toScorer + "A{Backspace}{Esc}", "JONES", "KELLY"},
        {"scorer, none typed", toScorer + "{Backspace}{Esc}", "JONES", ""},
        {"scorer, two typed, then one more Backspace", toScorer + "AB{Backspace}{Backspace}{Esc}",
         "JONES", "KELLY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        h.game.Umpires[1] = "JONES";
        h.game.Scorers[1] = "KELLY";
        runUntilKeysEnd(h, ToUmpires + c.keys);
        EXPECT_EQ(h.game.Umpires[1], c.umpire);
        EXPECT_EQ(h.game.Scorers[1], c.scorer);
        EXPECT_TEXT(h, 24, 6, " <ENTER>"); // Esc: the save prompt
        EXPECT_EQ(h.text(10, 45, 5), c.scorer.empty() ? "     " : c.scorer);
    }
}

// The typing cursor stands after the typed text, visible as a full block.
TEST(TeamUpdate, NameCursor) {
    test::Harness h;
    h.game.Scorers[2] = "KELLY";
    runUntilKeysEnd(h, ToScorers + "{Tab}AB");
    EXPECT_EQ(h.console.cursorRow(), 11);
    EXPECT_EQ(h.console.cursorColumn(), 47);
    EXPECT_TRUE(h.console.cursorVisible());
    EXPECT_EQ(h.console.cursorStopLine(), 8);
    EXPECT_TEXT(h, 11, 45, "ABLLY");
}

// The innings question: digits, Backspace, the 40-inning limit, and the ways out.
TEST(TeamUpdate, InningsQuestion) {
    struct Case {
        std::string what;
        std::string keys;
        Tones tones;
        std::string answerShown; // (14, 71), two columns
        std::int16_t innings;
        std::string promptStart; // what row 24 shows from column 2
    };
    const Tones refused = {{444, 1}, {333, 1}};
    const std::string inningsPrompt = "          TYPE";
    const std::vector<Case> cases = {
        {"two digits", "12", {}, "12", 0, inningsPrompt},
        {"a third digit refused", "123", {{100, 1}, {100, 1}}, "12", 0, inningsPrompt},
        {"Backspace of a second digit", "12{Backspace}", {}, "1 ", 0, inningsPrompt},
        {"Backspace of the only digit", "1{Backspace}", refused, "  ", 0, inningsPrompt},
        {"Backspace of nothing", "{Backspace}", refused, "  ", 0, inningsPrompt},
        {"a letter refused", "x", refused, "  ", 0, inningsPrompt},
        {"41 refused", "41{Enter}", refused, "41", 0, "MAXIMUM OF 40"},
        {"99 refused", "99{Enter}", refused, "99", 0, "MAXIMUM OF 40"},
        {"Enter with nothing typed: the save prompt", "{Enter}", {}, "  ", 0, "     <ENTER> TO"},
        {"0: the save prompt", "0{Enter}", {}, "0 ", 0, "     <ENTER> TO"},
        {"Esc: the day/night box", "{Esc}", {}, "  ", 0, "  <SPC BAR>"},
        {"Tab: the day/night box", "{Tab}", {}, "  ", 0, "  <SPC BAR>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        h.game.StandardInnings = 7;
        runUntilKeysEnd(h, c.keys);
        EXPECT_EQ(h.tonesInTicks(), c.tones);
        EXPECT_EQ(h.text(14, 71, 2), c.answerShown);
        EXPECT_EQ(h.game.GameInnings, c.innings);
        EXPECT_EQ(h.text(24, 2, static_cast<int>(c.promptStart.size())), c.promptStart);
        // No standard-game question was asked.
        EXPECT_TEXT(h, 15, 40, "How many innings is a standard game?   ");
        EXPECT_EQ(h.game.StandardInnings, 7);
    }
}

TEST(TeamUpdate, FortyOneInningsRefusedFortyTaken) {
    test::Harness h;
    runUntilKeysEnd(h, "41{Enter}");
    EXPECT_TEXT(h, 24, 2, "MAXIMUM OF 40 INNINGS");
    EXPECT_EQ(h.cell(24, 2).fg, 12);
    EXPECT_EQ(h.cell(24, 2).bg, 1);
    EXPECT_EQ(h.console.cursorRow(), 14);
    EXPECT_EQ(h.console.cursorColumn(), 71);

    test::Harness taken;
    runUntilKeysEnd(taken, "41{Enter}{Backspace}0{Enter}9");
    EXPECT_EQ(taken.game.GameInnings, 40);
    EXPECT_EQ(taken.game.StandardInnings, 9);
    // The scrolling layout: 15 innings and the total column.
    EXPECT_TEXT(taken, 16, 69, " 15 ");
    EXPECT_TEXT(taken, 16, 73, " T");
    EXPECT_EQ(taken.cell(17, 76).ch, 187);
}

// The answer's two columns after Backspace: blanked in bright white on blue, the answer
// over them in bright white on black.
TEST(TeamUpdate, InningsBackspaceColours) {
    test::Harness h;
    runUntilKeysEnd(h, "12{Backspace}");
    EXPECT_EQ(h.cell(14, 71).bg, 0);
    EXPECT_EQ(h.cell(14, 72).bg, 1);
    EXPECT_EQ(h.cell(14, 72).fg, 15);
}

// The standard-game question takes a digit 1 to 9 only, then the line score opens.
TEST(TeamUpdate, StandardGameQuestion) {
    test::Harness h;
    runUntilKeysEnd(h, "7{Enter}0x{Enter}7");
    const Tones refused = {{679, 2}, {222, 2}};
    EXPECT_EQ(h.tonesInTicks(),
              (Tones{refused[0], refused[1], refused[0], refused[1], refused[0], refused[1]}));
    EXPECT_EQ(h.game.StandardInnings, 7);
    EXPECT_EQ(h.game.GameInnings, 7);
    EXPECT_TEXT(h, 15, 40, "How many innings is a standard game? 7 ");
    EXPECT_TEXT(h, 17, 12, "\xC9");
    EXPECT_EQ(h.console.cursorRow(), 18);
    EXPECT_EQ(h.console.cursorColumn(), 15);
}

// The innings are asked again at every start and at every visit of the question; on the
// second visit the answer field is blank and Tab opens the line score again, since the game
// has innings.
TEST(TeamUpdate, InningsAskedAgain) {
    test::Harness h;
    h.game.GameInnings = 9;
    runUntilKeysEnd(h, "{Tab}");
    EXPECT_EQ(h.game.GameInnings, 0);
    EXPECT_TEXT(h, 24, 4, "<SPC BAR> ");

    test::Harness again;
    runUntilKeysEnd(again, "9{Enter}9{Esc}{Esc}x");
    EXPECT_TEXT(again, 14, 40, "How many innings was the game?    ");
    EXPECT_TEXT(again, 24, 11, " TYPE NUMBER OF INNINGS,");
    EXPECT_EQ(again.game.GameInnings, 9);

    test::Harness reopened;
    runUntilKeysEnd(reopened, "9{Enter}9{Esc}{Esc}x{Tab}8");
    EXPECT_EQ(reopened.game.StandardInnings, 8);
    EXPECT_TEXT(reopened, 24, 5, "<ENTER> SAVE N");

    test::Harness dropped;
    runUntilKeysEnd(dropped, "9{Enter}9{Esc}{Esc}x{Esc}");
    EXPECT_EQ(dropped.game.GameInnings, 0);
    EXPECT_TEXT(dropped, 24, 4, "<SPC BAR> ");
}

// A whole pass through the screen, saved with Enter: the game state carries everything to the
// update hub; TeamUpdated comes from the line score alone.
// A whole pass through the screen up to the save prompt: innings, a line score, the options
// changed, two umpires and both scorers.
void walkToSavePrompt(test::Harness& h) {
    h.game.TeamName = "TIGERS        ";
    h.game.OpponentName = "Mets";
    h.game.DayNight = h.game.PlayingSurface = h.game.GameResult = h.game.HomeOrVisitor = 1;
    h.keys.script("9{Enter}9");
    h.keys.script("1{Enter}0{Enter}2{Enter}" + repeated("{Right}", 5) + "10{Enter}{Esc}");
    h.keys.script("{Space}{Tab}{Tab}{Space}{Tab}{Space}{Tab}");
    h.keys.script("WEST{Enter}NORTH{Enter}{Tab}{Tab}{Tab}{Tab}");
    h.keys.script("ANN{Enter}BOB{Enter}");
}

TEST(TeamUpdate, ScreenAtTheSavePrompt) {
    test::Harness h;
    walkToSavePrompt(h);
    ASSERT_EQ(h.run("TLX04").end, End::KeysExhausted);
    h.expectScreen("team_update_before_save");
}

// Enter at the save prompt: the game state carries everything to the update hub;
// TeamUpdated comes from the line score alone.
TEST(TeamUpdate, SavingHandsOverToTheUpdateHub) {
    test::Harness h;
    walkToSavePrompt(h);
    h.keys.script("{Enter}");
    test::Harness::Chain chain = h.runChain("TLX04", "TLX03");
    ASSERT_EQ(chain.programs, std::vector<std::string>{"TLX04"});
    ASSERT_EQ(chain.last.end, End::HandOver);
    EXPECT_EQ(chain.last.handedTo, "TLX03");

    const GameState& g = h.game;
    EXPECT_EQ(g.GameInnings, 9);
    EXPECT_EQ(g.StandardInnings, 9);
    EXPECT_EQ(g.DayNight, 2);
    EXPECT_EQ(g.PlayingSurface, 1);
    EXPECT_EQ(g.GameResult, 2);
    EXPECT_EQ(g.HomeOrVisitor, 2);
    EXPECT_EQ(g.Umpires[1], "WEST");
    EXPECT_EQ(g.Umpires[2], "NORTH");
    EXPECT_EQ(g.Scorers[1], "ANN");
    EXPECT_EQ(g.Scorers[2], "BOB");
    EXPECT_EQ(lineScore(g, LineRow::Runs, 1), 1);
    EXPECT_EQ(lineScore(g, LineRow::Runs, 3), 2);
    EXPECT_EQ(lineScore(g, LineRow::Runs, 9), 10);
    EXPECT_EQ(lineTotal(g, LineRow::Runs), 13);
    EXPECT_EQ(g.TeamUpdated, True);
    EXPECT_EQ(g.TeamName, "TIGERS        ");
    EXPECT_EQ(g.OpponentName, "Mets");
}

TEST(TeamUpdate, SavingWithoutALineScoreLeavesTeamUpdatedAlone) {
    test::Harness h;
    h.keys.script(ToSavePrompt + "{Enter}");
    auto run = h.run("TLX04");
    ASSERT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX03");
    EXPECT_EQ(h.game.TeamUpdated, False);
    EXPECT_EQ(h.game.GameInnings, 0);
}

// Keys the team update screen acts on, more often than others, so that long runs get deep
// into every section and the grid.
Key randomTeamUpdateKey(std::mt19937& rng) {
    static const std::vector<Key> named = {keys::Enter, keys::Enter,     keys::Tab,      keys::Esc,
                                           keys::Space, keys::Backspace, keys::Up,       keys::Down,
                                           keys::Left,  keys::Right,     keys::ShiftTab, keys::F2,
                                           keys::PgDn,  keys::Home};
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    if (kind < 4) {
        return named[std::uniform_int_distribution<std::size_t>(0, named.size() - 1)(rng)];
    }
    if (kind < 7) {
        return Key::character(static_cast<std::uint8_t>('0' + rng() % 10));
    }
    if (kind < 9) {
        return Key::character(static_cast<std::uint8_t>(32 + rng() % 95));
    }
    std::uint8_t b = static_cast<std::uint8_t>(rng() % 256);
    return Key::character(b == 3 ? 4 : b); // not Ctrl+C
}

// Long seeded random key runs, each saved run started again as the update hub would: nothing
// crashes or hangs, and the game state stays within its bounds.
TEST(TeamUpdate, RandomKeysKeepTheGameStateInBounds) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::Harness h;
        std::mt19937 rng(seed);
        for (int i = 0; i < 3000; ++i) {
            h.keys.add(randomTeamUpdateKey(rng));
            // Within what the keyboard holds typed ahead, so that no key is dropped.
            if (i % 32 == 31) {
                h.keys.pause(0.05);
            }
        }
        int saves = 0;
        for (int runs = 0; runs < 3000; ++runs) {
            test::Harness::Run run = h.run("TLX04");
            if (run.end == End::KeysExhausted) {
                break;
            }
            ASSERT_EQ(run.end, End::HandOver);
            ASSERT_EQ(run.handedTo, "TLX03");
            ++saves;
        }
        EXPECT_GT(saves, 0);
        const GameState& g = h.game;
        EXPECT_GE(g.GameInnings, 0);
        EXPECT_LE(g.GameInnings, 40);
        EXPECT_GE(g.StandardInnings, 0);
        EXPECT_LE(g.StandardInnings, 9);
        for (std::int16_t option : {g.DayNight, g.PlayingSurface, g.HomeOrVisitor}) {
            EXPECT_GE(option, 0);
            EXPECT_LE(option, 2);
        }
        EXPECT_LE(g.GameResult, 3);
        for (LineRow row : domain::AllLineRows) {
            EXPECT_GE(lineTotal(g, row), 0);
            EXPECT_LE(lineTotal(g, row), 999);
            for (domain::Inning inning : domain::inningsUpTo(GameState::Innings)) {
                EXPECT_GE(lineScore(g, row, inning), 0);
                EXPECT_LE(lineScore(g, row, inning), 99);
            }
        }
        for (std::size_t i = 1; i < g.Umpires.size(); ++i) {
            EXPECT_LE(g.Umpires[i].size(), 19u);
        }
        for (std::size_t i = 1; i < g.Scorers.size(); ++i) {
            EXPECT_LE(g.Scorers[i].size(), 30u);
        }
        EXPECT_EQ(h.cell(1, 1).ch, 201);
        EXPECT_EQ(h.cell(25, 80).ch, 188);
    }
}

} // namespace
} // namespace il
