#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "backends/files/HostFileStore.h"
#include "data/GameState.h"
#include "data/TeamFile.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/season/GameDate.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonAddition.h"
#include "domain/season/SeasonFileUpdate.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"
#include "support/TempFolder.h"

namespace il {
namespace {

using domain::batter;
using domain::BatterColumn;
using domain::pitcher;
using domain::PitcherColumn;
using End = test::Harness::Run::End;

const std::string TeamPath = "data/TIGERS.TEM";
const std::string BackupPath = "data/TIGERS.BAK";

// A harness with a three-player team file and a saved game waiting to be added, as the update
// hub hands it over.
struct SeasonRun {
    test::Harness h;
    std::string before;

    SeasonRun() {
        test::TeamBuilder team("TIGERS");
        team.player("ADAMS", "AL").batting({10, 30, 3, 9});
        team.player("BAKER", "BO").pitching(2, 1, 5, 5, 1, 0, 0, "30.1", 28, 10, 9, 22);
        team.player("CRUZ", "CY"); // does not play this game
        GameState& g = h.game;
        g.TeamName = "TIGERS";
        g.TeamFileName = team.save(h);
        // The roster the lines are typed against, as the entry programs record it.
        for (std::size_t i = 0; i < team.roster().size(); ++i) {
            g.RosterNames[i + 1] = rosterName(team.roster()[i].entry);
            g.RosterNumbers[i + 1] = 1;
        }
        g.TeamUpdated = g.BattersUpdated = g.PitchersUpdated = True;
        g.StandardInnings = 9;
        batter(g, 1, BatterColumn::G) = 1;
        batter(g, 1, BatterColumn::AB) = 4;
        batter(g, 1, BatterColumn::H) = 2;
        pitcher(g, 2, PitcherColumn::G) = 1;
        pitcher(g, 2, PitcherColumn::W) = 1;
        pitcher(g, 2, PitcherColumn::ER) = 3;
        g.PitcherInnings[2] = 6.2f;
        before = h.store.contents(TeamPath);
    }
    // The team file as the update makes it from the file it started with.
    std::string expectedAfter() const {
        return domain::addGameToSeason(before, h.game, "T").teamFile;
    }
    std::string teamFile() const { return h.store.contents(TeamPath); }
};

TEST(SeasonUpdate, AsksBeforeAddingTheGame) {
    SeasonRun s;
    ASSERT_EQ(s.h.run("TLX07").end, End::KeysExhausted);
    s.h.expectScreen("season_update_question");
    // Bright white on green with its frame; the black box; the block cursor after the question.
    EXPECT_EQ(s.h.cell(1, 1).ch, 201);
    EXPECT_EQ(s.h.cell(1, 1).bg, 2);
    EXPECT_EQ(s.h.cell(5, 40).bg, 2);
    EXPECT_EQ(s.h.cell(10, 27).ch, 201);
    EXPECT_EQ(s.h.cell(15, 54).ch, 188);
    EXPECT_TEXT(s.h, 12, 28, "UPDATE THE DATA BASE");
    EXPECT_TEXT(s.h, 13, 28, "WITH THE NEW DATA (Y/N)");
    EXPECT_EQ(s.h.cell(13, 28).fg, 15);
    EXPECT_EQ(s.h.cell(13, 28).bg, 0);
    EXPECT_EQ(s.h.console.cursorRow(), 13);
    EXPECT_EQ(s.h.console.cursorColumn(), 52);
    EXPECT_TRUE(s.h.console.cursorVisible());
    EXPECT_EQ(s.h.console.cursorStartLine(), 0);
    EXPECT_EQ(s.h.console.cursorStopLine(), 8);
    EXPECT_TRUE(s.h.console.legendOff());
    EXPECT_EQ(s.teamFile(), s.before);
}

TEST(SeasonUpdate, AnyKeyButYesReturnsWithNothingTouched) {
    const std::vector<Key> refusals = {
        Key::character('N'), Key::character('n'), Key::character('x'), Key::character('1'),
        keys::Enter,         keys::Esc,           keys::Space,         keys::F1,
        keys::Down};
    for (Key key : refusals) {
        SCOPED_TRACE(key.text());
        SeasonRun s;
        const GameState game = s.h.game;
        s.h.keys.add(key);
        test::Harness::Run run = s.h.run("TLX07");
        ASSERT_EQ(run.end, End::HandOver);
        EXPECT_EQ(run.handedTo, "TLX03");
        EXPECT_EQ(s.teamFile(), s.before);
        EXPECT_FALSE(s.h.store.exists(BackupPath));
        EXPECT_EQ(s.h.game, game); // SeasonUpdated still FALSE: the update stays on offer
        EXPECT_EQ(s.h.cell(13, 52).ch, ' ') << "no echo";
    }
}

TEST(SeasonUpdate, YesAddsTheGameKeepsTheOldFileAndHandsBack) {
    for (char yes : {'Y', 'y'}) {
        SCOPED_TRACE(yes);
        SeasonRun s;
        GameState expectedGame = s.h.game;
        s.h.keys.add(Key::character(static_cast<std::uint8_t>(yes)));
        test::Harness::Run run = s.h.run("TLX07");
        ASSERT_EQ(run.end, End::HandOver);
        EXPECT_EQ(run.handedTo, "TLX03");

        EXPECT_EQ(s.teamFile(), s.expectedAfter());
        EXPECT_NE(s.teamFile(), s.before);
        EXPECT_EQ(s.h.store.contents(BackupPath), s.before);
        expectedGame.SeasonUpdated = True;
        expectedGame.RosterCount = 3;
        EXPECT_EQ(s.h.game, expectedGame); // nothing else of the game state changes

        // The "UPDATING " screen stays until the hand-over.
        EXPECT_TEXT(s.h, 12, 30, "UPDATING TIGERS");
        EXPECT_EQ(s.h.cell(12, 30).fg, 15);
        EXPECT_EQ(s.h.cell(12, 30).bg, 2);
        EXPECT_EQ(s.h.cell(25, 80).ch, 188);
        EXPECT_EQ(s.h.text(13, 28, 23), std::string(23, ' '));
        EXPECT_FALSE(s.h.console.cursorVisible());
    }
}

// The game's journal line carries the day the setting names for the sitting, else the day of
// the update.
TEST(SeasonUpdate, TheJournalDatesTheGameByTheSettingElseByTheDayOfTheUpdate) {
    for (const char* set : {"", "2026-03-28"}) {
        SCOPED_TRACE(set);
        SeasonRun s;
        s.h.clock.setLocalTime({2026, 4, 6, 20, 15, 0});
        if (*set) {
            s.h.env.set(domain::GameDateSetting, set);
        }
        s.h.keys.add(Key::character('Y'));
        ASSERT_EQ(s.h.run("TLX07").end, End::HandOver);
        const std::string journal = s.h.store.contents("data/TIGERS.GAMES.jsonl");
        const std::string expected = *set ? set : "2026-04-06";
        EXPECT_NE(journal.find("\"date\":\"" + expected + "\""), std::string::npos) << journal;
    }
}

// What the terminal is shown, and when: the answer's echo and then the updating screen each
// reach it before a byte of the team file is written, not only after the update.
TEST(SeasonUpdate, TheEchoAndTheUpdatingScreenAreShownBeforeTheFilesAreWritten) {
    SeasonRun s;
    struct Frame {
        std::string answer;   // row 13, column 52
        std::string updating; // row 12 from column 30
        bool teamFileWritten;
    };
    std::vector<Frame> frames;
    s.h.headlessDisplay.onPresent = [&](const Console& screen) {
        frames.push_back(
            {screen.textAt(13, 52, 1), screen.textAt(12, 30, 15), s.teamFile() != s.before});
    };
    s.h.keys.script("y");
    ASSERT_EQ(s.h.run("TLX07").end, End::HandOver);
    ASSERT_NE(s.teamFile(), s.before);
    auto echo =
        std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.answer == "y"; });
    ASSERT_NE(echo, frames.end()) << "the echo never reached the terminal";
    EXPECT_FALSE(echo->teamFileWritten);
    auto updating = std::find_if(echo, frames.end(),
                                 [](const Frame& f) { return f.updating == "UPDATING TIGERS"; });
    ASSERT_NE(updating, frames.end()) << "the updating screen never reached the terminal";
    EXPECT_FALSE(updating->teamFileWritten);
}

