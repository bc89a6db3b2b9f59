/*
 * Draws two boxed notices and writes an error's number and reason to stderr; neither drawing waits
 * for a key.
 */
#include "common/ErrorNotice.h"

#include <cstdio>

#include "common/MenuBox.h"
#include "services/Console.h"
#include "services/Errors.h"

namespace il {

void drawErrorNotice(Console& con, int errorNumber, ColourPair colours) {
    using namespace errornotice;
    drawMenuBox(con, colours, NoticeBox);
    con.setCursor(false);
    // Columns 24 to 56 are blanked first, as the code text and number need not fill the row.
    con.moveTo(BlankRow, BlankColumn);
    con.writeRepeated(' ', BlankWidth);
    writeAt(con, ErrorCode);
    con.writeInt(errorNumber);
    writeAt(con, PressEsc);
}

void writeToErrorLog(const RuntimeError& error) {
    std::fprintf(stderr, "inningledger: error %d: %s\n", error.number(), error.what());
    std::fflush(stderr);
}

void drawPrintingInterrupted(Console& con, ColourPair colours) {
    using namespace errornotice;
    drawMenuBox(con, colours, NoticeBox);
    writeAt(con, PrintingInterrupted);
    // The text above is 33 characters, the full blank width; the shorter prompt below needs its
    // row cleared.
    con.moveTo(InterruptedBlankRow, BlankColumn);
    con.writeRepeated(' ', BlankWidth);
    con.setCursor(false);
    writeAt(con, PressSpace);
}

} // namespace il
