/*
 * Adds up a player's lines from the journal and groups them into splits. playerSplits walks the
 * team's games by date, adds each one that counts to its place, month, opponent and time, and then
 * lists these groups in a fixed order. GameCounts keeps only sums, and its rates are worked out
 * from them when asked for.
 */
#include "site/PlayerSplits.h"

#include <map>

#include "domain/stats/Statistics.h"
#include "site/GameLines.h"
#include "site/GameSummary.h"

namespace il::site {

namespace {

using domain::BatterColumn;

// Reads the month at the sixth and seventh characters: "2024-05-17" gives "05", hence 5 and "May".
// A shorter date or a month outside 1 to 12 gives "Undated". The year is not looked at.
const char* monthName(const std::string& date) {
    static constexpr const char* Names[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
    const int month = date.size() >= 7 ? std::atoi(date.substr(5, 2).c_str()) : 0;
    return month >= 1 && month <= 12 ? Names[month - 1] : "Undated";
}

} // namespace

// Each call counts as one game, so a game must be added only once to the same counts. The slot is
// not checked here; playerSplits does that before it calls.
void GameCounts::add(const GameState& lines, domain::Slot slot) {
    ++games;
    for (BatterColumn c : domain::AllBatterColumns) {
        batting[domain::index(c)] += domain::batter(lines, slot, c);
    }
    for (domain::PitcherColumn c : domain::AllPitcherColumns) {
        pitching[domain::index(c)] += domain::pitcher(lines, slot, c);
    }
    innings = addInnings(innings, inningsOf(lines.PitcherInnings[slot]));
}

int GameCounts::average() const {
    return domain::battingAverage(batter(BatterColumn::H), batter(BatterColumn::AB));
}

int GameCounts::onBase() const {
    return domain::onBasePercentage(batter(BatterColumn::H),
                                    batter(BatterColumn::BB) + batter(BatterColumn::HBP),
                                    batter(BatterColumn::AB), batter(BatterColumn::SF));
}

// `H` holds all hits, so totalBases needs the extra-base hits only for their further bases: 4 hits
// with a double and a home run make 4 + 1 + 3 = 8 bases, which in 16 at bats is 500.
int GameCounts::slugging() const {
    return domain::sluggingAverage(
        domain::totalBases(batter(BatterColumn::H), batter(BatterColumn::Doubles),
                           batter(BatterColumn::Triples), batter(BatterColumn::HR)),
        batter(BatterColumn::AB));
}

std::vector<Split> playerSplits(const SiteTeam& team, domain::Slot slot, bool pitching) {
    std::vector<Split> splits;
    if (slot > GameState::Slots) {
        return splits;
    }
    // Each group's kinds in the order they are shown, each with its counts.
    std::map<std::string, GameCounts> place, month, opponent, time;
    std::vector<std::string> months; // in the order of the games
    for (const TeamGame* g : gamesByDate(team)) {
        if (!(pitching ? pitched(g->lines, slot) : playedInGame(g->lines, slot))) {
            continue;
        }
        place[g->game.homeOrVisitor == 1 ? "Home" : "Away"].add(g->lines, slot);
        const std::string m = monthName(g->game.date);
        // This has to come before `month[m]` below, which creates the entry; after it, no month
        // would ever look new. The separate list is needed because the map would put August before
        // May.
        if (!month.count(m)) {
            months.push_back(m);
        }
        month[m].add(g->lines, slot);
        opponent[g->opponent].add(g->lines, slot);
        // A game with any other value joins no time split, so day and night can add up to fewer
        // games than home and away.
        if (g->game.dayNight == 1 || g->game.dayNight == 2) {
            time[g->game.dayNight == 1 ? "Day" : "Night"].add(g->lines, slot);
        }
    }
    // Asking `count` first leaves out a kind without games, which `place[p]` would otherwise
    // create as a row of noughts.
    for (const char* p : {"Home", "Away"}) {
        if (place.count(p)) {
            splits.push_back({"Place", p, place[p]});
        }
    }
    for (const std::string& m : months) {
        splits.push_back({"Month", m, month[m]});
    }
    for (const auto& [name, counts] : opponent) {
        splits.push_back({"Opponent", "vs " + name, counts});
    }
    for (const char* t : {"Day", "Night"}) {
        if (time.count(t)) {
            splits.push_back({"Time", t, time[t]});
        }
    }
    return splits;
}

} // namespace il::site