TEST(SeasonUpdate, TheFiguresReachTheTeamFile) {
    SeasonRun s;
    s.h.keys.type("Y");
    ASSERT_EQ(s.h.run("TLX07").handedTo, "TLX03");
    TeamFile team = TeamFile::open(s.h.files, s.h.game.TeamFileName);
    EXPECT_EQ(team.readRosterEntry(1).AvgText, " 324"); // 11 for 34
    PlayerBlock adams = team.readBlock(1);
    EXPECT_EQ(adams.batting.Games, "  11");
    EXPECT_EQ(adams.batting.AtBats, "  34");
    PitchingTotals baker = team.readBlock(2).pitching;
    EXPECT_EQ(baker.Wins, "   3");
    EXPECT_EQ(baker.PctText, " 075");
    EXPECT_EQ(baker.InningsText, " 37.0"); // 30.1 + 6.2
    EXPECT_EQ(baker.EraText, "3.16");      // 9 x 13 / 37
    PitchingTotals cruz = team.readBlock(3).pitching;
    EXPECT_EQ(cruz.InningsText, " 00.0");
    EXPECT_EQ(cruz.EraText, "0.00");
}

// The roster changed after the lines were typed: a roster import (or another copy of the
// system) put a player in front of ADAMS. Each line is added to the player it was typed for.
TEST(SeasonUpdate, EachLineIsAddedToThePlayerItWasTypedFor) {
    SeasonRun s;
    test::TeamBuilder changed("TIGERS");
    changed.player("AARON", "HANK", "97").batting({20, 80, 10, 25});
    changed.player("ADAMS", "AL").batting({10, 30, 3, 9});
    changed.player("BAKER", "BO").pitching(2, 1, 5, 5, 1, 0, 0, "30.1", 28, 10, 9, 22);
    changed.player("CRUZ", "CY");
    changed.save(s.h);
    s.h.keys.type("Y");
    ASSERT_EQ(s.h.run("TLX07").handedTo, "TLX03");
    ASSERT_EQ(s.h.game.SeasonUpdated, True);
    TeamFile team = TeamFile::open(s.h.files, s.h.game.TeamFileName);
    EXPECT_EQ(team.readBlock(1).batting.AtBats, "  80");
    EXPECT_EQ(team.readBlock(2).batting.AtBats, "  34");
    EXPECT_EQ(team.readBlock(3).pitching.Wins, "   3");
    EXPECT_EQ(team.readBlock(4).pitching.Wins, "   0");
    team.close();
    std::vector<domain::JournalGame> journal =
        domain::readJournal(s.h.files, s.h.game.TeamFileName);
    ASSERT_EQ(journal.size(), 1u);
    ASSERT_EQ(journal[0].lines.size(), 2u);
    EXPECT_EQ(journal[0].lines[0].lastName.substr(0, 6), "ADAMS ");
    EXPECT_EQ(journal[0].lines[1].lastName.substr(0, 6), "BAKER ");
    // The game state now holds the lines in the slots of the roster it was added to.
    EXPECT_EQ(s.h.game.RosterCount, 4);
    EXPECT_EQ(batter(s.h.game, 2, BatterColumn::AB), 4);
    EXPECT_EQ(pitcher(s.h.game, 3, PitcherColumn::W), 1);
}

