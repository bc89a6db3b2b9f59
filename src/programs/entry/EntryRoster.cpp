#include "programs/entry/EntryRoster.h"

#include "data/GameState.h"
#include "data/TeamFile.h"
#include "domain/game/GameColumns.h"
#include "domain/game/GameRoster.h"
#include "services/NumberReading.h"

namespace il::entry {

namespace {

// The game already names `roster`'s players slot for slot and holds nothing after them: the
// roster did not change since the game last read it, and following it would move nothing.
// Every start of an entry program during a game meets this case, and the full following
// (which copies the whole game state) then costs more than the program's first page.
bool followsAlready(const GameState& game, const std::vector<RosterEntry>& roster) {
    constexpr auto slots = static_cast<std::size_t>(GameState::Slots);
    const std::size_t count = roster.size();
    if (count > slots) {
        return false;
    }
    for (domain::Slot s = 1; s <= count; ++s) {
        const RosterEntry& entry = roster[s - 1];
        if (game.RosterNumbers[s] != readCount(entry.Number) ||
            game.RosterNames[s] != rosterName(entry)) {
            return false;
        }
    }
    for (domain::Slot s = count + 1; s <= slots; ++s) {
        if (!game.RosterNames[s].empty() || game.RosterNumbers[s] != 0 ||
            domain::holdsLine(game, s)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<RosterEntry> readEntryRoster(Files& files, std::string_view teamFileName) {
    TeamFile team = TeamFile::open(files, teamFileName);
    std::vector<RosterEntry> roster = team.roster();
    team.close();
    return roster;
}

int followEntryRoster(Files& files, GameState& game) {
    const std::vector<RosterEntry> roster = readEntryRoster(files, game.TeamFileName);
    if (followsAlready(game, roster)) {
        game.RosterCount = static_cast<float>(roster.size());
        return static_cast<int>(roster.size());
    }
    const std::size_t kept = domain::followRoster(game, roster).size();
    return static_cast<int>(game.RosterCount) - static_cast<int>(kept);
}

} // namespace il::entry
