#include <cstdio>

#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "data/LeagueCheck.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileName.h"
#include "domain/JournalCheck.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

namespace {

constexpr const char* CheckHelp =
    "Usage: inningledger check [--folder DIR]\n"
    "\n"
    "Reads the league team list (tlx01.dat) in DIR (default: the current folder) and every\n"
    "team file it names, and reports each problem with its file, record and field, each\n"
    "team's game journal that does not read or disagrees with its season totals, and what a\n"
    "change cut short left behind (the next other command finishes or undoes it). Nothing is\n"
    "written.\n"
    "Exit status: 0 when the league is clean, 1 when a problem was found, 2 on bad usage.\n";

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
        problems = domain::checkLeagueFiles(files);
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
