/*
 * Asks for two innings numbers and stores each in its own field of the game state. The first
 * question gathers up to two digits in a local string and touches the game state only on Enter or
 * Esc. The second takes a single key, stores it at once and has no way out but a digit from 1 to
 * 9. Keys that do not fit are answered with tones, and the wait goes on.
 */
#include "programs/entry/TeamUpdateSections.h"

#include <string>

#include "programs/entry/TeamUpdatePrompt.h"
#include "programs/entry/TeamUpdateScreens.h"
#include "services/Keyboard.h"
#include "services/Services.h"

namespace il::teamupdate {

namespace {

// `from` raises only the lower bound: with '1' a zero is refused, while 9 stays the top.
bool isDigit(Key key, char from = '0') {
    return key.isCharacter() && key.code() >= from && key.code() <= '9';
}

void placeCursor(Console& con, int row, int column) {
    con.moveTo(row, column);
    con.setCursor(true, 0, 8);
}

} // namespace

// The answer starts empty at every visit, so that what the screen shows is what Enter takes.
InningsAnswer askGameInnings(Services& sv, GameState& game) {
    Console& con = sv.console;
    const int row = InningsAsked.row;
    showPrompt(con, InningsPrompt);
    usePaint(con, BoxPaint);
    con.moveTo(InningsAsked.row, InningsAsked.column);
    con.setCursor(true, 0, 8);
    con.write(InningsAsked.text);
    placeCursor(con, row, InningsAnswerColumn);

    std::string answer;
    auto showAnswer = [&] {
        usePaint(con, BoxPaint);
        writeAt(con, row, InningsAnswerColumn, answer);
        placeCursor(con, row, InningsAnswerColumn);
    };
    for (;;) {
        Key key = sv.keyboard.waitKey();
        if (isDigit(key)) {
            // Holding the answer to two digits keeps it at 99 or less, so the conversion on Enter
            // cannot overflow.
            if (static_cast<int>(answer.size()) >= InningsAnswerDigits) {
                playTones(sv.sound, AnswerFull);
            } else {
                answer += static_cast<char>(key.code());
            }
            showAnswer();
        } else if (key == keys::Backspace) {
            // Only a full answer loses just its last digit, so 12 becomes 1. A shorter one is
            // emptied, with the tones, even if it was empty already.
            if (static_cast<int>(answer.size()) == InningsAnswerDigits) {
                answer.pop_back();
            } else {
                answer.clear();
                playTones(sv.sound, InningsKeyRefused);
            }
            usePaint(con, AnswerClearPaint);
            con.moveTo(row, InningsAnswerColumn);
            con.writeRepeated(' ', InningsAnswerDigits);
            showAnswer();
        } else if (key == keys::Enter) {
            // std::stoi throws on an empty string, so Enter with nothing typed is turned into 0
            // first.
            const int innings = answer.empty() ? 0 : std::stoi(answer);
            // 41 to 99 are refused but the answer is kept, so 45 can be cut to 4 with Backspace.
            if (innings > MostInnings) {
                playTones(sv.sound, InningsKeyRefused);
                usePaint(con, MaximumPaint);
                writeAt(con, MaximumMessage);
                placeCursor(con, row, InningsAnswerColumn);
                continue;
            }
            game.GameInnings = static_cast<std::int16_t>(innings);
            return InningsAnswer::Taken;
        } else if (key == keys::Tab) {
            return InningsAnswer::Skipped;
        } else if (key == keys::Esc) {
            game.GameInnings = 0;
            return InningsAnswer::Dropped;
        } else {
            playTones(sv.sound, InningsKeyRefused);
        }
    }
}

void askStandardInnings(Services& sv, GameState& game) {
    Console& con = sv.console;
    usePaint(con, BoxPaint);
    writeAt(con, StandardAsked);
    placeCursor(con, StandardAsked.row, StandardAnswerColumn);
    Key key = sv.keyboard.waitKey();
    while (!isDigit(key, '1')) {
        playTones(sv.sound, StandardKeyRefused);
        key = sv.keyboard.waitKey();
    }
    writeAt(con, StandardAsked.row, StandardAnswerColumn,
            std::string(1, static_cast<char>(key.code())));
    game.StandardInnings = static_cast<std::int16_t>(key.code() - '0');
    con.setCursor(false);
}

} // namespace il::teamupdate
