#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/league/Careers.h"
#include "domain/league/SeasonExport.h"
#include "domain/roster/PlayerRegister.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

using domain::csvText;
using domain::SeasonExport;

namespace {

constexpr const char* ExportDescription =
    "Writes the season's tables as CSV or JSON, for spreadsheets.\n"
    "The batting table (or with --table pitching the pitching table) of the named teams, or\n"
    "of every team of the league when none is named, as CSV (RFC 4180, UTF-8, one header\n"
    "row) on the standard output or into FILE. Each row holds the team, the player's last\n"
    "and first name, number, position code, bats and throws, every season count of the team\n"
    "file and the figures the team data base works out: AVG OBP SLG for batting, ERA PCT for\n"
    "pitching. IP is in the innings notation (6.2 is six innings and two outs, 0.0 none).\n"
    "A cell that begins with =, +, -, @, a tab or a carriage return and is not a plain\n"
    "number is written with an apostrophe before it, so that no spreadsheet takes it for a\n"
    "formula; import-roster takes it off again.\n"
    "--format json writes both tables as one JSON object, or with --table only that one:\n"
    "counts and figures as numbers, names and IP as strings.\n"
    "A team named twice is written once.\n"
    "--career writes one row a player over every season of the league (the closed ones in\n"
    "seasons/ and the open one), his seasons, teams and numbers, his counts summed and the\n"
    "figures worked out from the sums; --seasons one row a player, season and team. Both\n"
    "begin with the player's id in the player register (players.csv, see players), which\n"
    "they bring up to date.";

constexpr const char* ExportFooter = "Exit status: 0 written, 1 on a problem, 2 on bad usage.";

struct ExportLine {
    std::string folder = ".";
    std::string output = "-";
    std::string table;
    std::string format = "csv";
    std::vector<std::string> teams;
    bool career = false;
    bool seasons = false;
};

// The league's players over its seasons, the register brought up to date first.
SeasonExport careerTables(Files& files, bool career) {
    const std::string registerName(domain::PlayerRegister::FileName);
    auto held = files.lock(leagueListName());
    domain::PlayerRegister reg = domain::PlayerRegister::load(files, registerName);
    const std::string before = files.probe(registerName) ? reg.text() : std::string();
    const std::vector<domain::PlayerCareer> careers =
        domain::playerCareers(files, leagueListName(), reg);
    if (reg.text() != before) {
        files.replaceWhole(registerName, reg.text());
    }
    return career ? domain::careerExport(careers) : domain::seasonLinesExport(careers);
}

int runExport(const ExportLine& line) {
    LeagueCommand league("export", line.folder);
    if (!line.table.empty() && line.table != "batting" && line.table != "pitching") {
        league.complain("--table takes batting or pitching, not '" + line.table +
                        "' (try inningledger export --help)");
        return 2;
    }
    if (line.format != "csv" && line.format != "json") {
        league.complain("--format takes csv or json, not '" + line.format +
                        "' (try inningledger export --help)");
        return 2;
    }
    if ((line.career || line.seasons) && (line.career == line.seasons || !line.teams.empty())) {
        league.complain("--career and --seasons take every team, and one of them at a time "
                        "(try inningledger export --help)");
        return 2;
    }
    if (std::optional<std::string> home = leagueOfClosedSeason(line.folder);
        home && (line.career || line.seasons)) {
        league.complain(line.folder + " is a closed season of the league in " + *home +
                        ": careers are the league's, 'inningledger export -C " + shellWord(*home) +
                        (line.career ? " --career" : " --seasons") + "' writes them");
        return 1;
    }
    Files& files = league.files();
    SeasonExport out;
    try {
        league.finishLeftChanges();
        std::vector<std::string> teams;
        if (line.career || line.seasons) {
            if (!league.leagueTeams()) {
                return 1;
            }
            out = careerTables(files, line.career);
        } else if (line.teams.empty()) {
            std::optional<std::vector<std::string>> all = league.leagueTeams();
            if (!all) {
                return 1;
            }
            teams = *all;
        }
        for (const std::string& typed : line.teams) {
            std::optional<std::string> team = league.findTeam(typed);
            if (!team) {
                return 1;
            }
            if (std::find(teams.begin(), teams.end(), *team) == teams.end()) {
                teams.push_back(*team);
            }
        }
        for (const std::string& team : teams) {
            out.addTeam(team, TeamFileImage::load(files, teamFileName("", "", team)));
        }
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    std::string text;
    if (line.format == "json") {
        Json whole = out.toJson();
        if (!line.table.empty()) {
            whole = Json::object({{line.table, whole[line.table]}});
        }
        text = whole.dump() + "\n";
    } else {
        text = csvText(line.table == "pitching" ? out.pitching : out.batting);
    }
    if (line.output == "-") {
        // A failed write is reported with the others of the standard output, at the end.
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    std::ofstream file(line.output, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        league.complain("cannot write " + line.output + ": " + std::strerror(errno) +
                        "; name a file in a folder that may be written with -o FILE, or -o - "
                        "for the standard output");
        return 1;
    }
    return 0;
}

} // namespace

void addExportCommand(CommandSet& commands) {
    auto line = std::make_shared<ExportLine>();
    CLI::App& command = commands.add("export", ExportDescription, ExportFooter,
                                     [line] { return runExport(*line); });
    CommandSet::addFolderOption(command, line->folder);
    command.add_option("-o,--output", line->output, "write into FILE; - is the standard output")
        ->type_name("FILE");
    command.add_option("-t,--table", line->table, "batting (the default for CSV) or pitching")
        ->type_name("TABLE");
    command.add_option("--format", line->format, "csv (the default) or json")->type_name("FORMAT");
    command.add_flag("--career", line->career, "one row a player over every season")
        ->disable_flag_override();
    command.add_flag("--seasons", line->seasons, "one row a player, season and team")
        ->disable_flag_override();
    command.add_option("TEAM", line->teams, "a team of the league, in any case (default: all)");
}

} // namespace il