// A player with lines in the game is gone from the roster: his lines would go to no one. The
// update is refused with the players named, nothing is written, and the game stays as it was
// so that it can be added once the roster holds him again.
TEST(SeasonUpdate, APlayerOfTheGameNoLongerOnTheRosterStopsTheUpdate) {
    SeasonRun s;
    test::TeamBuilder changed("TIGERS");
    changed.player("BAKER", "BO").pitching(2, 1, 5, 5, 1, 0, 0, "30.1", 28, 10, 9, 22);
    changed.player("CRUZ", "CY");
    changed.save(s.h);
    const std::string withoutAdams = s.teamFile();
    const GameState game = s.h.game;
    s.h.keys.script("Y{Enter}y{Esc}");
    test::Harness::Run run = s.h.run("TLX07");
    ASSERT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX03");
    EXPECT_TRUE(s.h.keys.exhausted()) << "left before Esc";
    EXPECT_TEXT(s.h, 18, 12, "NOT ON THE TEAM'S ROSTER NOW, WITH LINES IN THE GAME:");
    EXPECT_EQ(s.h.text(19, 12, 57), "A.ADAMS #1" + std::string(47, ' '));
    EXPECT_TEXT(s.h, 22, 12, "THE GAME WAS NOT ADDED: THE DATA BASE IS UNCHANGED.");
    EXPECT_TEXT(s.h, 23, 12, "PUT THE PLAYERS BACK OR CLEAR THEIR LINES AND TRY AGAIN.");
    EXPECT_TEXT(s.h, 24, 24, "PRESS <ESC> TO RETURN TO THE MENU");
    EXPECT_EQ(s.h.cell(19, 12).bg, 1);
    EXPECT_EQ(s.h.cell(17, 10).ch, 201);
    EXPECT_EQ(s.h.cell(25, 70).ch, 188);
    EXPECT_EQ(s.teamFile(), withoutAdams);
    EXPECT_EQ(s.h.store.paths(), (std::vector<std::string>{TeamPath}));
    EXPECT_EQ(s.h.game, game);

    // With ADAMS back on the roster the same game is added, his line to him.
    s.h.store.put(TeamPath, s.before);
    s.h.keys.type("Y");
    ASSERT_EQ(s.h.run("TLX07").handedTo, "TLX03");
    EXPECT_EQ(s.h.game.SeasonUpdated, True);
    EXPECT_EQ(s.teamFile(), s.expectedAfter());
}

