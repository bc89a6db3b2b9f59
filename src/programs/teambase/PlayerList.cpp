/*
 * Lets the user pick one player and hands back his roster position. A PlayerList object lives for
 * one call: run waits for keys and passes the extended ones to move, which shifts the highlight
 * within the page through select or changes the page through showPage. Both end in drawLine, so
 * page_ and selected_ must agree: rowOf gives a usable row only for a position on the shown page.
 * The player count is read once at the start, and the roster needs at least one player, because
 * showPage highlights the page's first line without a check.
 */
#include "programs/teambase/PlayerList.h"

#include <algorithm>

#include "common/MenuBox.h"
#include "common/ScreenFrame.h"
#include "programs/teambase/PlayerMenuScreen.h"
#include "programs/teambase/TeamBase.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Sound.h"

namespace il {

namespace {

using namespace listscreen;

class PlayerList {
  public:
    // The page count rounds up: 31 players give (31 + 14) / 15 = 3 pages, 30 give 2. count_ has to
    // stay declared before pages_, since members are initialised in the order of their
    // declaration.
    PlayerList(TeamBase& tb, std::string_view action)
        : tb_(tb), con_(tb.sv.console), action_(action), count_(tb.roster.count()),
          pages_((count_ + PlayersPerPage - 1) / PlayersPerPage) {}

    int run() {
        showPage(1);
        for (;;) {
            Key key = tb_.sv.keyboard.waitKey();
            if (key == keys::Enter) {
                return selected_;
            }
            if (key == keys::Esc) {
                return 0;
            }
            if (key.isExtended()) {
                move(key);
            }
        }
    }

  private:
    int first(int page) const { return PlayersPerPage * (page - 1) + 1; }
    // The last page may be short: with 20 players page 2 runs from 16 to 20, not to 30.
    int last(int page) const { return std::min(PlayersPerPage * page, count_); }
    int rowOf(int position) const { return position - first(page_) + FirstRow; }

    void errorSound() {
        for (const Tone& t : ErrorSound) {
            tb_.sv.sound.sound(t.frequency, t.ticks);
        }
    }

    void showPage(int page) {
        // page_ must change before any row is drawn, because rowOf counts from the first player of
        // page_.
        page_ = page;
        tb_.use(Role::Alert, Role::Back);
        con_.clear();
        drawScreenFrame(con_, tb_.colours.ink(Role::Alert), tb_.colours.colour(Role::Back));
        con_.moveTo(TeamLabel.row, TeamLabel.column);
        con_.setCursor(false);
        con_.write(TeamLabel.text);
        con_.write(tb_.TeamName);
        tb_.use(Role::Fore, Role::Black);
        writeAt(con_, Move);
        tb_.use(Role::Back, Role::Fore);
        writeAt(con_, Highlight);
        tb_.use(Role::Fore, Role::Black);
        writeAt(con_, UpOrDown);
        writeAt(con_, ActionRow, ActionColumn, action_);
        writeAt(con_, MenuWord);
        writeAt(con_, ThenEnter);
        writeAt(con_, Legend);
        int shown = last(page) - first(page) + 1;
        // The box shrinks with the page: 5 players fill rows 5 to 9 and the bottom edge goes to
        // row 10.
        drawMenuBox(con_, tb_.colours.ink(Role::Fore), tb_.colours.colour(Role::Back), BoxTop,
                    BoxLeft, shown + FirstRow, BoxRight);
        for (int p = first(page); p <= last(page); ++p) {
            const RosterEntry& e = tb_.roster.at(p);
            writeAt(con_, rowOf(p), LastNameColumn, e.LastName);
            writeAt(con_, rowOf(p), FirstNameColumn, e.FirstName);
            writeAt(con_, rowOf(p), NumberColumn, e.Number);
        }
        if (page < pages_) {
            writeAt(con_, MorePlayers);
        }
        selected_ = first(page);
        drawLine(selected_, true);
    }

    void drawLine(int position, bool highlighted) {
        if (highlighted) {
            tb_.use(Role::Back, Role::Fore);
        } else {
            tb_.use(Role::Fore, Role::Back);
        }
        const RosterEntry& e = tb_.roster.at(position);
        int row = rowOf(position);
        con_.moveTo(row, HighlightColumn);
        con_.write("  ");
        con_.write(e.LastName);
        writeAt(con_, row, FirstNameColumn, e.FirstName);
        writeAt(con_, row, NumberColumn, e.Number);
        con_.write("  ");
        con_.setCursor(false);
    }

    void select(int position) {
        // The old line is repainted first, while selected_ still names it; otherwise two lines
        // would stay highlighted.
        drawLine(selected_, false);
        selected_ = position;
        drawLine(selected_, true);
    }

    void move(Key key) {
        if (key == keys::Up) {
            if (selected_ > first(page_)) {
                select(selected_ - 1);
            } else if (page_ > 1) {
                // Going up past the top of a page highlights the first player of the page before,
                // not its last, because showPage selects the first.
                showPage(page_ - 1);
            } else {
                errorSound();
            }
        } else if (key == keys::Down) {
            if (selected_ < last(page_)) {
                select(selected_ + 1);
            } else if (page_ < pages_) {
                showPage(page_ + 1);
            } else {
                errorSound();
            }
        } else if (key == keys::PgDn) {
            if (page_ < pages_) {
                showPage(page_ + 1);
            } else {
                // On the last page PgDn still takes the highlight to the last player, and the
                // sound comes even when it moved.
                select(last(page_));
                errorSound();
            }
        } else if (key == keys::PgUp) {
            if (page_ > 1) {
                showPage(page_ - 1);
            } else {
                select(first(page_));
                errorSound();
            }
        } else {
            errorSound();
        }
    }

    TeamBase& tb_;
    Console& con_;
    std::string_view action_;
    int count_;
    int pages_;
    int page_ = 1;
    int selected_ = 1;
};

} // namespace

int choosePlayer(TeamBase& tb, std::string_view action) {
    return PlayerList(tb, action).run();
}

} // namespace il
