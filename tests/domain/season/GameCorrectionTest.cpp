#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/TeamFileName.h"
#include "data/TeamRestore.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/season/GameCorrection.h"
#include "domain/season/SeasonFileUpdate.h"
#include "domain/season/SeasonJournal.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"

namespace il::domain {
namespace {

// HAWKS with two games of a season from zero: ADAMS bats in both, BAKER pitches in both.
struct Season {
    test::Harness h;
    std::string team;

    Season() {
        test::TeamBuilder b("HAWKS");
        b.player("ADAMS", "A", "1", "7").player("BAKER", "B", "2", "1");
        team = b.save(h);
        add(game(4, 2), "2026-05-01");
        add(game(3, 1), "2026-05-02");
    }

    GameState game(int atBats, int hits) const {
        GameState g;
        g.TeamFileName = team;
        g.OpponentName = "RIVALS";
        g.DayNight = 1;
        g.StandardInnings = 9;
        g.GameInnings = 9;
        g.Umpires[1] = "WEST";
        g.Scorers[1] = "SMITH";
        batter(g, 1, BatterColumn::G) = 1;
        batter(g, 1, BatterColumn::AB) = static_cast<std::int16_t>(atBats);
        batter(g, 1, BatterColumn::H) = static_cast<std::int16_t>(hits);
        pitcher(g, 2, PitcherColumn::G) = 1;
        pitcher(g, 2, PitcherColumn::W) = 1;
        g.PitcherInnings[2] = 9;
        return g;
    }

    void add(GameState g, const char* date) { addGameToTeamFile(h.files, g, date); }
    std::string file() { return h.files.readWhole(team); }
    std::string journal() { return h.files.readWhole(journalFileName(team)); }
    std::vector<JournalGame> games() { return liveJournal(h.files, team); }
    GameCorrection correct(int number, const GameEdit& edit) {
        return correctSeasonGame(h.files, team, number, edit, "2026-06-01");
    }
};

GameEdit dateAndOpponent(const char* date, const char* opponent) {
    GameEdit e;
    e.date = date;
    e.opponent = opponent;
    return e;
}

TEST(GameCorrection, EveryDetailIsCorrectedByALineOfItsOwnAndTheLatestCounts) {
    Season s;
    const std::string teamFile = s.file();
    const std::string backup = s.h.files.readWhole(teamBackupName(s.team));
    const JournalGame played = s.games()[0];

    GameEdit all = dateAndOpponent("2026-04-28", "Falcons Ré");
    all.dayNight = 2;
    all.umpires = std::vector<std::string>{" Castle ", "", "Okonjo"};
    all.scorers = std::vector<std::string>{"Visitor", "Home"};
    const GameCorrection done = s.correct(1, all);
    EXPECT_EQ(done.before, detailsOf(played));
    EXPECT_EQ(done.after.opponent, "Falcons R\x82"); // é in the code page
    s.correct(1, dateAndOpponent("2026-04-29", "FALCONS"));

    std::vector<JournalGame> games = s.games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].date, "2026-04-29");
    EXPECT_EQ(games[0].opponent, "FALCONS");
    EXPECT_EQ(games[0].dayNight, 2); // kept from the first correction
    EXPECT_EQ(games[0].umpires, (std::array<std::string, 7>{"", "Castle", "", "Okonjo"}));
    EXPECT_EQ(games[0].scorers, (std::array<std::string, 3>{"", "Visitor", "Home"}));
    // Nothing but the details: the players' lines, the line score and the totals as played.
    JournalGame asPlayed = games[0];
    setDetails(asPlayed, detailsOf(played));
    EXPECT_EQ(asPlayed, played);
    EXPECT_EQ(games[1], readJournal(s.h.files, s.team)[1]);

    // The team file and its backup untouched, the journal two lines longer, the season's totals
    // still those of its journal, and the journal read whole agrees with it read live.
    EXPECT_EQ(s.file(), teamFile);
    EXPECT_EQ(s.h.files.readWhole(teamBackupName(s.team)), backup);
    EXPECT_EQ(readJournalRecords(s.h.files, s.team).size(), 4u);
    EXPECT_EQ(rebuiltSeason(s.h.files, s.team), teamFile);
    EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());
    EXPECT_EQ(readJournal(s.h.files, s.team), games);

    // The journal's later changes go on from the corrected game.
    s.add(s.game(5, 3), "2026-05-03");
    removeSeasonGame(s.h.files, s.team, 1, "2026-06-02");
    games = s.games();
    ASSERT_EQ(games.size(), 3u);
    EXPECT_TRUE(games[0].removed);
    EXPECT_EQ(games[0].opponent, "FALCONS");
    EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());
    EXPECT_EQ(rebuiltSeason(s.h.files, s.team), s.file());
}

