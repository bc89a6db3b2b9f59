#include <cstdio>
#include <fstream>

#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "programs/teambase/SeasonExport.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

namespace {

constexpr const char* ExportHelp =
    "Usage: inningledger export [--folder DIR] [--output FILE] [--table batting|pitching]\n"
    "                          [--format csv|json] [TEAM...]\n"
    "\n"
    "Writes the season batting table (or with --table pitching the pitching table) of the\n"
    "named teams, or of every team of the league when none is named, as CSV (RFC 4180,\n"
    "UTF-8, one header row) on the standard output or into FILE. Each row holds the team,\n"
    "the player's last and first name, number, position code, bats and throws, every season\n"
    "count of the team file and the figures the team data base works out: AVG OBP SLG for\n"
    "batting, ERA PCT for pitching. IP keeps the innings notation (6.2 is six innings and two\n"
    "outs). --format json writes both tables as one JSON object.\n";

} // namespace

int exportCommand(const std::vector<std::string>& args) {
    std::optional<CommandLine> line =
        parseCommandLine("export", args, {}, {"--output", "--table", "--format"});
    if (!line) {
        return 2;
    }
    if (line->help) {
        std::fputs(ExportHelp, stdout);
        return 0;
    }
    std::string table = line->values.count("--table") ? line->values["--table"] : "batting";
    std::string format = line->values.count("--format") ? line->values["--format"] : "csv";
    if ((table != "batting" && table != "pitching") || (format != "csv" && format != "json")) {
        complain(*line, "--table takes batting or pitching, --format csv or json");
        return 2;
    }
    ProcessEnvironment env;
    HostFileStore store;
    Files files(store, env, line->folder);
    SeasonExport out;
    try {
        finishLeftChanges(*line, files);
        std::vector<std::string> teams;
        if (line->positional.empty()) {
            std::string listName =
                std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
            if (!files.probe(listName)) {
                complain(*line, "no league team list " + listName + " in " + line->folder);
                return 1;
            }
            teams = LeagueTeamList::load(files, listName).names();
        }
        for (const std::string& typed : line->positional) {
            std::optional<std::string> team = findLeagueTeam(*line, files, typed);
            if (!team) {
                return 1;
            }
            teams.push_back(*team);
        }
        for (const std::string& team : teams) {
            out.addTeam(team, TeamFileImage::load(files, teamFileName("", "", team)));
        }
    } catch (const RuntimeError& e) {
        complain(*line, std::string(e.what()) + " (error " + std::to_string(e.number()) + ")");
        return 1;
    }
    std::string text = format == "json" ? out.toJson().dump() + "\n"
                                        : csvText(table == "batting" ? out.batting : out.pitching);
    if (!line->values.count("--output")) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    const std::string& path = line->values["--output"];
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        complain(*line, "cannot write " + path);
        return 1;
    }
    return 0;
}

} // namespace il
