/*
 * Creates the sample league and empty leagues in temporary folders and inspects what lands on
 * disk. The long test reads the league back through the ordinary list and team readers and checks
 * that names, numbers, blocks and statistics agree with one another, without fixing particular
 * players or figures. The others compare whole folders by name and bytes, which shows that
 * creating is repeatable and that a refused creation leaves the folder untouched. In all of them a
 * result of 0 means created and anything else means refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "data/Innings.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFile.h"
#include "data/TeamFileName.h"
#include "domain/league/SampleLeague.h"
#include "domain/stats/Statistics.h"
#include "services/Environment.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "services/NumberReading.h"
#include "support/FakeEnvironment.h"
#include "support/TempFolder.h"

namespace il::domain {
namespace {

namespace fs = std::filesystem;

// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    // The map orders files by name, so two folders compare equal whatever order the system lists
    // them in. Entries are read as files, so the folder must hold no subfolders.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        files[e.path().filename().string()] = test::readWholeFile(e.path().string());
    }
    return files;
}

int count(const std::string& field) {
    return readCount(field);
}

void checkBatting(const BattingLine& b, const std::string& who) {
    EXPECT_LE(count(b.Hits), count(b.AtBats)) << who;
    // Extra-base hits are counted among the hits, so their sum can equal the hits but not pass
    // them: 12 hits can include 3 doubles, 1 triple and 2 home runs.
    EXPECT_LE(count(b.Doubles) + count(b.Triples) + count(b.HomeRuns), count(b.Hits)) << who;
    if (count(b.AtBats) > 0) {
        EXPECT_GT(count(b.Games), 0) << who;
    }
}

TEST(SampleLeague, WrittenLeagueReadsBackConsistent) {
    test::TempFolder folder;
    // The rest reads these files, so the test stops here if they were not made.
    ASSERT_EQ(createSampleLeague(folder.path()), 0);

    HostFileStore store;
    FakeEnvironment env;
    Files files(store, env, folder.path());
    LeagueTeamList list = LeagueTeamList::load(files, "tlx01.dat");
    ASSERT_GE(list.count(), 4);
    ASSERT_EQ(list.count(), static_cast<int>(sampleTeamNames().size()));
    std::set<std::string> bases;
    for (const std::string& name : list.names()) {
        // Adding 1 to the last non-space position gives the length without padding. A blank name
        // gives 0, as npos + 1 wraps round.
        EXPECT_LE(name.find_last_not_of(' ') + 1, 14u);
        // Different team names can shorten to the same file base. The set drops repeats, so a
        // clash makes it smaller than the list of names.
        bases.insert(teamFileBase(name));
    }
    EXPECT_EQ(bases.size(), sampleTeamNames().size()) << "two teams share a team file";

    for (const std::string& teamName : list.names()) {
        SCOPED_TRACE(teamName);
        TeamFile team = TeamFile::open(files, teamFileName("", "", teamName));
        const auto& roster = team.roster();
        EXPECT_GE(team.rosterCount(), 20);
        EXPECT_LE(team.rosterCount(), 25);
        // Compares last names, then first names for players who share one. The names are compared
        // as stored, padding included.
        EXPECT_TRUE(std::is_sorted(roster.begin(), roster.end(), [](auto& a, auto& b) {
            return std::tie(a.LastName, a.FirstName) < std::tie(b.LastName, b.FirstName);
        }));

        std::set<int> numbers, blocks;
        int pitchers = 0;
        for (int slot = 1; slot <= team.rosterCount(); ++slot) {
            // Slots count from 1 as `readBlock` expects, while the vector counts from 0.
            const RosterEntry& entry = roster[static_cast<std::size_t>(slot - 1)];
            std::string who = entry.FirstName + entry.LastName;
            int block = entry.blockStart();
            EXPECT_GE(block, TeamFile::FirstBlockRecord) << who;
            // A block is five records long, so starts lie at 82, 87, 92 and so on. With all starts
            // on this grid, two blocks overlap only if they start at the same record.
            EXPECT_EQ((block - TeamFile::FirstBlockRecord) % 5, 0) << who;
            blocks.insert(block);
            int number = count(entry.Number);
            EXPECT_TRUE(number >= 0 && number <= 98) << who;
            numbers.insert(number);

            PlayerBlock p = team.readBlock(slot);
            // Name, number and position are kept both in the roster entry and in the block, and
            // the two copies must agree.
            EXPECT_EQ(p.header.LastName, entry.LastName);
            EXPECT_EQ(p.header.FirstName, entry.FirstName);
            EXPECT_EQ(count(p.header.Number), number);
            EXPECT_EQ(p.header.Position.substr(0, 1), entry.PositionCode);
            EXPECT_NE(std::string("LRS").find(p.header.Bats), std::string::npos) << who;
            EXPECT_NE(std::string("LR").find(p.header.Throws), std::string::npos) << who;
            checkBatting(p.batting, who);
            checkBatting(p.vsRight, who + " vs right");
            checkBatting(p.vsLeft, who + " vs left");
            // The season was played through the season update, which keeps the average in
            // the roster entry only and keeps no splits.
            for (const BattingLine* split : {&p.vsRight, &p.vsLeft}) {
                // Goes through the fields by index, so a field added to the line's table is
                // covered without a change here.
                for (std::size_t f = 0; f < BattingLine::Fields.size(); ++f) {
                    EXPECT_EQ(countField(*split, f), 0) << who;
                }
            }
            // The block's own average stays 0, and the one in the roster entry must match hits and
            // at bats worked out afresh.
            EXPECT_EQ(count(p.batting.Avg), 0) << who;
            EXPECT_EQ(entry.AvgText,
                      averageText(battingAverage(count(p.batting.Hits), count(p.batting.AtBats))))
                << who;

            const PitchingTotals& t = p.pitching;
            Innings innings = readInnings(t.InningsText);
            EXPECT_TRUE(innings.outs >= 0 && innings.outs <= 2) << who;
            // A pitcher is credited with at most one win, loss or save in a game, so together they
            // cannot exceed the games.
            EXPECT_LE(count(t.Wins) + count(t.Losses) + count(t.Saves), count(t.Games)) << who;
            EXPECT_LE(count(t.GamesStarted), count(t.Games)) << who;
            EXPECT_LE(count(t.CompleteGames), count(t.GamesStarted)) << who;
            // Each count is part of the one before: games, starts, complete games, shutouts.
            EXPECT_LE(count(t.Shutouts), count(t.CompleteGames)) << who;
            // The texts are rebuilt from the counts and set to the right in four characters, so
            // padding is compared as well as value.
            EXPECT_EQ(t.EraText, fitRight(eraText(9, count(t.EarnedRuns), innings), 4)) << who;
            EXPECT_EQ(t.PctText, fitRight(pctText(count(t.Wins), count(t.Losses)), 4)) << who;
            // Position 1 marks a pitcher, who must have pitched at least one whole inning. The
            // other players must have none.
            if (entry.PositionCode == "1") {
                ++pitchers;
                EXPECT_GT(innings.whole, 0) << who;
            } else {
                EXPECT_EQ(innings, (Innings{0, 0})) << who;
            }
        }
        // The sets drop repeats, so a size equal to the roster count means that all values differ.
        EXPECT_EQ(static_cast<int>(numbers.size()), team.rosterCount()) << "numbers repeat";
        EXPECT_EQ(static_cast<int>(blocks.size()), team.rosterCount()) << "blocks overlap";
        EXPECT_GE(pitchers, 8);
        EXPECT_GE(team.rosterCount() - pitchers, 9);
    }
}

TEST(SampleLeague, SameLeagueEveryTimeAndNeverOverALeague) {
    test::TempFolder one;
    test::TempFolder two;
    ASSERT_EQ(createSampleLeague(one.path()), 0);
    // The folders new and league do not exist yet, so this also shows that missing parents are
    // made.
    ASSERT_EQ(createSampleLeague(two.path() + "/new/league"), 0);
    auto written = snapshot(one.path());
    // Each team file with its backup and journal, and the league list.
    EXPECT_EQ(written.size(), 3 * sampleTeamNames().size() + 1);
    // Equal bytes in two runs mean that nothing in the files depends on the folder, the time or
    // chance.
    EXPECT_EQ(snapshot(two.path() + "/new/league"), written);

    EXPECT_NE(createSampleLeague(one.path()), 0);
    EXPECT_EQ(snapshot(one.path()), written);

    // A stray team file of one of the sample's names is not written over either.
    test::TempFolder three;
    HostFileStore store;
    FakeEnvironment env;
    Files files(store, env, three.path());
    { std::ofstream(files.hostPath(sampleTeamFileNames()[0])) << "mine"; }
    // The stray belongs to the first team, so the refusal must come before any other file is left
    // behind; the folder still holds that one file.
    EXPECT_NE(createSampleLeague(three.path()), 0);
    EXPECT_EQ(snapshot(three.path()).size(), 1u);
}

TEST(LeagueCommands, InitWritesAnEmptyListOnce) {
    test::TempFolder folder;
    std::string league = folder.path() + "/league";
    ASSERT_EQ(initLeague(league), 0);
    // An empty list is the end marker and 137 spaces, 140 bytes in all.
    std::string expected = "END" + std::string(137, ' ');
    EXPECT_EQ(test::readWholeFile(league + "/tlx01.dat"), expected);

    // The stream is a temporary that closes at the end of this statement, so the byte is on disk
    // before the next call. It marks the file: a rewrite would remove it.
    std::ofstream(league + "/tlx01.dat", std::ios::app) << "x";
    EXPECT_NE(initLeague(league), 0);
    EXPECT_EQ(test::readWholeFile(league + "/tlx01.dat"), expected + "x");
    // A folder that already has a list is refused for the sample league too, even when the list
    // names no team.
    EXPECT_NE(createSampleLeague(league), 0);
    EXPECT_EQ(snapshot(league).size(), 1u);
}

} // namespace
} // namespace il::domain
