#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileName.h"
#include "domain/GameJournal.h"
#include "domain/LeagueCheck.h"
#include "domain/SeasonJournal.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

using domain::checkLeague;
using domain::FileProblem;

namespace {

constexpr const char* CheckDescription =
    "Reports the problems of the league's files; writes nothing.\n"
    "Reads the league team list (tlx01.dat) and every team file it names, and prints each\n"
    "problem with its file, record and field, and each team's game journal that disagrees\n"
    "with its season totals, one a line on the standard output.";

constexpr const char* CheckFooter =
    "Exit status: 0 when the league is clean, 1 when a problem was found, 2 on bad usage.";

// Each team's game journal against its team file: a journal that does not read, and, for a
// journal that holds every game of the season, the totals that disagree with it.
std::vector<FileProblem> checkJournals(Files& files) {
    std::vector<FileProblem> problems;
    const std::string listName = leagueListName();
    if (!files.probe(listName)) {
        return problems;
    }
    const LeagueTeamList list = LeagueTeamList::load(files, listName);
    for (const std::string& team : list.names()) {
        std::string name;
        try {
            name = teamFileName("", "", team);
        } catch (const RuntimeError&) {
            continue; // reported by the league check
        }
        std::string journal = domain::journalFileName(name);
        if (!files.probe(name)) {
            continue; // reported by the league check
        }
        if (!files.probe(journal)) {
            // None is no problem; one that is there but cannot be read is.
            try {
                files.readWhole(journal);
            } catch (const RuntimeError& e) {
                if (e.number() != err::FileNotFound) {
                    problems.push_back(
                        {journal, 0, "",
                         std::string(e.what()) + " (error " + std::to_string(e.number()) + ")"});
                }
            }
            continue;
        }
        try {
            for (const std::string& d : domain::journalDisagreements(files, name)) {
                problems.push_back({journal, 0, "", "the season totals disagree: " + d});
            }
        } catch (const RuntimeError& e) {
            problems.push_back({journal, 0, "", e.what()});
        }
    }
    return problems;
}

int runCheck(const std::string& folder) {
    LeagueCommand league("check", folder);
    Files& files = league.files();
    std::vector<FileProblem> problems;
    try {
        problems = checkLeague(files);
        for (const FileProblem& p : checkJournals(files)) {
            problems.push_back(p);
        }
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    for (const FileProblem& p : problems) {
        std::printf("%s", p.file.c_str());
        if (p.record > 0) {
            std::printf(" record %d", p.record);
        }
        if (!p.field.empty()) {
            std::printf(" %s", p.field.c_str());
        }
        std::printf(": %s\n", p.what.c_str());
    }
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
    auto folder = std::make_shared<std::string>(".");
    CLI::App& command = commands.add("check", CheckDescription, CheckFooter,
                                     [folder] { return runCheck(*folder); });
    CommandSet::addFolderOption(command, *folder);
}

} // namespace il
