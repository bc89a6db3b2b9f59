/*
 * Moves the cursor and then writes; the table form unpacks its entry into the other overload.
 */
#include "common/ScreenText.h"

#include "services/Console.h"

namespace il {

void writeAt(Console& con, const ScreenText& t) {
    writeAt(con, t.row, t.column, t.text);
}

void writeAt(Console& con, int row, int column, std::string_view text) {
    con.moveTo(row, column);
    con.write(text);
}

} // namespace il