// Many players gone: as many names as three rows hold, and a mark that more follow.
TEST(SeasonUpdate, ManyPlayersNotOnTheRosterAreNamedAsFarAsTheRowsGo) {
    SeasonRun s;
    GameState& g = s.h.game;
    for (domain::Slot n = 1; n <= 20; ++n) {
        g.RosterNames[n] = "X.PLAYER" + std::to_string(n);
        g.RosterNumbers[n] = static_cast<std::int16_t>(n);
        batter(g, n, BatterColumn::G) = 1;
    }
    s.h.keys.script("Y{Esc}");
    ASSERT_EQ(s.h.run("TLX07").handedTo, "TLX03");
    EXPECT_EQ(s.h.text(19, 12, 13), "X.PLAYER1 #1,");
    std::string last = s.h.text(21, 12, 57);
    last.erase(last.find_last_not_of(' ') + 1);
    EXPECT_TRUE(last.ends_with(" ...")) << last;
    EXPECT_EQ(s.h.cell(21, 70).ch, 186); // the box's edge is whole
    EXPECT_EQ(s.teamFile(), s.before);
}

// Every write the update makes fails in turn; after each failure the team file is as it was,
// the game is not marked as added, and the error number is shown until Esc.
TEST(SeasonUpdate, AFailedWriteLeavesTheTeamFileAsItWas) {
    int writes = 0;
    for (;; ++writes) {
        SCOPED_TRACE("writes allowed: " + std::to_string(writes));
        SeasonRun s;
        s.h.store.failWritesAfter(writes, err::DiskFull);
        // Keys other than Esc at the error notice wait.
        s.h.keys.script("Y{Enter}y{Esc}");
        test::Harness::Run run = s.h.run("TLX07");
        ASSERT_EQ(run.end, End::HandOver);
        EXPECT_EQ(run.handedTo, "TLX03");
        if (s.h.game.SeasonUpdated == True) {
            // Past the commit point the game is in; the next start puts its files in place.
            s.h.store.failWritesAfter(-1, 0);
            domain::finishPendingChanges(s.h.files, "tlx01.dat");
            EXPECT_EQ(s.teamFile(), s.expectedAfter());
            EXPECT_EQ(s.h.store.contents(BackupPath), s.before);
            break;
        }
        ASSERT_LT(writes, 6) << "the update never got through";
        EXPECT_TRUE(s.h.keys.exhausted()) << "left before Esc";
        EXPECT_EQ(s.teamFile(), s.before);
        EXPECT_EQ(s.h.game.SeasonUpdated, False);
        EXPECT_TEXT(s.h, 22, 31, "ERROR CODE => 61 ");
        EXPECT_TEXT(s.h, 23, 27, "THE DATA BASE IS UNCHANGED");
        EXPECT_TEXT(s.h, 24, 24, "PRESS <ESC> TO RETURN TO THE MENU");
        EXPECT_EQ(s.h.cell(22, 31).fg, 15);
        EXPECT_EQ(s.h.cell(22, 31).bg, 1);
        EXPECT_EQ(s.h.cell(21, 22).ch, 201);
        EXPECT_EQ(s.h.cell(25, 58).ch, 188);
        EXPECT_TEXT(s.h, 12, 30, "UPDATING TIGERS");

        // Back at the update hub the update is still on offer, and tried again it adds the
        // game once.
        s.h.store.failWritesAfter(-1, 0);
        s.h.keys.type("Y");
        ASSERT_EQ(s.h.run("TLX07").handedTo, "TLX03");
        EXPECT_EQ(s.h.game.SeasonUpdated, True);
        EXPECT_EQ(s.teamFile(), s.expectedAfter());
        EXPECT_EQ(s.h.store.contents(BackupPath), s.before);
        // A journal line left by the failed try (its team file never written) is not kept.
        EXPECT_EQ(domain::readJournal(s.h.files, s.h.game.TeamFileName).size(), 1u);
    }
    // Up to the commit point: the new team file written aside, the backup's second name, the
    // journal line (whose sync is the commit point).
    EXPECT_EQ(writes, 3);
}

