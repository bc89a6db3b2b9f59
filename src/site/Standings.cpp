/*
 * Builds the league table: one Standing for each team, then sorted, then given its games behind
 * the leader. A team's figures come either from its journal's games or from sums over its players
 * in the team file, as totalsBeforeJournal decides. The percentage and the expected record are
 * worked out after that, since they need the wins, losses and runs. Games behind come last because
 * they need the sorted order.
 */
#include "site/Standings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "domain/game/GameColumns.h"
#include "site/GameSummary.h"
#include "site/NumberStyle.h"

namespace il::site {

namespace {

// Each comparison adds 1 or 0; a result other than 1, 2 or 3 changes nothing.
void count(Record& r, int gameResult) {
    r.won += gameResult == 1;
    r.lost += gameResult == 2;
    r.tied += gameResult == 3;
}

int columnSum(const SiteTeam& team, bool pitching, const char* column) {
    int sum = 0;
    for (const SitePlayer& p : team.players) {
        sum += (pitching ? p.pitching : p.batting).whole(column);
    }
    return sum;
}

void fromJournal(Standing& s, const SiteTeam& team) {
    const std::vector<const TeamGame*> played = gamesByDate(team);
    for (const TeamGame* g : played) {
        Record all;
        count(all, g->game.gameResult);
        s.won += all.won;
        s.lost += all.lost;
        s.tied += all.tied;
        // Only 1 means home; any other value is counted as away.
        count(g->game.homeOrVisitor == 1 ? s.home : s.away, g->game.gameResult);
        s.runsScored += domain::at(g->game.lineTotals, domain::LineRow::Runs);
        s.runsAllowed += domain::at(g->game.lineTotals, domain::LineRow::OpponentRuns);
    }
    // The size is tested first because it is unsigned: 8 - 10 would wrap to a huge index. With 13
    // games the loop starts at index 3, with 8 at 0.
    for (std::size_t i = played.size() > 10 ? played.size() - 10 : 0; i < played.size(); ++i) {
        count(s.lastTen, played[i]->game.gameResult);
    }
    // The streak: the last game's result and how many before it were the same.
    int length = 0;
    int result = 0;
    // Goes back from the latest game: W, L, W, W gives length 2 and "W2". A latest game without a
    // result stops it at once and leaves the streak empty.
    for (auto it = played.rbegin(); it != played.rend(); ++it) {
        const int r = (*it)->game.gameResult;
        if (r < 1 || r > 3 || (length > 0 && r != result)) {
            break;
        }
        result = r;
        ++length;
    }
    if (length > 0) {
        s.streak.assign(1, result == 1 ? 'W' : result == 2 ? 'L' : 'T'); // not a literal added:
        s.streak += std::to_string(length); // GCC 12 warns falsely (-Wrestrict) on that
    }
}

void fromTeamFile(Standing& s, const SiteTeam& team) {
    s.fromPitchers = true;
    s.won = columnSum(team, true, "W");
    s.lost = columnSum(team, true, "L");
    s.runsScored = columnSum(team, false, "R");
}

std::optional<Record> expectedRecord(const Standing& s) {
    // Without runs on either side the share below would be 0 / 0.
    if (s.fromPitchers || s.runsScored + s.runsAllowed == 0) {
        return std::nullopt;
    }
    const double scored = std::pow(static_cast<double>(s.runsScored), PythagoreanExponent);
    const double allowed = std::pow(static_cast<double>(s.runsAllowed), PythagoreanExponent);
    const int decisions = s.won + s.lost;
    // With 100 runs scored, 50 allowed and 15 decisions the share is about 0.78, so 11.7 rounds to
    // 12 and the record is 12-3. Ties take no part.
    const int won = static_cast<int>(std::lround(decisions * scored / (scored + allowed)));
    return Record{won, decisions - won, 0};
}

} // namespace

std::string pointText(const std::string& decimal) {
    return decimal.rfind("0.", 0) == 0 ? decimal.substr(1) : decimal;
}

std::vector<Standing> standings(const SiteLeague& league) {
    std::vector<Standing> table;
    for (const SiteTeam& team : league.teams) {
        Standing s;
        // Points into `league`, which must outlive the table returned.
        s.team = &team;
        if (team.totalsBeforeJournal) {
            fromTeamFile(s, team);
        } else {
            fromJournal(s, team);
        }
        s.percentage = percentageShown(s.won, s.lost);
        s.expected = expectedRecord(s);
        table.push_back(s);
    }
    auto ahead = [](const Standing& a, const Standing& b) {
        // a.won / (a.won + a.lost) > b.won / (b.won + b.lost), cross-multiplied.
        const long left = static_cast<long>(a.won) * (b.won + b.lost);
        const long right = static_cast<long>(b.won) * (a.won + a.lost);
        // A team without decisions makes both products 0 and would equal every other team, which
        // is no valid order for the sort. It goes below the others, so 0-5 stands before 0-0.
        if ((a.won + a.lost == 0) != (b.won + b.lost == 0)) {
            return a.won + a.lost != 0;
        }
        // Whole numbers keep equal percentages equal: 4-2 against 2-1 gives 12 and 12, and the
        // four wins go first.
        return left != right ? left > right : a.won > b.won;
    };
    std::stable_sort(table.begin(), table.end(), ahead);
    if (!table.empty()) {
        const Standing first = table.front();
        for (Standing& s : table) {
            // Twice the games behind, to stay in whole numbers: against a leader of 10-4, a team
            // of 8-7 has 2 + 3 = 5 halves, shown as "2.5".
            const int halves = (first.won - s.won) + (s.lost - first.lost);
            // One character assigned, not the literal "-": GCC 12 warns falsely (-Wrestrict)
            // on copying a short literal into the string here.
            if (halves == 0) {
                s.gamesBehind.assign(1, '-');
            } else {
                s.gamesBehind = std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
                // For example 10-2 behind a leader of 3-0 gives -7 + 2 = -5 halves.
                if (halves < 0) {
                    s.gamesBehind.assign(1, '-'); // better in games, not in percentage: level
                }
            }
        }
    }
    return table;
}

// Dates are compared as text, so the one that sorts last is taken, and an undated game never
// displaces a dated one.
std::string standingsThrough(const SiteLeague& league) {
    std::string latest;
    for (const SiteGame& g : league.games) {
        latest = std::max(latest, anySide(g).game.date);
    }
    return latest;
}

} // namespace il::site
