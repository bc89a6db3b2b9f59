#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "programs/teambase/RosterImport.h"
#include "services/Ascii.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

namespace {

constexpr const char* ImportHelp =
    "Usage: inningledger import-roster [--folder DIR] TEAM FILE.csv\n"
    "\n"
    "Adds the players of FILE.csv to TEAM's roster. The header row names the columns, in any\n"
    "order: last, first, number, position (the code 0 to 9), and if wanted middle, bats\n"
    "(L, R or S) and throws (L or R); other columns, such as those of an export, are left\n"
    "alone. Each player passes the player form's checks: names that fit, a number 0 to 98\n"
    "that no other player has, a position code, room on the roster of 80. A file with any bad\n"
    "line changes nothing and every bad line is listed with its reason. A team that is not in\n"
    "the league yet is added to it with a new team file.\n";

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

} // namespace

int importRosterCommand(const std::vector<std::string>& args) {
    std::optional<CommandLine> line = parseCommandLine("import-roster", args, {});
    if (!line) {
        return 2;
    }
    if (line->help) {
        std::fputs(ImportHelp, stdout);
        return 0;
    }
    if (line->positional.size() != 2) {
        complain(*line, "name a team and a CSV file (try import-roster --help)");
        return 2;
    }
    const std::string& csvPath = line->positional[1];
    std::ifstream in(csvPath, std::ios::binary);
    if (!in) {
        complain(*line, "cannot read " + csvPath);
        return 1;
    }
    std::stringstream csv;
    csv << in.rdbuf();

    ProcessEnvironment env;
    HostFileStore store;
    Files files(store, env, line->folder);
    const std::string listName =
        std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
    try {
        finishLeftChanges(*line, files);
        if (!files.probe(listName)) {
            complain(*line, "no league team list " + listName + " in " + line->folder);
            return 1;
        }
        LeagueTeamList list = LeagueTeamList::load(files, listName);
        std::string team;
        for (const std::string& name : list.names()) {
            if (trimmed(name) == trimmed(toUpperAscii(line->positional[0]))) {
                team = name;
            }
        }
        const bool newTeam = team.empty();
        if (newTeam) {
            team = toUpperAscii(line->positional[0]);
            if (team.empty() || team.size() > LeagueTeamList::EntryWidth) {
                complain(*line, "a team name has 1 to 14 characters");
                return 2;
            }
            for (const std::string& name : list.names()) {
                if (teamFileBase(name) == teamFileBase(team)) {
                    complain(*line,
                             "'" + team + "' would share its team file with " + trimmed(name));
                    return 1;
                }
            }
        }
        const std::string fileName = teamFileName("", "", team);
        if (newTeam && files.probe(fileName)) {
            complain(*line, "a file " + fileName + " is there already; it is not overwritten");
            return 1;
        }
        TeamFileImage image =
            newTeam ? TeamFileImage::formatted(fileName) : TeamFileImage::load(files, fileName);
        int added = 0;
        std::vector<ImportProblem> problems = importRoster(image, csv.str(), &added);
        if (!problems.empty()) {
            for (const ImportProblem& p : problems) {
                complain(*line, csvPath + (p.line ? " line " + std::to_string(p.line) : "") + ": " +
                                    p.reason);
            }
            complain(*line, "nothing imported");
            return 1;
        }
        // The team file first, whole; a new team goes into the list only once it has its file.
        image.save(files);
        if (newTeam) {
            list.add(team);
            list.save(files, listName);
        }
        std::printf("%d player%s added to %s%s.\n", added, added == 1 ? "" : "s",
                    trimmed(team).c_str(), newTeam ? " (a new team of the league)" : "");
    } catch (const RuntimeError& e) {
        complain(*line, std::string(e.what()) + " (error " + std::to_string(e.number()) + ")");
        return 1;
    }
    return 0;
}

} // namespace il
