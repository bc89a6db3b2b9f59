#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "programs/TeamBaseFixture.h"
#include "support/ErrorNumber.h"

namespace il {
namespace {

using End = test::Harness::Run::End;

bool colours(const test::Harness& h, int row, int col, int fg, int bg) {
    return h.cell(row, col).fg == fg && h.cell(row, col).bg == bg;
}

// The Modification Menu shows once a team is taken and has players.
bool inModificationMenu(const test::Harness& h) {
    return h.text(1, 56, 19) == " Modification Menu ";
}

TEST(TeamBaseMenu, ColourSchemeScreen) {
    test::TeamBaseHarness h;
    test::saveNumberedLeague(h, 17);
    ASSERT_EQ(h.runTeamBase("").end, End::KeysExhausted);
    h.expectScreen("team_base_menu_colour");

    EXPECT_TEXT(h, 1, 34, " Team Menu  ");
    EXPECT_TEXT(h, 3, 20, " Press <ESC> for the Scorecard Menu ");
    EXPECT_TEXT(h, 4, 20, " Press <TAB> to select Team Database ");
    EXPECT_TRUE(colours(h, 3, 27, 1, 15)); // <ESC> in BackColour on ForeColour
    EXPECT_TRUE(colours(h, 3, 33, 15, 0));
    EXPECT_TEXT(h, 3, 67, "04-01-2026");
    EXPECT_TEXT(h, 4, 67, "01:05:"); // the clock has run on while the menu waited
    EXPECT_TEXT(h, 4, 75, " PM");
    // The arrow legend covers the new-name prompt of the same row.
    EXPECT_TEXT(h, 24, 7, " <\x18> PREV.");
    EXPECT_TEXT(h, 6, 29, "CLUB01        ");
    EXPECT_TRUE(colours(h, 6, 29, 1, 15));
    EXPECT_TRUE(colours(h, 9, 4, 1, 15));
    EXPECT_TRUE(colours(h, 10, 4, 15, 1));
    EXPECT_FALSE(h.console.cursorVisible());
}

TEST(TeamBaseMenu, MonochromeSchemeAfterF9InTheForm) {
    test::TeamBaseHarness h;
    test::saveNumberedLeague(h, 17);
    // A new team, F9 in its first form, the form left: the team goes and the menu returns in
    // the monochrome scheme.
    std::string keys = test::newTeamKeys("OWLS") + "{F9}" + test::LeaveFormFromAnyField;
    ASSERT_EQ(h.runTeamBase(keys).end, End::KeysExhausted);
    h.expectScreen("team_base_menu_mono");
    EXPECT_TRUE(colours(h, 1, 34, 15, 0));
    EXPECT_TRUE(colours(h, 3, 27, 0, 15)); // <ESC> in BackColour (0) on ForeColour
    EXPECT_TRUE(colours(h, 3, 67, 15, 0)); // the date in ForeColour on BackColour (0)
    EXPECT_TRUE(colours(h, 6, 29, 0, 15));
    EXPECT_TRUE(colours(h, 10, 4, 15, 1)); // names the list screen drew stay as it drew them
}

// NO_COLOR set to anything but the empty text starts the team data base in its monochrome
// scheme; F9 in the form still switches to the colour scheme.
TEST(TeamBaseMenu, NoColourStartsInTheMonochromeScheme) {
    struct Case {
        const char* value;
        bool monochrome;
    };
    for (const Case& c : {Case{"1", true}, Case{"yes", true}, Case{"", false}}) {
        SCOPED_TRACE(std::string("NO_COLOR=") + c.value);
        test::TeamBaseHarness h;
        h.env.set("NO_COLOR", c.value);
        test::saveNumberedLeague(h, 17);
        ASSERT_EQ(h.runTeamBase("").end, End::KeysExhausted);
        EXPECT_EQ(colours(h, 3, 27, 0, 15), c.monochrome); // <ESC> in BackColour on ForeColour
        EXPECT_EQ(colours(h, 3, 27, 1, 15), !c.monochrome);
        EXPECT_EQ(colours(h, 6, 29, 0, 15), c.monochrome);
    }
    test::TeamBaseHarness h;
    h.env.set("NO_COLOR", "1");
    test::saveNumberedLeague(h, 17);
    std::string keys = test::newTeamKeys("OWLS") + "{F9}" + test::LeaveFormFromAnyField;
    ASSERT_EQ(h.runTeamBase(keys).end, End::KeysExhausted);
    EXPECT_TRUE(colours(h, 3, 27, 1, 15)) << "F9 did not switch to the colour scheme";
}

TEST(TeamBaseMenu, EscHandsBackToTheMainMenu) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"EAGLES"});
    auto run = h.runTeamBase("{Down}{Tab}AB{Esc}");
    EXPECT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX01");
}

