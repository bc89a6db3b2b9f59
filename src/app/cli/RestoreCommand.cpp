#include <cstdio>

#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "data/TeamFileName.h"
#include "data/TeamRestore.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

namespace {

constexpr const char* RestoreHelp =
    "Usage: inningledger restore [--folder DIR] [--yes] TEAM\n"
    "\n"
    "Puts back TEAM's team file as it was before the last season update (the copy kept\n"
    "with the extension .BAK), after a yes/no question unless --yes is given. The file it\n"
    "replaces becomes the new .BAK copy, so a second restore undoes the first.\n"
    "Exit status: 0 restored, 1 on a problem (no such team, no backup), 2 on bad usage.\n";

} // namespace

int restoreCommand(const std::vector<std::string>& args) {
    std::optional<CommandLine> line = parseCommandLine("restore", args, {"--yes"});
    if (!line) {
        return 2;
    }
    if (line->help) {
        std::fputs(RestoreHelp, stdout);
        return 0;
    }
    if (line->positional.size() != 1) {
        complain(*line, "name one team (try restore --help)");
        return 2;
    }
    ProcessEnvironment env;
    HostFileStore store;
    Files files(store, env, line->folder);
    try {
        finishLeftChanges(*line, files);
        std::optional<std::string> team = findLeagueTeam(*line, files, line->positional[0]);
        if (!team) {
            return 1;
        }
        std::string name = teamFileName("", "", *team);
        if (!files.probe(teamBackupName(name))) {
            complain(*line, "there is no backup of " + *team +
                                "'s team file (one is kept at each season update)");
            return 1;
        }
        if (!hasFlag(*line, "--yes") && !confirm("Put back the team file of " + *team +
                                                 " as it was before its last season update?")) {
            complain(*line, "nothing restored");
            return 1;
        }
        warnAfterCommit(*line, restoreTeamBackup(files, name));
    } catch (const RuntimeError& e) {
        complain(*line, std::string(e.what()) + " (error " + std::to_string(e.number()) + ")");
        return 1;
    }
    return 0;
}

} // namespace il
