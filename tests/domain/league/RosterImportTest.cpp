/*
 * Feeds small CSV texts to the roster import and compares the problems it returns, and the roster
 * it leaves, with what each text should give. Most tests share a fixture holding a saved team of
 * two in memory; the import works on that image, and the file changes when the image is saved. The
 * rule behind nearly all of them is all or nothing: one bad line leaves the image byte for byte as
 * it was, while the bad lines are still listed. The league tests widen that rule to the whole
 * store, with the team file and the league list both left alone on a failure.
 */
#include <gtest/gtest.h>

#include "data/LeagueTeamList.h"
#include "data/TeamFile.h"
#include "data/TeamFileImage.h"
#include "domain/league/RosterImport.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "support/LeagueBuilder.h"
#include "support/TeamBuilder.h"

namespace il::domain {
namespace {

// Each test gets a fresh copy. The members depend on their order: the harness owns the files,
// `team` saves into them and keeps the file name, and `image` loads that file. Putting `image`
// first would load before there is a file.
struct Import : ::testing::Test {
    test::Harness h;
    std::string team = test::TeamBuilder("HAWKS")
                           .player("MILLER", "AMY", "7", "6")
                           .player("ZUCKER", "BO", "12", "1")
                           .save(h);
    TeamFileImage image = TeamFileImage::load(h.files, team);
};

TEST_F(Import, AddsPlayersSortedWithColumnsInAnyOrder) {
    int added = 0;
    // One text covers several freedoms at once: columns in another order and another letter case,
    // CRLF line ends, a comma inside quotes, empty bats and throws, and an AVG column that raises
    // no problem.
    auto problems = importRoster(image,
                                 "Throws,POSITION,first,Last,Number,Bats,AVG\r\n"
                                 "L,3,Cy,\"Adams, Jr\",21,S,.300\r\n"
                                 "R,8,Al,Moore,0,,\r\n",
                                 &added);
    ASSERT_TRUE(problems.empty()) << problems[0].reason;
    EXPECT_EQ(added, 2);
    // The new players are merged among the old by name, giving Adams, MILLER, Moore, ZUCKER, so a
    // slot number from before the import may now mean another player.
    std::vector<RosterEntry> roster = image.roster();
    ASSERT_EQ(roster.size(), 4u);
    EXPECT_EQ(roster[0].LastName.substr(0, 9), "Adams, Jr");
    EXPECT_EQ(roster[1].LastName.substr(0, 6), "MILLER");
    EXPECT_EQ(roster[2].LastName.substr(0, 5), "Moore");
    // New blocks follow the highest in use (82 and 87 hold the two players already there).
    EXPECT_EQ(roster[0].blockStart(), 92);
    // Blocks are given out by number and do not follow the roster order of the old players: Moore
    // is third in the roster but owns the fourth block, 92 + 5 = 97.
    EXPECT_EQ(roster[2].blockStart(), 97);
    // `block` takes the block's starting record, not the player's place in the roster.
    PlayerBlock adams = image.block(92);
    EXPECT_EQ(adams.header.Bats, "S");
    EXPECT_EQ(adams.header.Throws, "L");
    EXPECT_EQ(adams.header.Position, "3");
    EXPECT_EQ(image.block(97).header.Bats, "R"); // left empty: R, as the form opens with

    image.save(h.files);
    // Opening the saved file with the other reader shows that the end marker and the blocks were
    // written in a form it accepts.
    EXPECT_EQ(TeamFile::open(h.files, team).rosterCount(), 4);
}

TEST_F(Import, AnyBadLineChangesNothingAndEveryBadLineIsListed) {
    // The copy is compared at the end, since even the valid first line must not be added when
    // later lines are bad.
    const std::string before = image.bytes();
    auto problems = importRoster(image, "last,first,number,position,bats,throws\n"
                                        "Good,One,30,4,R,R\n"
                                        ",NoLast,31,4,R,R\n"
                                        "ThisNameIsFarTooLong,X,32,4,R,R\n"
                                        "Taken,Number,7,4,R,R\n"
                                        "Twice,A,40,4,R,R\n"
                                        "Twice,B,40,4,R,R\n"
                                        "Bad,Codes,99,P,X,S\n");
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_EQ(problems[0].reason, "no last name");
    EXPECT_EQ(problems[1].line, 4);
    EXPECT_NE(problems[1].reason.find("longer than 17"), std::string::npos);
    EXPECT_EQ(problems[2].line, 5);
    EXPECT_NE(problems[2].reason.find("already MILLER's"), std::string::npos);
    EXPECT_EQ(problems[3].line, 7);
    EXPECT_NE(problems[3].reason.find("already Twice's"), std::string::npos);
    // Four faults on one line make one problem whose reason names each of them. S is refused here
    // for throws, though the first test accepts it for bats.
    EXPECT_EQ(problems[4].line, 8);
    EXPECT_NE(problems[4].reason.find("not 0 to 98"), std::string::npos);
    EXPECT_NE(problems[4].reason.find("position \"P\""), std::string::npos);
    EXPECT_NE(problems[4].reason.find("bats \"X\""), std::string::npos);
    EXPECT_NE(problems[4].reason.find("throws \"S\""), std::string::npos);
    EXPECT_EQ(image.bytes(), before);
}

// The import takes a name as the player form does: its letters in the team file's character
// set, and any last name but the end marker.
TEST_F(Import, NamesFollowThePlayerFormsRules) {
    // The literals are split after some escapes because a hex escape takes in each hex digit that
    // follows: "\xB1a" would be read as one number. The same split, or an escaped letter, is used
    // in the other texts with accents.
    auto problems = importRoster(image, "last,first,number,position\n"
                                        "Pe\xC3\xB1"
                                        "a,Jos\xC3\xA9,30,4\n"
                                        "zzzzb,Zed,31,4\n"
                                        "zzzz,End,32,4\n"
                                        "Euro\xE2\x82\xAC,X,33,4\n"
                                        "\xC3\x89"
                                        "lodie-Fran\xC3\xA7oises-M,X,34,4\n");
    ASSERT_EQ(problems.size(), 3u);
    // The name zzzz is refused because a reader would take it for the end of the roster and lose
    // the players after it. The zzzzb on the line before is fine, as the whole name has to match.
    EXPECT_EQ(problems[0].line, 4);
    EXPECT_NE(problems[0].reason.find("would end the roster"), std::string::npos);
    EXPECT_EQ(problems[1].line, 5);
    EXPECT_NE(problems[1].reason.find("U+20AC"), std::string::npos);
    EXPECT_EQ(problems[2].line, 6); // 19 letters
    EXPECT_NE(problems[2].reason.find("longer than 17"), std::string::npos);

    // The same names without the bad lines. The last is 17 letters in UTF-8's 19 bytes, so the
    // limit has to be counted in letters after conversion, not in bytes of the CSV.
    problems = importRoster(image, "last,first,number,position\n"
                                   "Pe\xC3\xB1"
                                   "a,Jos\xC3\xA9,30,4\n"
                                   "zzzzb,Zed,31,4\n"
                                   "\xC3\x89"
                                   "lodie-Fran\xC3\xA7oises,X,34,4\n"); // 17 letters in 19 bytes
    ASSERT_TRUE(problems.empty()) << problems[0].reason;
    std::vector<RosterEntry> roster = image.roster();
    ASSERT_EQ(roster.size(), 5u);
    // Names are stored one byte a letter and padded with spaces to the field, 17 for last names
    // and 12 for first names.
    EXPECT_EQ(roster[1].LastName, "Pe\xA4"
                                  "a             ");
    EXPECT_EQ(roster[1].FirstName, "Jos\x82        ");
    // The order follows the stored bytes: capital Z comes before small z, and the accented
    // capital, stored as 0x90, comes after both. A sort by language would put it elsewhere.
    EXPECT_EQ(roster[3].LastName, "zzzzb            ");
    EXPECT_EQ(roster[4].LastName, "\x90"
                                  "lodie-Fran\x87oises");
}

// Names in the languages the team file's character set holds come in as the keyboard types
// them; a name it cannot hold is refused by its line, naming the character.
TEST_F(Import, NamesInAnyLanguageTheCharacterSetHoldsAndOnlyThose) {
    const std::string before = image.bytes();
    auto problems = importRoster(image, "last,first,number,position\n"
                                        "Mu\xC3\xB1oz,Jos\xC3\xA9,30,4\n"                 // Spanish
                                        "Stra\xC3\x9F\x65,J\xC3\xBCrgen,31,4\n"           // German
                                        "L\xC3\xA9\x66\xC3\xA8vre,Fran\xC3\xA7ois,32,4\n" // French
                                        "\xE5\xB1\xB1\xE7\x94\xB0,\xE5\xA4\xAA\xE9\x83\x8E,33,4\n"
                                        "Jos\xE9,Latin-1,34,4\n"
                                        "Tab\x01,Control,35,4\n");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].line, 5);
    // Both names on the line are faulty, so both are explained in one reason, joined by a
    // semicolon, with the character's place counted from 1.
    EXPECT_EQ(problems[0].reason,
              "last name \"\xE5\xB1\xB1\xE7\x94\xB0\" cannot be kept: \xE5\xB1\xB1 (U+5C71, "
              "character 1) is not in the team files' character set (code page 437); first name "
              "\"\xE5\xA4\xAA\xE9\x83\x8E\" cannot be kept: \xE5\xA4\xAA (U+592A, character 1) is "
              "not in the team files' character set (code page 437)");
    EXPECT_EQ(problems[1].line, 6);
    EXPECT_EQ(problems[1].reason, "last name \"Jos\xEF\xBF\xBD\" cannot be kept: byte 0xE9 "
                                  "(character 4) is not UTF-8"); // shown as U+FFFD
    EXPECT_EQ(problems[2].line, 7);
    EXPECT_EQ(problems[2].reason, "last name holds a control code");
    EXPECT_EQ(image.bytes(), before);

