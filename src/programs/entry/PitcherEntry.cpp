/*
 * Runs the shared statistics grid over the roster with the rules for pitching numbers. The rules
 * object decides which characters a cell takes; its store then puts the finished number into the
 * game state, runs the checks, refreshes the totals and returns the cell to advance from. A check
 * that clears a number returns the column before it, which brings the cursor to the cleared cell.
 * Exact innings live in PitcherInnings, while the IP column holds their rounded value, so display
 * and team total use the former.
 */
#include "programs/entry/PitcherEntry.h"

#include <algorithm>
#include <cmath>

#include "data/GameState.h"
#include "data/Innings.h"
#include "domain/game/GameColumns.h"
#include "programs/entry/EntryErrorBox.h"
#include "programs/entry/EntryPlayers.h"
#include "programs/entry/EntryRoster.h"
#include "programs/entry/GridCells.h"
#include "programs/entry/GridDrawing.h"
#include "programs/entry/PitcherScreens.h"
#include "services/Console.h"
#include "services/Errors.h"
#include "services/NumberFormat.h"
#include "services/NumberReading.h"

namespace il {

namespace {

// The team's innings: the pitchers' innings added, every three outs carried into an inning.
float teamInnings(std::span<const float> innings) {
    // The digit after the point counts outs, so plain adding would go wrong: 5.2 and 1.2 make 7.1
    // (four outs, one inning carried), not 6.4.
    Innings total;
    for (float value : innings) {
        total = addInnings(total, inningsOf(value));
    }
    return static_cast<float>(inningsNumber(total));
}

} // namespace

namespace {

using namespace entry;
using namespace entry::pitcher;
using domain::at;
using domain::pitcher;
using domain::pitcherTotal;
using domain::Slot;

PitcherColumn columnAt(int cell) {
    return columnOfCell(domain::AllPitcherColumns, cell);
}

bool isCreditColumn(PitcherColumn c) {
    return c >= PitcherColumn::W && c <= PitcherColumn::S;
}

class PitcherRules final : public GridRules {
  public:
    PitcherRules(Services& sv, GameState& game, int rosterCount)
        : sv_(sv), con_(sv.console), game_(game), count_(rosterCount) {}

    double cellValue(int player, int cell) const override {
        const PitcherColumn c = columnAt(cell);
        if (c == PitcherColumn::IP) {
            return game_.PitcherInnings[slotOf(player)];
        }
        return pitcher(game_, slotOf(player), c);
    }

    void drawTotals() override {
        // Starts at GS because G has no place on the totals bar. The stored totals are shown
        // without being summed again.
        for (PitcherColumn c : domain::columnsFrom(PitcherColumn::GS, PitcherColumn::BK)) {
            showTotal(c);
        }
    }

    bool takesPoint(int cell, std::string_view buffer) const override {
        return columnAt(cell) == PitcherColumn::IP && buffer.find('.') == std::string_view::npos;
    }

    bool accepts(int cell, std::string_view buffer, char typed) override {
        const PitcherColumn c = columnAt(cell);
        const std::size_t point = buffer.find('.');
        const bool hasPoint = point != std::string_view::npos;
        const bool innings = c == PitcherColumn::IP;
        const bool credit = c < PitcherColumn::IP; // G to S: a 0 or a 1
        if (credit && typed > '1') {
            playTones(sv_.sound, DigitNotAllowedTones);
            return false;
        }
        // Traced for innings: after "12" another digit is refused but the point is taken; after
        // "12." (point 2, size 3) a 0, 1 or 2 is taken; "12.2" is full. "5." also has two
        // characters, but its point lifts the whole-digit limit.
        const bool refused = (credit && !buffer.empty()) ||
                             (innings && buffer.size() >= InningsTextLength) ||
                             (c > PitcherColumn::IP && buffer.size() >= 2) ||
                             // at most two digits of whole innings
                             (innings && buffer.size() == 2 && !hasPoint && typed != '.') ||
                             // one outs digit, 0 to 2
                             (innings && hasPoint && (typed > '2' || point + 1 < buffer.size()));
        if (refused) {
            playTones(sv_.sound, RefusedTones);
            return false;
        }
        return true;
    }

    int store(const GridCell& cell, std::string_view buffer) override {
        const PitcherColumn c = columnAt(cell.column);
        const Slot n = slotOf(cell.player);
        if (c == PitcherColumn::IP) {
            // Stored first, since the rounded column is derived from it: "5.2" gives 5.2 here and
            // 5 in the IP column.
            game_.PitcherInnings[n] = static_cast<float>(inningsNumber(readInnings(buffer)));
            // The rounded innings, kept beside the exact ones as the game state defines them.
            pitcher(game_, n, PitcherColumn::IP) =
                static_cast<std::int16_t>(roundToInt(game_.PitcherInnings[n]));
        } else {
            pitcher(game_, n, c) = static_cast<std::int16_t>(roundToInt(readNumber(buffer)));
        }

        PitcherColumn current = c;
        if (c >= PitcherColumn::GS && c <= PitcherColumn::S) {
            current = onePerGame(cell, c, current);
        }
        // Checked on every store, whatever the column, and its result overrides the one-per-game
        // check's. R is chosen so that the grid advances to ER, which has just been set to 0.
        const bool earnedRunsFired = earnedRuns(n);
        if (earnedRunsFired) {
            current = PitcherColumn::R;
        }
        // Tests current, not c: after a second W is refused, current is SHO and this check is
        // skipped. The message line is left alone when the earned runs warning has just been
        // written there.
        if (isCreditColumn(current)) {
            current = winLossSave(n, current);
        } else if (!earnedRunsFired) {
            clearMessageLine(con_, Profile.messageWidth);
        }
        // The stored column's total too, when a check moved the cursor elsewhere, so that no
        // total is left behind its column.
        updateTotal(current);
        if (current != c) {
            updateTotal(c);
        }
        // Totals are written in the colours of their bar, so the selected cell's colours are put
        // back before the grid goes on.
        useColours(con_, SelectedColours);
        return cellOf(current);
    }

