#include "programs/entry/PitcherEntry.h"

#include <algorithm>
#include <cmath>

#include "data/GameState.h"
#include "data/NumberReading.h"
#include "programs/entry/EntryErrorBox.h"
#include "programs/entry/EntryPlayers.h"
#include "programs/entry/EntryRoster.h"
#include "programs/entry/GridDrawing.h"
#include "programs/entry/PitcherScreens.h"
#include "services/Console.h"
#include "services/Errors.h"
#include "services/NumberFormat.h"

namespace il {

namespace entry {

float inningsFromText(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return static_cast<float>(roundToInt(readNumber(text)));
    }
    const int whole = roundToInt(readNumber(text.substr(0, point + 1)));
    const int outs = roundToInt(readNumber(text.substr(point + 1)));
    return static_cast<float>(whole + outs / 10.0);
}

float teamInnings(std::span<const float> innings) {
    long whole = 0;
    long outs = 0;
    for (float value : innings) {
        const double w = std::floor(value);
        whole += static_cast<long>(w);
        outs += std::lround((value - w) * 10);
    }
    whole += outs / 3;
    outs %= 3;
    return static_cast<float>(static_cast<double>(whole) + static_cast<double>(outs) / 10.0);
}

} // namespace entry

namespace {

using namespace entry;
using namespace entry::pitcher;

bool isCreditColumn(int column) {
    return column >= W && column <= S;
}

class PitcherRules final : public GridRules {
  public:
    PitcherRules(Services& sv, GameState& game, int rosterCount)
        : sv_(sv), con_(sv.console), game_(game), count_(rosterCount) {}

    double cellValue(int player, int column) const override {
        if (column == IP) {
            return game_.PitcherInnings[slot(player)];
        }
        return game_.PitcherGame[slot(player)][slot(column)];
    }

    void drawTotals() override {
        for (int c = GS; c <= Columns; ++c) {
            showTotal(c);
        }
    }

    bool takesPoint(int column, std::string_view buffer) const override {
        return column == IP && buffer.find('.') == std::string_view::npos;
    }

    bool accepts(int column, std::string_view buffer, char typed) override {
        const std::size_t point = buffer.find('.');
        const bool hasPoint = point != std::string_view::npos;
        if (column < IP && typed > '1') {
            playTones(sv_.sound, DigitNotAllowedTones);
            return false;
        }
        const bool refused =
            (column < IP && !buffer.empty()) ||
            (column == IP && buffer.size() >= InningsTextLength) ||
            (column > IP && buffer.size() >= 2) ||
            // at most two digits of whole innings
            (column == IP && buffer.size() == 2 && !hasPoint && typed != '.') ||
            // one outs digit, 0 to 2
            (column == IP && hasPoint && (typed > '2' || point + 1 < buffer.size()));
        if (refused) {
            playTones(sv_.sound, RefusedTones);
            return false;
        }
        return true;
    }

    int store(const GridCell& cell, std::string_view buffer) override {
        const int c = cell.column;
        auto& line = game_.PitcherGame[slot(cell.player)];
        if (c == IP) {
            game_.PitcherInnings[slot(cell.player)] = inningsFromText(buffer);
            // The rounded innings, kept beside the exact ones as the game state defines them.
            line[IP] =
                static_cast<std::int16_t>(roundToInt(game_.PitcherInnings[slot(cell.player)]));
        } else {
            line[slot(c)] = static_cast<std::int16_t>(roundToInt(readNumber(buffer)));
        }

        int current = c;
        if (c >= GS && c <= S) {
            current = onePerGame(cell, current);
        }
        const bool earnedRunsFired = earnedRuns(cell);
        if (earnedRunsFired) {
            current = R;
        }
        if (isCreditColumn(current)) {
            current = winLossSave(cell, current);
        } else if (!earnedRunsFired) {
            clearMessageLine(con_, Profile.messageWidth);
        }
        // The stored column's total too, when a check moved the cursor elsewhere, so that no
        // total is left behind its column.
        updateTotal(current);
        if (current != c) {
            updateTotal(c);
        }
        useColours(con_, SelectedColours);
        return current;
    }

    void markUpdated() override { game_.PitchersUpdated = True; }

    [[noreturn]] void leave() override { handOver("TLX03"); }

  private:
    static std::size_t slot(int n) { return static_cast<std::size_t>(n); }

    // Only one pitcher starts, completes, shuts out, wins, loses or saves the game.
    int onePerGame(const GridCell& cell, int current) {
        const int c = cell.column;
        if (columnSum(c) <= 1) {
            return current;
        }
        game_.PitcherGame[slot(cell.player)][slot(c)] = 0;
        useColours(con_, SelectedColours);
        writePlaced(con_, cell.screenRow, ColumnTable[slot(c - 1)].cell, 0);
        updateTotal(c);
        playTones(sv_.sound, OnePerGameTones);
        return c - 1;
    }

    bool earnedRuns(const GridCell& cell) {
        auto& line = game_.PitcherGame[slot(cell.player)];
        if (line[R] >= line[ER]) {
            return false;
        }
        line[ER] = 0;
        showWarning(con_, EarnedRunsMessage);
        playTones(sv_.sound, EarnedRunsTones);
        updateTotal(ER);
        return true;
    }

    // A loss gives way to a win, and a save to a win or a loss.
    int winLossSave(const GridCell& cell, int current) {
        auto& line = game_.PitcherGame[slot(cell.player)];
        for (const CreditRule& rule : WinLossSaveRules) {
            if (line[slot(rule.kept)] == 1 && line[slot(rule.cleared)] == 1) {
                line[slot(rule.cleared)] = 0;
                showWarning(con_, rule.message);
                playTones(sv_.sound, WinLossSaveTones);
                updateTotal(rule.cleared);
                return rule.advanceFrom;
            }
        }
        return current;
    }

    int columnSum(int column) const {
        int sum = 0;
        for (int n = 1; n <= count_; ++n) {
            sum += game_.PitcherGame[slot(n)][slot(column)];
        }
        return sum;
    }

    // IP's total is the team's innings; every other total is its column's sum, at most 99.
    void updateTotal(int column) {
        if (column < G || column > Columns) {
            return;
        }
        if (column == IP) {
            game_.TeamInningsPitched =
                teamInnings(std::span<const float>(game_.PitcherInnings).subspan(1, slot(count_)));
        } else {
            game_.PitcherTotals[slot(column)] =
                static_cast<std::int16_t>(std::min(columnSum(column), TotalCap));
        }
        showTotal(column);
    }

    void showTotal(int column) {
        const double value =
            column == IP ? game_.TeamInningsPitched : game_.PitcherTotals[slot(column)];
        writeTotal(con_, ColumnTable[slot(column - 1)].total, value);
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
        const std::vector<RosterEntry> roster = readEntryRoster(sv.files, game.TeamFileName);
        const std::vector<GridPlayer> players = gridPlayers(roster, BlankInitial::Nothing);
        game.RosterCount = static_cast<float>(players.size());
        PitcherRules rules(sv, game, static_cast<int>(players.size()));
        StatGrid(sv, Profile, players, rules).run();
    } catch (const RuntimeError& e) {
        reportEntryError(sv, e);
    }
}

} // namespace il
