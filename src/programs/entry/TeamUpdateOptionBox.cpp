/*
 * Shows a box of options with a selection bar and stores the number of the chosen one in the game
 * state. Space moves the bar down and around, and a leaving key stores the choice and repaints it
 * in the stored colours. The box itself says which field is set, so the same loop serves every box
 * passed in.
 */
#include "programs/entry/TeamUpdateSections.h"

#include "programs/entry/TeamUpdatePrompt.h"
#include "programs/entry/TeamUpdateScreens.h"
#include "services/Keyboard.h"
#include "services/Services.h"

namespace il::teamupdate {

namespace {

void writeOption(Console& con, Paint paint, const Option& option, std::string_view text) {
    usePaint(con, paint);
    writeAt(con, option.row, option.column, text);
}

} // namespace

Leaving chooseOption(Services& sv, GameState& game, const OptionBox& box) {
    Console& con = sv.console;
    showPrompt(con, OptionPrompt);
    // Stops at the count, since a two-option box leaves its third array entry empty.
    for (int i = 0; i < box.count; ++i) {
        const Option& option = box.options[static_cast<std::size_t>(i)];
        writeOption(con, BoxPaint, option, option.text);
    }
    int under = 0;
    auto drawBar = [&] {
        const Option& option = box.options[static_cast<std::size_t>(under)];
        usePaint(con, BarPaint);
        con.moveTo(option.row, option.column);
        con.setCursor(false);
        con.write(option.barText);
    };
    drawBar();
    for (;;) {
        Key key = sv.keyboard.waitKey();
        if (key == keys::Space) {
            const Option& option = box.options[static_cast<std::size_t>(under)];
            // The padded text is needed here: the plain one would leave the rest of the bar
            // standing.
            writeOption(con, BoxPaint, option, option.barText);
            // The remainder wraps the bar: with three options it goes 0, 1, 2 and back to 0.
            under = (under + 1) % box.count;
            drawBar();
        } else if (key == keys::Tab || key == keys::Enter || key == keys::Esc) {
            // Stored numbers start at 1, so the first option gives 1.
            game.*box.field = static_cast<std::int16_t>(under + 1);
            const Option& option = box.options[static_cast<std::size_t>(under)];
            writeOption(con, StoredPaint, option, option.barText);
            return key == keys::Esc ? Leaving::ToSavePrompt : Leaving::Onward;
        } else {
            playTones(sv.sound, OptionKeyRefused);
        }
    }
}

} // namespace il::teamupdate
