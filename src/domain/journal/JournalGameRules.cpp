/*
 * Checks a game read from the journal against rules that the form of its line cannot show, and
 * converts innings to and from outs. The two checks return nothing when the game holds and throw
 * std::runtime_error with the reason at the first total that is off, or for a repeated player.
 * They only read the game, so they can run in either order.
 */
#include "domain/journal/JournalGameRules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "data/Innings.h"
#include "domain/game/GameColumns.h"

namespace il::domain {

namespace {

// A total is compared with the sum cut off at 99, so players' lines adding up to 104 need a total
// of 99, while the message names the full 104. The `games` column may also hold 1 whatever its
// sum. `notSummed` names a column that is left out, and index 0 is not looked at.
template <typename Column, std::size_t N>
void checkTotals(const std::array<int, N>& totals, const std::vector<JournalLine>& lines,
                 std::array<int, N> JournalLine::*column, const char* key, Column games,
                 std::optional<Column> notSummed) {
    for (std::size_t i = 1; i < N; ++i) {
        const auto c = static_cast<Column>(i);
        if (notSummed && c == *notSummed) {
            continue;
        }
        int sum = 0;
        for (const JournalLine& l : lines) {
            sum += (l.*column)[i];
        }
        const int kept = std::min(sum, MostInACell);
        if (totals[i] != kept && !(c == games && totals[i] == 1)) {
            throw std::runtime_error(std::string("\"") + key + "\" holds " +
                                     std::to_string(totals[i]) + " in place " + std::to_string(i) +
                                     ", where the players' lines add up to " + std::to_string(sum));
        }
    }
}

} // namespace

int inningsOuts(double innings) {
    return static_cast<int>(outsOf(inningsOf(innings)));
}

double inningsOfOuts(int outs) {
    return inningsNumber(inningsFromOuts(outs));
}

void checkOneLineAPlayer(const std::vector<JournalLine>& lines) {
    // The lines in order of their players, each player's in their own order: the first line
    // that repeats an earlier one's player is the second of its player's, and the earliest of
    // those is named with the first of the same player.
    auto player = [&](std::size_t i) {
        return std::tie(lines[i].lastName, lines[i].firstName, lines[i].number);
    };
    std::vector<std::size_t> order(lines.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Stability keeps one player's lines in rising index order, so of two neighbours the left one
    // is the earlier line.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return player(a) < player(b); });
    std::optional<std::pair<std::size_t, std::size_t>> first; // (earlier, later)
    for (std::size_t n = 1; n < order.size(); ++n) {
        if (player(order[n - 1]) == player(order[n]) &&
            (n < 2 || player(order[n - 2]) != player(order[n])) &&
            (!first || order[n] < first->second)) {
            first = std::make_pair(order[n - 1], order[n]);
        }
    }
    if (first) {
        throw std::runtime_error("player lines " + std::to_string(first->first + 1) + " and " +
                                 std::to_string(first->second + 1) + " are of the same player");
    }
}

void checkTeamTotals(const JournalGame& j) {
    checkTotals(j.batterTotals, j.lines, &JournalLine::batting, "batterTotals", BatterColumn::G,
                std::optional<BatterColumn>());
    checkTotals(j.pitcherTotals, j.lines, &JournalLine::pitching, "pitcherTotals", PitcherColumn::G,
                std::optional<PitcherColumn>(PitcherColumn::IP));
}

} // namespace il::domain
