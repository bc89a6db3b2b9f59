// Times the two heavy team-file jobs on the host file store: making a new team file (481
// records) and rewriting every record of a full 80-player team file, as a season update
// does. bench/team-file-figures.sh runs it and counts its syncs.
//
// Usage: team_file_bench FOLDER make|rewrite RUNS

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/files/HostFileStore.h"
#include "data/TeamFile.h"
#include "services/Environment.h"
#include "services/Files.h"

namespace {

using namespace il;

constexpr const char* TeamName = "BENCH.TEM";

// A team file with 80 players, their blocks from record 82 on.
void makeFullTeam(Files& files) {
    TeamFile team = TeamFile::create(files, TeamName);
    for (int slot = 1; slot <= TeamFile::MaxPlayers; ++slot) {
        int block = TeamFile::FirstBlockRecord + (slot - 1) * PlayerBlock::Records;
        RosterEntry entry;
        entry.LastName = "PLAYER" + std::to_string(slot);
        entry.FirstName = std::string("A");
        entry.BlockStart = std::to_string(block);
        team.writeRosterEntry(slot, entry);
        PlayerBlock players;
        players.header.LastName = entry.LastName;
        players.batting.Games = std::string("10");
        players.pitching.EraInnings = std::string("9");
        team.writeBlockAt(block, players);
    }
    team.writeRosterEntry(TeamFile::RosterRecords, RosterEntry::endMarker());
    team.close();
}

// Reads and writes back every player's roster entry and block, then closes the file.
void rewriteFullTeam(Files& files) {
    TeamFile team = TeamFile::open(files, TeamName);
    for (int slot = 1; slot <= team.rosterCount(); ++slot) {
        PlayerBlock block = team.readBlock(slot);
        block.batting.Games = std::to_string(slot);
        team.writeBlock(slot, block);
        RosterEntry entry = team.readRosterEntry(slot);
        entry.AvgText = std::string(" 250");
        team.writeRosterEntry(slot, entry);
    }
    team.close();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER make|rewrite RUNS\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::string job = argv[2];
    const int runs = std::max(1, std::atoi(argv[3]));
    if (job != "make" && job != "rewrite") {
        std::fprintf(stderr, "%s: the job is make or rewrite, not %s\n", argv[0], job.c_str());
        return 2;
    }

    HostFileStore store;
    ProcessEnvironment env;
    Files files(store, env, folder);
    if (job == "rewrite") {
        makeFullTeam(files);
    }
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // Each new team file gets a name of its own, so that no removal is timed or counted.
        std::string made = "MADE";
        made += std::to_string(run);
        made += ".TEM";
        auto start = std::chrono::steady_clock::now();
        if (job == "make") {
            TeamFile::create(files, made).close();
        } else {
            rewriteFullTeam(files);
        }
        auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.2f ms, fastest %.2f ms, slowest %.2f ms over %d runs\n", job.c_str(),
                times[times.size() / 2], times.front(), times.back(), runs);
    return 0;
}
