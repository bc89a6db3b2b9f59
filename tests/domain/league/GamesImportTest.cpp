/*
 * Runs the import of games from CSV text against a sample league held in memory and checks the
 * files it leaves. Rows are maps of column to value, made by batter() and pitcher(), altered by a
 * test, joined by csvOf() and handed to importGames. The outcome is judged by the counts and
 * problems returned and by snapshots of the store compared with differing(), where an empty list
 * means that no byte changed. Later tests compare whole leagues reached by different routes:
 * export and import, an import broken off and repeated, one import or two.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/league/GamesExport.h"
#include "domain/league/GamesFile.h"
#include "domain/league/GamesImport.h"
#include "domain/league/ImportRepeats.h"
#include "domain/league/RosterImport.h"
#include "domain/league/SampleLeague.h"
#include "domain/league/SampleSeason.h"
#include "domain/season/GameCorrection.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonJournal.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "support/FakeEnvironment.h"

namespace il::domain {
namespace {

// The sample league before its season: five teams with their rosters, no journals.
struct League {
    League() : files(store, env, "league") {
        store.addFolder("league");
        writeSampleLeague(files);
    }
    // Takes in every path of the store, so a stray backup, journal or leftover file shows up in a
    // comparison as surely as a changed team file.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> all;
        for (const std::string& p : store.paths()) {
            all[p] = store.contents(p);
        }
        return all;
    }
    // Faults in the CSV text itself also arrive in the result's problems, because what
    // readGamesCsv returns is passed on whole. The tests of malformed files depend on this.
    GamesImportResult import(const std::string& csv, GamesImportOptions options = {}) {
        return importGames(files, "tlx01.dat", readGamesCsv(csv), options);
    }
    std::vector<JournalGame> journal(const std::string& team) {
        return liveJournal(files, teamFileName("", "", team));
    }
    // The order of these members matters: files is built from store and env, and members are
    // initialised in the order they are declared.
    MemoryFileStore store;
    FakeEnvironment env;
    Files files;
};

// The files that differ between two snapshots (or are in one only), by name.
std::vector<std::string> differing(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
    // The first loop finds files changed in or missing from b, the second those found in b alone.
    // Returning the names rather than a yes or no makes a failed check print which files differ.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a) {
        auto it = b.find(name);
        if (it == b.end() || it->second != bytes) {
            names.push_back(name);
        }
    }
    for (const auto& [name, bytes] : b) {
        if (!a.count(name)) {
            names.push_back(name);
        }
    }
    return names;
}

// BAYPORT's roster as the sample writes it: Calvin Bellamy #60 and Homer Castellano #59.
using Row = std::map<std::string, std::string>;

// The columns about the game itself, repeated on every row of one side. The rows of a side must
// agree on them, so a test that changes one has to change it in both batter() and pitcher().
// Columns left out here, such as hits.2, are simply absent from the file.
Row gameColumns() {
    return {{"game", "1"},   {"date", "2026-05-02"}, {"team", "Bayport"}, {"opponent", "RIVERTON"},
            {"home", "1"},   {"innings", "2"},       {"runs.1", "1"},     {"runs.2", "0"},
            {"hits.1", "2"}, {"opp.1", "0"},         {"opp.2", "0"},      {"lob.1", "1"}};
}

Row batter() {
    Row r = gameColumns();
    // insert adds keys but does not replace existing ones, so a player's columns must not reuse a
    // name from gameColumns(). The line fits its game: one run, as in the Runs row, and two hits,
    // one of them the double.
    r.insert({{"last", "Bellamy"},
              {"first", "Calvin"},
              {"number", "60"},
              {"G", "1"},
              {"AB", "3"},
              {"R", "1"},
              {"H", "2"},
              {"2B", "1"},
              {"RBI", "1"},
              {"GWB", "1"},
              {"PO", "3"}});
    return r;
}

Row pitcher() {
    Row r = gameColumns();
    // The name is in a different case from the roster's and there is no number, so this row also
    // checks that a player is found by name alone, whatever its case. His 3 putouts and the
    // batter's 3 make the 6 outs of 2.0 innings.
    r.insert({{"last", "castellano"},
              {"first", "HOMER"},
              {"G", "1"},
              {"AB", "2"},
              {"P.G", "1"},
              {"P.GS", "1"},
              {"P.W", "1"},
              {"P.IP", "2.0"},
              {"P.H", "1"},
              {"PO", "3"}});
    return r;
}

// The rows as a file, every column any row names in the header.
std::string csvOf(const std::vector<Row>& rows, const std::string& lineEnd = "\n") {
    // Columns come in the order they are first met, and within a row in the map's sorted order. A
    // row without a column gets an empty field, so each line has as many fields as the header.
    // Values are written without quotes and so must not hold a comma, a quote or a line break.
    std::vector<std::string> columns;
    std::set<std::string> seen;
    for (const Row& r : rows) {
        for (const auto& [c, v] : r) {
            if (seen.insert(c).second) {
                columns.push_back(c);
            }
        }
    }
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        text += (i ? "," : "") + columns[i];
    }
    text += lineEnd;
    for (const Row& r : rows) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            auto it = r.find(columns[i]);
            text += (i ? "," : "") + (it == r.end() ? std::string() : it->second);
        }
        text += lineEnd;
    }
    return text;
}

std::string problemsOf(const GamesImportResult& r) {
    std::string all;
    for (const GamesFileProblem& p : r.problems) {
        all += "line " + std::to_string(p.row) + ": " + p.what + "\n";
    }
    return all;
}

TEST(GamesImport, AGameGoesInAsTheScreensWouldHaveWrittenItAndOnlyOnce) {
    League league;
    const std::string csv = csvOf({batter(), pitcher()});
    GamesImportResult r = league.import(csv);
    // Stops the test here on failure, since the lines below read games[0]. Printing the problems
    // tells why the game was refused.
    ASSERT_EQ(r.added, 1) << problemsOf(r);
    EXPECT_TRUE(r.problems.empty());
    std::vector<JournalGame> games = league.journal("BAYPORT");
    ASSERT_EQ(games.size(), 1u);
    const JournalGame& g = games[0];
    EXPECT_EQ(g.date, "2026-05-02");
    EXPECT_EQ(g.opponent, "RIVERTON");
    EXPECT_EQ(g.gameResult, 1);                // from the runs, 1-0
    EXPECT_EQ(g.gameWinningRbi, "C.Bellamy "); // as the roster spells him
    EXPECT_EQ(at(g.lineTotals, LineRow::Runs), 1);
    EXPECT_EQ(at(g.batterTotals, BatterColumn::G), 1);
    // The file has no batting totals; they come from adding the two rows, AB 3 + 2 and PO 3 + 3.
    EXPECT_EQ(at(g.batterTotals, BatterColumn::AB), 5);
    EXPECT_EQ(at(g.batterTotals, BatterColumn::PO), 6);
    EXPECT_FALSE(g.inningsUnknown);
    ASSERT_EQ(g.lines.size(), 2u);
    EXPECT_TRUE(journalDisagreements(league.files, "BAYPORT .TEM").empty());

    // Again, and twice within one file: nothing more.
    const auto before = league.snapshot();
    GamesImportResult again = league.import(csv);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyIn, 1);
    EXPECT_EQ(differing(league.snapshot(), before), std::vector<std::string>{});
    // A new value in the game column does not make a new game. This one still has the date and
    // opponent of the game already in and counts as alreadyIn; the one dated a day later is added,
    // which makes two in the journal.
    Row later = batter();
    later["game"] = "2";
    Row laterPitcher = pitcher();
    laterPitcher["game"] = "2";
    Row other = batter();
    other["game"] = "3";
    other["date"] = "2026-05-03";
    Row otherPitcher = pitcher();
    otherPitcher["game"] = "3";
    otherPitcher["date"] = "2026-05-03";
    GamesImportResult twice = league.import(csvOf({later, laterPitcher, other, otherPitcher}));
    EXPECT_EQ(twice.added, 1);
    EXPECT_EQ(twice.alreadyIn, 1);
    EXPECT_EQ(league.journal("BAYPORT").size(), 2u);
}

// Each rule of the grids and the team update, a bad date, an unknown player, a line score that
// disagrees with its own totals and a file that is cut, not UTF-8 or not CSV: the game is
// refused with the reason by row, and nothing is written.
TEST(GamesImport, BadRowsRefuseTheirGameWithTheReasonAndWriteNothing) {
    // Here file is a function, so the text is built when the case runs, and message is a part of
    // the problem text that must appear.
    struct Case {
        const char* name;
        std::function<std::string()> file;
        const char* message;
    };
    // Makes a case out of a change to the two good rows. The inner lambda copies change because it
    // runs later, when the function object passed in is gone; a captured reference would dangle.
    auto changed = [](const std::function<void(Row&, Row&)>& change) {
        return [change] {
            Row b = batter();
            Row p = pitcher();
            change(b, p);
            return csvOf({b, p});
        };
    };
    // Each case departs from the good rows in one respect, so the reason reported can be told
    // apart from the others. H 4 exceeds AB 3; HR 2 with the double makes 3 extra-base hits
    // against H 2; runs.total 2 is checked against 1 + 0. Cases about the game's columns change
    // both rows alike, as otherwise the difference between the rows would be a fault of its own.
    const std::vector<Case> cases = {
        {"hits over at bats", changed([](Row& b, Row&) { b["H"] = "4"; }),
         "line 2: Calvin Bellamy #60, batting: HITS LARGER THAN AT BATS"},
        {"a double without a hit", changed([](Row& b, Row&) { b["H"] = "0"; }),
         "batting: AB, H, 2B, 3B & HR RESET TO 0"},
        {"extra-base hits over hits", changed([](Row& b, Row&) { b["HR"] = "2"; }),
         "2B, 3B, HR LARGER THAN HITS"},
        {"three digits", changed([](Row& b, Row&) { b["SO"] = "100"; }), "SO 100: 0 to 99"},
        {"two games in one", changed([](Row& b, Row&) { b["G"] = "2"; }), "G 2: 0 or 1"},
        {"two game-winning RBI", changed([](Row&, Row& p) { p["GWB"] = "1"; }),
         "ONLY 1 GAME WINNING RBI PER GAME"},
        {"earned runs over runs", changed([](Row&, Row& p) { p["P.ER"] = "1"; }),
         "pitching: EARNED RUNS LARGER THAN RUNS"},
        {"a win and a loss", changed([](Row&, Row& p) { p["P.L"] = "1"; }),
         "NUMBER OR WINS EQUALS LOSSES"},
        {"two winning pitchers", changed([](Row& b, Row&) { b["P.W"] = "1"; }),
         "W for 2 pitchers: one at most"},
        {"three outs", changed([](Row&, Row& p) { p["P.IP"] = "1.3"; }), "IP 1.3: whole innings"},
        {"not innings", changed([](Row&, Row& p) { p["P.IP"] = "one"; }),
         "P.IP 'one' is not innings pitched"},
        {"41 innings", changed([](Row& b, Row& p) { b["innings"] = p["innings"] = "41"; }),
         "MAXIMUM OF 40 INNINGS"},
        {"a standard game of 10",
         changed([](Row& b, Row& p) { b["standard"] = p["standard"] = "10"; }),
         "a standard game of 10 innings: 1 to 9"},
        {"100 runs in an inning",
         changed([](Row& b, Row& p) { b["runs.2"] = p["runs.2"] = "100"; }),
         "Runs row, inning 2: 100 (0 to 99)"},
        {"a run beyond the innings",
         changed([](Row& b, Row& p) { b["runs.3"] = p["runs.3"] = "1"; }),
         "runs.3 1: the game has 2 innings"},
        {"a total that disagrees with its innings",
         changed([](Row& b, Row& p) { b["runs.total"] = p["runs.total"] = "2"; }),
         "runs.total 2 is not the sum of runs.1 to runs.2, 1"},
        {"rows of one side that differ", changed([](Row&, Row& p) { p["opponent"] = "LAKEVIEW"; }),
         "line 3: the game's columns"},
        {"a bad date", changed([](Row& b, Row& p) { b["date"] = p["date"] = "2026-02-30"; }),
         "date '2026-02-30' is not a day of the calendar"},
        {"not home or away", changed([](Row& b, Row& p) { b["home"] = p["home"] = "yes"; }),
         "home must be 1"},
        {"an unknown player", changed([](Row& b, Row&) { b["last"] = "Belamy"; }),
         "Calvin Belamy #60 is not on the roster of BAYPORT (a misspelt name"},
        {"the right name with another number", changed([](Row& b, Row&) { b["number"] = "7"; }),
         "the roster has Calvin Bellamy as #60, not #7"},
        {"a player twice", changed([](Row&, Row& p) {
             // With Bellamy's name and number the second row points to the same roster player as
             // the first, and one player may have one line in a game.
             p["last"] = "Bellamy";
             p["first"] = "Calvin";
             p["number"] = "60";
         }),
         "a second line for him"},
        {"a team not in the league",
         changed([](Row& b, Row& p) { b["team"] = p["team"] = "OWLS"; }),
         "the team OWLS is not in the league (give --new-team"},
        {"a row cut short",
         [] {
             // The last ten characters are "0,Bayport" and the line end. Without them the row
             // stops after an empty runs.2 and has 22 fields against the header's 23.
             const std::string whole = csvOf({batter()});
             return whole.substr(0, whole.size() - 10);
         },
         "fields, the header"},
        {"a quote never closed", [] { return csvOf({batter()}) + "\"1,2"; }, "never closed"},
        {"a Latin-1 name", changed([](Row&, Row& p) { p["umpire1"] = "Jos\xE9"; }), "umpire1: "},
        {"an unknown column",
         [] { return "game,date,team,opponent,home,innings,last,first,Runz\n"; },
         "no column is named 'Runz'"},
        {"no header", [] { return std::string(); }, "the file is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new league for each case keeps one case from affecting the next.
        League league;
        const auto before = league.snapshot();
        GamesImportResult r = league.import(c.file());
        EXPECT_EQ(r.added, 0);
        EXPECT_NE(problemsOf(r).find(c.message), std::string::npos) << problemsOf(r);
        // The result alone could hide a partial write; the snapshots show that nothing reached the
        // store.
        EXPECT_EQ(differing(league.snapshot(), before), std::vector<std::string>{});
    }
}

// The two sides of one game (one key and date): a side refused refuses the other.
TEST(GamesImport, AGameIsRefusedWholeWithBothItsSides) {
    League league;
    Row visitor = batter();
    visitor["team"] = "Riverton";
    visitor["opponent"] = "BAYPORT";
    visitor["home"] = "0";
    visitor["last"] = "Nobody";
    const auto before = league.snapshot();
    GamesImportResult r = league.import(csvOf({batter(), pitcher(), visitor}));
    EXPECT_EQ(r.added, 0);
    // Counts sides, not games: the good side of BAYPORT is refused along with the faulty one.
    EXPECT_EQ(r.refused.size(), 2u);
    EXPECT_NE(problemsOf(r).find("line 2: the other side of game 1, Riverton's, is refused (its "
                                 "line 4): a game goes in whole or not"),
              std::string::npos)
        << problemsOf(r);
    EXPECT_EQ(differing(league.snapshot(), before), std::vector<std::string>{});
}

// A byte-order mark, CR LF and upper-case column names are a spreadsheet's habits, not faults.
TEST(GamesImport, ASpreadsheetsHabitsAreTaken) {
    // The same game imported from a plain file gives the result that the second league must match
    // byte for byte.
    League plain;
    plain.import(csvOf({batter(), pitcher()}));
    League habits;
    std::string text = csvOf({batter(), pitcher()}, "\r\n");
    // The header comes first in the text, so find meets the column name there and the data rows
    // stay as they are.
    text.replace(text.find("date"), 4, "DATE");
    GamesImportResult r = habits.import("\xEF\xBB\xBF" + text);
    EXPECT_EQ(r.added, 1) << problemsOf(r);
    EXPECT_EQ(differing(habits.snapshot(), plain.snapshot()), std::vector<std::string>{});
}

TEST(GamesImport, PlayersAndTeamsAreMadeOnlyWhenAsked) {
    League league;
    Row b = batter();
    b["last"] = "Newcomb";
    b["first"] = "Ada";
    // With no number given the import has to choose one; the checks below expect 1.
    b["number"] = "";
    b["position"] = "7";
    const std::string csv = csvOf({b, pitcher()});
    const auto before = league.snapshot();
    // A dry run reports the counts and messages of a real import but must leave the store
    // untouched, roster included.
    GamesImportResult dry = league.import(csv, {.dryRun = true, .addPlayers = true});
    EXPECT_EQ(dry.added, 1) << problemsOf(dry);
    EXPECT_EQ(dry.playersAdded, 1);
    EXPECT_EQ(differing(league.snapshot(), before), std::vector<std::string>{});
    ASSERT_FALSE(dry.done.empty());
    EXPECT_EQ(dry.done[0], "BAYPORT: Ada Newcomb #1 would be added to the roster");

    GamesImportResult r = league.import(csv, {.addPlayers = true});
    EXPECT_EQ(r.added, 1) << problemsOf(r);
    bool found = false;
    for (const RosterEntry& e :
         TeamFileImage::load(league.files, teamFileName("", "", "BAYPORT")).roster()) {
        // rfind from position 0 tests how the name begins, so blanks that pad the field do not
        // matter.
        if (e.LastName.rfind("Newcomb", 0) == 0) {
            found = true;
            EXPECT_EQ(e.Number.substr(0, 1), "1");
            EXPECT_EQ(e.PositionCode, "7");
        }
    }
    EXPECT_TRUE(found);

    // A team of the file that the league lacks, made with its players.
    Row owl = batter();
    owl["team"] = "Owls";
    // addPlayers alone does not allow a new team: the same rows are refused here and accepted once
    // newTeams is set too.
    GamesImportResult refused = league.import(csvOf({owl}), {.addPlayers = true});
    EXPECT_EQ(refused.added, 0);
    GamesImportResult made = league.import(csvOf({owl}), {.addPlayers = true, .newTeams = true});
    EXPECT_EQ(made.added, 1) << problemsOf(made);
    EXPECT_EQ(made.teamsMade, 1);
    EXPECT_EQ(league.journal("OWLS").size(), 1u);
}

// Two players of one name: the number tells whose line it is, and without one the game is
// refused rather than given to either.
TEST(GamesImport, TheNumberTellsNamesakesApart) {
    League league;
    // Puts a second Calvin Bellamy on the roster, #12 beside the sample's #60. Without this step
    // no name would be ambiguous.
    ASSERT_TRUE(importIntoLeague(league.files, "tlx01.dat", "BAYPORT       ", false,
                                 "last,first,number,position\nBellamy,Calvin,12,7\n")
                    .problems.empty());
    Row twin = batter();
    twin["number"] = "12";
    // One hit and no double, unlike the 2 hits of batter(), so the checks below can tell from H
    // whose line was stored. The double has to go too, or the line would break a rule should H
    // fall further.
    twin["H"] = "1";
    twin["2B"] = "0";
    twin["GWB"] = "0";
    twin["game"] = "2";
    twin["date"] = "2026-05-03";
    Row p = pitcher();
    p["game"] = "2";
    p["date"] = "2026-05-03";
    GamesImportResult r = league.import(csvOf({twin, p}));
    ASSERT_EQ(r.added, 1) << problemsOf(r);
    GamesImportResult first = league.import(csvOf({batter(), pitcher()}));
    ASSERT_EQ(first.added, 1) << problemsOf(first);
    std::vector<JournalGame> games = league.journal("BAYPORT");
    ASSERT_EQ(games.size(), 2u);
    // The game of May 3 was imported first and stands first although its date is later: the
    // journal keeps the order in which games went in.
    EXPECT_EQ(games[0].lines[0].number.substr(0, 2), "12");
    EXPECT_EQ(at(games[0].lines[0].batting, BatterColumn::H), 1);
    EXPECT_EQ(games[1].lines[0].number.substr(0, 2), "60");
    EXPECT_EQ(at(games[1].lines[0].batting, BatterColumn::H), 2);

    Row nameless = batter();
    nameless["number"] = "";
    // A date not used before, so that the game cannot pass as one already in and the missing
    // number is what decides.
    nameless["date"] = "2026-05-04";
    Row p3 = pitcher();
    p3["date"] = "2026-05-04";
    GamesImportResult ambiguous = league.import(csvOf({nameless, p3}));
    EXPECT_EQ(ambiguous.added, 0);
    EXPECT_NE(problemsOf(ambiguous).find("2 players of the roster have that name; the number "
                                         "column tells them apart"),
              std::string::npos)
        << problemsOf(ambiguous);
}

// The sample season (played game by game, each through the season update) written out and read
// into the same rosters with empty seasons, each team's games added in one change: the same team
// files, backups and journals, byte for byte.
TEST(GamesImport, TheSampleSeasonRoundTripsByteForByte) {
    League played;
    playSampleSeason(played.files, sampleTeamNames());
    const std::string csv = exportGames(played.files, sampleTeamNames());

    League empty;
    // Both leagues start from the same sample rosters, so what differs at the end can come only
    // from the way the games went in.
    for (const std::string& name : sampleTeamFileNames()) {
        emptySeason(empty.files, name);
    }
    GamesImportResult r = empty.import(csv);
    EXPECT_TRUE(r.problems.empty()) << problemsOf(r);
    // The sample season has 96 sides of games. This check keeps the comparison from succeeding on
    // an export that is nearly empty.
    EXPECT_GT(r.added, 90);
    EXPECT_EQ(differing(empty.snapshot(), played.snapshot()), std::vector<std::string>{});
    const std::string a = played.store.contents("league/BAYPORT.GAMES.jsonl");
    const std::string b = empty.store.contents("league/BAYPORT.GAMES.jsonl");
    // Finds the first byte where the two journals part and compares about 200 characters around
    // it, from 80 before, so a failure prints the place and not a whole journal. If d is 500 the
    // window starts at 420. When the journals are equal, d ends at their length and the window
    // holds their last 80 characters.
    std::size_t d = 0;
    while (d < a.size() && d < b.size() && a[d] == b[d]) {
        ++d;
    }
    EXPECT_EQ(a.substr(d > 80 ? d - 80 : 0, 200), b.substr(d > 80 ? d - 80 : 0, 200));
    // Exporting what was imported gives the first file again, so nothing the CSV carries is lost
    // on the way in.
    EXPECT_EQ(exportGames(empty.files, sampleTeamNames()), csv);
}

// A copy killed, or a disk full or failing, at any step of an import leaves each team's files
// as they were before the import or as it leaves them (its games go in one change a team): the
// next start finishes or undoes the change it was in, and the import run again ends where one
// run without a fault ends, with no game twice.
TEST(GamesImport, AFaultAtAnyStepLeavesEachTeamsFilesOldOrNew) {
    // The file makes the import do all its kinds of work: two games for BAYPORT, a player to add
    // to its roster and a team to create. The more it writes, the more steps there are to break.
    Row b2 = batter();
    b2["game"] = "2";
    b2["date"] = "2026-05-09";
    b2["last"] = "Newcomb";
    b2["number"] = "";
    Row p2 = pitcher();
    p2["game"] = "2";
    p2["date"] = "2026-05-09";
    Row owl = batter();
    owl["team"] = "OWLS";
    const std::string csv = csvOf({batter(), pitcher(), b2, p2, owl});
    const GamesImportOptions options{.addPlayers = true, .newTeams = true};

    // One run without a fault gives the two permitted states of the BAYPORT file, before and
    // after, and the final state of the whole league.
    League reference;
    const std::string bayportBefore = reference.store.contents("league/BAYPORT.TEM");
    importGames(reference.files, "tlx01.dat", readGamesCsv(csv), options);
    const auto whole = reference.snapshot();
    const std::string bayportAfter = reference.store.contents("league/BAYPORT.TEM");
    League counting;
    // A step number that the import never reaches lets it run to its end, after which steps()
    // tells how many steps there are to break.
    counting.store.killAtStep(1 << 30);
    importGames(counting.files, "tlx01.dat", readGamesCsv(csv), options);
    const int steps = static_cast<int>(counting.store.steps().size());
    // Keeps the loops below from passing with next to nothing to try.
    ASSERT_GT(steps, 20);
    struct Fault {
        const char* name;
        int error; // 0: killed
    };
    for (const Fault fault :
         {Fault{"kill", 0}, Fault{"ENOSPC", err::DiskFull}, Fault{"EIO", err::DeviceIo}}) {
        // Inside this loop at is the number of the step and hides the function at() used elsewhere
        // in these tests.
        for (int at = 0; at < steps; ++at) {
            SCOPED_TRACE(std::string(fault.name) + " at step " + std::to_string(at));
            League league;
            if (fault.error == 0) {
                league.store.killAtStep(at);
                // A kill must come out of the import at every step; nothing on the way may swallow
                // it.
                EXPECT_THROW(importGames(league.files, "tlx01.dat", readGamesCsv(csv), options),
                             MemoryFileStore::Killed);
            } else {
                league.store.failStep(at, fault.error, fault.error == err::DiskFull);
                // An import may end normally despite a failed step, so no exception is demanded.
                // If one does come out, it must carry the number of the fault that was injected.
                try {
                    importGames(league.files, "tlx01.dat", readGamesCsv(csv), options);
                } catch (const RuntimeError& e) {
                    EXPECT_EQ(e.number(), fault.error);
                }
            }
            // The fault must be gone before finishPendingChanges, which plays the part of the next
            // start and needs a working store.
            league.store.clearFaults();
            finishPendingChanges(league.files, "tlx01.dat");
            const std::string team = league.store.contents("league/BAYPORT.TEM");
            // Newcomb's place on the roster and both games belong to one change, so the file is
            // wholly old or wholly new.
            EXPECT_TRUE(team == bayportBefore || team == bayportAfter);
            // The journal must be in step with the team file: no games beside the old one, both
            // beside the new one, never one game.
            EXPECT_EQ(league.journal("BAYPORT").size(), team == bayportBefore ? 0u : 2u);
            EXPECT_TRUE(journalDisagreements(league.files, "BAYPORT .TEM").empty());
            // The import is run again without clearing anything. Games that did get in are passed
            // over and the others added, so the league must match the run without a fault, down to
            // the last file.
            GamesImportResult again =
                importGames(league.files, "tlx01.dat", readGamesCsv(csv), options);
            EXPECT_TRUE(again.problems.empty()) << problemsOf(again);
            EXPECT_EQ(differing(league.snapshot(), whole), std::vector<std::string>{});
        }
    }
}

// More games of a team than one change holds go in several changes, one after the other: the
// files end as they do when the games come in two imports.
TEST(GamesImport, ATeamsGamesBeyondOneChangeGoInTheNext) {
    std::vector<Row> rows;
    // 501 is one more than the 500 games the second league takes in its first import.
    for (int n = 0; n < 501; ++n) {
        char date[11];
        // Gives each game its own day, as one opponent on one date would count as a repeat. Days
        // stop at 28, so each date exists in its month, and the year moves on after 12 * 28 = 336
        // games. For n = 500 that is 2027-06-25: 500 / 336 = 1, 500 / 28 % 12 = 5 and 500 % 28 =
        // 24. Ten characters and the closing zero fill the buffer.
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", 2026 + n / 336, 1 + n / 28 % 12,
                      1 + n % 28);
        for (Row r : {batter(), pitcher()}) {
            r["game"] = std::to_string(n);
            r["date"] = date;
            rows.push_back(r);
        }
    }
    League once;
    EXPECT_EQ(once.import(csvOf(rows)).added, 501);
    League twice;
    // Each game has two rows, so leaving out the last two holds back exactly the last game.
    EXPECT_EQ(twice.import(csvOf({rows.begin(), rows.end() - 2})).added, 500);
    EXPECT_EQ(twice.import(csvOf({rows.end() - 2, rows.end()})).added, 1);
    EXPECT_EQ(differing(once.snapshot(), twice.snapshot()), std::vector<std::string>{});
    EXPECT_EQ(once.journal("BAYPORT").size(), 501u);
}

// The journal is parsed for the games an import may repeat only when a line of its text can
// hold one of them, by its date and opponent; a correction that gives a game them makes it one.
TEST(GamesImport, AJournalIsReadForRepeatsWhenItCanHoldOne) {
    // The games an import is about to bring, as opponents under their date. A journal needs
    // reading if one of its lines could be such a game.
    const GamesByDate games = {{"2026-05-02", {"RIVERTON"}}};
    const std::string game =
        R"({"date":"2026-05-01","opponent":"RIVERTON","team":"BAYPORT","totalsDigest":"ab"})";
    struct Case {
        const char* name;
        std::string journal;
        bool read;
    };
    const std::vector<Case> cases = {
        {"another day", game + "\n", false},
        {"the day and the opponent",
         R"({"date":"2026-05-02","opponent":"RIVERTON","team":"BAYPORT"})"
         "\n",
         true},
        {"the day, another opponent", R"({"date":"2026-05-02","opponent":"LAKEVIEW"})", false},
        {"the day and the opponent on two lines",
         R"({"date":"2026-05-02","opponent":"LAKEVIEW"})"
         "\n" +
             game,
         false},
        {"a correction to the day and the opponent",
         game + "\n" +
             R"({"correctGame":1,"corrected":{"date":"2026-05-02","opponent":"RIVERTON"}})",
         true},
        {"the day written with a space", R"({"date": "2026-05-02","opponent": "RIVERTON"})", true},
        {"a character spelt as a code", R"({"date":"2026-05-0\u0032"})", true},
        {"another team's line", R"({"date":"2026-05-01","team":"RIVERTON"})", true},
        {"a team whose name begins with this one's", R"({"team":"BAYPORTS"})", true},
        {"no journal", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mayHoldGamesOn(c.journal, games, "BAYPORT"), c.read);
    }
    // An opponent whose name the journal writes escaped is always looked for by reading it.
    EXPECT_TRUE(mayHoldGamesOn(game, {{"2026-05-02", {"O\"NEIL"}}}, "BAYPORT"));

    // A game whose date edit-game changed is found under its new date.
    League league;
    ASSERT_EQ(league.import(csvOf({batter(), pitcher()})).added, 1);
    GameEdit edit;
    edit.date = "2026-05-07";
    // Gives game 1 a new date after it was imported. The import below brings the same game under
    // that date and must find it already in, which it can only do by taking the correction into
    // account.
    correctSeasonGame(league.files, teamFileName("", "", "BAYPORT"), 1, edit, "2026-05-08");
    Row b = batter();
    b["date"] = "2026-05-07";
    Row p = pitcher();
    p["date"] = "2026-05-07";
    GamesImportResult moved = league.import(csvOf({b, p}));
    EXPECT_EQ(moved.added, 0) << problemsOf(moved);
    EXPECT_EQ(moved.alreadyIn, 1);
}

} // namespace
} // namespace il::domain
