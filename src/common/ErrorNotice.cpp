#include "common/ErrorNotice.h"

#include "common/MenuBox.h"
#include "services/Console.h"

namespace il {

void drawErrorNotice(Console& con, int errorNumber, ColourPair colours) {
    using namespace errornotice;
    drawMenuBox(con, colours, NoticeBox);
    con.setCursor(false);
    con.moveTo(BlankRow, BlankColumn);
    con.writeRepeated(' ', BlankWidth);
    writeAt(con, ErrorCode);
    con.writeInt(errorNumber);
    writeAt(con, PressEsc);
}

void drawPrintingInterrupted(Console& con, ColourPair colours) {
    using namespace errornotice;
    drawMenuBox(con, colours, NoticeBox);
    writeAt(con, PrintingInterrupted);
    con.moveTo(InterruptedBlankRow, BlankColumn);
    con.writeRepeated(' ', BlankWidth);
    con.setCursor(false);
    writeAt(con, PressSpace);
}

} // namespace il
