/*
 * Checks recorded baseball games for figures that contradict each other and returns every
 * contradiction as a rule name with the numbers behind it. The small helpers at the top sum one
 * figure over a side's player lines or read a line-score total, and the prove functions compare
 * those numbers and put what fails into a shared Questions collector. proveSide works on one
 * journal line, proveSides on the two lines of one game. proveLeague loads the teams' journals,
 * pairs the games first and proves them afterwards, because the questions between sides need a
 * finished pairing.
 */
#include "domain/league/GameProof.h"

#include <algorithm>
#include <set>

#include "data/Innings.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileName.h"
#include "domain/game/FieldText.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/season/SeasonJournal.h"
#include "services/Ascii.h"
#include "services/Files.h"

namespace il::domain {

// The names here are repeated as plain string literals in the ask calls below, and nothing ties
// the two together at compile time, so a renamed rule must be changed in both places. One name can
// cover several separate checks: "decisions" is asked up to four times for a side and once more
// across the two sides.
const std::vector<ProofRule> ProofRules = {
    {"row total", "each row of the line score adds up, inning by inning, to its total"},
    {"runs row", "the batters' runs add up to the line score's Runs row"},
    {"hits row", "the batters' hits add up to the line score's Hits row"},
    {"errors row", "the players' errors add up to the line score's Errors row"},
    {"opponent's runs row", "the pitchers' runs add up to the line score's Opp. Runs row"},
    {"putouts", "the team's putouts are three for every inning its pitchers pitched (when "
                "putouts were kept)"},
    {"batter's hits", "a batter's hits are at least his doubles, triples and home runs"},
    {"batter's at bats", "a batter's at bats are at least his hits"},
    {"pitcher's earned runs", "a pitcher's earned runs are at most his runs"},
    {"team RBI", "the team's runs batted in are at most its runs"},
    {"result", "the game's result (won, lost, tied) is the one its runs give"},
    {"decisions", "at most one win, one loss and one save a side; the win and the save on "
                  "the side that scored more, the loss on the other, none in a tie"},
    {"other side", "each side's pitching H, R, BB, HB and SO are the other side's batting H, "
                   "R, BB, HBP and SO"},
    {"other side's runs", "each side's Opp. Runs row is the other side's Runs row, inning by "
                          "inning"},
    {"innings", "both sides name the same innings"},
    {"plate appearances",
     "a side's AB + BB + HBP + SH + SF are its runs, its runners left on base and the other "
     "side's putouts (when putouts were kept)"},
};

namespace {

// Both names are trimmed and lowered before comparing, so a name typed as an opponent matches the
// padded name from the league list: "Hawks" equals "HAWKS   ".
bool sameName(std::string_view a, std::string_view b) {
    return toLowerAscii(unpadded(a)) == toLowerAscii(unpadded(b));
}

// "SMITH JOHN #12", as the team file holds the names.
std::string who(const JournalLine& line) {
    std::string name = unpadded(line.lastName);
    const std::string first = unpadded(line.firstName);
    if (!first.empty()) {
        name += " " + first;
    }
    return name + " #" + unpadded(line.number);
}

// Sums the figure over the player lines, fielding figures such as PO and E included, since they
// sit among the batter columns. The result is independent of the line score, which is what makes
// comparing it with total() meaningful. A side with no lines gives 0.
int batting(const JournalGame& g, BatterColumn c) {
    int sum = 0;
    for (const JournalLine& line : g.lines) {
        sum += at(line.batting, c);
    }
    return sum;
}

int pitching(const JournalGame& g, PitcherColumn c) {
    int sum = 0;
    for (const JournalLine& line : g.lines) {
        sum += at(line.pitching, c);
    }
    return sum;
}

int total(const JournalGame& g, LineRow row) {
    return at(g.lineTotals, row);
}

// The outs the side's pitchers got: their innings pitched, each in whole innings and outs.
int outsPitched(const JournalGame& g) {
    int outs = 0;
    for (const JournalLine& line : g.lines) {
        // Innings are turned into outs before adding, because the digit after the point counts
        // thirds: 6.2 and 2.1 are 20 + 7 = 27 outs, which inningsShown writes as 9.0, where adding
        // them as decimals would give 8.3.
        const Innings innings = inningsOf(line.innings);
        outs += innings.whole * 3 + innings.outs;
    }
    return outs;
}

std::string inningsShown(int outs) {
    return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

// Putouts count only where the scorer kept them: a side with none at all did not.
bool putoutsKept(const JournalGame& g) {
    // A single putout is enough to count as kept, after which the full comparison applies. With a
    // sum of 0 the putout and plate appearance rules stay silent instead of questioning every game
    // whose scorer left the column empty.
    return batting(g, BatterColumn::PO) > 0;
}

// Collects the failed checks in the order they are asked. The lambdas handed to ask capture local
// variables by reference, which holds because ask calls them at once and stores only the finished
// text. take moves the list out, so it comes last, when the asking is done.
class Questions {
  public:
    // `figures` gives the figures' text, worked out only for a question asked: most games'
    // figures agree.
    template <typename Figures> void ask(bool holds, const char* rule, Figures figures) {
        if (!holds) {
            list_.push_back({rule, figures()});
        }
    }
    std::vector<ProofQuestion> take() { return std::move(list_); }

  private:
    std::vector<ProofQuestion> list_;
};

std::string figure(const char* name, int value) {
    return std::string(name) + " " + std::to_string(value);
}

// Two kinds of check: the line score against itself, row by row, then the line score's totals
// against the sums of the players' lines. A game without innings skips the first kind and still
// gets the second.
void proveRows(const JournalGame& g, Questions& q) {
    for (LineRow row : AllLineRows) {
        if (g.inningsUnknown) {
            break; // records that kept no runs by inning have their totals alone to prove
        }
        const std::vector<int>& innings = g.lineScore[index(row)];
        int sum = 0;
        for (int runs : innings) {
            sum += runs;
        }
        // The line score's totals stop at 999, as the entry screens keep them.
        const int expected = std::min(sum, 999);
        // The capped sum is compared but the raw one is shown: innings adding up to 1004 agree
        // with a total of 999, while against a total of 998 the text says 1004.
        q.ask(expected == total(g, row), "row total", [&] {
            return std::string(headingOf(row)) + " row: the innings add up to " +
                   std::to_string(sum) + ", its total is " + std::to_string(total(g, row));
        });
    }
    auto againstRow = [&](const char* rule, const char* what, int players, LineRow row) {
        q.ask(players == total(g, row), rule, [&] {
            return std::string(what) + " " + std::to_string(players) + ", " + headingOf(row) +
                   " row " + std::to_string(total(g, row));
        });
    };
    againstRow("runs row", "batters' R", batting(g, BatterColumn::R), LineRow::Runs);
    againstRow("hits row", "batters' H", batting(g, BatterColumn::H), LineRow::Hits);
    againstRow("errors row", "players' E", batting(g, BatterColumn::E), LineRow::Errors);
    againstRow("opponent's runs row", "pitchers' R", pitching(g, PitcherColumn::R),
               LineRow::OpponentRuns);
}

// The first three rules are asked line by line, so the text can name the player, and the RBI rule
// once for the whole team. Example: H 2 with one double and two home runs gives extra = 3 and
// raises "batter's hits". A player who only batted has 0 for both ER and R and passes the pitching
// rule.
void provePlayers(const JournalGame& g, Questions& q) {
    for (const JournalLine& line : g.lines) {
        const int hits = at(line.batting, BatterColumn::H);
        const int extra = at(line.batting, BatterColumn::Doubles) +
                          at(line.batting, BatterColumn::Triples) +
                          at(line.batting, BatterColumn::HR);
        q.ask(hits >= extra, "batter's hits", [&] {
            return who(line) + ": " + figure("H", hits) + ", 2B + 3B + HR " + std::to_string(extra);
        });
        const int atBats = at(line.batting, BatterColumn::AB);
        q.ask(atBats >= hits, "batter's at bats",
              [&] { return who(line) + ": " + figure("AB", atBats) + ", " + figure("H", hits); });
        const int earned = at(line.pitching, PitcherColumn::ER);
        const int runs = at(line.pitching, PitcherColumn::R);
        q.ask(earned <= runs, "pitcher's earned runs",
              [&] { return who(line) + ": " + figure("ER", earned) + ", " + figure("R", runs); });
    }
    // RBI is held against the sum of the batters' R, not the line score's Runs row, so a wrong
    // total in that row does not raise this question too. Fewer RBI than runs is normal, since a
    // run can score without one.
    const int rbi = batting(g, BatterColumn::RBI);
    const int runs = batting(g, BatterColumn::R);
    q.ask(rbi <= runs, "team RBI", [&] { return figure("RBI", rbi) + ", " + figure("R", runs); });
}

void provePutouts(const JournalGame& g, Questions& q) {
    if (!putoutsKept(g)) {
        return;
    }
    const int putouts = batting(g, BatterColumn::PO);
    const int outs = outsPitched(g);
    q.ask(putouts == outs, "putouts", [&] {
        return figure("PO", putouts) + ", innings pitched " + inningsShown(outs) + " (" +
               std::to_string(outs) + " outs)";
    });
}

// 1 when the side scored more, -1 when fewer, 0 in a tie.
int outcome(const JournalGame& g) {
    // The outcome comes from the line score's two totals, not from the players' runs. A mistyped
    // total can therefore raise the result and decision questions along with the row questions.
    const int runs = total(g, LineRow::Runs);
    const int against = total(g, LineRow::OpponentRuns);
    return runs > against ? 1 : runs < against ? -1 : 0;
}

std::string score(const JournalGame& g) {
    return std::to_string(total(g, LineRow::Runs)) + "-" +
           std::to_string(total(g, LineRow::OpponentRuns));
}

void proveDecisions(const JournalGame& g, Questions& q) {
    // GameResult's codes: 1 won, 2 lost, 3 tied.
    const int result = outcome(g) == 1 ? 1 : outcome(g) == -1 ? 2 : 3;
    static constexpr const char* ResultNames[] = {"", "won", "lost", "tied"};
    // A result code outside 1 to 3 raises no question. The same test keeps gameResult a valid
    // index into ResultNames.
    const bool known = g.gameResult >= 1 && g.gameResult <= 3;
    q.ask(!known || g.gameResult == result, "result", [&] {
        return std::string("the game is marked ") + (known ? ResultNames[g.gameResult] : "") +
               ", its runs are " + score(g);
    });
    const int wins = pitching(g, PitcherColumn::W);
    const int losses = pitching(g, PitcherColumn::L);
    const int saves = pitching(g, PitcherColumn::S);
    // This counts the decisions, and the three checks after it ask whether they are on the right
    // side, so one side can fail more than once: two W in a 2-5 loss give a question for the
    // number and another for the score. In a 4-4 tie outcome is 0, so any W, S or L is questioned.
    q.ask(wins <= 1 && losses <= 1 && saves <= 1, "decisions", [&] {
        return figure("W", wins) + ", " + figure("L", losses) + ", " + figure("S", saves);
    });
    q.ask(wins == 0 || outcome(g) == 1, "decisions",
          [&] { return "a W with runs of " + score(g); });
    q.ask(saves == 0 || outcome(g) == 1, "decisions",
          [&] { return "an S with runs of " + score(g); });
    q.ask(losses == 0 || outcome(g) == -1, "decisions",
          [&] { return "an L with runs of " + score(g); });
}

// Each side's pitching against the other's batting, one way.
void provePitchingAgainst(const JournalGame& pitchers, const JournalGame& batters,
                          const char* pitchingSide, const char* battingSide, Questions& q) {
    struct Pair {
        PitcherColumn pitched;
        BatterColumn batted;
        const char* name;
        const char* battedName;
    };
    static constexpr Pair Pairs[] = {
        {PitcherColumn::H, BatterColumn::H, "H", "H"},
        {PitcherColumn::R, BatterColumn::R, "R", "R"},
        {PitcherColumn::BB, BatterColumn::BB, "BB", "BB"},
        {PitcherColumn::HB, BatterColumn::HBP, "HB", "HBP"},
        {PitcherColumn::SO, BatterColumn::SO, "SO", "SO"},
    };
    // Both figures are sums of player lines, so this compares what two teams recorded separately
    // about the same events. It looks in one direction only, and proveSides calls it a second time
    // with the sides exchanged.
    for (const Pair& p : Pairs) {
        const int pitched = pitching(pitchers, p.pitched);
        const int batted = batting(batters, p.batted);
        q.ask(pitched == batted, "other side", [&] {
            return std::string(pitchingSide) + "'s pitchers " + p.name + " " +
                   std::to_string(pitched) + ", " + battingSide + "'s batters " + p.battedName +
                   " " + std::to_string(batted);
        });
    }
}

void proveRunsMirrored(const JournalGame& a, const JournalGame& b, const char* aName,
                       const char* bName, Questions& q) {
    if (a.inningsUnknown || b.inningsUnknown) {
        // Without the innings of both, the totals are what mirror each other.
        const int x = total(a, LineRow::OpponentRuns);
        const int y = total(b, LineRow::Runs);
        q.ask(x == y, "other side's runs", [&] {
            return std::string(aName) + "'s Opp. Runs " + std::to_string(x) + ", " + bName +
                   "'s Runs " + std::to_string(y);
        });
        return;
    }
    const std::vector<int>& against = a.lineScore[index(LineRow::OpponentRuns)];
    const std::vector<int>& runs = b.lineScore[index(LineRow::Runs)];
    // The longer row sets the count and the missing innings of the shorter one read as 0. If one
    // side recorded nine innings and the other ten, the tenth is questioned only when runs stand
    // in it. Each differing inning gives its own question.
    const std::size_t innings = std::max(against.size(), runs.size());
    for (std::size_t i = 0; i < innings; ++i) {
        const int x = i < against.size() ? against[i] : 0;
        const int y = i < runs.size() ? runs[i] : 0;
        q.ask(x == y, "other side's runs", [&] {
            return std::string("inning ") + std::to_string(i + 1) + ": " + aName + "'s Opp. Runs " +
                   std::to_string(x) + ", " + bName + "'s Runs " + std::to_string(y);
        });
    }
}

void provePlateAppearances(const JournalGame& batters, const JournalGame& fielders,
                           const char* side, const char* fielding, Questions& q) {
    // The fielders' putouts decide whether the rule can be asked, because the batting side's own
    // outs are not recorded as such: they appear as the other side's PO.
    if (!putoutsKept(fielders)) {
        return;
    }
    // Each batter who comes up ends by scoring, being left on base or being put out, so the two
    // sums must meet. Example: AB 34 + BB 3 + HBP 1 + SH 0 + SF 1 = 39, matching R 5 + LOB 7 + PO
    // 27 = 39. LOB comes from the line score, where it is kept for the team as a whole.
    const int appearances = batting(batters, BatterColumn::AB) +
                            batting(batters, BatterColumn::BB) +
                            batting(batters, BatterColumn::HBP) +
                            batting(batters, BatterColumn::SH) + batting(batters, BatterColumn::SF);
    const int runs = batting(batters, BatterColumn::R);
    const int left = total(batters, LineRow::LeftOnBase);
    const int putouts = batting(fielders, BatterColumn::PO);
    q.ask(appearances == runs + left + putouts, "plate appearances", [&] {
        return std::string(side) + ": AB + BB + HBP + SH + SF " + std::to_string(appearances) +
               ", R + LOB + " + fielding + "'s PO " + std::to_string(runs) + " + " +
               std::to_string(left) + " + " + std::to_string(putouts);
    });
}

// Catches what the count within one side cannot: a save credited by each team is one a side but
// two for the game. Two W on a single side are reported here as well as by proveDecisions.
void proveDecisionsAcross(const JournalGame& a, const JournalGame& b, Questions& q) {
    const int wins = pitching(a, PitcherColumn::W) + pitching(b, PitcherColumn::W);
    const int losses = pitching(a, PitcherColumn::L) + pitching(b, PitcherColumn::L);
    const int saves = pitching(a, PitcherColumn::S) + pitching(b, PitcherColumn::S);
    q.ask(wins <= 1 && losses <= 1 && saves <= 1, "decisions", [&] {
        return "both sides: " + figure("W", wins) + ", " + figure("L", losses) + ", " +
               figure("S", saves);
    });
}

} // namespace

std::vector<ProofQuestion> proveSide(const JournalGame& side) {
    Questions q;
    proveRows(side, q);
    provePutouts(side, q);
    provePlayers(side, q);
    proveDecisions(side, q);
    return q.take();
}

// The directional checks run twice with sides and labels swapped together, so "this side" in the
// texts means the first argument throughout. Innings and decisions are symmetric and are asked
// once.
std::vector<ProofQuestion> proveSides(const JournalGame& side, const JournalGame& other) {
    Questions q;
    provePitchingAgainst(side, other, "this side", "the other side", q);
    provePitchingAgainst(other, side, "the other side", "this side", q);
    proveRunsMirrored(side, other, "this side", "the other side", q);
    proveRunsMirrored(other, side, "the other side", "this side", q);
    q.ask(side.gameInnings == other.gameInnings, "innings", [&] {
        return "this side " + std::to_string(side.gameInnings) + ", the other side " +
               std::to_string(other.gameInnings);
    });
    provePlateAppearances(side, other, "this side", "the other side", q);
    provePlateAppearances(other, side, "the other side", "this side", q);
    proveDecisionsAcross(side, other, q);
    return q.take();
}

bool mayBeOtherSide(std::string_view team, const JournalGame& side, std::string_view otherTeam,
                    const JournalGame& other) {
    // Two undated games would compare as equal, so an empty date rules a pairing out. Only the
    // code 1 counts as home, so two sides that both carry some other code are not paired.
    return !side.date.empty() && side.date == other.date && sameName(side.opponent, otherTeam) &&
           sameName(other.opponent, team) &&
           (side.homeOrVisitor == 1) != (other.homeOrVisitor == 1);
}

namespace {

// games and numbers run in parallel: numbers[g] is the journal number of games[g], and both must
// be filled together.
struct TeamGames {
    std::string team;
    std::vector<JournalGame> games; // in the season, numbered from 1 in journal order
    std::vector<int> numbers;
};

TeamGames gamesOf(Files& files, const std::string& team) {
    TeamGames t{team, {}, {}};
    const std::vector<JournalGame> all = liveJournal(files, teamFileName("", "", team));
    // Removed games are left out but still use up their number. With the second of three games
    // removed, games holds two entries numbered 1 and 3, so the number cannot be worked out from
    // the index.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i].removed) {
            t.games.push_back(all[i]);
            t.numbers.push_back(static_cast<int>(i) + 1);
        }
    }
    return t;
}

// The other side of `teams[t].games[g]`: among the unclaimed games that may be it, the first
// whose score is this one's mirrored, else the first; (-1, -1) when there is none.
std::pair<int, int> otherSideOf(const std::vector<TeamGames>& teams, std::size_t t, std::size_t g,
                                const std::set<std::pair<std::size_t, std::size_t>>& claimed) {
    const JournalGame& side = teams[t].games[g];
    // Remembers the first candidate as a fallback while the search goes on for a mirrored score.
    // In a double header of 5-3 and 2-4, the 2-4 game finds the opponent's 4-2 even if their 3-5
    // comes earlier. When no score mirrors, the fallback still pairs the game, so the differing
    // figures get questioned.
    std::pair<int, int> first{-1, -1};
    for (std::size_t u = 0; u < teams.size(); ++u) {
        if (u == t) {
            continue;
        }
        for (std::size_t h = 0; h < teams[u].games.size(); ++h) {
            const JournalGame& other = teams[u].games[h];
            if (claimed.count({u, h}) ||
                !mayBeOtherSide(teams[t].team, side, teams[u].team, other)) {
                continue;
            }
            const std::pair<int, int> found{static_cast<int>(u), static_cast<int>(h)};
            if (total(side, LineRow::Runs) == total(other, LineRow::OpponentRuns) &&
                total(other, LineRow::Runs) == total(side, LineRow::OpponentRuns)) {
                return found;
            }
            if (first.first < 0) {
                first = found;
            }
        }
    }
    return first;
}

} // namespace

