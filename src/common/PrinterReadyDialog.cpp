/*
 * Builds a full-screen prompt from fixed tables of texts and box coordinates, then loops on the
 * keyboard until Enter or Esc ends it. The answer travels two ways: the returned struct says ready
 * or cancelled, while the printer kind goes through the caller's reference, which L can change as
 * the loop runs on.
 */
#include "common/PrinterReadyDialog.h"

#include "common/FramePieces.h"
#include "common/ScreenFrame.h"
#include "common/ScreenText.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Services.h"
#include "services/Truth.h"

namespace il {

namespace {

inline constexpr ScreenText Title{5, 29, "IS YOUR PRINTER READY?"};
// Sits at the same place as Title and is padded to the same 22 characters, so writing it leaves no
// letters of the question behind.
inline constexpr ScreenText LaserNotice{5, 29, " LAZER QUALITY        "};
inline constexpr ScreenText Texts[] = {
    {6, 26, "PRESS <L> FOR LAZER PRINTER"},
    {7, 23, "POSITION YOUR PAPER AND PRESS <ENTER>"},
    {10, 25, "PRESS <ESC> TO RETURN TO THE MENU"},
    {17, 26, "PRESS <F1> TO STOP THE PRINTING"},
};
inline constexpr Box UpperBox{4, 16, 8, 64};
// Equals the bottom row of UpperBox, because the lower box hangs from that edge; move both
// together.
inline constexpr int TeeRow = 8;
inline constexpr int LowerLeft = 23;
inline constexpr int LowerRight = 59;
inline constexpr int LowerBottom = 11;

void put(Console& con, int row, int col, unsigned char code) {
    con.moveTo(row, col);
    con.writeRepeated(code, 1);
}

void drawBoxes(Console& con) {
    using namespace frame;
    const Box& b = UpperBox;
    put(con, b.top, b.left, TopLeft);
    put(con, b.top, b.right, TopRight);
    put(con, b.bottom, b.left, BottomLeft);
    put(con, b.bottom, b.right, BottomRight);
    for (int col = b.left + 1; col < b.right; ++col) {
        put(con, b.top, col, Horizontal);
        put(con, b.bottom, col, Horizontal);
    }
    for (int row = b.top + 1; row < b.bottom; ++row) {
        put(con, row, b.left, Vertical);
        put(con, row, b.right, Vertical);
    }
    // The tees must follow the upper box, since they overwrite two cells of its bottom edge to
    // join the lower box to it.
    put(con, TeeRow, LowerLeft, TeeDown);
    put(con, TeeRow, LowerRight, TeeDown);
    put(con, LowerBottom, LowerLeft, BottomLeft);
    put(con, LowerBottom, LowerRight, BottomRight);
    for (int row = TeeRow + 1; row < LowerBottom; ++row) {
        put(con, row, LowerLeft, Vertical);
        put(con, row, LowerRight, Vertical);
    }
    for (int col = LowerLeft + 1; col < LowerRight; ++col) {
        put(con, LowerBottom, col, Horizontal);
    }
}

} // namespace

PrinterReady askPrinterReady(Services& sv, std::int16_t& laserPrinter,
                             std::function<void()> stopPrintingNotice,
                             const PrinterReadyColours& colours) {
    sv.keyboard.trapF1(std::move(stopPrintingNotice));
    PrinterReady result;
    Console& con = sv.console;
    con.setColour(colours.text, colours.back);
    con.clear();
    con.setColour(colours.title, colours.back);
    con.setCursor(false);
    con.moveTo(Title.row, Title.column);
    con.writeLine(Title.text);
    drawScreenFrame(con, colours.text, colours.back);
    con.setColour(colours.text, colours.back);
    // Needed a second time because drawScreenFrame has just switched the cursor on.
    con.setCursor(false);
    drawBoxes(con);
    writeAt(con, Texts[0]);
    writeAt(con, Texts[1]);
    // Clears a choice left from an earlier report, so only an L pressed in this dialog sets it.
    laserPrinter = False;
    writeAt(con, Texts[2]);
    writeAt(con, Texts[3]);
    for (;;) {
        Key k = sv.keyboard.waitKey();
        if (k == keys::Enter) {
            result.ready = True;
            return result;
        }
        if (k == keys::Esc) {
            result.cancelled = True;
            return result;
        }
        // L does not end the dialog, and no key here takes it back: Esc after L returns cancelled
        // with laserPrinter still True.
        if (k.is('L') || k.is('l')) {
            laserPrinter = True;
            con.setColour(colours.laser, colours.back);
            writeAt(con, LaserNotice);
            con.setColour(colours.text, colours.back);
        }
    }
}

} // namespace il
