/*
 * Registers import-games and export-games, which bring box scores into the season from a file and
 * write them out in the same form. The import checks its options, reads its input whole, has the
 * reader for the named format turn it into a GamesFile and hands that to importGames, which
 * reports its progress to a bar on the terminal. The result is then printed and decides the exit
 * status. The export builds the chosen teams' games as one text and writes it once it is complete.
 * Both finish left changes before they look at the teams.
 */
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/files/OutsideFile.h"
#include "domain/league/DayByDayGames.h"
#include "domain/league/GamesExport.h"
#include "domain/league/GamesFile.h"
#include "domain/league/GamesImport.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

namespace {

// A file of games is as long as a season's box scores: some 40 MB for 2,500 games of 40 lines.
constexpr std::size_t MaxGamesFileBytes = std::size_t{256} << 20;

// After the summary line the text has no newline of its own, so the help wraps the rest as a
// single paragraph.
constexpr const char* ImportGamesDescription =
    "Adds a file of box scores to the season.\n"
    "Each game goes through the season update. "
    "The file (CSV, UTF-8, the form export-games writes) has one row per player per game; the "
    "header names the columns, in any order, a column left out is 0: game (what tells two "
    "games of a day apart), date (YYYY-MM-DD), team, opponent, home (1 or 0), innings, "
    "standard, time (day, night), surface (grass, turf), result (won, lost, tied; from the "
    "runs when left out), umpire1-6, scorer1-2, the line score runs.N hits.N errors.N lob.N "
    "opp.N by inning N and their totals runs.total ... opp.total (totals alone: a game whose "
    "runs by inning are unknown), last, first, number, position; batting G AB R H 2B 3B HR RBI "
    "BB HBP SO SB CS SH SF GWB A PO E; pitching P.G P.GS P.CG P.SHO P.W P.L P.SV P.IP (6.2) P.H "
    "P.R P.ER P.BB P.HB P.SO P.WP P.BK. "
    "Each game passes the rules of the grids and the team update and goes in as the screens "
    "would have put it, with its date; a game that breaks one is refused whole, with every "
    "reason by row, and the others go in. A game the journal holds already (same date, "
    "opponent and lines) is left alone, so importing a file again changes nothing. A player "
    "not on the roster refuses his game, since a misspelt name would file a line under a "
    "player who does not exist; --add-players adds him through the player form's rules (the "
    "lowest free number when the file gives none). A team not in the league refuses its "
    "games; --new-team makes it. "
    "--format daybyday reads the public records' day-by-day player file with --team-lines "
    "(its team file: the line score's totals) and --people (the register: the names), and "
    "--team-names (team,name) for the league's names of the team keys. Their runs by inning "
    "are unknown: the game keeps its totals and shows no run in any inning. "
    "--dry-run lists what would happen and writes nothing.";

constexpr const char* ImportGamesFooter =
    "Exit status: 0 when every game went in or was in already, 1 when a game was refused or on\n"
    "a problem, 2 on bad usage.";

// The options of import-games as typed. The people, teamLines and teamNames files go with the
// daybyday format alone; runImportGames refuses them for csv, and refuses daybyday without the
// first two.
struct ImportGamesLine {
    std::string folder = ".";
    bool dryRun = false;
    bool addPlayers = false;
    bool newTeam = false;
    std::string format = "csv";
    std::string people;
    std::string teamLines;
    std::string teamNames;
    std::string path;
};

// The bar of games done, on a terminal only: "[######......]  1200/2500 games  830/s".
class ProgressLine {
  public:
    // Whether the output is a terminal is asked once, so a run sent to a file or a pipe gets no
    // bar. The clock for the rate starts here, which is why the object is made just before the
    // import.
    ProgressLine() : shown_(::isatty(STDOUT_FILENO) == 1), start_(Clock::now()) {}
    void operator()(std::size_t done, std::size_t total) {
        // A total of 0 has to stop here, since it is the divisor of the bar's length below.
        if (!shown_ || total == 0) {
            return;
        }
        const auto now = Clock::now();
        // Redraws at most every 100 ms, as a game can take far less time than drawing the bar. The
        // call with done equal to total is let through whatever the time, so that the bar ends
        // full.
        if (done < total && now - last_ < std::chrono::milliseconds(100)) {
            return;
        }
        last_ = now;
        const double seconds = std::chrono::duration<double>(now - start_).count();
        constexpr std::size_t Width = 30;
        // Multiplied before it is divided, as done / total in whole numbers would be 0 until the
        // end. For 1200 of 2500, 36000 / 2500 gives 14 marks and leaves 16 dots. The count done
        // must not exceed total, or Width - filled would wrap round to a huge length.
        const std::size_t filled = done * Width / total;
        // The carriage return takes the cursor back to the start of the line, so each bar is drawn
        // over the last one. The rate is the average since the start, and 0 while no time has
        // passed.
        std::printf("\r[%s%s] %zu/%zu game sides  %.0f/s", std::string(filled, '#').c_str(),
                    std::string(Width - filled, '.').c_str(), done, total,
                    seconds > 0 ? static_cast<double>(done) / seconds : 0.0);
        // The line is ended once the bar is full, so that the results printed next begin on a line
        // of their own.
        if (done == total) {
            std::printf("\n");
        }
        // A terminal's output is usually held back until a newline, which the bar lacks until it
        // is full, so it is pushed out by hand.
        std::fflush(stdout);
    }