std::vector<GameProof> proveLeague(Files& files, const std::string& onlyTeam) {
    const std::string listName =
        std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
    const LeagueTeamList list = LeagueTeamList::load(files, listName);
    std::vector<TeamGames> teams;
    for (const std::string& name : list.names()) {
        // Listed teams without a file are skipped, so the indices t and u below are positions in
        // teams, not in the list. The order of the list is kept, which the comparison of u with t
        // relies on later.
        if (files.probe(teamFileName("", "", name))) {
            teams.push_back(gamesOf(files, name));
        }
    }
    // Each game's other side, claimed by the first side that finds it, so that a double
    // header's two games pair one to one.
    std::set<std::pair<std::size_t, std::size_t>> claimed;
    std::vector<std::vector<std::pair<int, int>>> others(teams.size());
    for (std::size_t t = 0; t < teams.size(); ++t) {
        others[t].assign(teams[t].games.size(), {-1, -1});
    }
    for (std::size_t t = 0; t < teams.size(); ++t) {
        for (std::size_t g = 0; g < teams[t].games.size(); ++g) {
            if (claimed.count({t, g})) {
                continue;
            }
            const std::pair<int, int> o = otherSideOf(teams, t, g, claimed);
            if (o.first >= 0) {
                const auto u = static_cast<std::size_t>(o.first);
                const auto h = static_cast<std::size_t>(o.second);
                // Both games are claimed and the link is written in both directions, so the later
                // team reaches its partner without a search of its own. A game that finds none
                // stays unclaimed and keeps (-1, -1).
                claimed.insert({t, g});
                claimed.insert({u, h});
                others[t][g] = o;
                others[u][h] = {static_cast<int>(t), static_cast<int>(g)};
            }
        }
    }
    std::vector<GameProof> proofs;
    for (std::size_t t = 0; t < teams.size(); ++t) {
        // The filter comes after the pairing, so asking for one team gives the same pairs as
        // proving the whole league. The name is padded to the list's form and must then match
        // exactly; a team that is not there yields an empty result.
        if (!onlyTeam.empty() && teams[t].team != LeagueTeamList::padded(onlyTeam)) {
            continue;
        }
        for (std::size_t g = 0; g < teams[t].games.size(); ++g) {
            const JournalGame& side = teams[t].games[g];
            GameProof proof;
            proof.team = teams[t].team;
            proof.number = teams[t].numbers[g];
            proof.date = side.date;
            proof.opponent = side.opponent;
            proof.home = side.homeOrVisitor == 1;
            proof.questions = proveSide(side);
            const auto [u, h] = others[t][g];
            if (u >= 0) {
                const auto& other = teams[static_cast<std::size_t>(u)];
                proof.otherTeam = other.team;
                proof.otherNumber = other.numbers[static_cast<std::size_t>(h)];
                // Over the whole league the questions between the sides come once, with the
                // side of the team listed first.
                if (!onlyTeam.empty() || static_cast<std::size_t>(u) > t) {
                    std::vector<ProofQuestion> across =
                        proveSides(side, other.games[static_cast<std::size_t>(h)]);
                    proof.questions.insert(proof.questions.end(), across.begin(), across.end());
                }
            }
            proofs.push_back(std::move(proof));
        }
    }
    return proofs;
}

} // namespace il::domain
