#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <filesystem>
#include <optional>

#include "app/Dispatcher.h"
#include "backends/printer/PdfPrinterSink.h"
#include "data/GameState.h"
#include "domain/game/GameColumns.h"
#include "domain/reports/GameReport.h"
#include "domain/reports/ShortBoxScore.h"
#include "services/Errors.h"
#include "services/PrinterCodes.h"
#include "support/BlockingPrinterSink.h"
#include "support/Harness.h"
#include "support/LeagueBuilder.h"
#include "support/TeamBuilder.h"
#include "support/TempFolder.h"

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
using End = test::Harness::Run::End;
using Tones = std::vector<std::pair<double, double>>;

const Tones RisingSweep = {{440, 0.44}, {480, 0.48}, {520, 0.52}, {560, 0.56}, {600, 0.6},
                           {640, 0.64}, {680, 0.68}, {720, 0.72}, {760, 0.76}};
const Tones FallingSweep = {{780, 0.78}, {740, 0.74}, {700, 0.7}, {660, 0.66}, {620, 0.62},
                            {580, 0.58}, {540, 0.54}, {500, 0.5}, {460, 0.46}};
const Tones InvalidKeyBuzz = {{100, 2}, {110, 2}, {120, 2}, {130, 2}, {140, 2}, {150, 2}};

// The dot-matrix and laser codes the stop-printing notice sends.
const std::string DotMatrixStop = std::string("\x0c\x12\x1b-\x00", 5);
const std::string LaserStop = "\x0c\x1b&k0S\x1b&d@";

struct Hub : ::testing::Test {
    test::Harness h;
    GameState& g = h.game;

    Hub() {
        test::TeamBuilder team("TIGERS");
        team.player("ADAMS", "John")
            .player("COOK", "Al")
            .pitching(4, 2, 8, 8, 1, 0, 0, "50.1", 40, 18, 20, 30);
        g.TeamFileName = team.save(h);
        g.TeamName = "TIGERS";
        g.OpponentName = "BEARS";
        g.HomeOrVisitor = 1;
        g.GameInnings = 9;
        lineScore(g, LineRow::Runs, 9) = 3;
        lineTotal(g, LineRow::Runs) = 3;
        batter(g, 1, BatterColumn::G) = 1;
        batter(g, 1, BatterColumn::AB) = 4;
        batter(g, 1, BatterColumn::H) = 2;
        batterTotal(g, BatterColumn::G) = 1;
        batterTotal(g, BatterColumn::AB) = 4;
        batterTotal(g, BatterColumn::H) = 2;
        pitcher(g, 2, PitcherColumn::G) = 1;
        pitcher(g, 2, PitcherColumn::GS) = 1;
        pitcher(g, 2, PitcherColumn::W) = 1;
        g.PitcherInnings[2] = 9;
        g.TeamInningsPitched = 9;
    }

    void allSaved() { g.TeamUpdated = g.BattersUpdated = g.PitchersUpdated = True; }

    test::Harness::Run run(std::string_view script) {
        h.keys.script(script);
        return h.run("TLX03");
    }

    // The bytes the report prints on its own for this game, the printer left as it was.
    std::string reportBytes(void (*report)(Files&, Printer&, const PrinterCodes&, GameState&),
                            std::int16_t laser = False) {
        GameState copy = g;
        report(h.files, h.printer, printerCodes(laser), copy);
        std::string bytes = h.printed.bytes;
        h.printed = MemoryPrinterSink{};
        return bytes;
    }

    bool updateMenuShown() const {
        return h.text(1, 58, 13) == " Update Menu " && h.text(9, 60, 19) == "Inningledger Menu 9";
    }
    bool printMenuShown() const {
        return h.text(1, 58, 12) == " Print Menu " && h.text(7, 60, 18) == "Update Menu      9";
    }
};

TEST_F(Hub, UpdateMenuScreen) {
    ASSERT_EQ(run("").end, End::KeysExhausted);
    h.expectScreen("update_menu");
    EXPECT_TEXT(h, 1, 10, "TIGERS");
    EXPECT_EQ(h.cell(1, 10), (Cell{'T', 15, false, 4}));
    EXPECT_EQ(h.cell(1, 16).bg, 0); // only the name is on red
    EXPECT_EQ(h.cell(1, 58), (Cell{' ', 0, false, 7}));
    EXPECT_EQ(h.cell(3, 60), (Cell{'T', 15, false, 1}));
    EXPECT_EQ(h.cell(10, 80).ch, 188);
    EXPECT_FALSE(h.console.cursorVisible());
    EXPECT_TRUE(h.console.legendOff());
}

