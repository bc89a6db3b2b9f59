#include "programs/entry/EntryPlayers.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/GameState.h"
#include "domain/game/GameColumns.h"
#include "programs/entry/GridScreen.h"

namespace il::entry {

namespace {

// RosterNames holds "C." or two blanks, then the last name.
GridPlayer playerOf(const std::string& name, BlankInitial blank) {
    // A.BELL gives "A." and "BELL"; a name too short or without the point falls through to the
    // cases below.
    if (name.size() >= 2 && name[1] == '.') {
        return {name.substr(0, 2), name.substr(2)};
    }
    if (name.starts_with("  ")) {
        return {blank == BlankInitial::TwoBlanks ? "  " : "", name.substr(2)};
    }
    return {"", name};
}

// The number goes after the trimmed last name, which gives way to it where the name area is
// too short for both (the initial takes at most two columns, a number at most six).
GridPlayer markedWithNumber(GridPlayer p, int number) {
    // Appended, not `"#" + ...`: GCC 12 warns falsely (-Wrestrict) on a literal put before.
    const std::string mark = std::string(1, '#').append(std::to_string(number));
    std::string last = p.lastName.substr(0, p.lastName.find_last_not_of(' ') + 1);
    if (last.empty()) {
        p.lastName = mark;
        return p;
    }
    const std::size_t nameRoom = NameAreaWidth - p.initial.size() - mark.size() - 1;
    last.resize(std::min(last.size(), nameRoom));
    last.append(1, ' ').append(mark);
    p.lastName = std::move(last);
    return p;
}

} // namespace

std::vector<GridPlayer> gridPlayers(const GameState& game, BlankInitial blank, int rosterPlayers) {
    std::vector<GridPlayer> players;
    for (domain::Slot n : domain::rosterSlots(game)) {
        GridPlayer p = playerOf(game.RosterNames[n], blank);
        players.push_back(static_cast<int>(n) > rosterPlayers
                              ? markedWithNumber(std::move(p), game.RosterNumbers[n])
                              : std::move(p));
    }
    return players;
}

} // namespace il::entry
