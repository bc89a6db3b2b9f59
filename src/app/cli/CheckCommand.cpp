/*
 * Adds the "check" command, which lists what is wrong in a league folder and turns the result into
 * an exit status. The command's callback passes the chosen folder to runCheck, which gathers the
 * problems first, prints them one a line, and then has the games' figures proved for a closing
 * count. Only the gathered problems decide between status 0 and 1; the count of questioned games
 * is information.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileName.h"
#include "domain/league/GameProof.h"
#include "domain/league/JournalCheck.h"
#include "domain/league/LeagueCheck.h"
#include "services/CodePage437.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

using domain::FileProblem;

namespace {

constexpr const char* CheckDescription =
    "Reports the problems of the league's files.\n"
    "Reads the league team list (tlx01.dat) and every team file it names, and prints each "
    "problem with its file, record and field, each team's game journal that does not read or "
    "disagrees with its season totals, the team files in the folder that the list does not "
    "name, and what a change cut short left in the folder (the next other command finishes or "
    "undoes it), one a line on the standard output, and how many games have questions of "
    "their figures ('inningledger prove' lists them; not a problem of the files). Nothing is "
    "written.";

constexpr const char* CheckFooter =
    "Exit status: 0 when the league is clean, 1 when a problem was found, 2 on bad usage.";

// The games whose figures do not prove: told, not counted as a problem of the files, since a
// box score may hold its scorer's slip as it was kept.
void printProofCount(Files& files) {
    // Declared outside the try block because the count below still needs it once the proving has
    // succeeded.
    std::vector<domain::GameProof> proofs;
    try {
        proofs = domain::proveLeague(files);
    } catch (const RuntimeError&) {
        return; // the files' own problems are listed already
    }
    const auto asked = std::count_if(proofs.begin(), proofs.end(), [](const domain::GameProof& p) {
        return !p.questions.empty();
    });
    // With no questioned game nothing is printed, so a league without problems or questions adds
    // no line here.
    if (asked > 0) {
        std::printf("%ld of %zu games have questions of their figures (not a problem of the "
                    "files): 'inningledger prove' lists them\n",
                    static_cast<long>(asked), proofs.size());
    }
}

int runCheck(const std::string& folder) {
    LeagueCommand league("check", folder);
    Files& files = league.files();
    std::vector<FileProblem> problems;
    try {
        // The whole list is gathered before the first line is printed, so a RuntimeError here
        // leaves no partial listing on the standard output.
        problems = domain::checkLeagueFiles(files);
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    for (const FileProblem& p : problems) {
        std::string line = p.file;
        // A record of 0 or less and an empty field are left out: file "tlx01.dat" with record 3
        // and no field gives "tlx01.dat record 3: " and then the problem.
        if (p.record > 0) {
            line += " record " + std::to_string(p.record);
        }
        if (!p.field.empty()) {
            line += " " + p.field;
        }
        // File and player names in the league's character set, shown in UTF-8.
        std::printf("%s: %s\n", cp437::displayText(line).c_str(),
                    cp437::displayText(p.what).c_str());
    }
    printProofCount(files);
    if (!problems.empty()) {
        league.complain(std::to_string(problems.size()) + " problem" +
                        (problems.size() == 1 ? "" : "s") +
                        " found, each listed on the standard output by file, record and field");
        return 1;
    }
    return 0;
}

} // namespace

void addCheckCommand(CommandSet& commands) {
    // The callback keeps its own share of this string, as it runs after this function has
    // returned; a reference to a local would dangle by then.
    auto folder = std::make_shared<std::string>(".");
    CLI::App& command = commands.add("check", CheckDescription, CheckFooter,
                                     [folder] { return runCheck(*folder); });
    CommandSet::addFolderOption(command, *folder);
}

} // namespace il