// The main menu hands over the name as the league list holds it, padded to 14: the title's
// red runs over the padding, and the notices write the name whole.
TEST_F(Hub, ThePaddedTeamNameOfTheMainMenu) {
    g.TeamName = "TIGERS        ";
    allSaved();
    g.SeasonUpdated = True;
    ASSERT_EQ(run("5").end, End::KeysExhausted);
    EXPECT_EQ(h.cell(1, 23).bg, 4);
    EXPECT_EQ(h.cell(1, 24).bg, 0);
    EXPECT_TEXT(h, 20, 25, "TEAM DATA FOR TIGERS         ");
    EXPECT_TEXT(h, 21, 25, "HAS ALREADY BEEN UPDATED");
}

TEST_F(Hub, EntryKeysPlayTheRisingSweepAndHandOver) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "TLX04"}, {"2", "TLX05"}, {"3", "TLX06"}};
    for (const auto& [key, program] : cases) {
        SCOPED_TRACE(key);
        test::Harness::Run r = run(key);
        ASSERT_EQ(r.end, End::HandOver);
        EXPECT_EQ(r.handedTo, program);
    }
    Tones three;
    for (int i = 0; i < 3; ++i) {
        three.insert(three.end(), RisingSweep.begin(), RisingSweep.end());
    }
    EXPECT_EQ(h.tonesInTicks(), three);
}

TEST_F(Hub, ReadinessCheckNamesTheFirstEntryNotSaved) {
    struct Case {
        std::int16_t team, batters, pitchers;
        int column;
        std::string message;
        std::int16_t innings = 9;
    };
    const Case cases[] = {
        {False, False, False, 27, "TEAM DATA NOT YET UPDATED"},
        {False, True, True, 27, "TEAM DATA NOT YET UPDATED"},
        {True, False, False, 26, "BATTER DATA NOT YET UPDATED"},
        {True, False, True, 26, "BATTER DATA NOT YET UPDATED"},
        {True, True, False, 26, "PITCHER DATA NOT YET UPDATED"},
        // The team update entered again and left past its innings question: 0 innings.
        {True, True, True, 27, "TEAM UPDATE HAS NO INNINGS", 0},
        {True, False, True, 27, "TEAM UPDATE HAS NO INNINGS", 0},
    };
    for (const Case& c : cases) {
        for (const char* key : {"4", "5"}) {
            SCOPED_TRACE(c.message + " key " + key);
            h.tones.tones.clear();
            g.TeamUpdated = c.team;
            g.BattersUpdated = c.batters;
            g.PitchersUpdated = c.pitchers;
            g.GameInnings = c.innings;
            ASSERT_EQ(run(key).end, End::KeysExhausted);
            EXPECT_EQ(h.text(22, c.column, static_cast<int>(c.message.size())), c.message);
            EXPECT_EQ(h.cell(22, c.column),
                      (Cell{static_cast<std::uint8_t>(c.message[0]), 15, false, 1}));
            EXPECT_EQ(h.text(22, 1, c.column - 1),
                      std::string(static_cast<std::size_t>(c.column - 1), ' '));
            EXPECT_TRUE(updateMenuShown());
            // Key 5 adds the tune: G G G and E flat.
            EXPECT_EQ(h.tonesInTicks().size(), std::string(key) == "5" ? 4u : 0u);
            EXPECT_EQ(h.printed.runs, 0);
        }
    }
}

