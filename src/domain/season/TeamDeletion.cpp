#include "domain/season/TeamDeletion.h"

#include "data/TeamFileChange.h"
#include "data/TeamFiles.h"
#include "domain/season/PendingChanges.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

TeamDeletion deleteTeam(Files& files, std::string_view teamFileName, std::string leagueListName,
                        std::string teamName) {
    const TeamFiles names(teamFileName);
    auto held = files.lock(names.teamFile);
    // What a copy left is finished first; the team's files go aside as they stand, its
    // journal with every line it holds.
    finishLeftChange(files, names);
    std::vector<std::string> kept;
    for (const std::string& name : {names.backup, names.journal, names.damaged}) {
        if (files.probe(name)) {
            kept.push_back(name);
        }
    }
    // One number for all of them, free for each, so that they stay together.
    int number = 1;
    auto aside = [&](const std::string& name) { return names.deleted(name, number); };
    for (bool taken = true; taken;) {
        taken = false;
        for (const std::string& name : kept) {
            taken = taken || files.probe(aside(name));
        }
        number += taken ? 1 : 0;
    }
    TeamFileChange change(files, names, "team deletion");
    TeamDeletion done;
    for (const std::string& name : kept) {
        change.moveAside(name, aside(name));
        done.keptAs.push_back(aside(name));
    }
    change.remove(names.teamFile);
    change.leaveLeague(std::move(leagueListName), std::move(teamName));
    done.afterCommit = change.commit();
    return done;
}

} // namespace il::domain
