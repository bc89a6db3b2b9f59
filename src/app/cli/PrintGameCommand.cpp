/*
 * Prints one past game of a team's journal again. The arguments are checked first, so that bad
 * usage ends with 2 before the file store is set up. Then the team is looked up in the league, its
 * file is probed, and the game is rebuilt from the files and sent to the printer. What the rebuilt
 * game lacks or cannot vouch for is told beforehand and does not stop the printing, while a
 * RuntimeError on the way ends the command with 1.
 */
#include <cstdio>
#include <memory>

#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "backends/printer/MakePrinterSink.h"
#include "data/TeamFileName.h"
#include "domain/PastGame.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Events.h"
#include "services/Files.h"
#include "services/Printer.h"
#include "services/PrinterCodes.h"
#include "services/Truth.h"

namespace il {

namespace {

constexpr const char* PrintGameHelp =
    "Usage: inningledger print-game [--folder DIR] [--report box|stats|both]\n"
    "                               [--printer dot-matrix|laser] TEAM N\n"
    "\n"
    "Prints game N of TEAM's journal (as `inningledger games` numbers it) again, with the\n"
    "reports of the update menu: the short box score (box), the game statistics report\n"
    "(stats) or both (the default), to the printer INNINGLEDGER_PRINTER names. The pitchers'\n"
    "records and the batters' averages are those that stood right after that game. The\n"
    "printer codes are a dot-matrix printer's unless --printer laser is given.\n";

// Only for the messages: teamFileName and pastGame get the name just as findLeagueTeam gave it,
// with its trailing spaces if it has them.
std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

// stoi stops at the first character it cannot use, so the count in `used` has to reach the end of
// the text: "12" gives 12, but "12a" stops after 2 of its 3 characters and gives nothing. Zero and
// negative numbers give nothing either, nor does text that makes stoi throw, having no digits or a
// number too large for an int.
std::optional<int> gameNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        const int number = std::stoi(text, &used);
        if (used == text.size() && number >= 1) {
            return number;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

int printGameCommand(const std::vector<std::string>& args) {
    std::optional<CommandLine> line =
        parseCommandLine("print-game", args, {}, {"--report", "--printer"});
    if (!line) {
        return 2;
    }
    // Help is answered before the arguments are counted, so that it works without TEAM and N.
    if (line->help) {
        std::fputs(PrintGameHelp, stdout);
        return 0;
    }
    if (line->positional.size() != 2) {
        complain(*line, "wrong arguments (try print-game --help)");
        return 2;
    }
    const std::string report = line->values.count("--report") ? line->values["--report"] : "both";
    // Both is set beforehand, so the last branch below only has to turn away words other than
    // "both".
    domain::PastGameReports which = domain::PastGameReports::Both;
    if (report == "box") {
        which = domain::PastGameReports::BoxScore;
    } else if (report == "stats") {
        which = domain::PastGameReports::Statistics;
    } else if (report != "both") {
        complain(*line, "--report takes box, stats or both, not '" + report + "'");
        return 2;
    }
    const std::string kind =
        line->values.count("--printer") ? line->values["--printer"] : "dot-matrix";
    if (kind != "dot-matrix" && kind != "laser") {
        complain(*line, "--printer takes dot-matrix or laser, not '" + kind + "'");
        return 2;
    }
    const std::optional<int> number = gameNumber(line->positional[1]);
    if (!number) {
        complain(*line, "'" + line->positional[1] + "' is not a game number");
        return 2;
    }

    ProcessEnvironment env;
    HostFileStore store;
    Files files(store, env, line->folder);
    try {
        std::optional<std::string> team = findLeagueTeam(*line, files, line->positional[0]);
        if (!team) {
            return 1;
        }
        const std::string teamFile = teamFileName("", "", *team);
        if (!files.probe(teamFile)) {
            complain(*line, "the team file of " + trimmed(*team) + " is missing");
            return 1;
        }
        const domain::PastGame past = domain::pastGame(files, teamFile, *team, *number);
        for (const std::string& who : past.missing) {
            complain(*line, who + " is no longer on the roster; his line is left out");
        }
        if (past.removed) {
            complain(*line, "game " + std::to_string(*number) +
                                " was taken out of the season totals later");
        }
        if (!past.asRecorded) {
            complain(*line, "the team file has changed since other than by the journal's "
                            "games; the season figures are today's less the later games");
        }
        // Locals are destroyed in reverse order, so the sink and the events outlive the printer
        // built on them; keep the three in this order.
        std::unique_ptr<PrinterSink> sink = makePrinterSink(env);
        Events events;
        Printer printer(*sink, events);
        domain::printPastGame(past, printer, printerCodes(kind == "laser" ? True : False), which);
        const std::string where = printer.destination();
        // An empty destination leaves out the " to ..." part. The temporary string behind c_str()
        // lives until the printf call is over.
        std::printf("Game %d of %s printed%s.\n", *number, trimmed(*team).c_str(),
                    where.empty() ? "" : (" to " + where).c_str());
        return 0;
    } catch (const RuntimeError& e) {
        complain(*line, std::string(e.what()) + " (error " + std::to_string(e.number()) + ")");
        return 1;
    }
}

} // namespace il