// With every entry saved, the game's innings matter only until the game is in the season
// totals: a saved game whose team update was passed again (0 innings) is still saved for key
// 5 and still printed by key 4.
TEST_F(Hub, TheSavedStateDecidesBeforeTheInnings) {
    enum class Then { NoInnings, PrintMenu, SeasonUpdate, AlreadyUpdated };
    struct Case {
        std::int16_t saved, innings;
        const char* key;
        Then then;
    };
    const Case cases[] = {
        {False, 0, "4", Then::NoInnings}, {False, 0, "5", Then::NoInnings},
        {False, 9, "4", Then::PrintMenu}, {False, 9, "5", Then::SeasonUpdate},
        {True, 0, "4", Then::PrintMenu},  {True, 0, "5", Then::AlreadyUpdated},
        {True, 9, "4", Then::PrintMenu},  {True, 9, "5", Then::AlreadyUpdated},
    };
    allSaved();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saved != False ? "saved" : "not saved") + ", innings " +
                     std::to_string(c.innings) + ", key " + c.key);
        h.tones.tones.clear();
        g.SeasonUpdated = c.saved;
        g.GameInnings = c.innings;
        test::Harness::Run r = run(c.key);
        ASSERT_EQ(r.end, c.then == Then::SeasonUpdate ? End::HandOver : End::KeysExhausted);
        const bool noInnings = h.text(22, 27, 26) == "TEAM UPDATE HAS NO INNINGS";
        EXPECT_EQ(noInnings, c.then == Then::NoInnings);
        EXPECT_EQ(printMenuShown(), c.then == Then::PrintMenu);
        EXPECT_EQ(h.text(21, 25, 24) == "HAS ALREADY BEEN UPDATED", c.then == Then::AlreadyUpdated);
        if (c.then == Then::SeasonUpdate) {
            EXPECT_EQ(r.handedTo, "TLX07");
        }
        // The not-updated tune (G G G and E flat) only with its message.
        EXPECT_EQ(h.tonesInTicks().size(), noInnings && std::string(c.key) == "5" ? 4u : 0u);
    }
}

// A saved game with 0 innings prints as the game state holds it: the box score without a
// line score, the report with its players' lines.
TEST_F(Hub, ASavedGameWithoutInningsPrintsAsItStands) {
    allSaved();
    g.SeasonUpdated = True;
    g.GameInnings = 0;
    const std::string both =
        reportBytes(domain::printShortBoxScore) + reportBytes(domain::printGameReport);
    ASSERT_EQ(run("43{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(h.printed.runs, 2);
    EXPECT_EQ(h.printed.bytes, both);
    EXPECT_NE(both.find("ADAMS"), std::string::npos);
    EXPECT_TRUE(updateMenuShown());
}

TEST_F(Hub, TheNextKeyClearsTheMessageRows) {
    ASSERT_EQ(run("4x").end, End::KeysExhausted);
    for (int row = 19; row <= 22; ++row) {
        EXPECT_EQ(h.text(row, 1, 78), std::string(78, ' ')) << row;
        EXPECT_EQ(h.cell(row, 26).bg, 0) << row;
    }
    EXPECT_TEXT(h, 25, 30, " INVALID KEY INPUT ");
}

TEST_F(Hub, InvalidKeysBuzzAndTheMessageStaysUntilTheMenuIsDrawn) {
    for (const char* script : {"x", "{Up}", "{F1}", "0", "7"}) {
        SCOPED_TRACE(script);
        h.tones.tones.clear();
        ASSERT_EQ(run(script).end, End::KeysExhausted);
        EXPECT_TEXT(h, 25, 30, " INVALID KEY INPUT ");
        EXPECT_EQ(h.cell(25, 30), (Cell{' ', 15, false, 1}));
        EXPECT_EQ(h.tonesInTicks(), InvalidKeyBuzz);
    }
    // Key 4 with the entries unsaved leaves it; the menu drawn again after a print run
    // does not.
    ASSERT_EQ(run("x4").end, End::KeysExhausted);
    EXPECT_TEXT(h, 25, 30, " INVALID KEY INPUT ");
    allSaved();
    ASSERT_EQ(run("x49").end, End::KeysExhausted);
    EXPECT_TRUE(updateMenuShown());
    EXPECT_EQ(h.text(25, 30, 19), std::string(19, ' '));
}

TEST_F(Hub, KeySixPlaysFourFallingTonesAndChangesNothing) {
    ASSERT_EQ(run("").end, End::KeysExhausted);
    std::vector<std::string> before;
    for (int row = 1; row <= 25; ++row) {
        before.push_back(h.row(row));
    }
    ASSERT_EQ(run("6").end, End::KeysExhausted);
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(h.row(row), before[static_cast<std::size_t>(row - 1)]) << row;
    }
    EXPECT_EQ(h.tonesInTicks(), (Tones{{700, 2}, {600, 2}, {500, 2}, {400, 2}}));
}

TEST_F(Hub, KeyNineWithoutDataLeavesAtOnce) {
    test::Harness::Run r = run("9");
    ASSERT_EQ(r.end, End::HandOver);
    EXPECT_EQ(r.handedTo, "TLX01");
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(h.row(row), std::string(80, ' ')) << row;
    }
    EXPECT_EQ(h.cell(12, 40), (Cell{' ', 15, false, 0}));
}

