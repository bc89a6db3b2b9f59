/*
 * Registers the export command and runs it: a season's tables are written as CSV or JSON to the
 * standard output or a file. The parser fills an ExportLine, which runExport checks for options
 * that clash before it reads the league's tables. These are gathered into one SeasonExport, team
 * file by team file or, for --career and --seasons, over the league's seasons by way of the player
 * register. The output comes last, once the text is complete, so a team file that fails to load
 * leaves an existing output file alone.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/files/OutsideFile.h"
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

// The text up to the first newline is also the command's summary in the overall help. Each later
// newline begins a new paragraph, which the help wraps by itself.
constexpr const char* ExportDescription =
    "Writes the season's tables as CSV or JSON.\n"
    "The batting table (or with --table pitching the pitching table) of the named teams, or "
    "of every team of the league when none is named, as CSV (RFC 4180, UTF-8, one header "
    "row) on the standard output or into FILE. Each row holds the team, the player's last "
    "and first name, number, position code, bats and throws, every season count of the team "
    "file and the figures the team data base works out: AVG OBP SLG for batting, ERA PCT for "
    "pitching. IP is in the innings notation (6.2 is six innings and two outs, 0.0 none).\n"
    "The batting table has a row for every player of the roster; the pitching table only "
    "for those who have pitched: a player with any pitching count other than zero (a game, "
    "a decision, a save, an out, a hit, run, walk or strikeout allowed).\n"
    "A cell that begins with =, +, -, @, a tab or a carriage return and is not a plain "
    "number is written with an apostrophe before it, so that no spreadsheet takes it for a "
    "formula; import-roster takes it off again. --bom puts a byte-order mark before the CSV, "
    "for spreadsheets that read UTF-8 only with one.\n"
    "--format json writes both tables as one JSON object, or with --table only that one: "
    "counts and figures as numbers, names and IP as strings.\n"
    "FILE is written whole or not at all: into a new file beside it, renamed over it once "
    "written, so that a full disk leaves the file that was there as it was. A team named "
    "twice is written once.\n"
    "--career writes one row a player over every season of the league (the closed ones in "
    "seasons/ and the open one), his seasons, teams and numbers, his counts summed and the "
    "figures worked out from the sums; --seasons one row a player, season and team. Both "
    "begin with the player's id in the player register (players.csv, see players), which "
    "they bring up to date.";

constexpr const char* ExportFooter = "Exit status: 0 written, 1 on a problem, 2 on bad usage.";

// The options as typed, with the values that hold when one is left out. An empty table means that
// none was named, which CSV takes as batting and JSON as both tables; empty teams stand for the
// whole league.
struct ExportLine {
    std::string folder = ".";
    std::string output = "-";
    std::string table;
    std::string format = "csv";
    bool bom = false;
    std::vector<std::string> teams;
    bool career = false;
    bool seasons = false;
};

// The league's players over its seasons, the register brought up to date first.
SeasonExport careerTables(Files& files, bool career) {
    const std::string registerName(domain::PlayerRegister::FileName);
    // Held until the function returns, so that loading the register, updating it and writing it
    // back all fall under one lock.
    auto held = files.lock(leagueListName());
    domain::PlayerRegister reg = domain::PlayerRegister::load(files, registerName);
    // Taken before playerCareers gets the register, to tell afterwards whether it changed. With no
    // register file yet this is empty, so a register with any text is then written for the first
    // time.
    const std::string before = files.probe(registerName) ? reg.text() : std::string();
    const std::vector<domain::PlayerCareer> careers =
        domain::playerCareers(files, leagueListName(), reg);
    // A register that did not change is not written again, so repeating the export leaves its file
    // untouched.
    if (reg.text() != before) {
        files.replaceWhole(registerName, reg.text());
    }
    return career ? domain::careerExport(careers) : domain::seasonLinesExport(careers);
}

// What is wrong with the options of the line, for the user; nothing when they go together.
std::optional<std::string> optionProblem(const ExportLine& line) {
    if (!line.table.empty() && line.table != "batting" && line.table != "pitching") {
        return "--table takes batting or pitching, not '" + line.table +
               "' (try inningledger export --help)";
    }
    if (line.format != "csv" && line.format != "json") {
        return "--format takes csv or json, not '" + line.format +
               "' (try inningledger export --help)";
    }
    if (line.bom && line.format == "json") {
        return std::string("--bom is for CSV: a JSON text has no byte-order mark (try inningledger "
                           "export --help)");
    }
    // Once one of the flags is known to be set, the two are equal only when both are. So --career
    // --seasons is refused, and so is --career with a team name.
    if ((line.career || line.seasons) && (line.career == line.seasons || !line.teams.empty())) {
        return std::string("--career and --seasons take every team, and one of them at a time "
                           "(try inningledger export --help)");
    }
    return std::nullopt;
}

// The table or tables of the export in the format the line asks for.
std::string exportText(const ExportLine& line, const SeasonExport& out) {
    if (line.format == "json") {
        domain::ExportJson whole = out.toJson();
        // The table's name doubles as its key in the JSON object: --table pitching gives an object
        // with the one key pitching. optionProblem has already refused any name but the two.
        if (!line.table.empty()) {
            whole = domain::ExportJson::object({{line.table, whole[line.table]}});
        }
        return whole.dump() + "\n";
    }
    // The byte-order mark, U+FEFF in UTF-8.
    return std::string(line.bom ? "\xEF\xBB\xBF" : "") +
           csvText(line.table == "pitching" ? out.pitchers() : out.batting);
}

int runExport(const ExportLine& line) {
    LeagueCommand league("export", line.folder);
    // Options that clash end the run with 2 before left changes are finished or a table is read;
    // the problems found further down give 1.
    if (const std::optional<std::string> problem = optionProblem(line)) {
        league.complain(*problem);
        return 2;
    }
    // The folder of a closed season can still be exported by itself. It is refused just for
    // --career and --seasons, which run over the whole league, and the message gives the command
    // to use there.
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
        const std::optional<std::vector<std::string>> teams = league.namedTeams(line.teams);
        if (!teams) {
            return 1;
        }
        // namedTeams has run for careers too, although its list is not used for them:
        // optionProblem lets no team name through with these flags.
        if (line.career || line.seasons) {
            out = careerTables(files, line.career);
        } else {
            for (const std::string& team : *teams) {
                out.addTeam(team, TeamFileImage::load(files, teamFileName("", "", team)));
            }
        }
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    return league.writeOutput(line.output, exportText(line, out));
}

} // namespace

void addExportCommand(CommandSet& commands) {
    // The parser writes into these fields after this function has returned. The callback's copy of
    // the shared pointer keeps them alive until then.
    auto line = std::make_shared<ExportLine>();
    CLI::App& command = commands.add("export", ExportDescription, ExportFooter,
                                     [line] { return runExport(*line); });
    CommandSet::addFolderOption(command, line->folder);
    command.add_option("-o,--output", line->output, "write into FILE; - is the standard output")
        ->type_name("FILE");
    command.add_option("-t,--table", line->table, "batting (the default for CSV) or pitching")
        ->type_name("TABLE");
    command.add_option("--format", line->format, "csv (the default) or json")->type_name("FORMAT");
    // Without flag overrides --bom=false is refused rather than taken as a way to switch the flag
    // off.
    command.add_flag("--bom", line->bom, "a byte-order mark before the CSV")
        ->disable_flag_override();
    command.add_flag("--career", line->career, "one row a player over every season")
        ->disable_flag_override();
    command.add_flag("--seasons", line->seasons, "one row a player, season and team")
        ->disable_flag_override();
    command.add_option("TEAM", line->teams,
                       "a team of the league, by its name or its team file's, in any case "
                       "(default: all)");
}

} // namespace il