  private:
    using Clock = std::chrono::steady_clock;
    // Initialised before start_, in the order of declaration.
    bool shown_;
    Clock::time_point start_;
    Clock::time_point last_{};
};

// Reads one input file whole, up to MaxGamesFileBytes. A failure is told to the user here and
// comes back as no value, so the caller has just to stop with status 1.
std::optional<std::string> readInput(const LeagueCommand& league, const std::string& path) {
    try {
        return readOutsideFile(path, MaxGamesFileBytes);
    } catch (const RuntimeError& e) {
        league.complain(failureText(e));
        return std::nullopt;
    }
}

int runImportGames(const ImportGamesLine& line) {
    LeagueCommand league("import-games", line.folder);
    // The three checks of the options come before any file is opened, and each ends the run with 2
    // for bad usage.
    if (line.format != "csv" && line.format != "daybyday") {
        league.complain("--format takes csv or daybyday, not '" + line.format +
                        "' (try inningledger import-games --help)");
        return 2;
    }
    if (line.format == "daybyday" && (line.people.empty() || line.teamLines.empty())) {
        league.complain("--format daybyday needs --people People.csv and --team-lines "
                        "teams-YYYY.csv beside the playing file");
        return 2;
    }
    if (line.format == "csv" &&
        (!line.people.empty() || !line.teamLines.empty() || !line.teamNames.empty())) {
        league.complain("--people, --team-lines and --team-names belong to --format daybyday");
        return 2;
    }
    Files& files = league.files();
    try {
        league.finishLeftChanges();
        // The list itself is not used here, as importGames is given the name of the league list;
        // this call just stops a run on a folder whose teams cannot be had.
        if (!league.leagueTeams()) {
            return 1;
        }
        std::optional<std::string> text = readInput(league, line.path);
        if (!text) {
            return 1;
        }
        domain::GamesFile games;
        if (line.format == "csv") {
            games = domain::readGamesCsv(*text);
        } else {
            // All three files are tried before any result is tested, so one run names every file
            // that cannot be read.
            std::optional<std::string> people = readInput(league, line.people);
            std::optional<std::string> teams = readInput(league, line.teamLines);
            // The names file is optional. Leaving it out still gives an optional that holds a
            // value, so that no value at all means a failed read.
            std::optional<std::string> names = line.teamNames.empty()
                                                   ? std::optional<std::string>("")
                                                   : readInput(league, line.teamNames);
            if (!people || !teams || !names) {
                return 1;
            }
            games = domain::readDayByDay(*text, *teams, *people, *names);
        }
        // Made after the files are read and parsed, so that the rate covers the import alone.
        ProgressLine progress;
        // The callback holds the bar by reference, so its timing stays in this one object from
        // call to call. The dry run takes the same path as a real one, with the flag passed down
        // to importGames.
        const domain::GamesImportResult result = domain::importGames(
            files, leagueListName(), games,
            {.dryRun = line.dryRun, .addPlayers = line.addPlayers, .newTeams = line.newTeam},
            [&progress](std::size_t done, std::size_t total) { progress(done, total); });
        for (const std::string& d : result.done) {
            std::printf("%s\n", d.c_str());
        }
        for (const domain::GamesFileProblem& p : result.problems) {
            league.complain(line.path + (p.row ? " line " + std::to_string(p.row) : "") + ": " +
                            p.what);
        }
        for (const std::string& r : result.refused) {
            league.complain(r + " refused; nothing of it was written");
        }
        for (const std::string& n : result.notices) {
            league.complain(n);
        }
        // Warnings of this kind do not alter the exit status, nor do the notices above.
        league.warnAfterCommit(result.afterCommit);
        // The verb brings its own leading blank and is used twice in the summary, for the game
        // sides and for the players and teams.
        const std::string verb = line.dryRun ? " would be added" : " added";
        // With 12 added, 3 held already, 1 refused, 2 players and no team this reads "12 game
        // sides added, 3 in the journal already, 1 refused; 2 players and 0 teams added."
        std::printf("%s%d game side%s%s, %d in the journal already, %zu refused; %d player%s "
                    "and %d team%s%s.\n",
                    line.dryRun ? "Dry run, nothing written: " : "", result.added,
                    result.added == 1 ? "" : "s", verb.c_str(), result.alreadyIn,
                    result.refused.size(), result.playersAdded, result.playersAdded == 1 ? "" : "s",
                    result.teamsMade, result.teamsMade == 1 ? "" : "s", verb.c_str());
        // Games the journal held already count as success, so a second import of the same file can
        // end with 0. A refused game gives 1 even though others went in, and a dry run follows the
        // same rule.
        return result.refused.empty() && result.problems.empty() ? 0 : 1;
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
}

constexpr const char* ExportGamesDescription =
    "Writes the journals' games as a file of box scores.\n"
    "In the form import-games reads. "
    "One row per player per game of the named teams (every team of the league when none is "
    "named), each game of the season that was not taken out again, in the order of each "
    "team's journal: the game's columns, its line score by inning and its totals (totals "
    "alone for a game whose runs by inning are unknown), the player's name and number and "
    "his batting and pitching lines, IP in the innings notation. CSV, UTF-8, CR LF; a cell "
    "a spreadsheet would take for a formula has an apostrophe before it. Imported into a "
    "league of the same rosters with empty seasons it gives the same team files and "
    "journals. -o FILE writes the whole file aside and renames it into place.";

constexpr const char* ExportGamesFooter = "Exit status: 0 written, 1 on a problem, 2 on bad usage.";

// The options of export-games as typed; "-" is the standard output, and no team named means every
// team of the league.
struct ExportGamesLine {
    std::string folder = ".";
    std::string output = "-";
    std::vector<std::string> teams;
};

int runExportGames(const ExportGamesLine& line) {
    LeagueCommand league("export-games", line.folder);
    Files& files = league.files();
    // Declared outside the try block because it is written after it: a failure while the games are
    // gathered returns first, and nothing is put out.
    std::string text;
    try {
        league.finishLeftChanges();
        const std::optional<std::vector<std::string>> teams = league.namedTeams(line.teams);
        if (!teams) {
            return 1;
        }
        text = domain::exportGames(files, *teams);
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    return league.writeOutput(line.output, text);
}

} // namespace

void addGamesCommands(CommandSet& commands) {
    // The options are bound to the fields of this object and filled in when the command line is
    // parsed, after this function is done. The callback shares ownership, so the fields outlive
    // it.
    auto in = std::make_shared<ImportGamesLine>();
    CLI::App& import = commands.add("import-games", ImportGamesDescription, ImportGamesFooter,
                                    [in] { return runImportGames(*in); });
    CommandSet::addFolderOption(import, in->folder);
    import.add_flag("--dry-run", in->dryRun, "list what would happen, write nothing")
        ->disable_flag_override();
    import.add_flag("--add-players", in->addPlayers, "add players not on a roster")
        ->disable_flag_override();
    import.add_flag("--new-team", in->newTeam, "make a team not in the league")
        ->disable_flag_override();
    import.add_option("--format", in->format, "csv (the default) or daybyday")->type_name("FORMAT");
    import.add_option("--people", in->people, "daybyday: the register of names")->type_name("FILE");
    import.add_option("--team-lines", in->teamLines, "daybyday: the team lines of each game")
        ->type_name("FILE");
    import.add_option("--team-names", in->teamNames, "daybyday: team,name for each team key")
        ->type_name("FILE");
    import.add_option("FILE", in->path, "the file of games")->required();

    auto out = std::make_shared<ExportGamesLine>();
    // Named exporting because export is a reserved word of C++.
    CLI::App& exporting = commands.add("export-games", ExportGamesDescription, ExportGamesFooter,
                                       [out] { return runExportGames(*out); });
    CommandSet::addFolderOption(exporting, out->folder);
    exporting.add_option("-o,--output", out->output, "write into FILE; - is the standard output")
        ->type_name("FILE");
    exporting.add_option("TEAM", out->teams, "a team of the league, in any case (default: all)");
}

} // namespace il
