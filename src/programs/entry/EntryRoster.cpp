#include "programs/entry/EntryRoster.h"

#include "data/TeamFile.h"

namespace il::entry {

std::vector<RosterEntry> readEntryRoster(Files& files, std::string_view teamFileName) {
    TeamFile team = TeamFile::open(files, teamFileName);
    std::vector<RosterEntry> roster = team.roster();
    team.close();
    return roster;
}

} // namespace il::entry
