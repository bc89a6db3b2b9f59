#include "domain/season/TeamDeletion.h"

#include "data/TeamFileChange.h"
#include "data/TeamFileName.h"
#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalDamage.h"
#include "domain/season/PendingChanges.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

TeamDeletion deleteTeam(Files& files, std::string_view teamFileName, std::string leagueListName,
                        std::string teamName) {
    auto held = files.lock(teamFileName);
    finishPendingChange(files, teamFileName);
    std::vector<std::string> kept;
    for (const std::string& name : {teamBackupName(teamFileName), journalFileName(teamFileName),
                                    damagedLinesName(teamFileName)}) {
        if (files.probe(name)) {
            kept.push_back(name);
        }
    }
    // One number for all of them, free for each, so that they stay together.
    int number = 1;
    auto aside = [&](const std::string& name) {
        return nameBeside(name, plainFileName(name) + ".deleted-" + std::to_string(number));
    };
    for (bool taken = true; taken;) {
        taken = false;
        for (const std::string& name : kept) {
            taken = taken || files.probe(aside(name));
        }
        number += taken ? 1 : 0;
    }
    TeamFileChange change(files, std::string(teamFileName), "team deletion");
    TeamDeletion done;
    for (const std::string& name : kept) {
        change.moveAside(name, aside(name));
        done.keptAs.push_back(aside(name));
    }
    change.remove(teamFileName);
    change.leaveLeague(std::move(leagueListName), std::move(teamName));
    done.afterCommit = change.commit();
    return done;
}

} // namespace il::domain