TEST(TeamBaseMenu, SelectionMovesAndBeepsLikeTheListScreen) {
    test::TeamBaseHarness h;
    auto names = test::saveNumberedLeague(h, 17);
    // Row 5 of column 1, then Right into the two-name column: its last name.
    ASSERT_EQ(h.runTeamBase("{Down}{Down}{Down}{Down}{Right}").end, End::KeysExhausted);
    EXPECT_EQ(h.text(6, 29, 14), names[16]);
    EXPECT_TRUE(colours(h, 10, 19, 1, 15));
    EXPECT_TRUE(colours(h, 13, 4, 15, 1));
    EXPECT_EQ(h.beeps(), 0);

    test::TeamBaseHarness edge;
    test::saveNumberedLeague(edge, 17);
    // Up on row 1, Left in column 1, Right past the last column, a letter, F2: five beeps.
    ASSERT_EQ(edge.runTeamBase("{Up}{Left}{Right}{Right}x{F2}").end, End::KeysExhausted);
    EXPECT_EQ(edge.beeps(), 5);
    EXPECT_TEXT(edge, 6, 29, "CLUB16        ");
}

TEST(TeamBaseMenu, AnEmptyLeagueHasNoTeamToChoose) {
    test::TeamBaseHarness h;
    test::saveLeagueList(h, {});
    ASSERT_EQ(h.runTeamBase("{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(h.beeps(), 1);
    EXPECT_TEXT(h, 1, 34, " Team Menu  ");
    EXPECT_EQ(h.text(6, 29, 14), std::string(14, ' '));
}

TEST(TeamBaseMenu, AFullLeagueTakesNoNewTeam) {
    test::TeamBaseHarness h;
    std::vector<std::string> names;
    for (int i = 1; i <= 99; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "T%03d", i);
        names.push_back(name);
    }
    test::saveLeagueList(h, names);
    std::string before = h.listBytes();
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("OWLS")).end, End::KeysExhausted);
    EXPECT_TEXT(h, 23, 31, "ERROR CODE => 9 ");
    EXPECT_EQ(h.listBytes(), before);
    EXPECT_FALSE(h.exists("drivea/OWLS.TEM"));
}

TEST(TeamBaseMenu, ChoosingATeamOpensItsPlayerMenu) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"EAGLES", "TIGERS"});
    std::string before = h.listBytes();
    ASSERT_EQ(h.runTeamBase("{Down}{Enter}").end, End::KeysExhausted);
    EXPECT_TRUE(inModificationMenu(h));
    EXPECT_TEXT(h, 1, 35, "TIGERS        ");
    EXPECT_EQ(h.listBytes(), before);
}

TEST(TeamBaseMenu, TypedNameOfAnExistingTeamTakesThatTeam) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"EAGLES", "TIGERS"});
    std::string before = h.listBytes();
    // Lower case is upper-cased; the typed drive is not where the file is looked for.
    ASSERT_EQ(h.runTeamBase("{Tab}a:tigers{Enter}").end, End::KeysExhausted);
    EXPECT_TRUE(inModificationMenu(h));
    EXPECT_TEXT(h, 1, 35, "TIGERS        ");
    EXPECT_EQ(h.listBytes(), before);
    EXPECT_TEXT(h, 4, 58, "Delete Player     3");
}

