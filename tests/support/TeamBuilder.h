#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/TeamRecords.h"

namespace il {
class Files;
}

namespace il::test {

class Harness;

// Writes real team files for fixtures through the data layer's own writers: the roster list
// in the order given (the caller sorts it when the test needs it sorted), each player's block
// from record 82 on, five records apart, and the end marker after the last player.
//
//   TeamBuilder("TIGERS").player("Smith", "John", "12", "1").batting({...}).save(h);
//
// Counts are given as numbers; the builder writes them as the team data base would.
class TeamBuilder {
  public:
    explicit TeamBuilder(std::string teamName) : teamName_(std::move(teamName)) {}

    // A new player; the calls after it set his figures. Position is the one-digit code.
    TeamBuilder& player(std::string lastName, std::string firstName, std::string number = "1",
                        std::string position = "1");
    // `n` players "PLAYER01", "PLAYER02", ... with first names "A".
    TeamBuilder& players(int n);
    TeamBuilder& middleName(std::string name);
    TeamBuilder& hands(std::string bats, std::string throws);
    TeamBuilder& fielding(int errors, int putOuts, int assists);
    // G AB R H 2B 3B HR RBI TBB SO SB CS SH SF, in that order; missing ones are 0. Avg is
    // left blank unless given with battingAverage().
    TeamBuilder& batting(std::vector<int> counts);
    TeamBuilder& battingAverage(int thousandths);
    // W L G GS CG SHO SV, then innings text, then H ER BB SO; ERA and PCT texts separate.
    TeamBuilder& pitching(int wins, int losses, int games, int gamesStarted, int completeGames,
                          int shutouts, int saves, std::string innings, int hits, int earnedRuns,
                          int walks, int strikeOuts);
    TeamBuilder& pitchingTexts(std::string era, std::string pct, std::string eraInnings = "9");

    // The file name the game programs use for this team: the first 8 characters of the
    // name and ".TEM", in the data folder.
    std::string fileName() const;
    // Writes the team file (a new formatted 481-record file with the players in it) and
    // returns its name.
    std::string save(Harness& h) const;
    void write(Files& files, std::string_view name) const;

    struct Player {
        RosterEntry entry;
        PlayerBlock block;
    };
    const std::vector<Player>& roster() const { return players_; }

  private:
    Player& last();

    std::string teamName_;
    std::vector<Player> players_;
};

} // namespace il::test
