/*
 * Ranks the league's players in each figure of a fixed list of boards. For each board leaderBoards
 * gathers the players who have a value and meet its minimum, sorts them by a key worked out from
 * their counts, cuts the list after the first few and their ties, and numbers the places. The key
 * decides order and ties, while the text shown is kept beside it and never compared. The leaders
 * hold pointers into the league passed in, so it must outlive the boards and its teams and players
 * must stay where they are.
 */
#include "site/Leaders.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data/Innings.h"
#include "site/SeasonTables.h"
#include "site/Standings.h"

namespace il::site {

namespace {

// A column the row does not have reads as 0, so it adds nothing to the sums below.
int count(const ExportRow& row, const char* column) {
    return row.whole(column);
}

// What sets one board apart from another. `figure` does double duty: it is the column read from
// the export and the name by which unrounded picks its formula, so a new rate figure needs a
// branch there too.
struct Board {
    const char* id;
    const char* figure;
    const char* caption;
    bool pitching;
    bool lowestFirst;
    bool average; // shown as ".293"
    enum Minimum { None, PlateAppearances, Innings } minimum;
};

// The figure unrounded, from the player's counts, so that players whose texts round alike
// are still told apart and ties are true ties: the same fraction gives the same double, as
// each is one division of whole numbers.
double unrounded(const Board& b, const SitePlayer& p) {
    const ExportRow& bat = p.batting;
    const std::string_view figure = b.figure;
    // Nothing below the line gives 0.0 and no division by zero. For ERA that would be the best
    // figure of all, which is why qualifiesToPitch asks for more than 0 innings.
    auto ratio = [](long top, long bottom) {
        return bottom > 0 ? static_cast<double>(top) / static_cast<double>(bottom) : 0.0;
    };
    if (figure == "AVG") {
        return ratio(count(bat, "H"), count(bat, "AB"));
    }
    if (figure == "OBP") {
        return ratio(count(bat, "H") + count(bat, "BB"),
                     count(bat, "AB") + count(bat, "BB") + count(bat, "SF"));
    }
    if (figure == "SLG") {
        // H counts every hit once, so a double adds one base more, a triple two and a home run
        // three: 10 hits with 2 doubles, a triple and a home run are 10 + 2 + 2 + 3 = 17 bases.
        const int bases =
            count(bat, "H") + count(bat, "2B") + 2 * count(bat, "3B") + 3 * count(bat, "HR");
        return ratio(bases, count(bat, "AB"));
    }
    if (figure == "OPS") {
        return onBasePlusSlugging(p);
    }
    if (figure == "ERA") {
        const std::string& ip = p.pitching["IP"];
        const std::size_t point = ip.find('.');
        // The digit after the point counts outs, not tenths: "45.2" is 45 * 3 + 2 = 137 outs. With
        // 15 earned runs and eraInnings of 9 the ERA is 15 * 9 * 3 / 137, about 2.96.
        const long outs = std::atol(ip.substr(0, point).c_str()) * 3 +
                          (point == std::string::npos ? 0 : std::atol(ip.c_str() + point + 1));
        return ratio(static_cast<long>(count(p.pitching, "ER")) * p.eraInnings * 3, outs);
    }
    // The counting figures end here, read as the export gives them; `pitching` picks the row, and
    // an empty text counts as 0.
    return std::atof((b.pitching ? p.pitching : bat)[b.figure].c_str());
}

// The boards come out in this order, and the front page writes them in it. ERA alone ranks the
// lowest first.
constexpr Board Boards[] = {
    {"leaders-avg", "AVG", "Batting average", false, false, true, Board::PlateAppearances},
    {"leaders-obp", "OBP", "On-base percentage", false, false, true, Board::PlateAppearances},
    {"leaders-slg", "SLG", "Slugging average", false, false, true, Board::PlateAppearances},
    {"leaders-ops", "OPS", "On-base plus slugging", false, false, true, Board::PlateAppearances},
    {"leaders-hr", "HR", "Home runs", false, false, false, Board::None},
    {"leaders-rbi", "RBI", "Runs batted in", false, false, false, Board::None},
    {"leaders-sb", "SB", "Stolen bases", false, false, false, Board::None},
    {"leaders-era", "ERA", "Earned run average", true, true, false, Board::Innings},
    {"leaders-w", "W", "Wins", true, false, false, Board::None},
    {"leaders-so", "SO", "Strikeouts", true, false, false, Board::None},
    {"leaders-sv", "SV", "Saves", true, false, false, Board::None},
};

} // namespace

bool qualifiesToBat(const SiteTeam& team, const SitePlayer& player) {
    // Without a game of his team, no one has the plate appearances to lead: not a season's
    // whole roster at .000.
    const int appearances = plateAppearances(player);
    // The minimum is not rounded: after 7 team games it is 21.7, so 22 appearances qualify and 21
    // do not.
    return appearances > 0 && appearances >= PlateAppearancesPerTeamGame * team.teamGames;
}

bool qualifiesToPitch(const SiteTeam& team, const SitePlayer& player) {
    const double innings = trueInnings(readInnings(player.pitching["IP"]));
    return innings > 0 && innings >= InningsPerTeamGame * team.teamGames;
}

// unrounded reads nothing but `figure` for these two, so their other fields are fillers. It comes
// back here for "OPS", but the calls below ask for OBP and SLG and so go no deeper.
double onBasePlusSlugging(const SitePlayer& player) {
    constexpr Board Obp{"", "OBP", "", false, false, true, Board::None};
    constexpr Board Slg{"", "SLG", "", false, false, true, Board::None};
    return unrounded(Obp, player) + unrounded(Slg, player);
}

std::string opsText(const SitePlayer& player) {
    char text[32];
    // Rounded once, after adding: .3334 and .4334 give .767, where the rounded parts would add up
    // to .766.
    std::snprintf(text, sizeof text, "%.3f", onBasePlusSlugging(player));
    return pointText(text);
}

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
                const bool ops = std::string_view(b.figure) == "OPS";
                const std::string value = ops ? opsText(p) : row[b.figure];
                if (value.empty()) {
                    continue;
                }
                if ((b.minimum == Board::PlateAppearances && !qualifiesToBat(team, p)) ||
                    (b.minimum == Board::Innings && !qualifiesToPitch(team, p))) {
                    continue;
                }
                const double key = unrounded(b, p);
                // On a counting board a player with none is no leader. The rate boards skip this
                // test, since an ERA of 0.00 has to stay in.
                if (b.minimum == Board::None && key <= 0) {
                    continue;
                }
                // opsText has been through pointText already, so only the other averages go
                // through it here. The rank stays blank until the order is known.
                candidates.push_back(
                    {key, {&team, &p, b.average && !ops ? pointText(value) : value, ""}});
            }
        }
        // The stable sort leaves tied players in the order of the league list and roster.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&b](const Candidate& x, const Candidate& y) {
                             return b.lowestFirst ? x.key < y.key : x.key > y.key;
                         });
        // The first few, and everyone tied with the last of them: who is shown must not
        // depend on the order of the league list.
        std::size_t shown = std::min<std::size_t>(candidates.size(), LeadersShown);
        // With eight candidates whose fifth to seventh are equal, 5 grows to 7. The test for 0
        // keeps an empty list from being read before its start.
        while (shown > 0 && shown < candidates.size() &&
               candidates[shown].key == candidates[shown - 1].key) {
            ++shown;
        }
        LeaderBoard board{b.id, b.figure, b.caption, {}};
        // `first` is where the current run of equal keys begins and `last` where it ends. Keys of
        // 40, 38, 35, 35, 30 are ranked 1, 2, T-3, T-3, 5: the place after a tie skips those it
        // used up.
        for (std::size_t i = 0, first = 0; i < shown; ++i) {
            if (candidates[i].key != candidates[first].key) {
                first = i;
            }
            std::size_t last = i;
            while (last + 1 < candidates.size() && candidates[last + 1].key == candidates[i].key) {
                ++last;
            }
            Leader leader = candidates[i].leader;
            leader.rank = (first != last ? "T-" : "") + std::to_string(first + 1);
            board.leaders.push_back(std::move(leader));
        }
        // A board is added even when no one is on it, so the caller has to expect an empty list of
        // leaders.
        boards.push_back(std::move(board));
    }
    return boards;
}

} // namespace il::site
