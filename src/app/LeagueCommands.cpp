// "inningledger init" and "inningledger sample": set up a league folder without a terminal.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/Commands.h"
#include "data/LeagueTeamList.h"
#include "data/SampleLeague.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il {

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

} // namespace

int initLeague(const std::string& folder) {
    if (!makeFolder(folder)) {
        return 1;
    }
    try {
        LeagueFolder league(folder);
        const std::string list = leagueListName();
        if (league.files.probe(list)) {
            return refuse(league.files.hostPath(list) +
                          " exists already; the league there is left as it is");
        }
        LeagueTeamList{}.save(league.files, list);
        std::printf("inningledger: empty league team list written to %s\n",
                    league.files.hostPath(list).c_str());
        return 0;
    } catch (const RuntimeError& e) {
        return refuse(std::string(e.what()) + " (error " + std::to_string(e.number()) + ")");
    }
}

int createSampleLeague(const std::string& folder) {
    if (!makeFolder(folder)) {
        return 1;
    }
    try {
        LeagueFolder league(folder);
        const std::string list = leagueListName();
        if (league.files.probe(list)) {
            return refuse(league.files.hostPath(list) +
                          " exists already; no sample league is written over a league");
        }
        for (const std::string& teamFile : sampleTeamFileNames()) {
            if (league.files.probe(teamFile)) {
                return refuse(league.files.hostPath(teamFile) +
                              " exists already; no sample league is written over it");
            }
        }
        // Built in memory through the data files' code, then put on the disk one whole file
        // at a time, the league team list last.
        MemoryFileStore memory;
        memory.addFolder("league");
        Files built(memory, league.env, "league");
        writeSampleLeague(built);
        std::vector<std::string> names = sampleTeamFileNames();
        names.push_back(list);
        for (const std::string& name : names) {
            league.store.replace(league.files.hostPath(name),
                                 memory.contents(built.hostPath(name)));
        }
        std::printf("inningledger: sample league of %zu teams written to %s\n",
                    sampleTeamNames().size(), folder.c_str());
        return 0;
    } catch (const RuntimeError& e) {
        return refuse(std::string(e.what()) + " (error " + std::to_string(e.number()) + ")");
    }
}

} // namespace il
