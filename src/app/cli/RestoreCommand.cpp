#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "data/TeamFileName.h"
#include "data/TeamRestore.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

namespace {

constexpr const char* RestoreDescription =
    "Puts back a team file as it was before its last season update.\n"
    "The copy kept as NAME.BAK takes the team file's place, after a yes/no question unless\n"
    "--yes is given, and the file it replaces becomes the new NAME.BAK, so that a second\n"
    "restore undoes the first.";

constexpr const char* RestoreFooter =
    "Exit status: 0 restored, 1 on a problem (no such team, no backup, the answer no),\n"
    "2 on bad usage.";

struct RestoreLine {
    std::string folder = ".";
    bool yes = false;
    std::string team;
};

int runRestore(const RestoreLine& line) {
    LeagueCommand league("restore", line.folder);
    Files& files = league.files();
    try {
        league.finishLeftChanges();
        std::optional<std::string> team = league.findTeam(line.team);
        if (!team) {
            return 1;
        }
        const std::string shown = shownTeamName(*team);
        const std::string name = teamFileName("", "", *team);
        const std::string backup = teamBackupName(name);
        if (!files.probe(backup)) {
            league.complain("there is no backup of " + shown + "'s team file (no " +
                            files.hostPath(backup) +
                            "); one is kept at each season update and by remove-game and rebuild");
            return 1;
        }
        if (!line.yes && !confirm("Put back the team file of " + shown +
                                  " as it was before its last season update?")) {
            league.complain("nothing restored (answer y, or give --yes, to restore)");
            return 1;
        }
        const std::vector<RuntimeError> afterCommit = restoreTeamBackup(files, name);
        std::printf("%s's team file %s is back as it was before its last season update; the file "
                    "it replaced is kept as %s (restore again to undo).\n",
                    shown.c_str(), files.hostPath(name).c_str(), files.hostPath(backup).c_str());
        league.warnAfterCommit(afterCommit);
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    return 0;
}

} // namespace

void addRestoreCommand(CommandSet& commands) {
    auto line = std::make_shared<RestoreLine>();
    CLI::App& command = commands.add("restore", RestoreDescription, RestoreFooter,
                                     [line] { return runRestore(*line); });
    CommandSet::addFolderOption(command, line->folder);
    command.add_flag("-y,--yes", line->yes, "restore without asking")->disable_flag_override();
    command
        .add_option("TEAM", line->team, "the team, as the league team list names it, in any case")
        ->required();
}

} // namespace il
