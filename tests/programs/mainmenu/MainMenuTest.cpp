/*
 * Drives the main menu program, TLX01, from its first screen through team choice and opponent
 * entry, and checks the screen, the tones and the shared game state. Keys and league files are
 * prepared first, then one run consumes the keys until they run out, another program takes over or
 * the system ends. The game state lives in the harness, so values set before the run are what the
 * program starts with, and values read after it are what the next program would receive. TLX02 and
 * TLX03 are checked only as hand-over targets; their code does not run here.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "domain/game/GameColumns.h"
#include "support/Harness.h"
#include "support/LeagueBuilder.h"

namespace il {
namespace {

using domain::batter;
using domain::BatterColumn;
using domain::batterTotal;
using domain::LineRow;
using domain::lineScore;
using domain::lineTotal;
using domain::pitcher;
using domain::PitcherColumn;
using domain::pitcherTotal;
using End = test::Harness::Run::End;
using Tones = std::vector<std::pair<double, double>>;

// Into the opponent entry with the first team of the league.
void startOpponentEntry(test::Harness& h) {
    // This only prepares files and queues keys: 1 opens the team list and Enter takes EAGLES. Call
    // it before queuing a test's own keys, because the program reads them in the order they were
    // added.
    test::saveLeague(h, {"EAGLES", "TIGERS"});
    h.keys.add({Key::character('1'), keys::Enter});
}

void addKeys(test::Harness& h, const std::vector<Key>& ks) {
    for (Key k : ks) {
        h.keys.add(k);
    }
}

TEST(MainMenu, MenuScreen) {
    test::Harness h;
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
    EXPECT_TEXT(h, 1, 58, " Inningledger Menu ");
    EXPECT_EQ(h.cell(1, 58).fg, 0);
    EXPECT_EQ(h.cell(1, 58).bg, 7);
    EXPECT_EQ(h.cell(1, 53).ch, 201);
    EXPECT_EQ(h.cell(7, 80).ch, 188);
    EXPECT_EQ(h.cell(4, 53).ch, 186);
    EXPECT_EQ(h.cell(1, 53).bg, 1);
    // Five rows of the box, screen rows 2 to 6, each compared from column 60. Index 1 is therefore
    // row 3, "Game Update      1". Each choice is 18 characters long, which puts its digit in
    // column 77, and the blank fourth entry is the gap before the last choice.
    const std::vector<std::string> lines = {" ", "Game Update      1", "Team Data Base   2",
                                            std::string(18, ' '), "Return to System 9"};
    for (int i = 0; i < 5; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(h.text(2 + i, 60, static_cast<int>(line.size())), line) << i;
        EXPECT_EQ(h.cell(2 + i, 60).fg, 15);
        EXPECT_EQ(h.cell(2 + i, 60).bg, 1);
    }
    // Row 8 lies just under the box, whose bottom edge is row 7, so the blue must have stopped
    // there.
    EXPECT_EQ(h.cell(8, 60).bg, 0);
    EXPECT_EQ(h.cell(12, 10).bg, 0);
    EXPECT_FALSE(h.console.cursorVisible());
}

TEST(MainMenu, StartResetsTheFlagsAndTheMenuClearsTheGameArrays) {
    test::Harness h;
    // A reference, not a copy: the run changes this same object, so g shows the result afterwards.
    GameState& g = h.game;
    // Everything set from here to the scorers must be gone after the run. The values differ from a
    // fresh state, as a reset that did nothing would otherwise pass.
    g.LaserPrinter = g.SeasonUpdated = g.TeamUpdated = g.BattersUpdated = g.PitchersUpdated = True;
    batter(g, 3, BatterColumn::H) = 2;
    batterTotal(g, BatterColumn::H) = 2;
    pitcher(g, 1, PitcherColumn::H) = 5;
    g.PitcherInnings[1] = 6.2f;
    pitcherTotal(g, PitcherColumn::H) = 5;
    lineScore(g, LineRow::Runs, 3) = 4;
    lineTotal(g, LineRow::Runs) = 4;
    g.Umpires[1] = "JONES";
    g.Scorers[2] = "SMITH";
    // Left for their owners to write again.
    g.RosterNames[1] = "ADAMS";
    g.RosterCount = 12;
    g.StandardInnings = 9;
    g.GameInnings = 10;
    g.TeamInningsPitched = 10;
    g.GameWinningRbiName = "ADAMS";
    g.TeamName = "TIGERS";

    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);

    // Starts from a fresh state and adds back only the fields that must survive. Comparing whole
    // objects makes the test fail both when a listed field is lost and when another one keeps its
    // old value. A new field that the menu should leave alone has to be set in both places.
    GameState expected;
    expected.RosterNames[1] = "ADAMS";
    expected.RosterCount = 12;
    expected.StandardInnings = 9;
    expected.GameInnings = 10;
    expected.TeamInningsPitched = 10;
    expected.GameWinningRbiName = "ADAMS";
    expected.TeamName = "TIGERS";
    EXPECT_EQ(g, expected);
}

TEST(MainMenu, InvalidKeyMessageAndItsClearingAtTheNextKey) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        bool shown;
    };
    const Key x = Key::character('x');
    // The flag says whether the message is on the screen once the last key has been handled. With
    // x then 4, the x shows it and the silent 4 removes it; with x then y, the second invalid key
    // leaves it showing.
    const std::vector<Case> cases = {
        {"a letter", {x}, true},
        {"a cursor key", {keys::Down}, true},
        {"a function key", {keys::F1}, true},
        {"the unused 8", {Key::character('8')}, true},
        {"invalid twice", {x, Key::character('y')}, true},
        {"a silent choice clears it", {x, Key::character('4')}, false},
        {"cleared once, then cleared again", {x, Key::character('3'), Key::character('7')}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        addKeys(h, c.keys);
        ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
        if (c.shown) {
            EXPECT_TEXT(h, 25, 30, " INVALID KEY INPUT ");
            EXPECT_EQ(h.cell(25, 30).fg, 15);
            EXPECT_EQ(h.cell(25, 30).bg, 1);
            // The message is 19 characters long with its outer blanks, so it fills columns 30 to
            // 48 and column 49 must keep the black background.
            EXPECT_EQ(h.cell(25, 48).bg, 1);
            EXPECT_EQ(h.cell(25, 49).bg, 0);
        } else {
            // The check covers 32 columns, 30 to 61, which is wider than the message. Colours are
            // tested too, since blanks on blue would still leave a visible bar.
            EXPECT_EQ(h.text(25, 30, 32), std::string(32, ' '));
            for (int col = 30; col <= 61; ++col) {
                EXPECT_EQ(h.cell(25, col).bg, 0) << col;
                EXPECT_EQ(h.cell(25, col).fg, 15) << col;
            }
        }
        // Shown or cleared, the message leaves the menu standing, and an invalid key makes no
        // sound.
        EXPECT_TEXT(h, 1, 58, " Inningledger Menu ");
        EXPECT_TRUE(h.tonesInTicks().empty());
    }
}

TEST(MainMenu, AValidChoiceAfterAnInvalidKeyClearsTheMessageFirst) {
    test::Harness h;
    h.keys.type("x2");
    auto run = h.run("TLX01");
    ASSERT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX02");
    // The harness screen still holds what the menu left at the hand-over, so blanks here mean the
    // message was wiped before control passed on.
    EXPECT_EQ(h.text(25, 30, 19), std::string(19, ' '));
    EXPECT_EQ(h.cell(25, 30).bg, 0);
}

TEST(MainMenu, KeysThreeToSevenAreSilent) {
    test::Harness h;
    h.keys.type("34567");
    // All five keys go into one run. Ending with KeysExhausted shows that the menu came back to
    // wait after each of them instead of leaving.
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
    EXPECT_EQ(h.text(25, 30, 19), std::string(19, ' '));
    EXPECT_EQ(h.cell(25, 30).bg, 0);
    EXPECT_TRUE(h.tonesInTicks().empty());
    EXPECT_TEXT(h, 1, 58, " Inningledger Menu ");
}

TEST(MainMenu, ReturnToSystemClearsTheScreenAndEndsTheSystem) {
    test::Harness h;
    h.keys.type("9");
    ASSERT_EQ(h.run("TLX01").end, End::SystemEnded);
    // Rows 1, 4 and 7 held parts of the menu box and row 25 is where the message appears, so these
    // are the rows where leftovers would show.
    for (int row : {1, 4, 7, 25}) {
        EXPECT_EQ(h.row(row), std::string(80, ' ')) << row;
    }
    EXPECT_EQ(h.cell(1, 58).fg, 15);
    EXPECT_EQ(h.cell(1, 58).bg, 0);
}

TEST(NewGame, SetsUpTheGameStateAndHandsOverToTheUpdateHub) {
    test::Harness h;
    test::saveLeague(h, {"EAGLES", "TIGERS"});
    // These start values are deliberately not the ones expected later: the flags must fall to
    // False, the hits to 0, and DayNight and HomeOrVisitor must go from 2 back to 1.
    h.game.TeamUpdated = h.game.SeasonUpdated = True;
    lineScore(h.game, LineRow::Hits, 5) = 3;
    h.game.DayNight = 2;
    h.game.HomeOrVisitor = 2;
    // Down moves from EAGLES to TIGERS, so the test also shows that the highlighted team is taken
    // and not simply the first.
    h.keys.add({Key::character('1'), keys::Down, keys::Enter});
    h.keys.type("Mets");
    h.keys.add(keys::Enter);
    auto run = h.run("TLX01");
    ASSERT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX03");

    const GameState& g = h.game;
    // The team name keeps its padding to 14 characters, while the file name uses an 8-character
    // base before the extension: TIGERS plus two blanks, then .TEM. The typed opponent name is
    // stored without padding.
    EXPECT_EQ(g.TeamName, "TIGERS        ");
    EXPECT_EQ(g.TeamFileName, "TIGERS  .TEM");
    EXPECT_EQ(g.TeamDrive, "");
    EXPECT_EQ(g.TeamPath, "");
    EXPECT_EQ(g.OpponentName, "Mets");
    EXPECT_EQ(g.DayNight, 1);
    EXPECT_EQ(g.PlayingSurface, 1);
    EXPECT_EQ(g.GameResult, 1);
    EXPECT_EQ(g.HomeOrVisitor, 1);
    EXPECT_EQ(g.TeamUpdated, False);
    EXPECT_EQ(g.SeasonUpdated, False);
    EXPECT_EQ(g.LaserPrinter, False);
    EXPECT_EQ(lineScore(g, LineRow::Hits, 5), 0);
    EXPECT_FALSE(h.console.cursorVisible());
}

TEST(NewGame, TheTeamFileNameCarriesTheDriveWhereTheFileWasFound) {
    test::Harness h;
    // The list is saved on its own here, and the test places the team file itself on drive B,
    // which the environment setting maps to the folder "floppy".
    test::saveLeagueList(h, {"CUBS"});
    h.env.set("INNINGLEDGER_DRIVE_B", "floppy");
    h.store.addFolder("floppy");
    h.store.put(h.files.hostPath("B:CUBS    .TEM"), "team");
    // The first Enter takes CUBS and the second accepts the empty opponent entry. No key answers a
    // drive question, so the file on B must be found without asking.
    h.keys.add({Key::character('1'), keys::Enter, keys::Enter});
    auto run = h.run("TLX01");
    ASSERT_EQ(run.end, End::HandOver);
    EXPECT_EQ(h.game.TeamName, "CUBS          ");
    // The drive appears twice, in front of the file name and in TeamDrive, while the path stays
    // empty because the file lies directly on the drive.
    EXPECT_EQ(h.game.TeamFileName, "B:CUBS    .TEM");
    EXPECT_EQ(h.game.TeamDrive, "B:");
    EXPECT_EQ(h.game.TeamPath, "");
}

// The league list was found on drive B in \LEAGUE\ (the user named both), the team file lies
// in the data folder. Enter in the team list empties the drive and the path, so the team
// file check starts from the data folder again and finds it without a question; were they
// kept, it would look for B:\LEAGUE\EAGLES.TEM and ask the user where the file is.
TEST(NewGame, EnterInTheTeamListEmptiesTheDriveAndThePath) {
    test::Harness h;
    test::saveLeague(h, {"EAGLES", "TIGERS"});
    h.env.set("INNINGLEDGER_DRIVE_B", "floppy");
    // The list is copied to the floppy before the original is removed; the other way round there
    // would be nothing left to copy. With no list in the data folder, the program has to ask where
    // it is.
    h.store.put("floppy/LEAGUE/tlx01.dat", h.store.contents("data/tlx01.dat"));
    h.store.remove("data/tlx01.dat");
    h.keys.script("1"
                  "by\\LEAGUE\\{Enter}y" // the drive question: B, a path, ready
                  "{Enter}"              // the first team
                  "Mets{Enter}");
    auto run = h.run("TLX01");
    ASSERT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX03");
    EXPECT_EQ(h.game.TeamName, "EAGLES        ");
    EXPECT_EQ(h.game.TeamFileName, "EAGLES  .TEM");
    EXPECT_EQ(h.game.TeamDrive, "");
    EXPECT_EQ(h.game.TeamPath, "");
    EXPECT_EQ(h.game.OpponentName, "Mets");
}

TEST(NewGame, EscInTheTeamListComesBackToTheMenuForAnotherTry) {
    test::Harness h;
    test::saveLeague(h, {"EAGLES", "TIGERS"});
    // After Esc the menu needs a new 1 to open the list again. The last two Enters take the first
    // team and leave the opponent's name to its default.
    h.keys.add({Key::character('1'), keys::Esc, Key::character('1'), keys::Enter, keys::Enter});
    auto run = h.run("TLX01");
    ASSERT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX03");
    EXPECT_EQ(h.game.TeamName, "EAGLES        ");
}

TEST(OpponentEntry, Screen) {
    test::Harness h;
    startOpponentEntry(h);
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
    EXPECT_TEXT(h, 11, 25, "PLEASE ENTER THE OPPONENTS NAME");
    EXPECT_EQ(h.cell(11, 25).fg, 14);
    EXPECT_EQ(h.cell(11, 25).bg, 0);
    EXPECT_EQ(h.cell(1, 1).ch, 201);
    EXPECT_EQ(h.cell(1, 1).fg, 14);
    EXPECT_EQ(h.cell(25, 80).ch, 188);
    // The bar covers columns 34 to 47.
    EXPECT_EQ(h.cell(13, 33).bg, 0);
    for (int col = 34; col <= 47; ++col) {
        EXPECT_EQ(h.cell(13, col).bg, 14) << col;
    }
    EXPECT_EQ(h.cell(13, 48).bg, 0);
    EXPECT_TRUE(h.console.cursorVisible());
    EXPECT_EQ(h.console.cursorStartLine(), 0);
    EXPECT_EQ(h.console.cursorStopLine(), 8);
    EXPECT_EQ(h.console.cursorRow(), 13);
    EXPECT_EQ(h.console.cursorColumn(), 33);
}

TEST(OpponentEntry, TypedCharactersKeepTheirCase) {
    test::Harness h;
    startOpponentEntry(h);
    h.keys.type("Mets 2x");
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
    // Enter was never pressed, so the name is stored in the game state as each key arrives and not
    // only at the end.
    EXPECT_EQ(h.game.OpponentName, "Mets 2x");
    EXPECT_TEXT(h, 13, 33, "Mets 2x ");
    EXPECT_EQ(h.cell(13, 33).fg, 0);
    EXPECT_EQ(h.cell(13, 33).bg, 14);
    // The cursor stands behind the text: 33 plus 7 characters gives column 40.
    EXPECT_EQ(h.console.cursorColumn(), 40);
    EXPECT_TRUE(h.tonesInTicks().empty());
}

TEST(OpponentEntry, AFullEntryRefusesMoreWithThreeTones) {
    test::Harness h;
    startOpponentEntry(h);
    // Sixteen letters for fourteen places: O and P are refused, and each refusal plays the same
    // three tones, which makes the six pairs of frequency and ticks below.
    h.keys.type("ABCDEFGHIJKLMNOP");
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
    EXPECT_EQ(h.game.OpponentName, "ABCDEFGHIJKLMN");
    EXPECT_TEXT(h, 13, 33, "ABCDEFGHIJKLMN ");
    EXPECT_EQ(h.console.cursorColumn(), 47);
    EXPECT_EQ(h.tonesInTicks(),
              (Tones{{111, 2}, {555, 1}, {888, 1}, {111, 2}, {555, 1}, {888, 1}}));
}

TEST(OpponentEntry, OtherKeysAreRefusedWithTwoTones) {
    test::Harness h;
    startOpponentEntry(h);
    h.keys.type("A");
    // The hyphen is printable but still refused, just like the cursor key and Tab. Three refusals
    // of two tones each give six pairs, and the A already typed stays untouched.
    h.keys.add({Key::character('-'), keys::Down, keys::Tab});
    ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
    EXPECT_EQ(h.game.OpponentName, "A");
    EXPECT_TEXT(h, 13, 33, "A ");
    EXPECT_EQ(h.tonesInTicks(),
              (Tones{{650, 1}, {700, 2}, {650, 1}, {700, 2}, {650, 1}, {700, 2}}));
}

TEST(OpponentEntry, Backspace) {
    const Key bs = keys::Backspace;
    struct Case {
        const char* what;
        std::string typed;
        std::vector<Key> after;
        std::string name;
        std::string bar; // columns 33 to 46
        Tones tones;
    };
    // Erasing is silent as long as there is a character to erase; on an empty entry it plays two
    // tones and changes nothing. In the fourth case ABC loses C and B, then Z makes AZ, which
    // shows that typing goes on at the place that was freed.
    const std::vector<Case> cases = {
        {"nothing to erase", "", {bs}, "", std::string(14, ' '), {{110, 2}, {100, 2}}},
        {"the last of two", "AB", {bs}, "A", "A" + std::string(13, ' '), {}},
        {"the only one", "A", {bs}, "", std::string(14, ' '), {}},
        {"erased, then typed again",
         "ABC",
         {bs, bs, Key::character('Z')},
         "AZ",
         "AZ" + std::string(12, ' '),
         {}},
        {"from a full entry",
         "ABCDEFGHIJKLMN",
         {bs, Key::character('q')},
         "ABCDEFGHIJKLMq",
         "ABCDEFGHIJKLMq",
         {}},
        {"one too many", "A", {bs, bs}, "", std::string(14, ' '), {{110, 2}, {100, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        startOpponentEntry(h);
        h.keys.type(c.typed);
        addKeys(h, c.after);
        ASSERT_EQ(h.run("TLX01").end, End::KeysExhausted);
        EXPECT_EQ(h.game.OpponentName, c.name);
        // The whole width is compared so that an erased character left on the screen is noticed
        // even when the stored name is right.
        EXPECT_EQ(h.text(13, 33, 14), c.bar);
        EXPECT_EQ(h.tonesInTicks(), c.tones);
        EXPECT_TRUE(h.console.cursorVisible());
        EXPECT_EQ(h.console.cursorStopLine(), 8);
        EXPECT_EQ(h.console.cursorRow(), 13);
        // The cursor follows the length of the name: AZ gives 33 + 2 = 35, and an empty name puts
        // it back at 33.
        EXPECT_EQ(h.console.cursorColumn(), 33 + static_cast<int>(c.name.size()));
    }
}

TEST(OpponentEntry, EnterWithNothingTypedAndEscGiveTheDefaultName) {
    const Key bs = keys::Backspace;
    struct Case {
        const char* what;
        std::string typed;
        std::vector<Key> after;
    };
    // Four ways to finish without a name. Esc ignores even a typed one, while Enter gives the
    // default only if nothing is left in the entry.
    const std::vector<Case> cases = {
        {"Enter at once", "", {keys::Enter}},
        {"Esc at once", "", {keys::Esc}},
        {"Esc discards what was typed", "Cubs", {keys::Esc}},
        {"Enter after erasing all", "Ab", {bs, bs, keys::Enter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        startOpponentEntry(h);
        h.keys.type(c.typed);
        addKeys(h, c.after);
        auto run = h.run("TLX01");
        ASSERT_EQ(run.end, End::HandOver);
        EXPECT_EQ(run.handedTo, "TLX03");
        // The default is 13 characters long including its trailing blanks, and the comparison
        // depends on them.
        EXPECT_EQ(h.game.OpponentName, "OPPONENT     ");
        // The entry made the cursor visible; it must be hidden and back at the top left corner
        // before the next program starts.
        EXPECT_FALSE(h.console.cursorVisible());
        EXPECT_EQ(h.console.cursorRow(), 1);
        EXPECT_EQ(h.console.cursorColumn(), 1);
    }
}

} // namespace
} // namespace il
