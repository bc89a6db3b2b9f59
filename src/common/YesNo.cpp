/*
 * Shows a prompt, then reads keys until one of them answers it, echoing that answer and returning
 * it as a truth value.
 */
#include "common/YesNo.h"

#include <string>

#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Services.h"
#include "services/Sound.h"
#include "services/Truth.h"

namespace il {

std::int16_t askYesNo(Services& sv, std::string_view prompt, int row, int column, Ink foreground,
                      Colour background) {
    Console& con = sv.console;
    con.moveTo(row, column);
    con.setCursor(false, 0, 7);
    con.setColour(foreground, background);
    con.write(prompt);
    con.write(" (Y or N) => ");
    // The two strings are matched by position: 'n' is found at 3 and Answers[3] is 'N', so their
    // lengths and order must agree.
    static constexpr std::string_view Keys = "YyNn";
    static constexpr std::string_view Answers = "YYNN";
    for (;;) {
        Key k = sv.keyboard.waitKey();
        std::size_t at = k.isCharacter() ? Keys.find(static_cast<char>(k.code())) : Keys.npos;
        if (at == Keys.npos) {
            sv.sound.beep();
            continue;
        }
        char answer = Answers[at];
        con.write(std::string(1, answer));
        return answer == 'Y' ? True : False;
    }
}

} // namespace il