    // With the three bad lines gone the same good lines go in, which shows that they were held
    // back by the others and not by their own letters.
    problems = importRoster(image, "last,first,number,position\n"
                                   "Mu\xC3\xB1oz,Jos\xC3\xA9,30,4\n"
                                   "Stra\xC3\x9F\x65,J\xC3\xBCrgen,31,4\n"
                                   "L\xC3\xA9\x66\xC3\xA8vre,Fran\xC3\xA7ois,32,4\n");
    ASSERT_TRUE(problems.empty()) << problems[0].reason;
    std::vector<RosterEntry> roster = image.roster();
    ASSERT_EQ(roster.size(), 5u);
    // Sorted among MILLER and ZUCKER, the new players land in places 0, 2 and 3.
    EXPECT_EQ(roster[0].LastName, "L\x82\x66\x8Avre          ");
    EXPECT_EQ(roster[0].FirstName, "Fran\x87ois    ");
    EXPECT_EQ(roster[2].LastName, "Mu\xA4oz            ");
    EXPECT_EQ(roster[3].LastName, "Stra\xE1\x65           ");
    EXPECT_EQ(roster[3].FirstName, "J\x81rgen      ");
}

TEST_F(Import, TheRosterLimitAndTheHeaderAreChecked) {
    std::string csv = "last,first,number,position\n";
    int lines = 0;
    // Free numbers run from 0 to 98 without the two taken, which is 97 and more than the 80 lines
    // needed. Each line is thus valid in itself, and the roster limit is the one thing that can
    // refuse it.
    for (int number = 0; number <= 98 && lines < 80; ++number) {
        if (number == 7 || number == 12) {
            continue; // MILLER's and ZUCKER's
        }
        csv += "P";
        csv += std::to_string(100 + number);
        csv += ",X,";
        csv += std::to_string(number);
        csv += ",1\n";
        ++lines;
    }
    // 78 players fit beside the two there; the 79th and 80th do not.
    auto problems = importRoster(image, csv);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].line, 80);
    EXPECT_EQ(problems[0].reason, "the roster is full (80 players)");
    EXPECT_EQ(problems[1].line, 81);
    // The 78 that would have fitted are not added either.
    EXPECT_EQ(image.roster().size(), 2u);

    problems = importRoster(image, "surname,first,number,position\nA,B,1,1\n");
    // A header without a needed column is one problem, and the line under it is not judged, since
    // its columns have no meaning.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].reason.find("\"last\""), std::string::npos);
    // A quote left open also gives a single problem, although this header lacks two columns as
    // well.
    EXPECT_EQ(importRoster(image, "last,first\n\"open").size(), 1u);
    // The newlines alone reach the limit, and the header takes the text past it.
    problems =
        importRoster(image, "last,first,number,position\n" + std::string(MaxImportBytes, '\n'));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].reason, "the file is longer than 4 MB: it is not a roster");
}

} // namespace
} // namespace il::domain