TEST(TeamBaseMenu, NewNameGoesIntoTheListInSortedPositionAndGrowsItByARecord) {
    test::TeamBaseHarness h;
    // Nine names and the end marker fill one record.
    test::saveLeague(h,
                     {"ANTS", "BEARS", "CUBS", "DOGS", "ELKS", "FOXES", "OWLS", "PUMAS", "RAMS"});
    ASSERT_EQ(h.listBytes().size(), 140u);
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("hawks")).end, End::KeysExhausted);

    std::string list = h.listBytes();
    ASSERT_EQ(list.size(), 280u);
    EXPECT_EQ(list.substr(5 * 14, 14), "FOXES         ");
    EXPECT_EQ(list.substr(6 * 14, 14), "HAWKS         ");
    EXPECT_EQ(list.substr(9 * 14, 14), "RAMS          ");
    EXPECT_EQ(list.substr(10 * 14, 14), "END           ");
    EXPECT_EQ(list.substr(11 * 14), std::string(9 * 14, ' '));
    // The new team's file was placed on drive A and its first form is open.
    EXPECT_TRUE(h.exists("drivea/HAWKS.TEM"));
    EXPECT_TEXT(h, 2, 1, " Player Data Form ");
}

TEST(TeamBaseMenu, DrivePathAndNameAreSplitFromTheTypedText) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    h.env.set("INNINGLEDGER_DRIVE_B", "driveb");
    h.store.addFolder("driveb");
    h.store.addFolder("driveb/TEAMS");
    // With a drive typed the questions are skipped: the form opens at once.
    ASSERT_EQ(h.runTeamBase("{Tab}b:\\teams\\eagles{Enter}").end, End::KeysExhausted);
    EXPECT_TRUE(h.exists("driveb/TEAMS/EAGLES.TEM"));
    EXPECT_EQ(h.leagueNames(), (std::vector<std::string>{"EAGLES        ", "TIGERS        "}));
    EXPECT_TEXT(h, 1, 35, "EAGLES        ");
    EXPECT_TEXT(h, 2, 1, " Player Data Form ");
}

// The typed path finds the host's folder whatever the case of its letters (the name itself
// is upper-cased); the exact spelling wins when the host has both.
TEST(TeamBaseMenu, ATypedPathFindsItsFolderWhateverTheCase) {
    struct Case {
        const char* typed;
        std::vector<std::string> folders;
        const char* made;
    };
    const Case cases[] = {
        {"b:\\teams\\eagles", {"driveb/teams"}, "driveb/teams/EAGLES.TEM"},
        {"B:\\TEAMS\\EAGLES", {"driveb/teams"}, "driveb/teams/EAGLES.TEM"},
        {"b:\\teams\\eagles", {"driveb/TEAMS", "driveb/teams"}, "driveb/teams/EAGLES.TEM"},
    };
    for (const Case& c : cases) {
        test::TeamBaseHarness h;
        test::saveLeague(h, {"TIGERS"});
        h.env.set("INNINGLEDGER_DRIVE_B", "driveb");
        h.store.addFolder("driveb");
        for (const std::string& folder : c.folders) {
            h.store.addFolder(folder);
        }
        ASSERT_EQ(h.runTeamBase(std::string("{Tab}") + c.typed + "{Enter}").end,
                  End::KeysExhausted);
        EXPECT_TRUE(h.exists(c.made)) << c.typed;
        EXPECT_TEXT(h, 2, 1, " Player Data Form ") << c.typed;
    }
}

// A team file whose name the host spells in other letters is opened and deleted all the same.
TEST(TeamBaseMenu, ATeamFileIsOpenedAndDeletedWhateverTheCaseOfItsName) {
    test::TeamBaseHarness h;
    test::saveLeagueList(h, {"OWLS", "TIGERS"});
    test::TeamBuilder("OWLS").player("Smith", "John", "7").write(h.files, "owls.tem");
    ASSERT_EQ(h.runTeamBase("{Enter}").end, End::KeysExhausted);
    EXPECT_TRUE(inModificationMenu(h));

    test::TeamBaseHarness gone;
    test::saveLeagueList(gone, {"OWLS", "TIGERS"});
    test::TeamBuilder("OWLS").player("Smith", "John", "7").write(gone.files, "owls.tem");
    ASSERT_EQ(gone.runTeamBase("{Enter}zy").end, End::KeysExhausted);
    EXPECT_EQ(gone.leagueNames(), std::vector<std::string>{"TIGERS        "});
    EXPECT_FALSE(gone.exists("data/owls.tem"));
}

