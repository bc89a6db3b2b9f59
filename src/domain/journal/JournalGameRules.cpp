#include "domain/journal/JournalGameRules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/Innings.h"
#include "domain/game/GameColumns.h"

namespace il::domain {

namespace {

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
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            if (lines[k].lastName == lines[i].lastName &&
                lines[k].firstName == lines[i].firstName && lines[k].number == lines[i].number) {
                throw std::runtime_error("player lines " + std::to_string(k + 1) + " and " +
                                         std::to_string(i + 1) + " are of the same player");
            }
        }
    }
}

void checkTeamTotals(const JournalGame& j) {
    checkTotals(j.batterTotals, j.lines, &JournalLine::batting, "batterTotals", BatterColumn::G,
                std::optional<BatterColumn>());
    checkTotals(j.pitcherTotals, j.lines, &JournalLine::pitching, "pitcherTotals", PitcherColumn::G,
                std::optional<PitcherColumn>(PitcherColumn::IP));
}

} // namespace il::domain
