#include "programs/entry/BatterEntry.h"

#include <algorithm>

#include "data/GameState.h"
#include "data/NumberReading.h"
#include "programs/entry/BatterScreens.h"
#include "programs/entry/EntryErrorBox.h"
#include "programs/entry/EntryPlayers.h"
#include "programs/entry/EntryRoster.h"
#include "programs/entry/GridDrawing.h"
#include "services/Console.h"
#include "services/Errors.h"

namespace il {

namespace entry {

std::string gameWinnerName(const std::string& initial, const std::string& lastName) {
    const std::size_t pair = lastName.find("  ");
    return initial + (pair == std::string::npos ? lastName : lastName.substr(0, pair + 1));
}

} // namespace entry

namespace {

using namespace entry;
using namespace entry::batter;

class BatterRules final : public GridRules {
  public:
    BatterRules(Services& sv, GameState& game, const std::vector<GridPlayer>& players)
        : sv_(sv), con_(sv.console), game_(game), players_(players) {}

    double cellValue(int player, int column) const override {
        return game_.BatterGame[slot(player)][slot(column)];
    }

    void drawTotals() override {
        for (int c = AB; c <= Columns; ++c) {
            showTotal(c);
        }
    }

    bool accepts(int column, std::string_view buffer, char typed) override {
        if ((column == G || column == GWB) && typed > '1') {
            playTones(sv_.sound, DigitNotAllowedTones);
            return false;
        }
        if ((column == G && !buffer.empty()) || buffer.size() >= 2) {
            playTones(sv_.sound, TooLongTones);
            return false;
        }
        return true;
    }

    int store(const GridCell& cell, std::string_view buffer) override {
        auto& line = game_.BatterGame[slot(cell.player)];
        const int c = cell.column;
        line[slot(c)] = static_cast<std::int16_t>(readCount(buffer));
        const int current = runChecks(cell);
        // The stored column's total too, when a check moved the cursor elsewhere, so that no
        // total is left behind its column.
        updateTotal(current);
        if (current != c) {
            updateTotal(c);
        }
        useColours(con_, SelectedColours);
        return current;
    }

    void markUpdated() override { game_.BattersUpdated = True; }

    [[noreturn]] void leave() override {
        game_.GameWinningRbiName.clear();
        for (int n = 1; n <= count(); ++n) {
            if (game_.BatterGame[slot(n)][GWB] == 1) {
                const GridPlayer& p = players_[slot(n - 1)];
                game_.GameWinningRbiName = gameWinnerName(p.initial, p.lastName);
            }
        }
        handOver("TLX03");
    }

  private:
    static std::size_t slot(int n) { return static_cast<std::size_t>(n); }
    int count() const { return static_cast<int>(players_.size()); }

    // The first rule the player's line breaks is corrected; the others are not looked at.
    // Returns the column the grid advances from.
    int runChecks(const GridCell& cell) {
        auto& line = game_.BatterGame[slot(cell.player)];
        const int c = cell.column;
        clearMessageLine(con_, Profile.messageWidth);
        if (line[AB] < line[H]) {
            line[H] = 0;
            updateTotal(H);
            announce(HitsOverAtBats);
            return R;
        }
        if (line[H] < line[Doubles] || line[H] < line[Triples] || line[H] < line[HR]) {
            for (int k : {AB, H, Doubles, Triples, HR}) {
                line[slot(k)] = 0;
            }
            for (int k = AB; k <= HR; ++k) {
                updateTotal(k);
            }
            announce(ExtraBaseOverHits);
            return AB;
        }
        if (line[Doubles] + line[Triples] + line[HR] > line[H]) {
            line[slot(c)] = 0;
            updateTotal(c);
            announce(ExtraBaseSum);
            return c - 1;
        }
        if (c == GWB && columnSum(GWB) > 1) {
            line[GWB] = 0;
            useColours(con_, SelectedColours);
            writePlaced(con_, cell.screenRow, ColumnTable[GWB - 1].cell, 0);
            updateTotal(GWB);
            announce(SecondGameWinner);
            return SF;
        }
        return c;
    }

    void announce(const CheckNotice& notice) {
        showWarning(con_, notice.message);
        playTones(sv_.sound, notice.tones);
    }

    int columnSum(int column) const {
        int sum = 0;
        for (int n = 1; n <= count(); ++n) {
            sum += game_.BatterGame[slot(n)][slot(column)];
        }
        return sum;
    }

    // G's total is the one game played; every other total is its column's sum, at most 99.
    void updateTotal(int column) {
        if (column < G || column > Columns) {
            return;
        }
        game_.BatterTotals[slot(column)] =
            static_cast<std::int16_t>(column == G ? 1 : std::min(columnSum(column), TotalCap));
        showTotal(column);
    }

    void showTotal(int column) {
        writeTotal(con_, ColumnTable[slot(column - 1)].total, game_.BatterTotals[slot(column)]);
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
        const std::vector<RosterEntry> roster = readEntryRoster(sv.files, game.TeamFileName);
        const std::vector<GridPlayer> players = gridPlayers(roster, BlankInitial::TwoBlanks);
        game.RosterCount = static_cast<float>(players.size());
        for (std::size_t n = 0; n < players.size(); ++n) {
            game.RosterNames[n + 1] = players[n].initial + players[n].lastName;
        }
        BatterRules rules(sv, game, players);
        StatGrid(sv, Profile, players, rules).run();
    } catch (const RuntimeError& e) {
        reportEntryError(sv, e);
    }
}

} // namespace il
