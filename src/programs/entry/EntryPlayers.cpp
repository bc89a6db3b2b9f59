#include "programs/entry/EntryPlayers.h"

#include "programs/entry/GridPages.h"

namespace il::entry {

std::string initialText(const RosterEntry& entry, BlankInitial blank) {
    const char first = entry.FirstName.empty() ? ' ' : entry.FirstName.front();
    if (first == ' ') {
        return blank == BlankInitial::TwoBlanks ? "  " : "";
    }
    return std::string{first, '.'};
}

std::vector<GridPlayer> gridPlayers(const std::vector<RosterEntry>& roster, BlankInitial blank) {
    std::vector<GridPlayer> players;
    for (const RosterEntry& entry : roster) {
        if (players.size() == static_cast<std::size_t>(MaxRosterRows)) {
            break;
        }
        players.push_back({initialText(entry, blank), entry.LastName});
    }
    return players;
}

} // namespace il::entry
