#include "site/GameLines.h"

#include <algorithm>
#include <string>

#include "data/Innings.h"

namespace il::site {

namespace {

using domain::BatterColumn;
using domain::PitcherColumn;

struct Shown {
    const char* heading;
    const char* title;
};

constexpr std::pair<BatterColumn, Shown> BattingShown[] = {
    {BatterColumn::AB, {"AB", "At bats"}},
    {BatterColumn::R, {"R", "Runs"}},
    {BatterColumn::H, {"H", "Hits"}},
    {BatterColumn::Doubles, {"2B", "Doubles"}},
    {BatterColumn::Triples, {"3B", "Triples"}},
    {BatterColumn::HR, {"HR", "Home runs"}},
    {BatterColumn::RBI, {"RBI", "Runs batted in"}},
    {BatterColumn::BB, {"BB", "Walks"}},
    {BatterColumn::HBP, {"HBP", "Hit by pitch"}},
    {BatterColumn::SO, {"SO", "Strikeouts"}},
    {BatterColumn::SB, {"SB", "Stolen bases"}},
    {BatterColumn::CS, {"CS", "Caught stealing"}},
    {BatterColumn::SH, {"SH", "Sacrifice hits"}},
    {BatterColumn::SF, {"SF", "Sacrifice flies"}},
    {BatterColumn::PO, {"PO", "Put-outs"}},
    {BatterColumn::A, {"A", "Assists"}},
    {BatterColumn::E, {"E", "Errors"}},
};

// Innings come first, from the exact innings; then the counts.
constexpr std::pair<PitcherColumn, Shown> PitchingShown[] = {
    {PitcherColumn::H, {"H", "Hits allowed"}},   {PitcherColumn::R, {"R", "Runs allowed"}},
    {PitcherColumn::ER, {"ER", "Earned runs"}},  {PitcherColumn::BB, {"BB", "Walks"}},
    {PitcherColumn::SO, {"SO", "Strikeouts"}},   {PitcherColumn::HB, {"HB", "Hit batsmen"}},
    {PitcherColumn::WP, {"WP", "Wild pitches"}}, {PitcherColumn::BK, {"BK", "Balks"}},
};

} // namespace

std::vector<Column> gameBattingColumns() {
    std::vector<Column> columns;
    for (const auto& [c, shown] : BattingShown) {
        columns.push_back({shown.heading, shown.title, true});
    }
    return columns;
}

std::vector<Column> gamePitchingColumns() {
    std::vector<Column> columns{{"Dec", "Decision: win, loss or save", false},
                                {"GS", "Game started", true},
                                {"IP", "Innings pitched", true}};
    for (const auto& [c, shown] : PitchingShown) {
        columns.push_back({shown.heading, shown.title, true});
    }
    return columns;
}

void appendGameBattingCells(std::vector<Cell>& row, const GameState& game, domain::Slot slot) {
    for (const auto& [c, shown] : BattingShown) {
        addFigure(row, std::to_string(domain::batter(game, slot, c)));
    }
}

void appendGamePitchingCells(std::vector<Cell>& row, const GameState& game, domain::Slot slot) {
    addText(row, decision(game, slot));
    row.push_back(
        figure(std::to_string(domain::pitcher(game, slot, PitcherColumn::GS) > 0 ? 1 : 0)));
    addFigure(row, inningsShown(game.PitcherInnings[slot]));
    for (const auto& [c, shown] : PitchingShown) {
        addFigure(row, std::to_string(domain::pitcher(game, slot, c)));
    }
}

std::size_t gameBattingCellCount() {
    return std::size(BattingShown);
}

std::size_t gamePitchingCellCount() {
    return 3 + std::size(PitchingShown);
}

bool playedInGame(const GameState& game, domain::Slot slot) {
    // A pitcher who did not bat still fielded: his put-outs, assists and errors are his row's.
    for (domain::BatterColumn c : domain::AllBatterColumns) {
        if (domain::batter(game, slot, c) != 0) {
            return true;
        }
    }
    return pitched(game, slot);
}

bool pitched(const GameState& game, domain::Slot slot) {
    for (domain::PitcherColumn c : domain::AllPitcherColumns) {
        if (domain::pitcher(game, slot, c) != 0) {
            return true;
        }
    }
    return game.PitcherInnings[slot] != 0;
}

std::string decision(const GameState& game, domain::Slot slot) {
    if (domain::pitcher(game, slot, PitcherColumn::W) > 0) {
        return "W";
    }
    if (domain::pitcher(game, slot, PitcherColumn::L) > 0) {
        return "L";
    }
    if (domain::pitcher(game, slot, PitcherColumn::S) > 0) {
        return "S";
    }
    return {};
}

std::vector<Cell> totalsRow(const std::vector<std::vector<Cell>>& rows, std::size_t firstFigure,
                            std::size_t end) {
    std::vector<Cell> totals;
    totals.reserve(rows.empty() ? 1 : std::min(end, rows.front().size()));
    addText(totals, "Totals");
    if (rows.empty()) {
        return totals;
    }
    for (std::size_t c = 1; c < std::min(end, rows.front().size()); ++c) {
        if (c < firstFigure) {
            addText(totals, "");
            continue;
        }
        if (rows.front()[c].text.find('.') != std::string::npos) { // innings: in outs
            Innings total;
            for (const auto& r : rows) {
                total = addInnings(total, readInnings(r[c].text));
            }
            addFigure(totals, inningsNotation(total));
            continue;
        }
        int sum = 0;
        for (const auto& r : rows) {
            sum += std::stoi(r[c].text);
        }
        addFigure(totals, std::to_string(sum));
    }
    return totals;
}

std::string inningsShown(double innings) {
    return inningsNotation(inningsOf(innings));
}

} // namespace il::site
