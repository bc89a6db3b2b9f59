/*
 * Lets the user enter the batters' game lines and keeps them consistent as each cell is stored.
 * runBatterEntry first fits the game's slots to the roster, then builds the grid rows from them
 * and runs StatGrid with BatterRules as its callbacks. The values live in GameState, not in the
 * grid: storing a cell writes the line, checks it, corrects it if need be and renews the totals.
 * Leaving records the name for the game-winning RBI and hands over to TLX03.
 */
#include "programs/entry/BatterEntry.h"

#include <algorithm>

#include "data/GameState.h"
#include "domain/game/GameColumns.h"
#include "domain/game/GameRoster.h"
#include "programs/entry/BatterScreens.h"
#include "programs/entry/EntryErrorBox.h"
#include "programs/entry/EntryPlayers.h"
#include "programs/entry/EntryRoster.h"
#include "programs/entry/GridCells.h"
#include "programs/entry/GridDrawing.h"
#include "services/Console.h"
#include "services/Errors.h"
#include "services/NumberReading.h"

namespace il {

namespace {

using namespace entry;
using namespace entry::batter;
using domain::at;
using domain::batter;
using domain::batterTotal;
using domain::Slot;

BatterColumn columnAt(int cell) {
    return columnOfCell(domain::AllBatterColumns, cell);
}

// Holds references only, so the services, the game and the player list must outlive it. Players
// and cells arrive as grid positions and are turned into slots and columns before the game is
// touched.
class BatterRules final : public GridRules {
  public:
    BatterRules(Services& sv, GameState& game, const std::vector<GridPlayer>& players)
        : sv_(sv), con_(sv.console), game_(game), players_(players) {}

    double cellValue(int player, int cell) const override {
        return batter(game_, slotOf(player), columnAt(cell));
    }

    void drawTotals() override {
        // Shows the totals as the game holds them, without adding the columns up again;
        // updateTotal is what renews them. G is left out because its total has no place on the
        // screen.
        for (BatterColumn c : domain::columnsFrom(BatterColumn::AB, BatterColumn::E)) {
            showTotal(c);
        }
    }

    bool accepts(int cell, std::string_view buffer, char typed) override {
        const BatterColumn c = columnAt(cell);
        // G and GWB take only the digits 0 and 1. GWB still has room for two digits, so "11" gets
        // past this point and is caught by the column sum in runChecks.
        if ((c == BatterColumn::G || c == BatterColumn::GWB) && typed > '1') {
            playTones(sv_.sound, DigitNotAllowedTones);
            return false;
        }
        // `buffer` holds what was typed before this key, so G ends up with one digit and the other
        // columns with two, at most 99.
        if ((c == BatterColumn::G && !buffer.empty()) || buffer.size() >= 2) {
            playTones(sv_.sound, TooLongTones);
            return false;
        }
        return true;
    }

    int store(const GridCell& cell, std::string_view buffer) override {
        const BatterColumn c = columnAt(cell.column);
        // The value has to be in the game before runChecks, which reads the line and the column
        // sums from there.
        batter(game_, slotOf(cell.player), c) = static_cast<std::int16_t>(readCount(buffer));
        const int from = runChecks(cell, c);
        // The stored column's total too, when a check moved the cursor elsewhere, so that no
        // total is left behind its column.
        updateTotalOfCell(from);
        if (from != cell.column) {
            updateTotal(c);
        }
        useColours(con_, SelectedColours);
        return from;
    }

    void markUpdated() override { game_.BattersUpdated = True; }

    [[noreturn]] void leave() override {
        // Cleared first so that an earlier name does not survive when no player has the RBI any
        // more. Should several slots hold a 1, the last one gives the name.
        game_.GameWinningRbiName.clear();
        for (Slot n : domain::slotsUpTo(count())) {
            if (batter(game_, n, BatterColumn::GWB) == 1) {
                // Slots count from 1 and the list from 0.
                const GridPlayer& p = players_[n - 1];
                game_.GameWinningRbiName = domain::gameWinningRbiName(p.initial, p.lastName);
            }
        }
        handOver("TLX03");
    }

  private:
    int count() const { return static_cast<int>(players_.size()); }