// The journal line's sync is the commit point: a step after it that fails (the team file's
// rename, the backup's) is told with the game counted, never as "UNCHANGED", and the update
// hub no longer offers the update, so the game cannot go in twice.
TEST(SeasonUpdate, AFailureAfterTheTeamFileIsInPlaceIsToldWithTheGameCounted) {
    SeasonRun reference;
    reference.h.store.clearFaults();
    reference.h.keys.type("Y");
    reference.h.run("TLX07");
    const auto& steps = reference.h.store.steps();
    std::size_t lineSync = 0;
    while (lineSync < steps.size() && !(steps[lineSync].step == MemoryFileStore::Step::Sync &&
                                        steps[lineSync].path == "data/TIGERS.GAMES.jsonl")) {
        ++lineSync;
    }
    ASSERT_LT(lineSync, steps.size());
    for (std::size_t at = lineSync + 1; at < steps.size(); ++at) {
        SCOPED_TRACE("failing step " + std::to_string(at));
        SeasonRun s;
        s.h.store.failStep(static_cast<int>(at), err::DeviceIo);
        s.h.keys.script("Y{Enter}{Esc}");
        test::Harness::Run run = s.h.run("TLX07");
        ASSERT_EQ(run.end, End::HandOver);
        EXPECT_TRUE(s.h.keys.exhausted()) << "left before Esc";
        EXPECT_TEXT(s.h, 22, 31, "ERROR CODE => 57 ");
        EXPECT_TEXT(s.h, 23, 28, "THE DATA BASE IS UPDATED");
        EXPECT_EQ(s.h.text(23, 24, 33).find("UNCHANGED"), std::string::npos);
        EXPECT_TEXT(s.h, 24, 24, "PRESS <ESC> TO RETURN TO THE MENU");
        EXPECT_EQ(s.h.game.SeasonUpdated, True);
        EXPECT_EQ(domain::readJournal(s.h.files, s.h.game.TeamFileName).size(), 1u);
        s.h.store.clearFaults();
        domain::finishPendingChanges(s.h.files, "tlx01.dat");
        EXPECT_EQ(s.teamFile(), s.expectedAfter());
    }
}