TEST_F(Hub, KeyNineWithDataAsksFirst) {
    g.BattersUpdated = True;
    ASSERT_EQ(run("9").end, End::KeysExhausted);
    h.expectScreen("update_leave_question");
    EXPECT_TRUE(h.console.cursorVisible());
    EXPECT_EQ(h.console.cursorRow(), 21);
    EXPECT_EQ(h.console.cursorColumn(), 64);
    EXPECT_EQ(h.console.cursorStopLine(), 8);

    // Any key but Y redraws the menu.
    ASSERT_EQ(run("9n").end, End::KeysExhausted);
    EXPECT_TRUE(updateMenuShown());
    EXPECT_EQ(h.text(20, 20, 10), std::string(10, ' '));
    EXPECT_FALSE(h.console.cursorVisible());

    for (const char* yes : {"9Y", "9y"}) {
        test::Harness::Run r = run(yes);
        ASSERT_EQ(r.end, End::HandOver) << yes;
        EXPECT_EQ(r.handedTo, "TLX01");
    }
}

TEST_F(Hub, KeyFiveStartsTheSeasonUpdateOnce) {
    allSaved();
    test::Harness::Run r = run("5");
    ASSERT_EQ(r.end, End::HandOver);
    EXPECT_EQ(r.handedTo, "TLX07");
    EXPECT_TRUE(h.tonesInTicks().empty());

    // The season update sets its flag and hands back: the second key 5 is refused.
    g.SeasonUpdated = True;
    ASSERT_EQ(run("5").end, End::KeysExhausted);
    EXPECT_TEXT(h, 20, 25, "TEAM DATA FOR TIGERS");
    EXPECT_TEXT(h, 21, 25, "HAS ALREADY BEEN UPDATED");
    EXPECT_EQ(h.cell(19, 23).ch, 201);
    EXPECT_EQ(h.cell(22, 54).ch, 188);
    EXPECT_EQ(h.cell(20, 24), (Cell{' ', 15, false, 1}));
    EXPECT_TRUE(updateMenuShown());

    // The next key clears the notice with the message rows.
    ASSERT_EQ(run("5x").end, End::KeysExhausted);
    EXPECT_EQ(h.text(20, 23, 32), std::string(32, ' '));
}

TEST_F(Hub, PrintMenuScreenAndItsWrongKeys) {
    allSaved();
    ASSERT_EQ(run("4").end, End::KeysExhausted);
    h.expectScreen("print_menu");
    ASSERT_EQ(run("4x{Down}").end, End::KeysExhausted);
    EXPECT_TRUE(printMenuShown());
    Tones twice = FallingSweep;
    twice.insert(twice.end(), FallingSweep.begin(), FallingSweep.end());
    EXPECT_EQ(h.tonesInTicks(), twice);
    ASSERT_EQ(run("49").end, End::KeysExhausted);
    EXPECT_TRUE(updateMenuShown());
    EXPECT_EQ(h.printed.runs, 0);
}

TEST_F(Hub, PrintMenuKeysPrintTheirReports) {
    allSaved();
    const std::string box = reportBytes(domain::printShortBoxScore);
    const std::string stats = reportBytes(domain::printGameReport);
    struct Case {
        const char* script;
        std::string bytes;
        int runs;
    } cases[] = {
        {"41{Enter}", box, 1},
        {"42{Enter}", stats, 1},
        {"43{Enter}", box + stats, 2},
        {"43L{Enter}",
         reportBytes(domain::printShortBoxScore, True) + reportBytes(domain::printGameReport, True),
         2},
        {"41{Esc}", "", 0}, // Esc at the dialog: nothing printed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        h.printed = MemoryPrinterSink{};
        ASSERT_EQ(run(c.script).end, End::KeysExhausted);
        EXPECT_EQ(h.printed.bytes, c.bytes);
        EXPECT_EQ(h.printed.runs, c.runs);
        EXPECT_TRUE(updateMenuShown());
        EXPECT_FALSE(h.printer.isOpen());
    }
    EXPECT_EQ(g.LaserPrinter, False); // the last dialog had no L
}