namespace il::domain {
namespace {

// An import for a new team makes its team file and list entry only once every check has
// passed: a name the list cannot hold, a full list, a file of that name already there and a
// bad line each leave every file of the league as it was.
// A file saved in another encoding or with another separator than a spreadsheet's CSV in
// UTF-8 is told so first, with what to do; its lines are still listed after.
TEST_F(Import, AFileInAnotherEncodingOrWithAnotherSeparatorGetsAHint) {
    const struct {
        std::string csv;
        // Matched as a part of the reason, so a case may give just the words that matter.
        const char* hint;  // the first problem
        // Counts the hint together with the problems that follow it: 1 means the hint stands
        // alone, as for a wrong separator in plain ASCII. Where both the encoding and the
        // separator are wrong, the encoding is what the first problem tells.
        std::size_t count; // of the problems
    } cases[] = {
        {"last,first,number,position\nPe\xF1"
         "a,Jos\xE9,30,4\n",
         "not UTF-8 but, by its letters, Latin-1 (ISO 8859-1 or Windows-1252): save it as CSV in "
         "UTF-8, or convert it with 'iconv -f WINDOWS-1252 -t UTF-8'",
         2},
        {"last,first,number,position\nPe\xA4"
         "a,Jos\x82,30,4\n",
         "in a DOS code page (437 or 850)", 2},
        {std::string("\xFF\xFEl\0a\0s\0t\0", 10), "in UTF-16, not UTF-8", 5},
        {"last;first;number;position\nSmith;Joe;30;4\n",
         "the header row's columns are separated by semicolons, not commas: save the file as CSV "
         "with the comma as the field separator",
         1},
        {"Last\tFirst\tNumber\tPosition\nSmith\tJoe\t30\t4\n", "separated by tabs", 1},
        {"last;first;number;position\nPe\xF1"
         "a;Jos\xE9;30;4\n",
         "Latin-1", 2},
    };
    const std::string before = image.bytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        const auto problems = importRoster(image, c.csv);
        ASSERT_EQ(problems.size(), c.count);
        EXPECT_NE(problems[0].reason.find(c.hint), std::string::npos) << problems[0].reason;
        EXPECT_EQ(image.bytes(), before);
    }
    // A file of UTF-8 or plain ASCII gets no hint: its problems are its own.
    const auto plain = importRoster(image, "last,first,number,position\nPe\xC3\xB1"
                                           "a,,99,4\n");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].line, 2);
    const auto missing = importRoster(image, "last,first,number\nSmith,Joe,30\n");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].reason, "the header row has no \"position\" column");
}

