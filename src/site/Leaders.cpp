#include "site/Leaders.h"

#include <algorithm>
#include <cstdlib>

#include "data/Innings.h"
#include "site/Standings.h"

namespace il::site {

namespace {

int count(const ExportRow& row, const char* column) {
    return std::atoi(row[column].c_str());
}

int plateAppearances(const SitePlayer& p) {
    return count(p.batting, "AB") + count(p.batting, "BB") + count(p.batting, "SH") +
           count(p.batting, "SF");
}

struct Board {
    const char* id;
    const char* figure;
    const char* caption;
    bool pitching;
    bool lowestFirst;
    bool average; // shown as ".293"
    enum Minimum { None, PlateAppearances, Innings } minimum;
};

constexpr Board Boards[] = {
    {"leaders-avg", "AVG", "Batting average", false, false, true, Board::PlateAppearances},
    {"leaders-obp", "OBP", "On-base percentage", false, false, true, Board::PlateAppearances},
    {"leaders-slg", "SLG", "Slugging average", false, false, true, Board::PlateAppearances},
    {"leaders-hr", "HR", "Home runs", false, false, false, Board::None},
    {"leaders-rbi", "RBI", "Runs batted in", false, false, false, Board::None},
    {"leaders-sb", "SB", "Stolen bases", false, false, false, Board::None},
    {"leaders-era", "ERA", "Earned run average", true, true, false, Board::Innings},
    {"leaders-w", "W", "Wins", true, false, false, Board::None},
    {"leaders-so", "SO", "Strikeouts", true, false, false, Board::None},
    {"leaders-sv", "SV", "Saves", true, false, false, Board::None},
};

} // namespace

std::vector<LeaderBoard> leaderBoards(const SiteLeague& league) {
    std::vector<LeaderBoard> boards;
    for (const Board& b : Boards) {
        struct Candidate {
            double key;
            Leader leader;
        };
        std::vector<Candidate> candidates;
        for (const SiteTeam& team : league.teams) {
            for (const SitePlayer& p : team.players) {
                const ExportRow& row = b.pitching ? p.pitching : p.batting;
                const std::string& value = row[b.figure];
                if (value.empty()) {
                    continue;
                }
                if (b.minimum == Board::PlateAppearances &&
                    plateAppearances(p) < PlateAppearancesPerTeamGame * team.teamGames) {
                    continue;
                }
                const double innings = trueInnings(readInnings(p.pitching["IP"]));
                if (b.minimum == Board::Innings &&
                    (innings <= 0 || innings < InningsPerTeamGame * team.teamGames)) {
                    continue;
                }
                const double key = std::atof(value.c_str());
                if (b.minimum == Board::None && key <= 0) {
                    continue;
                }
                candidates.push_back({key, {&team, &p, b.average ? pointText(value) : value}});
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&b](const Candidate& x, const Candidate& y) {
                             return b.lowestFirst ? x.key < y.key : x.key > y.key;
                         });
        LeaderBoard board{b.id, b.figure, b.caption, {}};
        for (std::size_t i = 0; i < candidates.size() && i < LeadersShown; ++i) {
            board.leaders.push_back(candidates[i].leader);
        }
        boards.push_back(std::move(board));
    }
    return boards;
}

} // namespace il::site