// The please-wait screen is on the terminal (the display has been given it), not only in the
// screen model, before the report's first byte goes to the printer.
TEST_F(Hub, PleaseWaitShowsWhileAReportPrints) {
    allSaved();
    std::string shown; // row 12 as the terminal last got it
    h.headlessDisplay.onPresent = [&](const Console& screen) { shown = screen.textAt(12, 34, 12); };
    int seen = 0;
    h.printed.afterSend = [&] {
        if (seen++ == 0) {
            h.expectScreen("please_wait");
            EXPECT_EQ(h.cell(12, 34), (Cell{'P', 14, true, 1}));
            EXPECT_EQ(h.cell(12, 33).bg, 12);
            EXPECT_FALSE(h.console.cursorVisible());
            EXPECT_EQ(shown, "PLEASE  WAIT");
        }
    };
    ASSERT_EQ(run("42{Enter}").end, End::KeysExhausted);
    EXPECT_GT(seen, 0);
}

// F1 pressed once `lines` lines of a report have gone to the printer.
struct StopAfter {
    test::Harness& h;
    int lines;
    std::string keysThen;
    int sends = 0;
    void operator()() {
        if (++sends == lines) {
            h.keys.add(keys::F1);
            h.keys.script(keysThen);
        }
    }
};

TEST_F(Hub, F1StopsTheReportWithTheNotice) {
    allSaved();
    const std::string box = reportBytes(domain::printShortBoxScore);
    h.printed.afterSend = StopAfter{h, 5, ""};
    ASSERT_EQ(run("43{Enter}").end, End::KeysExhausted);
    h.expectScreen("printing_interrupted");
    // What had printed, then the stop codes on one line without a line end.
    ASSERT_GT(h.printed.bytes.size(), DotMatrixStop.size());
    EXPECT_EQ(h.printed.bytes.substr(h.printed.bytes.size() - DotMatrixStop.size()), DotMatrixStop);
    std::string before = h.printed.bytes.substr(0, h.printed.bytes.size() - DotMatrixStop.size());
    EXPECT_LT(before.size(), box.size());
    EXPECT_EQ(box.substr(0, before.size()), before);
    EXPECT_EQ(h.printed.stops, 1);
    h.printer.close(); // the run above stopped while the notice waited

    // Keys other than the space bar wait; the space bar leaves for the update menu, and the
    // game report of key 3 is not printed. The stopped run is not completed: it makes nothing.
    h.printed = MemoryPrinterSink{};
    h.printed.afterSend = StopAfter{h, 5, "x{Esc}{F1}{Space}"};
    ASSERT_EQ(run("43{Enter}").end, End::KeysExhausted);
    EXPECT_TRUE(updateMenuShown());
    EXPECT_EQ(h.printed.runs, 0);
    EXPECT_EQ(h.printed.abandoned, 1);
    EXPECT_FALSE(h.printer.isOpen());
    EXPECT_EQ(h.printed.bytes.find("Batting Summary"), std::string::npos);
}

TEST_F(Hub, AReportAfterAStoppedOnePrintsWhole) {
    allSaved();
    const std::string stats = reportBytes(domain::printGameReport, True);
    h.printed.afterSend = StopAfter{h, 3, "{Space}42L{Enter}"};
    ASSERT_EQ(run("42L{Enter}").end, End::KeysExhausted);
    EXPECT_EQ(h.printed.abandoned, 1);
    EXPECT_EQ(h.printed.runs, 1);
    std::size_t stop = h.printed.bytes.find(LaserStop);
    ASSERT_NE(stop, std::string::npos);
    EXPECT_EQ(h.printed.bytes.substr(stop + LaserStop.size()), stats);
    EXPECT_TRUE(updateMenuShown());
}

TEST_F(Hub, F1OutsideAReportDoesNothing) {
    allSaved();
    const std::string box = reportBytes(domain::printShortBoxScore);
    // At the dialog, and at both menus after a report.
    ASSERT_EQ(run("41{F1}{Enter}4{F1}9{F1}").end, End::KeysExhausted);
    EXPECT_TRUE(updateMenuShown());
    EXPECT_EQ(h.printed.bytes, box);
    EXPECT_EQ(h.text(23, 24, 33), std::string(33, ' '));
    EXPECT_EQ(h.text(25, 30, 19), std::string(19, ' '));
}

