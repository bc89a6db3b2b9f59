/*
 * Centres a prompt on its row, after blanking the row so that a shorter prompt leaves nothing of a
 * longer one.
 */
#include "programs/entry/TeamUpdatePrompt.h"

#include "programs/entry/TeamUpdatePaint.h"
#include "services/Console.h"
#include "services/NumberFormat.h"

namespace il::teamupdate {

namespace {

inline constexpr int BlankFrom = 2;
// From column 2 this reaches column 79.
inline constexpr int BlankWidth = 78;
inline constexpr Paint RowPaint{Colour::BrightWhite, Colour::Blue};
inline constexpr Paint PromptPaint{Colour::BrightWhite, Colour::Black};

} // namespace

int promptColumn(std::string_view prompt) {
    // Working in double keeps the half that an odd remainder leaves, for roundToInt to settle.
    return roundToInt((Console::Columns - static_cast<double>(prompt.size())) / 2);
}

void showPrompt(Console& con, std::string_view prompt) {
    usePaint(con, RowPaint);
    con.moveTo(PromptRow, BlankFrom);
    con.writeRepeated(' ', BlankWidth);
    usePaint(con, PromptPaint);
    con.moveTo(PromptRow, promptColumn(prompt));
    con.write(prompt);
}

} // namespace il::teamupdate
