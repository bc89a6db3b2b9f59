#include "programs/entry/EntryErrorBox.h"

#include "common/MenuBox.h"
#include "common/ScreenText.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Services.h"

namespace il::entry {

namespace {

inline constexpr Box ErrorBox{22, 22, 25, 58};
inline constexpr int BlankColumn = 24;
inline constexpr int BlankWidth = 33;
inline constexpr ScreenText ErrorCodeText{23, 31, "ERROR CODE =>"};
inline constexpr ScreenText ReturnText{24, 24, "PRESS <ESC> TO RETURN TO THE MENU"};

} // namespace

void reportEntryError(Services& sv, int errorNumber) {
    Console& con = sv.console;
    con.setColour(Colour::BrightWhite, Colour::Black);
    drawMenuBox(con, Colour::BrightWhite, Colour::Black, ErrorBox.top, ErrorBox.left,
                ErrorBox.bottom, ErrorBox.right);
    con.moveTo(ErrorCodeText.row, BlankColumn);
    con.setCursor(false);
    con.writeRepeated(' ', BlankWidth);
    writeAt(con, ErrorCodeText);
    con.writeInt(errorNumber);
    writeAt(con, ReturnText);
    while (!(sv.keyboard.waitKey() == keys::Esc)) {
    }
    handOver("TLX03");
}

} // namespace il::entry