// A journal whose last line was cut short does not stop the update: the game goes in, and
// the error line says the damaged line was set aside.
// A last line cut short, and a whole line of JSON that is no line of the journal: each is set
// aside and told, and the game goes in after it.
TEST(SeasonUpdate, ADamagedJournalIsSetAsideAndTheGameGoesIn) {
    const char* const lastLines[] = {"{\"date\":\"2026-04-01\",\"oppo", "{}\n",
                                     "{\"removeGame\":1,\"team\":\"TIGERS\"}\n"};
    for (const std::string last : lastLines) {
        SCOPED_TRACE(last);
        SeasonRun s;
        s.h.store.put("data/TIGERS.GAMES.jsonl", last);
        s.h.keys.script("Y{Esc}");
        ASSERT_EQ(s.h.run("TLX07").handedTo, "TLX03");
        EXPECT_TEXT(s.h, 22, 31, "ERROR CODE => 63 ");
        EXPECT_TEXT(s.h, 23, 25, "UPDATED; JOURNAL LINE SET ASIDE");
        EXPECT_EQ(s.h.game.SeasonUpdated, True);
        EXPECT_EQ(s.teamFile(), s.expectedAfter());
        EXPECT_EQ(s.h.store.contents("data/TIGERS.GAMES.damaged"),
                  last.back() == '\n' ? last : last + "\n");
        EXPECT_EQ(domain::readJournal(s.h.files, s.h.game.TeamFileName).size(), 1u);
    }
}

TEST(SeasonUpdate, AMissingOrDamagedTeamFileIsReportedAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::string teamFileName;
        int error;
    };
    const Case cases[] = {
        {"no such file", "EAGLES  .TEM", err::FileNotFound},
        {"an unmapped drive", "Q:\\TIGERS  .TEM", err::DiskNotReady},
        {"no name at all (started on its own)", "", err::BadFileName},
        {"a damaged roster", "TIGERS  .TEM", err::BadRecordNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeasonRun s;
        std::string damaged = s.before;
        damaged.replace(38, 3, " 40"); // slot 1's block among the roster records
        s.h.store.put(TeamPath, damaged);
        s.h.game.TeamFileName = c.teamFileName;
        s.h.keys.script("Y{Esc}");
        ASSERT_EQ(s.h.run("TLX07").handedTo, "TLX03");
        EXPECT_EQ(s.h.text(22, 31, 17), "ERROR CODE => " + std::to_string(c.error) + " ");
        EXPECT_EQ(s.h.game.SeasonUpdated, False);
        EXPECT_EQ(s.h.store.contents(TeamPath), damaged);
        EXPECT_FALSE(s.h.store.exists("data/EAGLES.TEM"));
        EXPECT_FALSE(s.h.store.exists(BackupPath));
        EXPECT_FALSE(s.h.store.exists("data/EAGLES.BAK"));
    }
}

// A journal line of 40,000 or 200,000 nested "[" (or one of any size) is a damaged line for
// the JSON reader's limits, never a stack overflow that would take the terminal and the game
// with it.
TEST(SeasonUpdate, AJournalLineNestedTooDeepIsADamagedLineNotACrash) {
    for (const std::string& line :
         {std::string(40000, '['), std::string(200000, '['), std::string(1 << 20, ' ') + "{}"}) {
        SeasonRun s;
        s.h.store.put("data/TIGERS.GAMES.jsonl", line + "\n");
        s.h.keys.script("Y{Esc}");
        test::Harness::Run run = s.h.run("TLX07");
        ASSERT_EQ(run.end, End::HandOver);
        EXPECT_EQ(run.handedTo, "TLX03");
        const std::string now = s.teamFile();
        EXPECT_TRUE(now == s.before || now == s.expectedAfter());
    }
}

