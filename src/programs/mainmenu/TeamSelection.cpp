#include "programs/mainmenu/TeamSelection.h"

#include "common/ClockDisplay.h"
#include "common/LeagueListScreen.h"
#include "programs/mainmenu/MainMenuScreens.h"
#include "services/Clock.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Services.h"
#include "services/Sound.h"

namespace il {

namespace {

using namespace mainmenu;

void drawHelp(Console& con) {
    writeTeamMenuHelp(con, SelectionHelp, Colours.listHelp, Colours.listHelpKey);
    writeAt(con, leaguescreen::ArrowLegend);
}

// A cursor key moves the highlight; false for any other key and for a refused move.
bool moveHighlight(LeagueHighlight& highlight, Key key) {
    if (key == keys::Up) {
        return highlight.up();
    }
    if (key == keys::Down) {
        return highlight.down();
    }
    if (key == keys::Right) {
        return highlight.right();
    }
    if (key == keys::Left) {
        return highlight.left();
    }
    return false;
}

} // namespace

TeamSelection selectTeam(Services& sv, FileCheck& check) {
    Console& con = sv.console;
    con.keyLegendOff();
    con.setColour(Colours.listBack);
    con.clear();
    LeagueListScreen screen = drawLeagueListScreen(sv, check);

    LeagueHighlight highlight(con, screen.names(), Colours.listName, Colours.listSelected);
    drawHelp(con);
    con.setColour(Colours.listDate);
    con.moveTo(DateRow, DateColumn);
    con.setCursor(false);
    con.write(sv.clock.dateText());
    highlight.selectFirst();

    Key key = sv.keyboard.poll();
    for (;;) {
        // The clock runs on while the list waits; the cursor goes back behind the name shown.
        int column = con.cursorColumn();
        showClock(sv, Colours.listDate, ClockRow, DateColumn);
        con.moveTo(leaguescreen::CandidateRow, column);
        con.setCursor(false);

        if (key == keys::Esc) {
            return {TeamSelection::Cancelled, {}};
        }
        if (key == keys::Enter) {
            if (screen.count() > 0) {
                check.drive.clear();
                check.path.clear();
                return {TeamSelection::Chosen, highlight.selected()};
            }
            sv.sound.beep(); // an empty league has no team to choose
        } else if (!key.empty() && !moveHighlight(highlight, key)) {
            sv.sound.beep();
        }
        key = sv.keyboard.poll();
    }
}

} // namespace il
