#include "programs/entry/EntryPlayers.h"

#include <string>

#include "data/GameState.h"
#include "domain/game/GameColumns.h"

namespace il::entry {

namespace {

// RosterNames holds "C." or two blanks, then the last name.
GridPlayer playerOf(const std::string& name, BlankInitial blank) {
    if (name.size() >= 2 && name[1] == '.') {
        return {name.substr(0, 2), name.substr(2)};
    }
    if (name.starts_with("  ")) {
        return {blank == BlankInitial::TwoBlanks ? "  " : "", name.substr(2)};
    }
    return {"", name};
}

} // namespace

std::vector<GridPlayer> gridPlayers(const GameState& game, BlankInitial blank) {
    std::vector<GridPlayer> players;
    for (domain::Slot n : domain::rosterSlots(game)) {
        players.push_back(playerOf(game.RosterNames[n], blank));
    }
    return players;
}

} // namespace il::entry
