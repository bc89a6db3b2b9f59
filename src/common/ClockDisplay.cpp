/*
 * Builds a 12-hour clock text from the clock service's time, draws it and books a wake-up for the
 * next second.
 */
#include "common/ClockDisplay.h"

#include "services/Clock.h"
#include "services/Console.h"
#include "services/Events.h"
#include "services/Services.h"

namespace il {

// Rewrites only the two hour digits, so `time24` must hold at least two characters: "13:05:09"
// becomes "01:05:09 PM".
std::string twelveHourText(std::string time24) {
    int h = (time24[0] - '0') * 10 + (time24[1] - '0');
    std::string suffix = h >= 12 ? " PM" : " AM";
    if (h > 12) {
        h -= 12;
        time24[0] = static_cast<char>('0' + h / 10);
        time24[1] = static_cast<char>('0' + h % 10);
    }
    // Midnight reads as 12: "00:30:00" becomes "12:30:00 AM". Noon matches neither test and keeps
    // its 12.
    if (h == 0) {
        time24[0] = '1';
        time24[1] = '2';
    }
    return time24 + suffix;
}

void showClock(Services& sv, Ink foreground, Colour background, int row, int column) {
    std::string text = twelveHourText(sv.clock.timeText());
    Console& con = sv.console;
    con.setColour(foreground, background);
    con.moveTo(row, column);
    con.setCursor(false);
    con.write(text);
    // The screen's wait ends when the time shown changes, so that it can be drawn anew.
    sv.events.wakeAt(sv.clock.now() + sv.clock.secondsToNextSecond());
}

} // namespace il
