/*
 * Tests the dialog that asks whether the printer is ready: scripted keys go in, and the result,
 * the laser flag and the screen are checked. Enter answers ready, Esc cancels, and L chooses laser
 * before either.
 */
#include <gtest/gtest.h>

#include "common/PrinterReadyDialog.h"
#include "data/GameState.h"
#include "services/Keyboard.h"
#include "support/Harness.h"

namespace il {
namespace {

struct Dialog {
    test::Harness h;
    // Starts True, so a False afterwards proves that the dialog sets it.
    std::int16_t laser = True;
    int notices = 0;

    PrinterReady run(std::string_view script) {
        h.keys.script(script);
        // F1 stays armed with this callback after the dialog ends, and it points at this Dialog,
        // which must still exist when a later key runs it.
        return askPrinterReady(h.sv, laser, [this] { ++notices; });
    }
};

TEST(PrinterReadyDialog, DrawsItsBoxesAndTexts) {
    Dialog d;
    // No answer to the dialog, so it waits on until the keys run out, with its boxes still up.
    d.h.keys.script("x");
    EXPECT_THROW(askPrinterReady(d.h.sv, d.laser, [] {}), KeysExhausted);
    d.h.expectScreen("printer_ready");
    EXPECT_FALSE(d.h.console.cursorVisible());
}

TEST(PrinterReadyDialog, EnterAndEscAndTheLaserChoice) {
    struct Case {
        const char* keys;
        std::int16_t ready, cancelled, laser;
    } cases[] = {
        {"{Enter}", True, False, False}, // dot matrix, though TRUE before the dialog
        {"L{Enter}", True, False, True}, {"l{Esc}", False, True, True},
        {"{Esc}", False, True, False},   {"q7{F9}{Enter}", True, False, False},
    };
    for (const Case& c : cases) {
        Dialog d;
        PrinterReady r = d.run(c.keys);
        EXPECT_EQ(r.ready, c.ready) << c.keys;
        EXPECT_EQ(r.cancelled, c.cancelled) << c.keys;
        EXPECT_EQ(d.laser, c.laser) << c.keys;
    }
}

TEST(PrinterReadyDialog, LaserNoticeReplacesTheTitleInBlinkingYellow) {
    Dialog d;
    d.run("L{Enter}");
    EXPECT_TEXT(d.h, 5, 29, " LAZER QUALITY        ");
    EXPECT_EQ(d.h.cell(5, 30), (Cell{'L', 14, true, 1}));
}

TEST(PrinterReadyDialog, OtherKeysLeaveTheScreenAsItWas) {
    Dialog plain, other;
    plain.run("{Enter}");
    other.run("a{Up}{Backspace}9{Enter}");
    for (int row = 1; row <= Console::Rows; ++row) {
        EXPECT_EQ(plain.h.row(row), other.h.row(row)) << row;
    }
}

TEST(PrinterReadyDialog, LeavesF1ArmedWithTheCallersNotice) {
    Dialog d;
    d.run("{Enter}");
    EXPECT_EQ(d.notices, 0);
    d.h.keys.script("{F1}x");
    d.h.keyboard.waitKey();
    EXPECT_EQ(d.notices, 1);
}

} // namespace
} // namespace il