    void markUpdated() override { game_.PitchersUpdated = True; }

    [[noreturn]] void leave() override { handOver("TLX03"); }

  private:
    // Only one pitcher starts, completes, shuts out, wins, loses or saves the game. The grid
    // then advances from the column before, so that the cursor stays on this one.
    PitcherColumn onePerGame(const GridCell& cell, PitcherColumn c, PitcherColumn current) {
        // The sum already includes the number just stored. If slot 2 holds the win and slot 3 is
        // given one too, the sum is 2: slot 3 goes back to 0 and SHO is returned. The column
        // before exists because store calls this from GS on.
        if (columnSum(c) <= 1) {
            return current;
        }
        pitcher(game_, slotOf(cell.player), c) = 0;
        useColours(con_, SelectedColours);
        writePlaced(con_, cell.screenRow, entryFor(ColumnTable, c).cell, 0);
        updateTotal(c);
        playTones(sv_.sound, OnePerGameTones);
        return columnAt(cell.column - 1);
    }

    bool earnedRuns(Slot n) {
        auto& line = game_.PitcherGame[n];
        // Equal numbers pass. With R 2 and ER 3, ER is set to 0 and R stays; lowering R below ER
        // triggers this too.
        if (at(line, PitcherColumn::R) >= at(line, PitcherColumn::ER)) {
            return false;
        }
        at(line, PitcherColumn::ER) = 0;
        showWarning(con_, EarnedRunsMessage);
        playTones(sv_.sound, EarnedRunsTones);
        updateTotal(PitcherColumn::ER);
        return true;
    }

    // A loss gives way to a win, and a save to a win or a loss.
    PitcherColumn winLossSave(Slot n, PitcherColumn current) {
        auto& line = game_.PitcherGame[n];
        // The first matching rule ends the search, so one call clears at most one credit. With W
        // already 1, entering S = 1 matches the second rule: S is cleared and L returned, from
        // which the grid advances to S.
        for (const CreditRule& rule : WinLossSaveRules) {
            if (at(line, rule.kept) == 1 && at(line, rule.cleared) == 1) {
                at(line, rule.cleared) = 0;
                showWarning(con_, rule.message);
                playTones(sv_.sound, WinLossSaveTones);
                updateTotal(rule.cleared);
                return rule.advanceFrom;
            }
        }
        return current;
    }

    int columnSum(PitcherColumn c) const {
        int sum = 0;
        for (Slot n : domain::slotsUpTo(count_)) {
            sum += pitcher(game_, n, c);
        }
        return sum;
    }

    // IP's total is the team's innings; every other total is its column's sum, at most 99.
    void updateTotal(PitcherColumn c) {
        // Roster slots start at 1, hence the subspan that skips element 0. The innings are stored
        // uncapped; showTotal limits what is displayed.
        if (c == PitcherColumn::IP) {
            game_.TeamInningsPitched =
                teamInnings(std::span<const float>(game_.PitcherInnings)
                                .subspan(1, static_cast<std::size_t>(count_)));
        } else {
            pitcherTotal(game_, c) = static_cast<std::int16_t>(std::min(columnSum(c), TotalCap));
        }
        showTotal(c);
    }

    // Shows what the game state holds, so updateTotal has to store the new total before calling
    // this.
    void showTotal(PitcherColumn c) {
        const double value =
            c == PitcherColumn::IP
                ? std::min(static_cast<double>(game_.TeamInningsPitched), ShownInningsCap)
                : pitcherTotal(game_, c);
        writeTotal(con_, entryFor(ColumnTable, c).total, value);
    }

    Services& sv_;
    Console& con_;
    GameState& game_;
    int count_;
};

} // namespace

void runPitcherEntry(ProgramContext& ctx) {
    Services& sv = ctx.sv;
    GameState& game = ctx.game;
    try {
        // The roster comes first because its player count goes into building the grid's list. The
        // rules then get that list's size, so the totals cover the same players as the grid.
        const int rosterPlayers = followEntryRoster(sv.files, game);
        const std::vector<GridPlayer> players =
            gridPlayers(game, BlankInitial::Nothing, rosterPlayers);
        PitcherRules rules(sv, game, static_cast<int>(players.size()));
        StatGrid(sv, Profile, players, rules).run();
    } catch (const RuntimeError& e) {
        // Numbers stored before the error stay in the game state; nothing here rolls them back.
        reportEntryError(sv, e);
    }
}

} // namespace il
