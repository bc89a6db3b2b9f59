// Writes a league of the largest size the team files hold, for the publish benchmark: TEAMS
// teams of 80 players, their season played from zero by the sample season's simulation (each
// game through the season update, with its journal line), built in memory and then put in
// FOLDER.
//
// Usage: bench_big_league FOLDER [TEAMS] [GAME_DAYS]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/files/HostFileStore.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFile.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/league/SampleSeason.h"
#include "domain/stats/Statistics.h"
#include "services/Environment.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace {

using namespace il;
using domain::averageText;
using domain::eraText;
using domain::pctText;

constexpr int Players = 80;
constexpr int Pitchers = 24;
constexpr const char* Starts[] = {"Ash", "Birch", "Cole", "Dun", "Elm", "Fair", "Gold", "Hart"};
constexpr const char* Ends[] = {"ford", "wood", "ley", "ton", "well"};
constexpr const char* Firsts[] = {"Abe", "Ben"};

// Player `i` of team `team` (from 1): the names differ from team to team, as a league's do, so
// that the player register takes each for a person of his own.
PlayerBlock emptyPlayer(int team, int i, int position) {
    const std::string zero = "0";
    PlayerBlock b;
    PlayerHeader& h = b.header;
    h.SaveAnswer = h.MenuAnswer = std::string(1, 'N');
    h.Number = std::to_string(i);
    h.FirstName = std::string(Firsts[i / 40]);
    h.LastName = std::string(Starts[(i % 40) / 5]) + Ends[i % 5] + "-" +
                 static_cast<char>('A' + (team / 26) % 26) + static_cast<char>('a' + team % 26);
    h.Bats = h.Throws = std::string(1, 'R');
    h.Position = std::to_string(position);
    h.Errors = h.PutOuts = h.Assists = zero;
    for (BattingLine* line : {&b.batting, &b.vsRight, &b.vsLeft}) {
        for (std::size_t f = 0; f < BattingLine::Fields.size(); ++f) {
            setCountField(*line, f, 0);
        }
    }
    PitchingTotals& p = b.pitching;
    for (std::string* count :
         {&p.Wins, &p.Losses, &p.Games, &p.GamesStarted, &p.CompleteGames, &p.Shutouts, &p.Saves,
          &p.HitsAllowed, &p.EarnedRuns, &p.Walks, &p.StrikeOuts}) {
        *count = zero;
    }
    p.EraText = eraText(9, 0, Innings{});
    p.InningsText = inningsText(Innings{});
    p.PctText = pctText(0, 0);
    p.EraInnings = std::to_string(9);
    return b;
}

void writeTeam(Files& files, const std::string& name, int number) {
    TeamFile team = TeamFile::create(files, teamFileName("", "", name));
    std::vector<RosterEntry> roster;
    int record = TeamFile::FirstBlockRecord;
    for (int i = 0; i < Players; ++i) {
        // The regulars at every position and the designated hitter, the bench, the staff.
        const int fielders = Players - Pitchers;
        const int position = i < 9 ? (i + 2) % 10 : i < fielders ? 2 + (i % 8) : 1;
        PlayerBlock block = emptyPlayer(number, i, position);
        team.writeBlockAt(record, block);
        RosterEntry e;
        e.LastName = block.header.LastName;
        e.FirstName = block.header.FirstName;
        e.Number = block.header.Number;
        e.BlockStart = std::to_string(record);
        e.AvgText = averageText(0);
        e.RbiText = "   0";
        e.PositionCode = std::to_string(position);
        roster.push_back(e);
        record += PlayerBlock::Records;
    }
    for (int slot = 1; slot <= Players; ++slot) {
        team.writeRosterEntry(slot, roster[static_cast<std::size_t>(slot - 1)]);
    }
    team.close();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [TEAMS] [GAME_DAYS]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int teams = argc > 2 ? std::atoi(argv[2]) : 99;
    il::domain::SampleSeasonPlan plan;
    plan.gameDays = argc > 3 ? std::atoi(argv[3]) : 40;

    MemoryFileStore memory;
    memory.addFolder("league");
    ProcessEnvironment env;
    Files built(memory, env, "league");
    LeagueTeamList list;
    std::vector<std::string> names;
    for (int t = 1; t <= teams; ++t) {
        char name[16];
        std::snprintf(name, sizeof name, "CLUB %02d", t);
        names.emplace_back(name);
        writeTeam(built, name, t);
        list.add(name);
    }
    list.save(built,
              std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension));
    const int games = il::domain::playSampleSeason(built, names, plan);

    std::filesystem::create_directories(folder);
    HostFileStore disk;
    Files out(disk, env, folder);
    for (const std::string& name : memory.entryNames("league")) {
        disk.replace(out.hostPath(name), memory.contents(built.hostPath(name)));
    }
    std::printf("%d teams of %d players, %d games written to %s\n", teams, Players, games,
                folder.c_str());
    return 0;
}
