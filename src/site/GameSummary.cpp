/*
 * Works out what is told of a game in short: the runs, the heading with the winner first, the
 * pitchers' decisions with their records, and the questions of the proof. The runs fall back on
 * the opponent's line where a side has none, and the heading is built on them. The order of a
 * team's games, by date and then by position in its list, is kept in one comparison that both
 * gamesByDate and the pitchers' records use. sideDecisions finds one team's decisions, and
 * gameDecisions merges the two sides. Everything is computed from the league's data on each call,
 * and nothing is stored between calls.
 */
#include "site/GameSummary.h"

#include <algorithm>
#include <array>

#include "domain/game/GameColumns.h"
#include "site/GameLines.h"
#include "site/NumberStyle.h"

namespace il::site {

namespace {

using domain::LineRow;
using domain::PitcherColumn;

// Whether game `a` of a team was played before game `b` of the same team.
bool before(const SiteTeam& team, const TeamGame* a, const TeamGame* b) {
    // The dates are compared as they are stored, so that order has to be the order of the
    // calendar.
    if (a->game.date != b->game.date) {
        return a->game.date < b->game.date;
    }
    // On the same date, as in a doubleheader, the position in `team.games` decides. Both pointers
    // must point into that vector; a copy of a game has no position there.
    return a - team.games.data() < b - team.games.data();
}

} // namespace

// `other` may be null only when `side` is not, since it is read just in that case.
int sideRuns(const TeamGame* side, const TeamGame* other) {
    return side ? domain::at(side->game.lineTotals, LineRow::Runs)
                : domain::at(other->game.lineTotals, LineRow::OpponentRuns);
}

int visitorRuns(const SiteGame& game) {
    return sideRuns(game.visitorSide, game.homeSide);
}

int homeRuns(const SiteGame& game) {
    return sideRuns(game.homeSide, game.visitorSide);
}

// The game must have at least one side with a line: the visitors' is dereferenced untested when
// the home side's is null.
const TeamGame& anySide(const SiteGame& game) {
    return game.homeSide ? *game.homeSide : *game.visitorSide;
}

std::string inningsNote(const domain::JournalGame& game) {
    // A count of 0 or less is taken as not recorded and gives no note. With 9 standard innings, 12
    // gives "12 inn.", a game cut to 5 gives "5 inn.", and 9 gives nothing.
    if (game.standardInnings <= 0 || game.gameInnings <= 0 ||
        game.gameInnings == game.standardInnings) {
        return {};
    }
    return std::to_string(game.gameInnings) + " inn.";
}

std::string winnerFirst(const SiteGame& game, int visitor, int home, bool homeFirstInTie) {
    const std::string visitors = game.visitorName + " " + std::to_string(visitor);
    const std::string homeSide = game.homeName + " " + std::to_string(home);
    // Visitors 3 and home 4 put the home side first whatever the flag says; only at 3 and 3 does
    // `homeFirstInTie` count.
    const bool homeFirst = home > visitor || (home == visitor && homeFirstInTie);
    return homeFirst ? homeSide + ", " + visitors : visitors + ", " + homeSide;
}

std::string scoreHeading(const SiteGame& game) {
    std::string heading = winnerFirst(game, visitorRuns(game), homeRuns(game), false);
    const std::string note = inningsNote(anySide(game).game);
    if (!note.empty()) {
        heading += " (" + note + ")";
    }
    return heading;
}

std::string Decision::record() const {
    if (!recordKnown) {
        return {};
    }
    return kind == 'S' ? std::to_string(saves) : recordShown(wins, losses);
}

// `player` must be set, although a Decision starts out with it null.
std::string Decision::shown() const {
    const std::string r = record();
    return r.empty() ? player->name : player->name + " (" + r + ")";
}

// The pointers lead into `team.games`, so they hold only as long as that vector is neither changed
// nor destroyed.
std::vector<const TeamGame*> gamesByDate(const SiteTeam& team) {
    std::vector<const TeamGame*> games;
    games.reserve(team.games.size());
    for (const TeamGame& g : team.games) {
        games.push_back(&g);
    }
    const auto earlier = [&](const TeamGame* a, const TeamGame* b) { return before(team, a, b); };
    // Games are mostly added in the order they were played: then they are in order already.
    if (!std::is_sorted(games.begin(), games.end(), earlier)) {
        std::stable_sort(games.begin(), games.end(), earlier);
    }
    return games;
}

// `side` must be the element of `team.games` itself, not a copy, because the records below are
// counted by its address and position.
std::vector<Decision> sideDecisions(const SiteTeam& team, const TeamGame& side) {
    std::vector<Decision> found;
    const std::size_t slots = std::min<std::size_t>(team.players.size(), GameState::Slots);
    // Each pitcher's decision once ('W', 'L', 'S', or none), for the three passes below.
    std::array<char, GameState::Slots + 1> kinds{};
    bool any = false;
    for (std::size_t i = 0; i < slots; ++i) {
        // Only the first letter is kept. `kinds` is indexed from 0 like the players, while
        // decision takes the slot, which counts from 1.
        const std::string d = decision(side.lines, i + 1);
        kinds[i] = d.empty() ? '\0' : d.front();
        any = any || !d.empty();
    }
    if (!any) {
        return found;
    }
    // One pass for each kind gives the order win, loss, save; within a kind the pitchers stay in
    // roster order.
    for (const char kind : {'W', 'L', 'S'}) {
        for (std::size_t i = 0; i < slots; ++i) {
            const domain::Slot slot = i + 1;
            if (kinds[i] != kind) {
                continue;
            }
            Decision d;
            d.team = &team;
            d.player = &team.players[i];
            d.kind = kind;
            d.recordKnown = !team.totalsBeforeJournal;
            for (const TeamGame& g : team.games) {
                // Counts this game and those before it. A pitcher who won the first two games and
                // lost the third is 2-0 on the page of the second. Each comparison adds 1 at most,
                // whatever figure the line holds.
                if (&g == &side || before(team, &g, &side)) {
                    d.wins += domain::pitcher(g.lines, slot, PitcherColumn::W) > 0;
                    d.losses += domain::pitcher(g.lines, slot, PitcherColumn::L) > 0;
                    d.saves += domain::pitcher(g.lines, slot, PitcherColumn::S) > 0;
                }
            }
            found.push_back(d);
        }
    }
    return found;
}

std::vector<Decision> gameDecisions(const SiteGame& game) {
    std::vector<Decision> all;
    for (const TeamGame* side : {game.visitorSide, game.homeSide}) {
        if (side) {
            // A side with a line must also have its team set, as the team is dereferenced here.
            const SiteTeam& team = side == game.visitorSide ? *game.visitor : *game.home;
            for (const Decision& d : sideDecisions(team, *side)) {
                all.push_back(d);
            }
        }
    }
    // The sort is stable, so decisions of the same kind keep the visitors' before the home side's.
    std::stable_sort(all.begin(), all.end(), [](const Decision& a, const Decision& b) {
        auto rank = [](char k) { return k == 'W' ? 0 : k == 'L' ? 1 : 2; };
        return rank(a.kind) < rank(b.kind);
    });
    return all;
}

std::vector<GameQuestion> gameQuestions(const SiteGame& game) {
    std::vector<GameQuestion> questions;
    for (const TeamGame* side : {game.visitorSide, game.homeSide}) {
        if (side) {
            const std::string& name = side == game.visitorSide ? game.visitorName : game.homeName;
            for (domain::ProofQuestion& q : domain::proveSide(side->game)) {
                questions.push_back({name, std::move(q)});
            }
        }
    }
    if (game.visitorSide && game.homeSide) {
        for (domain::ProofQuestion& q :
             domain::proveSides(game.visitorSide->game, game.homeSide->game)) {
            // The proof names the sides "this side" and "the other side": here the visitors'
            // and the home side's names.
            for (const auto& [said, name] :
                 {std::pair<std::string, std::string>{"the other side", game.homeName},
                  {"this side", game.visitorName}}) {
                // The search goes on behind the inserted name, so a name that itself contains the
                // phrase isn't replaced again and the loop comes to an end.
                for (std::size_t at = q.figures.find(said); at != std::string::npos;
                     at = q.figures.find(said, at + name.size())) {
                    q.figures.replace(at, said.size(), name);
                }
            }
            questions.push_back({"Both sides", std::move(q)});
        }
    }
    return questions;
}

} // namespace il::site