TEST(LeagueImportTest, ANewTeamIsMadeOnlyWhenEveryCheckPasses) {
    const std::string aaron = "last,first,number,position\nAaron,Hank,97,9\n";
    // A case fails in one of two ways: with an error number, when the name, the list or an
    // existing file forbids the team, or with problems from the CSV and error 0.
    struct Case {
        const char* what;
        int leagueTeams;
        std::string team;
        std::string csv;
        int error;                // 0: the CSV's problems, or none
        std::size_t problems = 0; // of the CSV
        bool stray = false;       // a file of the team's name is there, not in the list
    };
    const std::vector<Case> cases = {
        {"the list's end marker as the name", 3, "END", aaron, err::BadFileName},
        {"a full list", LeagueTeamList::Capacity - 1, "TEAM100", aaron, LeagueTeamList::FullError},
        {"a file of the name there already", 3, "STRAY", aaron, err::PermissionDenied, 0, true},
        {"a bad line", 3, "ROOKIES", aaron + ",,,\n", 0, 1},
        {"a roster too long to be one", 3, "ROOKIES", aaron + std::string(MaxImportBytes, ' '), 0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        test::saveNumberedLeague(h, c.leagueTeams);
        // The stray file goes straight into the store and not into the list, so a check of the
        // list alone would miss it.
        if (c.stray) {
            h.store.put("data/" + c.team + ".TEM", "stray");
        }
        // Taken after the stray file is placed, so that file belongs to the state that must
        // survive.
        const std::vector<std::string> before = h.store.paths();
        const std::string list = h.store.contents("data/tlx01.dat");
        // When the import throws, nothing is assigned and this keeps its empty list, which is why
        // the cases with an error expect 0 problems.
        LeagueImport done;
        EXPECT_EQ(test::errorOf(
                      [&] { done = importIntoLeague(h.files, "tlx01.dat", c.team, true, c.csv); }),
                  c.error);
        EXPECT_EQ(done.problems.size(), c.problems);
        // The same paths as before mean that no team file, backup or other leftover remains from
        // the failed import.
        EXPECT_EQ(h.store.paths(), before);
        EXPECT_EQ(h.store.contents("data/tlx01.dat"), list);
        if (c.stray) {
            EXPECT_EQ(h.store.contents("data/" + c.team + ".TEM"), "stray");
        }
    }

    // Every check passed: the team file, then the team in the list.
    test::Harness h;
    test::saveNumberedLeague(h, 3);
    LeagueImport done = importIntoLeague(h.files, "tlx01.dat", "ROOKIES", true, aaron);
    EXPECT_TRUE(done.problems.empty());
    EXPECT_EQ(done.added, 1);
    // Loads from the store again, so the team must really have been saved and not merely counted.
    EXPECT_EQ(TeamFileImage::load(h.files, "ROOKIES.TEM").roster().size(), 1u);
    EXPECT_EQ(LeagueTeamList::load(h.files, "tlx01.dat").count(), 4);
}

} // namespace
} // namespace il::domain
