/*
 * Turns away a request that cannot succeed while the disk is still untouched by it, then gives
 * both the file and the list entry to one TeamFileChange. The lock is held from the first test to
 * the commit, so the name found free stays free.
 */
#include "domain/NewTeam.h"

#include "data/LeagueTeamList.h"
#include "data/TeamFileChange.h"
#include "domain/PendingChanges.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

std::vector<RuntimeError> addNewTeam(Files& files, std::string_view teamFileName, std::string bytes,
                                     const std::string& leagueListName,
                                     const std::string& teamName) {
    auto held = files.lock(teamFileName);
    // Must come before the probe: finishing or undoing a cut-short change can itself decide
    // whether this file exists.
    finishPendingChange(files, teamFileName);
    if (files.probe(teamFileName)) {
        throw RuntimeError(err::BadFileName, "a file " + std::string(teamFileName) +
                                                 " is there already and is not written over");
    }
    // The list must take the name before the team file is made for it.
    LeagueTeamList::load(files, leagueListName).add(teamName);
    TeamFileChange change(files, std::string(teamFileName), "new team");
    change.put(teamFileName, std::move(bytes));
    change.joinLeague(leagueListName, teamName);
    return change.commit();
}

} // namespace il::domain