    // The first rule the player's line breaks is corrected; the others are not looked at.
    // Returns the cell the grid advances from.
    int runChecks(const GridCell& cell, BatterColumn c) {
        auto& line = game_.BatterGame[slotOf(cell.player)];
        // Takes away the warning of an earlier entry, so that one showing afterwards belongs to
        // the entry just made.
        clearMessageLine(con_, Profile.messageWidth);
        // Lowering AB below an H already entered ends here as well: with H 3, an AB of 2 sets H to
        // 0. The cell returned is R, the one before H, so that the grid advances to H.
        if (at(line, BatterColumn::AB) < at(line, BatterColumn::H)) {
            at(line, BatterColumn::H) = 0;
            updateTotal(BatterColumn::H);
            announce(HitsOverAtBats);
            return cellOf(BatterColumn::R);
        }
        const int hits = at(line, BatterColumn::H);
        const int doubles = at(line, BatterColumn::Doubles);
        const int triples = at(line, BatterColumn::Triples);
        const int homeRuns = at(line, BatterColumn::HR);
        // One kind of extra-base hit alone exceeds the hits, for example 3 doubles on 2 hits. All
        // five counts are cleared, and the totals from AB to HR are renewed; R lies in that range,
        // though its values do not change.
        if (hits < doubles || hits < triples || hits < homeRuns) {
            for (BatterColumn k : {BatterColumn::AB, BatterColumn::H, BatterColumn::Doubles,
                                   BatterColumn::Triples, BatterColumn::HR}) {
                at(line, k) = 0;
            }
            for (BatterColumn k : domain::columnsFrom(BatterColumn::AB, BatterColumn::HR)) {
                updateTotal(k);
            }
            announce(ExtraBaseOverHits);
            return cellOf(BatterColumn::AB);
        }
        // Each kind fits but their sum does not: 3 hits with 2 doubles, 1 triple and 1 home run
        // make 4. Only the cell just stored is cleared, and returning the cell before it brings
        // the grid back to it.
        if (doubles + triples + homeRuns > hits) {
            at(line, c) = 0;
            updateTotal(c);
            announce(ExtraBaseSum);
            return cell.column - 1;
        }
        // The sum runs over all players and includes the value just stored, so a second 1 makes 2
        // and is taken back, while the first player's stays.
        if (c == BatterColumn::GWB && columnSum(BatterColumn::GWB) > 1) {
            at(line, BatterColumn::GWB) = 0;
            useColours(con_, SelectedColours);
            writePlaced(con_, cell.screenRow, entryFor(ColumnTable, BatterColumn::GWB).cell, 0);
            updateTotal(BatterColumn::GWB);
            announce(SecondGameWinner);
            return cellOf(BatterColumn::SF);
        }
        return cell.column;
    }

    void announce(const CheckNotice& notice) {
        showWarning(con_, notice.message);
        playTones(sv_.sound, notice.tones);
    }

    int columnSum(BatterColumn c) const {
        int sum = 0;
        for (Slot n : domain::slotsUpTo(count())) {
            sum += batter(game_, n, c);
        }
        return sum;
    }

    // A cell before the first (a check that advances from there) has no total.
    void updateTotalOfCell(int cell) {
        if (cell >= cellOf(BatterColumn::G) && cell <= cellOf(BatterColumn::E)) {
            updateTotal(columnAt(cell));
        }
    }

    // G's total is the one game played; every other total is its column's sum, at most 99.
    void updateTotal(BatterColumn c) {
        // The cap is applied to the int sum before it is narrowed, and keeps the total within its
        // two places: a sum of 120 is stored and shown as 99.
        batterTotal(game_, c) =
            static_cast<std::int16_t>(c == BatterColumn::G ? 1 : std::min(columnSum(c), TotalCap));
        showTotal(c);
    }

    void showTotal(BatterColumn c) {
        writeTotal(con_, entryFor(ColumnTable, c).total, batterTotal(game_, c));
    }

    Services& sv_;
    Console& con_;
    GameState& game_;
    const std::vector<GridPlayer>& players_;
};

} // namespace

void runBatterEntry(ProgramContext& ctx) {
    Services& sv = ctx.sv;
    GameState& game = ctx.game;
    try {
        // Must come before gridPlayers, which reads the names and numbers of the slots as this
        // call leaves them.
        const int rosterPlayers = followEntryRoster(sv.files, game);
        // Two blanks take the same width as an initial with its point, so the last names line up.
        const std::vector<GridPlayer> players =
            gridPlayers(game, BlankInitial::TwoBlanks, rosterPlayers);
        BatterRules rules(sv, game, players);
        StatGrid(sv, Profile, players, rules).run();
    } catch (const RuntimeError& e) {
        reportEntryError(sv, e);
    }
}

} // namespace il