TEST(TeamBaseMenu, TheTypedTextEndsAtTheCursor) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    // Two steps left from after "EAGLES": the text read ends with the "E" under the cursor.
    ASSERT_EQ(h.runTeamBase("{Tab}EAGLES{Left}{Left}{Enter}AnY").end, End::KeysExhausted);
    EXPECT_EQ(h.leagueNames(), (std::vector<std::string>{"EAGLE         ", "TIGERS        "}));
}

TEST(TeamBaseMenu, FourteenCharactersFitTheList) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase(test::newTeamKeys("ABCDEFGHIJKLMN")).end, End::KeysExhausted);
    EXPECT_EQ(h.leagueNames(), (std::vector<std::string>{"ABCDEFGHIJKLMN", "TIGERS        "}));
    EXPECT_EQ(h.beeps(), 0);
}

struct Refusal {
    const char* typed;
    int row, col;
    const char* message;
    int beeps;
};

TEST(TeamBaseMenu, NamesThatCannotBeTeamsAreRefusedAndTheMenuStays) {
    const Refusal cases[] = {
        {"", 24, 29, " Have not entered a file name ", 1},
        {"ABCDEFGHIJKLMNO", 22, 7, "ABCDEFGHIJKLMNO", 2},
        {"A:ABCDEFGHIJKLMNOP", 22, 7, "ABCDEFGHIJKLMNOP", 1},
        {"A/B", 22, 15, "Is not in the proper file format ", 1},
        {"..", 22, 15, "Is not in the proper file format ", 1},
        {"\\TEAMS\\", 22, 15, "Is not in the proper file format ", 1},
        {"XY:OWLS", 22, 15, "Is not in the proper file format ", 1},
        {"WILDCATSX", 22, 29, "Shares its team file with another team ", 1},
        {"end", 22, 15, "Marks the end of the team list ", 1},
    };
    for (const Refusal& c : cases) {
        test::TeamBaseHarness h;
        test::saveLeague(h, {"TIGERS", "WILDCATS"});
        std::string before = h.listBytes();
        std::string keys = std::string("{Tab}") + c.typed + "{Enter}";
        ASSERT_EQ(h.runTeamBase(keys).end, End::KeysExhausted) << c.typed;
        std::string message = c.message;
        EXPECT_EQ(h.text(c.row, c.col, static_cast<int>(message.size())), message) << c.typed;
        EXPECT_TRUE(colours(h, c.row, c.col, 4, 15)) << c.typed;
        EXPECT_EQ(h.beeps(), c.beeps) << c.typed;
        EXPECT_EQ(h.listBytes(), before) << c.typed;
        EXPECT_TEXT(h, 1, 34, " Team Menu  ") << c.typed;
        EXPECT_EQ(h.console.cursorColumn(), 29) << c.typed;
    }
}

TEST(TeamBaseMenu, TooLongAndNotAFileNameMessages) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    ASSERT_EQ(h.runTeamBase("{Tab}ABCDEFGHIJKLMNO{Enter}").end, End::KeysExhausted);
    // The length message is written over the file-format one at the same place.
    EXPECT_TEXT(h, 22, 7, "ABCDEFGHIJKLMNO       Has more than 14 characters rmat ");
}

TEST(TeamBaseMenu, TypingKeysOnTheNameLine) {
    test::TeamBaseHarness h;
    test::saveLeague(h, {"TIGERS"});
    // Backspace and Left at column 29 beep; Backspace blanks the last character.
    ASSERT_EQ(h.runTeamBase("{Tab}{Backspace}{Left}AB{Backspace}C{Up}").end, End::KeysExhausted);
    EXPECT_TEXT(h, 6, 29, "AC  ");
    EXPECT_EQ(h.beeps(), 3);
    EXPECT_TRUE(colours(h, 6, 29, 15, 1));
    EXPECT_TEXT(h, 24, 7, "   Enter in a New Team Name up to 14 characters without spaces.   ");

    // Tab back: the highlight is on the first name again, with the arrow legend.
    test::TeamBaseHarness back;
    test::saveLeague(back, {"TIGERS"});
    ASSERT_EQ(back.runTeamBase("{Tab}AB{Tab}").end, End::KeysExhausted);
    EXPECT_TEXT(back, 24, 7, " <\x18>");
    EXPECT_TEXT(back, 6, 29, "TIGERS        ");
    EXPECT_TRUE(colours(back, 9, 4, 1, 15));
}

} // namespace
} // namespace il