// An error during a report shows its number; Esc goes back to the update menu with the game
// kept, as the entry programs' errors do (the main menu would start a new game and lose it).
TEST_F(Hub, RunTimeErrorsShowTheirNumberAndEscReturnsToTheUpdateMenuWithTheGame) {
    allSaved();
    const GameState game = g;
    struct Case {
        const char* what;
        int printerError;
        std::string teamFile;
        std::string number;
    } cases[] = {
        {"out of paper", err::OutOfPaper, "", " 27 "},
        {"device timeout", err::DeviceTimeout, "", " 24 "},
        {"no team file", 0, "NOSUCH  .TEM", " 53 "},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g = game;
        h.printed = MemoryPrinterSink{};
        h.printed.failWith = c.printerError;
        if (!c.teamFile.empty()) {
            g.TeamFileName = c.teamFile;
        }
        // Keys other than Esc wait.
        ASSERT_EQ(run("42{Enter}x{Space}").end, End::KeysExhausted);
        if (first) {
            h.expectScreen("update_error");
            first = false;
        }
        EXPECT_EQ(h.text(23, 31, 17), "ERROR CODE =>" + c.number);
        EXPECT_TEXT(h, 24, 24, "PRESS <ESC> TO RETURN TO THE MENU");
        EXPECT_EQ(h.cell(22, 22).ch, 201);
        EXPECT_EQ(h.cell(25, 58).ch, 188);
        EXPECT_EQ(h.cell(23, 24), (Cell{' ', 15, false, 1}));
        EXPECT_FALSE(h.console.cursorVisible());
        // The report cut short is let go at once; it makes nothing.
        EXPECT_FALSE(h.printer.isOpen());
        EXPECT_EQ(h.printed.runs, 0);

        // F1 while the error box is up stops nothing; Esc goes back to the update menu (no
        // hand-over), where the game is still there to print or to save.
        GameState before = g;
        test::Harness::Run r = run("42{Enter}x{F1}{Esc}");
        EXPECT_EQ(r.end, End::KeysExhausted);
        EXPECT_TRUE(updateMenuShown());
        EXPECT_EQ(h.text(23, 31, 13), std::string(13, ' '));
        EXPECT_EQ(g, before);
        h.printed.failWith = 0;
        g.TeamFileName = game.TeamFileName;
        h.keys.script("42{Enter}");
        ASSERT_EQ(h.run("TLX03").end, End::KeysExhausted);
        EXPECT_EQ(h.printed.runs, 1);
        EXPECT_NE(h.printed.bytes.find("Batting Summary"), std::string::npos);
    }
}

// The box has room for the number alone: the reason goes to the error log (stderr, which is
// the log file while the screen is up).
TEST_F(Hub, AnErrorsReasonGoesToTheErrorLog) {
    allSaved();
    h.printed.failWith = err::DeviceUnavailable;
    testing::internal::CaptureStderr();
    ASSERT_EQ(run("41{Enter}").end, End::KeysExhausted);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.text(23, 31, 17), "ERROR CODE => 68 ");
    EXPECT_EQ(log, "inningledger: error 68: the printer failed\n");
}

// The hub with a printer of the test's choosing, on the harness's screen, keys, files and
// clock; the game state goes in and comes back out.
struct HubOnPrinter {
    HubOnPrinter(test::Harness& harness, PrinterSink& sink)
        : h(harness),
          printer(sink, h.events, h.clock), sv{h.console, h.keyboard, h.sound, h.files,
                                               printer,   h.clock,    h.env,   h.events},
          dispatcher(sv) {}
    test::Harness::Run run(std::string_view script) {
        h.keys.script(script);
        dispatcher.game() = h.game;
        test::Harness::Run r{End::KeysExhausted, {}};
        try {
            r = {End::HandOver, dispatcher.runOne("TLX03")};
        } catch (const KeysExhausted&) {
        }
        h.game = dispatcher.game();
        return r;
    }
    test::Harness& h;
    Printer printer;
    Services sv;
    Dispatcher dispatcher;
};