TEST(SeasonUpdate, TheBackupHoldsTheFileFromBeforeTheLatestGame) {
    SeasonRun s;
    s.h.keys.type("Y");
    ASSERT_EQ(s.h.run("TLX07").handedTo, "TLX03");
    const std::string afterFirst = s.teamFile();
    s.h.game.SeasonUpdated = False; // the next game
    s.h.keys.type("y");
    ASSERT_EQ(s.h.run("TLX07").handedTo, "TLX03");
    EXPECT_EQ(s.h.store.contents(BackupPath), afterFirst);
    EXPECT_EQ(s.teamFile(), domain::addGameToSeason(afterFirst, s.h.game, "T").teamFile);
}

// Seeded random keys, with a write failure here and there: the team file is always either the
// old one with the game not marked as added, or the new one with the game marked and the old
// one kept as the backup, never anything between.
TEST(SeasonUpdate, RandomKeysAndFailuresLeaveTheOldFileOrTheNewOne) {
    const std::vector<Key> keysToTry = {Key::character('Y'), Key::character('y'),
                                        Key::character('n'), keys::Esc,
                                        keys::Enter,         keys::F1,
                                        Key::character('5'), Key::character(0xE9)};
    int added = 0;
    int failed = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        SeasonRun s;
        // -2 and -1 let every write through; 0 to 2 fail the backup, the journal or the file.
        s.h.store.failWritesAfter(static_cast<int>(rng() % 5) - 2, err::DeviceIo);
        for (int i = 0; i < 6; ++i) {
            s.h.keys.add(keysToTry[rng() % keysToTry.size()]);
        }
        test::Harness::Run run = s.h.run("TLX07");
        if (run.end == End::HandOver) {
            EXPECT_EQ(run.handedTo, "TLX03");
        }
        if (s.h.game.SeasonUpdated == True) {
            ++added;
            EXPECT_EQ(s.teamFile(), s.expectedAfter());
            EXPECT_EQ(s.h.store.contents(BackupPath), s.before);
        } else {
            failed += s.h.text(22, 31, 13) == "ERROR CODE =>";
            EXPECT_EQ(s.teamFile(), s.before);
        }
    }
    // The seeds reach both ends of the update.
    EXPECT_GT(added, 0);
    EXPECT_GT(failed, 0);
}

// On the host's disk: the update leaves the new file, the backup and nothing else; when the
// backup cannot be put in place (a folder stands under its name) the team file stays as it
// was and nothing is left lying about.
TEST(SeasonUpdate, OnTheDiskTheUpdateLeavesNoHalfWrittenFiles) {
    for (bool backupBlocked : {false, true}) {
        SCOPED_TRACE(backupBlocked ? "backup blocked" : "plain");
        test::TempFolder dir;
        HostFileStore store;
        FakeEnvironment env;
        Files files(store, env, dir.path());
        SeasonRun s;
        test::writeWholeFile(dir / "TIGERS.TEM", s.before);
        if (backupBlocked) {
            std::filesystem::create_directory(dir / "TIGERS.BAK");
        }
        GameState game = s.h.game;

        int error = test::errorOf([&] { domain::addGameToTeamFile(files, game); });

        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        if (backupBlocked) {
            EXPECT_EQ(names, (std::vector<std::string>{"TIGERS.BAK", "TIGERS.TEM"}));
            EXPECT_NE(error, 0);
            EXPECT_EQ(test::readWholeFile(dir / "TIGERS.TEM"), s.before);
            EXPECT_EQ(game.SeasonUpdated, False);
        } else {
            EXPECT_EQ(names,
                      (std::vector<std::string>{"TIGERS.BAK", "TIGERS.GAMES.jsonl", "TIGERS.TEM"}));
            EXPECT_EQ(error, 0);
            EXPECT_EQ(test::readWholeFile(dir / "TIGERS.TEM"), s.expectedAfter());
            EXPECT_EQ(test::readWholeFile(dir / "TIGERS.BAK"), s.before);
            EXPECT_EQ(game.SeasonUpdated, True);
        }
    }
}

} // namespace
} // namespace il
