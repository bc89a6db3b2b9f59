#include <cstdio>

#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileName.h"
#include "domain/GameJournal.h"
#include "domain/LeagueCheck.h"
#include "domain/SeasonJournal.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

using domain::checkLeague;
using domain::FileProblem;

namespace {

constexpr const char* CheckHelp =
    "Usage: inningledger check [--folder DIR]\n"
    "\n"
    "Reads the league team list (tlx01.dat) in DIR (default: the current folder) and every\n"
    "team file it names, and reports each problem with its file, record and field, and each\n"
    "team's game journal that disagrees with its season totals. Nothing is written.\n"
    "Exit status: 0 when the league is clean, 1 when a problem was found, 2 on bad usage.\n";

// Each team's game journal against its team file: a journal that does not read, and, for a
// journal that holds every game of the season, the totals that disagree with it.
std::vector<FileProblem> checkJournals(Files& files) {
    std::vector<FileProblem> problems;
    std::string listName =
        std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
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
        if (!files.probe(journal) || !files.probe(name)) {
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

} // namespace

int checkCommand(const std::vector<std::string>& args) {
    std::string folder = ".";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::fputs(CheckHelp, stdout);
            return 0;
        }
        if (args[i] == "--folder" && i + 1 < args.size()) {
            folder = args[++i];
            continue;
        }
        std::fprintf(stderr, "inningledger: check: unexpected argument '%s' (try check --help)\n",
                     args[i].c_str());
        return 2;
    }
    ProcessEnvironment env;
    HostFileStore store;
    Files files(store, env, folder);
    std::vector<FileProblem> problems;
    try {
        problems = checkLeague(files);
        for (const FileProblem& p : checkJournals(files)) {
            problems.push_back(p);
        }
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "inningledger: check: %s (error %d)\n", e.what(), e.number());
        return 1;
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
        std::fprintf(stderr, "inningledger: check: %zu problem%s found\n", problems.size(),
                     problems.size() == 1 ? "" : "s");
        return 1;
    }
    return 0;
}

} // namespace il
