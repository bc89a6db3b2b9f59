/*
 * Turns one game's counters into the headings, cells and totals of batting and pitching tables.
 * The two lists of shown columns drive the heading functions, the cell writers and GameLineTotals
 * alike, so a column added or moved in a list changes in all of them together. A total is built by
 * adding one game line after another and is then written as a row in the same column order.
 * playedInGame and pitched tell whether a slot has anything recorded, and they look beyond the
 * shown columns.
 */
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
    // These three columns are not in the list, so writeGamePitchingCells writes their cells by
    // hand and must keep this same order.
    std::vector<Column> columns{{"Dec", "Decision: win, loss or save", false},
                                {"GS", "Game started", true},
                                {"IP", "Innings pitched", true}};
    for (const auto& [c, shown] : PitchingShown) {
        columns.push_back({shown.heading, shown.title, true});
    }
    return columns;
}

void writeGameBattingCells(TableWriter& row, const GameState& game, domain::Slot slot) {
    for (const auto& [c, shown] : BattingShown) {
        row.figure(domain::batter(game, slot, c));
    }
}

void writeGamePitchingCells(TableWriter& row, const GameState& game, domain::Slot slot) {
    row.text(decision(game, slot));
    // GS is shown as a flag: a value above 0 becomes 1, which is also how addPitching counts it.
    row.figure(domain::pitcher(game, slot, PitcherColumn::GS) > 0 ? 1L : 0L);
    row.figure(inningsShown(game.PitcherInnings[slot]));
    for (const auto& [c, shown] : PitchingShown) {
        row.figure(domain::pitcher(game, slot, c));
    }
}

void GameLineTotals::addBatting(const GameState& game, domain::Slot slot) {
    for (const auto& [c, shown] : BattingShown) {
        // Each sum is kept under the column's own index, not its place in the list, so reordering
        // the list leaves the sums right.
        batting_[domain::index(c)] += domain::batter(game, slot, c);
    }
}

void GameLineTotals::addPitching(const GameState& game, domain::Slot slot) {
    starts_ += domain::pitcher(game, slot, PitcherColumn::GS) > 0 ? 1 : 0;
    // The innings as shown, read back: the total is that of the figures on the page.
    innings_ = addInnings(innings_, readInnings(inningsShown(game.PitcherInnings[slot])));
    for (const auto& [c, shown] : PitchingShown) {
        pitching_[domain::index(c)] += domain::pitcher(game, slot, c);
    }
}

void GameLineTotals::writeBatting(TableWriter& row) const {
    for (const auto& [c, shown] : BattingShown) {
        row.figure(batting_[domain::index(c)]);
    }
}

// Writes no cell for the decision, so the row is one cell shorter than gamePitchingColumns and the
// caller has to account for that first column.
void GameLineTotals::writePitching(TableWriter& row) const {
    row.figure(starts_);
    row.figure(inningsNotation(innings_));
    for (const auto& [c, shown] : PitchingShown) {
        row.figure(pitching_[domain::index(c)]);
    }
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

// The innings are checked as well as the counters, so a pitcher with a walk but no out, or with
// outs but no counter set, is found either way.
bool pitched(const GameState& game, domain::Slot slot) {
    for (domain::PitcherColumn c : domain::AllPitcherColumns) {
        if (domain::pitcher(game, slot, c) != 0) {
            return true;
        }
    }
    return game.PitcherInnings[slot] != 0;
}

// The tests run in the order win, loss, save, and the first counter above 0 decides: with both W
// and S set the answer is "W". An empty text means no decision.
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

std::string inningsShown(double innings) {
    return inningsNotation(inningsOf(innings));
}

} // namespace il::site
