// "inningledger init" and "inningledger sample": set up a league folder without a terminal.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "data/LeagueTeamList.h"
#include "domain/SampleLeague.h"
#include "domain/SampleSeason.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il {

using domain::sampleTeamFileNames;
using domain::sampleTeamNames;
using domain::writeSampleLeague;

namespace {

std::string leagueListName() {
    return std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
}

int refuse(const std::string& message) {
    std::fprintf(stderr, "inningledger: %s\n", message.c_str());
    return 1;
}

// Creates the folder when it is missing; false (with a message) when that cannot be done.
bool makeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        refuse("cannot use " + folder + " as the league folder" +
               (error ? ": " + error.message() : std::string()));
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
int writeLeagueFolder(const std::string& folder, const std::string& whyNotOverAList,
                      const std::function<int(LeagueFolder&, const std::string&)>& write) {
    if (!makeFolder(folder)) {
        return 1;
    }
    try {
        LeagueFolder league(folder);
        const std::string list = leagueListName();
        if (league.files.probe(list)) {
            return refuse(league.files.hostPath(list) + " exists already; " + whyNotOverAList);
        }
        return write(league, list);
    } catch (const RuntimeError& e) {
        return refuse(std::string(e.what()) + " (error " + std::to_string(e.number()) + ")");
    }
}

} // namespace

int initLeague(const std::string& folder) {
    return writeLeagueFolder(folder, "the league there is left as it is",
                             [](LeagueFolder& league, const std::string& list) {
                                 LeagueTeamList{}.save(league.files, list);
                                 std::printf("inningledger: empty league team list written to %s\n",
                                             league.files.hostPath(list).c_str());
                                 return 0;
                             });
}

int createSampleLeague(const std::string& folder) {
    return writeLeagueFolder(
        folder, "no sample league is written over a league",
        [&folder](LeagueFolder& league, const std::string& list) {
            for (const std::string& teamFile : sampleTeamFileNames()) {
                if (league.files.probe(teamFile)) {
                    return refuse(league.files.hostPath(teamFile) +
                                  " exists already; no sample league is written over it");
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
            std::printf("inningledger: sample league of %zu teams with %d games played written "
                        "to %s\n",
                        sampleTeamNames().size(), games, folder.c_str());
            return 0;
        });
}

} // namespace il
