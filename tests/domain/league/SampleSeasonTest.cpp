/*
 * Plays the sample league's season in memory and checks the files it leaves behind. PlayedLeague
 * prepares a store, writes the teams and plays the games, so a test starts from a finished season.
 * The first test reads each team's journal, reduces a game's player lines with sums, and holds the
 * result against the line score, the game result and the opponent's journal. The second plays the
 * season twice in separate stores and compares team files and journals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "data/TeamFileName.h"
#include "domain/game/GameColumns.h"
#include "domain/league/SampleLeague.h"
#include "domain/league/SampleSeason.h"
#include "domain/season/SeasonJournal.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "support/FakeEnvironment.h"

namespace il::domain {
namespace {

// The store and the environment are declared before files because members are built in declaration
// order and files is constructed from both. In the body the teams must be written before the
// season can be played with them.
struct PlayedLeague {
    PlayedLeague() : files(store, env, "league") {
        store.addFolder("league");
        writeSampleLeague(files);
        games = playSampleSeason(files, sampleTeamNames());
    }
    MemoryFileStore store;
    FakeEnvironment env;
    Files files;
    int games = 0;
};

// For an empty or all-blank text the search gives npos, and adding 1 wraps it to 0, so trimmed
// returns an empty string. Leading blanks stay.
int trimmedEnd(const std::string& s) {
    return static_cast<int>(s.find_last_not_of(' ') + 1);
}

std::string trimmed(const std::string& s) {
    return s.substr(0, static_cast<std::size_t>(trimmedEnd(s)));
}

// The digit after the point counts outs, not tenths: 6.2 is 6 * 3 + 2 = 20 outs. Rounding is
// needed because 7.1 - 7 comes out slightly under 0.1, and a plain cast would lose that out.
int outsOf(double innings) {
    const int whole = static_cast<int>(innings);
    return whole * 3 + static_cast<int>(std::lround((innings - whole) * 10));
}

// Sums of one team's lines of a game.
struct LineSums {
    int runs = 0, hits = 0, errors = 0, wins = 0, losses = 0, saves = 0, starts = 0, outs = 0,
        runsAllowed = 0, gameWinning = 0;
};

// Besides adding up, it checks each line for itself: hits within at bats, earned runs within runs.
// A failure there doesn't stop the sum.
LineSums sums(const JournalGame& g) {
    LineSums s;
    for (const JournalLine& l : g.lines) {
        s.runs += at(l.batting, BatterColumn::R);
        s.hits += at(l.batting, BatterColumn::H);
        s.errors += at(l.batting, BatterColumn::E);
        s.gameWinning += at(l.batting, BatterColumn::GWB);
        s.wins += at(l.pitching, PitcherColumn::W);
        s.losses += at(l.pitching, PitcherColumn::L);
        s.saves += at(l.pitching, PitcherColumn::S);
        s.starts += at(l.pitching, PitcherColumn::GS);
        s.runsAllowed += at(l.pitching, PitcherColumn::R);
        s.outs += outsOf(l.innings);
        EXPECT_LE(at(l.batting, BatterColumn::H), at(l.batting, BatterColumn::AB));
        EXPECT_LE(at(l.pitching, PitcherColumn::ER), at(l.pitching, PitcherColumn::R));
    }
    return s;
}

int total(const JournalGame& g, LineRow row) {
    return at(g.lineTotals, row);
}

TEST(SampleSeason, EveryGameAddsUpOnBothTeamsJournals) {
    PlayedLeague league;
    ASSERT_GT(league.games, 40);
    std::map<std::string, std::vector<JournalGame>> journals;
    int sides = 0;
    for (const std::string& team : sampleTeamNames()) {
        journals[team] = liveJournal(league.files, teamFileName("", "", team));
        // Must stop the test here, since front() on an empty journal is undefined.
        ASSERT_FALSE(journals[team].empty()) << team;
        EXPECT_TRUE(journals[team].front().fromZero) << team;
        sides += static_cast<int>(journals[team].size());
    }
    // Each game stands in two journals, once for either team.
    EXPECT_EQ(sides, 2 * league.games);

    for (const auto& [team, games] : journals) {
        for (std::size_t n = 0; n < games.size(); ++n) {
            const JournalGame& g = games[n];
            SCOPED_TRACE(team + " game " + std::to_string(n + 1));
            const LineSums s = sums(g);
            // The box score adds up to the line score.
            EXPECT_EQ(s.runs, total(g, LineRow::Runs));
            EXPECT_EQ(s.hits, total(g, LineRow::Hits));
            EXPECT_EQ(s.errors, total(g, LineRow::Errors));
            EXPECT_EQ(s.runsAllowed, total(g, LineRow::OpponentRuns));
            int byInning = 0;
            for (int r : at(g.lineScore, LineRow::Runs)) {
                byInning += r;
            }
            EXPECT_EQ(byInning, total(g, LineRow::Runs));
            EXPECT_GE(g.gameInnings, 9);
            EXPECT_EQ(s.starts, 1);
            // No ties: one decision on each side, the save only with the win.
            const bool won = total(g, LineRow::Runs) > total(g, LineRow::OpponentRuns);
            EXPECT_NE(total(g, LineRow::Runs), total(g, LineRow::OpponentRuns));
            EXPECT_EQ(g.gameResult, won ? 1 : 2);
            EXPECT_EQ(s.wins, won ? 1 : 0);
            EXPECT_EQ(s.losses, won ? 0 : 1);
            EXPECT_LE(s.saves, won ? 1 : 0);
            EXPECT_LE(s.gameWinning, won ? 1 : 0);
            // The visitors bat every out of every inning; the home side's last half may be
            // cut short or not played.
            const bool home = g.homeOrVisitor == 1;
            // A side's outs are those its pitchers got, so the home side's count the visitors'
            // batting. In nine innings that is exactly 27 for the home side and 24 to 27 for the
            // visitors.
            if (home) {
                EXPECT_EQ(s.outs, 3 * g.gameInnings);
            } else {
                EXPECT_LE(s.outs, 3 * g.gameInnings);
                EXPECT_GE(s.outs, 3 * (g.gameInnings - 1));
            }

            // The same game on the opponent's journal, seen from the other side.
            int matching = 0;
            // The opponent's name is trimmed to match the map's keys. An unknown name would add an
            // empty journal and leave matching at 0.
            for (const JournalGame& o : journals[trimmed(g.opponent)]) {
                matching += o.date == g.date && trimmed(o.opponent) == team &&
                            o.homeOrVisitor != g.homeOrVisitor &&
                            total(o, LineRow::Runs) == total(g, LineRow::OpponentRuns) &&
                            total(o, LineRow::OpponentRuns) == total(g, LineRow::Runs) &&
                            o.gameInnings == g.gameInnings && o.umpires == g.umpires;
            }
            // Exactly one: 0 means the opponent lacks the game, 2 that it was entered twice.
            EXPECT_EQ(matching, 1);
        }
    }
}

TEST(SampleSeason, TheTotalsAreTheJournalsGamesAndTheSameEveryTime) {
    PlayedLeague one;
    PlayedLeague two;
    for (const std::string& team : sampleTeamNames()) {
        const std::string file = teamFileName("", "", team);
        SCOPED_TRACE(team);
        EXPECT_TRUE(journalDisagreements(one.files, file).empty());
        EXPECT_EQ(rebuiltSeason(one.files, file), one.store.contents(one.files.hostPath(file)));
        EXPECT_EQ(one.store.contents(one.files.hostPath(file)),
                  two.store.contents(two.files.hostPath(file)));
        // Journals are compared too, as different games could add up to equal totals.
        const std::string journal = journalFileName(file);
        EXPECT_EQ(one.store.contents(one.files.hostPath(journal)),
                  two.store.contents(two.files.hostPath(journal)));
    }
}

} // namespace
} // namespace il::domain
