#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/Innings.h"
#include "domain/game/GameColumns.h"
#include "site/League.h"

namespace il::site {

// A player's games of the journal added up: his counts in the games of one kind (at home, in
// May, against one opponent, by day), as the splits of the reference sites show them.
struct GameCounts {
    int games = 0;
    std::array<int, GameState::BatterColumns + 1> batting{};   // by BatterColumn
    std::array<int, GameState::PitcherColumns + 1> pitching{}; // by PitcherColumn
    Innings innings;

    void add(const GameState& lines, domain::Slot slot);
    int batter(domain::BatterColumn c) const { return domain::at(batting, c); }
    int pitcher(domain::PitcherColumn c) const { return domain::at(pitching, c); }
    // AVG, OBP (walks and hit-by-pitch together, as the team file counts them) and SLG in
    // thousandths, as the team data base works them out.
    int average() const;
    int onBase() const;
    int slugging() const;
};

struct Split {
    std::string group; // "Place", "Month", "Opponent", "Time"
    std::string name;  // "Home", "May", "vs BAYPORT", "Night"
    GameCounts counts;
};

// The splits of the player in roster slot `slot`: over the games where he batted or fielded
// (`pitching` false) or pitched (true), home and away, by month, against each opponent (in the
// order of their names) and by day and night; a group only with the kinds his games hold.
std::vector<Split> playerSplits(const SiteTeam& team, domain::Slot slot, bool pitching);

} // namespace il::site
