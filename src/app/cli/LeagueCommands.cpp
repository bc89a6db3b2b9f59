// "inningledger init" and "inningledger sample": set up a league folder without a terminal.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "data/LeagueTeamList.h"
#include "domain/league/SampleLeague.h"
#include "domain/league/SampleSeason.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il {

using domain::sampleTeamFileNames;
using domain::sampleTeamNames;
using domain::writeSampleLeague;

namespace {

int refuse(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "inningledger: %s: %s\n", command.c_str(), message.c_str());
    return 1;
}

// Creates the folder when it is missing; false (with a message) when that cannot be done.
bool makeFolder(const std::string& command, const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        refuse(command, "cannot use " + folder + " as the league folder" +
                            (error ? ": " + error.message() : std::string(": it is not a folder")) +
                            "; name another folder");
        return false;
    }
    return true;
}

// One league folder on the host: its files through the same services the programs use.
struct LeagueFolder {
    explicit LeagueFolder(const std::string& folder) : files(store, env, folder) {}
    HostFileStore store;
    ProcessEnvironment env;
    Files files;
};

// Makes the league folder and runs `write` there with the league team list's name. A folder
// that cannot be used, a league team list that is there already (refused with
// `whyNotOverAList`) and any error of the data files end the command with a message instead.
int writeLeagueFolder(const std::string& command, const std::string& folder,
                      const std::string& whyNotOverAList,
                      const std::function<int(LeagueFolder&, const std::string&)>& write) {
    if (!makeFolder(command, folder)) {
        return 1;
    }
    try {
        LeagueFolder league(folder);
        const std::string list = leagueListName();
        if (league.files.probe(list)) {
            return refuse(command,
                          league.files.hostPath(list) + " exists already; " + whyNotOverAList);
        }
        return write(league, list);
    } catch (const RuntimeError& e) {
        return refuse(command, failureText(e) + "; nothing more was written");
    }
}

} // namespace

int initLeague(const std::string& folder) {
    return writeLeagueFolder(
        "init", folder, "the league there is left as it is",
        [&folder](LeagueFolder& league, const std::string& list) {
            LeagueTeamList{}.save(league.files, list);
            std::printf("Empty league team list written to %s; 'cd %s && inningledger' starts "
                        "the system there, to add its teams in the team data base.\n",
                        league.files.hostPath(list).c_str(), shellWord(folder).c_str());
            return 0;
        });
}

int createSampleLeague(const std::string& folder) {
    return writeLeagueFolder(
        "sample", folder, "no sample league is written over a league",
        [&folder](LeagueFolder& league, const std::string& list) {
            for (const std::string& teamFile : sampleTeamFileNames()) {
                if (league.files.probe(teamFile)) {
                    return refuse("sample", league.files.hostPath(teamFile) +
                                                " exists already; no sample league is written "
                                                "over it: name an empty folder");
                }
            }
            // Built in memory through the data files' code, then put on the disk one whole
            // file at a time, the league team list last.
            MemoryFileStore memory;
            memory.addFolder("league");
            Files built(memory, league.env, "league");
            writeSampleLeague(built);
            const int games = domain::playSampleSeason(built, sampleTeamNames());
            // The team files with their backups and journals, the league team list last.
            std::vector<std::string> names;
            for (const std::string& name : memory.entryNames("league")) {
                if (name != list) {
                    names.push_back(name);
                }
            }
            names.push_back(list);
            for (const std::string& name : names) {
                league.store.replace(league.files.hostPath(name),
                                     memory.contents(built.hostPath(name)));
            }
            std::printf("Sample league of %zu teams with %d games played written to %s; 'cd %s && "
                        "inningledger' starts the system on it.\n",
                        sampleTeamNames().size(), games, folder.c_str(), shellWord(folder).c_str());
            return 0;
        });
}

namespace {

constexpr const char* FolderFooter =
    "Exit status: 0 when the league is written, 1 when it is not (a league is there "
    "already, the folder cannot be made), 2 on bad usage.";

// init and sample: the folder as an argument or with -C, not both.
void addFolderCommand(CommandSet& commands, const char* name, const char* description,
                      int (*make)(const std::string&)) {
    struct Line {
        std::string folder;
        std::string folderOption;
    };
    auto line = std::make_shared<Line>();
    CLI::App& command = commands.add(name, description, FolderFooter, [line, name, make] {
        if (!line->folder.empty() && !line->folderOption.empty()) {
            std::fprintf(stderr,
                         "inningledger: %s: name the folder once, as FOLDER or with -C DIR "
                         "(try inningledger %s --help)\n",
                         name, name);
            return 2;
        }
        const std::string& folder = line->folder.empty() ? line->folderOption : line->folder;
        return make(folder.empty() ? "." : folder);
    });
    command.add_option("FOLDER", line->folder, "the league's folder, made when it is missing");
    CommandSet::addFolderOption(command, line->folderOption);
}

} // namespace

void addLeagueCommands(CommandSet& commands) {
    addFolderCommand(commands, "init",
                     "Creates an empty league team list (tlx01.dat).\n"
                     "The folder (default: the current folder) is made when it is missing; a "
                     "league team list that is there already is left as it is.",
                     initLeague);
    addFolderCommand(commands, "sample",
                     "Writes a sample league of five teams.\n"
                     "Their rosters and a few weeks of games, played from an empty season "
                     "through the season update, with their journals and backups. The folder "
                     "(default: the current folder) is made when it is missing; no "
                     "file of a league that is there is written over.",
                     createSampleLeague);
}

} // namespace il