TEST(GameCorrection, WhatIsNoCorrectionOfAGameOfTheSeasonIsRefusedWithNothingWritten) {
    Season s;
    removeSeasonGame(s.h.files, s.team, 2, "2026-06-01");
    struct Case {
        const char* what;
        int number;
        GameEdit edit;
        const char* message;
    };
    GameEdit sevenUmpires;
    sevenUmpires.umpires = std::vector<std::string>(7, "UMP");
    GameEdit longUmpire;
    longUmpire.umpires = std::vector<std::string>{std::string(20, 'U')};
    GameEdit longScorer;
    longScorer.scorers = std::vector<std::string>{"", std::string(31, 'S')};
    GameEdit threeScorers;
    threeScorers.scorers = std::vector<std::string>{"A", "B", "C"};
    GameEdit evening;
    evening.dayNight = 3;
    GameEdit sameAgain = dateAndOpponent("2026-05-01", " RIVALS");
    sameAgain.umpires = std::vector<std::string>{"WEST"};
    const Case cases[] = {
        {"no game 0", 0, dateAndOpponent("2026-04-01", "X"), "no game 0"},
        {"no game 3", 3, dateAndOpponent("2026-04-01", "X"), "no game 3"},
        {"a game taken out", 2, dateAndOpponent("2026-04-01", "X"), "taken out"},
        {"the same details", 1, sameAgain, "already has those details"},
        {"no such day", 1, dateAndOpponent("2026-02-29", "X"), "not a day of the calendar"},
        {"a date as typed elsewhere", 1, dateAndOpponent("5/1/2026", "X"), "YYYY-MM-DD"},
        {"an opponent of 15", 1, dateAndOpponent("2026-04-01", "ABCDEFGHIJKLMNO"), "14"},
        {"an opponent of blanks", 1, dateAndOpponent("2026-04-01", "   "), "not none"},
        {"outside the code page", 1, dateAndOpponent("2026-04-01", "\xE6\x97\xA5"), "U+65E5"},
        {"a control character", 1, dateAndOpponent("2026-04-01", "A\tB"), "control"},
        {"seven umpires", 1, sevenUmpires, "6 umpires"},
        {"an umpire of 20", 1, longUmpire, "19 characters"},
        {"a scorer of 31", 1, longScorer, "30 characters"},
        {"three scorers", 1, threeScorers, "2 scorers"},
        {"neither day nor night", 1, evening, "day or by night"},
    };
    const std::string journal = s.journal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message;
        EXPECT_EQ(test::errorOf([&] {
                      try {
                          s.correct(c.number, c.edit);
                      } catch (const RuntimeError& e) {
                          message = e.what();
                          throw;
                      }
                  }),
                  err::BadFileName);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_EQ(s.journal(), journal);
    }
}

// A correction changes no team file, so the changes around it are believed or not as without
// it: a restore after it still takes its game's season update back, and an update made then
// still goes on from the restored file.
TEST(GameCorrection, TheChainOfDigestsPassesOverACorrection) {
    Season s;
    s.correct(2, dateAndOpponent("2026-04-30", "EAGLES"));
    restoreTeamBackup(s.h.files, s.team); // the second game's update taken back
    std::vector<JournalGame> games = s.games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());
    // Corrections of a game no longer in the season go nowhere.
    EXPECT_EQ(test::errorOf([&] { s.correct(2, dateAndOpponent("2026-04-30", "X")); }),
              err::BadFileName);

    s.add(s.game(5, 3), "2026-05-03");
    games = s.games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].date, "2026-05-03");
    EXPECT_EQ(games[1].opponent, "RIVALS");
    EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());
    EXPECT_EQ(rebuiltSeason(s.h.files, s.team), s.file());
}

// A game taken out and added again brings the team file back to the bytes it had after a
// later game, so two games of the journal have one digest: a correction or a removal names
// the game of its number among them, not the latest.
TEST(GameCorrection, AGameIsNamedByItsNumberAmongGamesOfOneDigest) {
    Season s;
    removeSeasonGame(s.h.files, s.team, 1, "2026-06-01");
    s.add(s.game(4, 2), "2026-05-01"); // game 1 again: the file as after game 2
    const std::vector<JournalRecord> records = readJournalRecords(s.h.files, s.team);
    ASSERT_EQ(records[1].totalsDigest, records[3].totalsDigest);

    s.correct(2, dateAndOpponent("2026-05-02", "EAGLES"));
    std::vector<JournalGame> games = s.games();
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[1].opponent, "EAGLES");
    EXPECT_EQ(games[2].opponent, "RIVALS");

    removeSeasonGame(s.h.files, s.team, 2, "2026-06-02");
    games = s.games();
    EXPECT_TRUE(games[1].removed);
    EXPECT_FALSE(games[2].removed);
    EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());
}

// The journal's last line cut short: the correction starts on a line of its own after it,
// which is left as it stood, counted for nothing.
TEST(GameCorrection, AfterALastLineCutShortTheCorrectionStartsALineOfItsOwn) {
    Season s;
    const std::string journal = s.journal();
    const std::string cut = journal.substr(0, journal.size() - 40);
    s.h.files.replaceWhole(journalFileName(s.team), cut);
    s.correct(1, dateAndOpponent("2026-04-30", "EAGLES"));
    const std::string now = s.journal();
    ASSERT_EQ(now.substr(0, cut.size() + 1), cut + "\n");
    const std::vector<JournalRecord> records = readJournalRecords(s.h.files, s.team);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_TRUE(records[1].damaged());
    ASSERT_TRUE(records[2].correction);
    EXPECT_EQ(readJournal(s.h.files, s.team)[0].opponent, "EAGLES");
}

} // namespace
} // namespace il::domain