// A printer that takes nothing (off line, out of paper): the please-wait screen is on the
// terminal while the hub waits, the wait ends in the device timeout after the set time, and
// the game stays.
TEST_F(Hub, APrinterThatTakesNothingIsADeviceTimeoutAndTheGameStays) {
    allSaved();
    const GameState game = g;
    BlockingPrinterSink sink(h.clock);
    HubOnPrinter hub(h, sink);
    std::string shown;
    std::optional<double> errorAt;
    h.headlessDisplay.onPresent = [&](const Console& screen) {
        shown = screen.textAt(12, 34, 12);
        if (!errorAt && screen.textAt(23, 31, 17) == "ERROR CODE => 24 ") {
            errorAt = h.clock.now();
        }
    };
    bool waitedOnPleaseWait = false;
    sink.whileWaiting = [&] {
        waitedOnPleaseWait = shown == "PLEASE  WAIT";
        sink.whileWaiting = nullptr; // then the printer goes on taking nothing
    };
    double start = h.clock.now();
    // The Esc is typed while the printer waits; the error box takes it.
    ASSERT_EQ(hub.run("42{Enter}{Esc}").end, End::KeysExhausted);
    EXPECT_TRUE(waitedOnPleaseWait);
    ASSERT_TRUE(errorAt);
    EXPECT_EQ(*errorAt - start, Printer::DefaultTimeoutSeconds);
    EXPECT_EQ(sink.abandoned, 1);
    EXPECT_FALSE(hub.printer.isOpen());
    EXPECT_TRUE(updateMenuShown());
    g.RosterNames = game.RosterNames; // read by the report before it waited
    g.RosterNumbers = game.RosterNumbers;
    g.RosterCount = game.RosterCount;
    EXPECT_EQ(g, game);
}

// F1 while the printer takes nothing stops the report at once: the notice comes up without a
// moment of the timeout passing, and nothing more waits for the printer.
TEST_F(Hub, F1WhileThePrinterTakesNothingStopsTheReportAtOnce) {
    allSaved();
    BlockingPrinterSink sink(h.clock);
    HubOnPrinter hub(h, sink);
    std::optional<double> noticeAt;
    h.headlessDisplay.onPresent = [&](const Console& screen) {
        if (!noticeAt && screen.textAt(23, 24, 33) == "THE PRINTING HAS BEEN INTERRUPTED") {
            noticeAt = h.clock.now();
        }
    };
    sink.whileWaiting = [&] { h.keys.script("{F1}{Space}"); };
    double start = h.clock.now();
    ASSERT_EQ(hub.run("43{Enter}").end, End::KeysExhausted);
    ASSERT_TRUE(noticeAt);
    EXPECT_EQ(*noticeAt, start);
    EXPECT_TRUE(updateMenuShown());
    EXPECT_EQ(sink.abandoned, 1);
    EXPECT_EQ(sink.printed, "");
    EXPECT_FALSE(hub.printer.isOpen());
}

// A report that fails half way (its team file gone after the batting heading was printed)
// leaves no PDF of the part printed.
TEST_F(Hub, AReportThatFailsHalfWayLeavesNoPdf) {
    allSaved();
    test::TempFolder dir;
    PdfPrinterSink sink(dir / "prints");
    HubOnPrinter hub(h, sink);
    g.TeamFileName = "GONE    .TEM";
    bool errorShown = false;
    h.headlessDisplay.onPresent = [&](const Console& screen) {
        errorShown = errorShown || screen.textAt(23, 31, 17) == "ERROR CODE => 53 ";
    };
    ASSERT_EQ(hub.run("41{Enter}{Esc}").end, End::KeysExhausted);
    EXPECT_TRUE(errorShown);
    EXPECT_TRUE(updateMenuShown());
    EXPECT_TRUE(std::filesystem::is_empty(dir / "prints"));
}

TEST_F(Hub, FromTheMainMenuAndBack) {
    test::saveLeague(h, {"EAGLES", "TIGERS"});
    h.keys.script("1{Down}{Enter}Rivals{Enter}4");
    test::Harness::Chain chain = h.runChain("TLX01", "TLX04");
    ASSERT_EQ(chain.last.end, End::KeysExhausted);
    ASSERT_EQ(chain.programs, (std::vector<std::string>{"TLX01", "TLX03"}));
    EXPECT_TEXT(h, 1, 10, "TIGERS");
    EXPECT_TEXT(h, 22, 27, "TEAM DATA NOT YET UPDATED");
    h.keys.script("9");
    chain = h.runChain("TLX03");
    ASSERT_EQ(chain.programs, (std::vector<std::string>{"TLX03", "TLX01"}));
    EXPECT_TEXT(h, 1, 58, " Inningledger Menu ");
}

} // namespace
} // namespace il
