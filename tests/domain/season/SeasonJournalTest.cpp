#include <gtest/gtest.h>

#include "data/GameState.h"
#include "data/TeamFile.h"
#include "data/TeamFileImage.h"
#include "data/TeamRestore.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/league/RosterImport.h"
#include "domain/season/SeasonAddition.h"
#include "domain/season/SeasonFileUpdate.h"
#include "domain/season/SeasonJournal.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"

namespace il::domain {
namespace {

// A team with no season yet, and two games: ADAMS bats in both, BAKER pitches in both.
struct Season {
    test::Harness h;
    std::string team;
    GameState first, second;

    explicit Season(bool fromZero = true) {
        test::TeamBuilder b("HAWKS");
        b.player("ADAMS", "A", "1", "7");
        if (!fromZero) {
            b.batting({5, 20, 3, 6});
        }
        b.player("BAKER", "B", "2", "1");
        b.player("COLE", "C", "3", "2");
        team = b.save(h);
        first = game(4, 2, "6.2", 3);
        second = game(3, 1, "2.2", 1);
    }

    GameState game(int atBats, int hits, const char* innings, int earnedRuns,
                   int standardInnings = 9) const {
        GameState g;
        g.TeamFileName = team;
        g.OpponentName = "RIVALS";
        g.StandardInnings = static_cast<std::int16_t>(standardInnings);
        g.GameInnings = static_cast<std::int16_t>(standardInnings);
        batter(g, 1, BatterColumn::G) = 1;
        batter(g, 1, BatterColumn::AB) = static_cast<std::int16_t>(atBats);
        batter(g, 1, BatterColumn::H) = static_cast<std::int16_t>(hits);
        batter(g, 1, BatterColumn::E) = 1;
        pitcher(g, 2, PitcherColumn::G) = 1;
        pitcher(g, 2, PitcherColumn::W) = 1;
        pitcher(g, 2, PitcherColumn::ER) = static_cast<std::int16_t>(earnedRuns);
        g.PitcherInnings[2] = std::stof(innings);
        return g;
    }

    std::string file() { return h.files.readWhole(team); }
    void add(GameState g, const char* date) { addGameToTeamFile(h.files, g, date); }
};

TEST(SeasonJournal, EachSeasonUpdateAppendsItsGame) {
    Season s;
    s.add(s.first, "2026-12-01");
    s.add(s.second, "2026-12-02");
    std::vector<JournalGame> games = readJournal(s.h.files, s.team);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_TRUE(games[0].fromZero);
    EXPECT_FALSE(games[1].fromZero);
    EXPECT_EQ(games[1].date, "2026-12-02");
    EXPECT_EQ(readJournalRecords(s.h.files, s.team)[1].totalsDigest, totalsDigest(s.file()));
    ASSERT_EQ(games[0].lines.size(), 2u);
    EXPECT_EQ(games[0].lines[0].lastName.substr(0, 5), "ADAMS");
    EXPECT_EQ(games[0].lines[1].innings, 6.2);
}

TEST(SeasonJournal, RemovingAGameAndAddingItAgainGivesTheSameFile) {
    Season s;
    s.add(s.first, "2026-12-01");
    s.add(s.second, "2026-12-02");
    const std::string both = s.file();

    EXPECT_TRUE(removeSeasonGame(s.h.files, s.team, 1).written);
    PlayerBlock adams = TeamFile::open(s.h.files, s.team).readBlock(1);
    EXPECT_EQ(readCount(adams.batting.AtBats), 3);
    EXPECT_EQ(readCount(adams.header.Errors), 1);
    PitchingTotals baker = TeamFile::open(s.h.files, s.team).readBlock(2).pitching;
    EXPECT_EQ(baker.InningsText, "  2.2"); // 9.1 - 6.2, borrowing an inning for the outs
    EXPECT_TRUE(readJournal(s.h.files, s.team)[0].removed);
    EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());

    std::string again = addGameToSeason(s.file(), s.first, s.team).teamFile;
    EXPECT_EQ(again, both);

    EXPECT_EQ(test::errorOf([&] { removeSeasonGame(s.h.files, s.team, 1); }), err::BadFileName);
    EXPECT_EQ(test::errorOf([&] { removeSeasonGame(s.h.files, s.team, 3); }), err::BadFileName);
}

TEST(SeasonJournal, RebuildWorksTheTotalsOutFromTheJournalAlone) {
    Season s;
    s.add(s.first, "2026-12-01");
    s.add(s.second, "2026-12-02");
    const std::string both = s.file();
    // A count changed behind the journal's back is reported, and the rebuild mends it.
    std::string bytes = both;
    bytes.replace(static_cast<std::size_t>(82 * 60 + 8), 4, "  99"); // ADAMS's season at bats
    s.h.files.replaceWhole(s.team, bytes);
    std::vector<std::string> found = journalDisagreements(s.h.files, s.team);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "ADAMS A: AtBats 99 / 7");
    rebuildSeason(s.h.files, s.team);
    EXPECT_EQ(s.file(), both);
    EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());
}

// Seasons of 7- and 9-inning games, each game taken out in turn: the season left is the one
// the other games make when added to a season of zeros, the rebuild from the journal gives
// the same bytes, and the journal's check finds nothing. The earned-run averages and their
// innings are those of the latest game still in the season, as its own update left them.
TEST(SeasonJournal, TakingOutAnyGameAgreesWithTheRebuildByteForByte) {
    struct Played {
        int atBats, hits;
        const char* innings;
        int earnedRuns, standardInnings;
    };
    const std::vector<std::vector<Played>> seasons = {
        {{4, 2, "6.2", 3, 9}, {3, 1, "2.2", 1, 7}},
        {{4, 2, "6.2", 3, 7}, {3, 1, "2.2", 1, 9}},
        {{4, 2, "5.0", 2, 7}, {5, 3, "7.1", 1, 9}, {2, 0, "3.0", 3, 7}},
        {{4, 2, "9.0", 2, 9}, {5, 3, "1.1", 1, 9}, {2, 0, "4.2", 3, 7}, {1, 1, "2.0", 0, 9}},
    };
    for (std::size_t k = 0; k < seasons.size(); ++k) {
        const std::vector<Played>& played = seasons[k];
        for (std::size_t out = 0; out < played.size(); ++out) {
            SCOPED_TRACE("season " + std::to_string(k) + ", game " + std::to_string(out + 1));
            Season s;
            std::string expected = s.file();
            for (std::size_t i = 0; i < played.size(); ++i) {
                const Played& p = played[i];
                GameState g = s.game(p.atBats, p.hits, p.innings, p.earnedRuns, p.standardInnings);
                if (i != out) {
                    expected = addGameToSeason(expected, g, s.team).teamFile;
                }
                s.add(g, "2026-12-01");
            }
            removeSeasonGame(s.h.files, s.team, static_cast<int>(out) + 1);
            EXPECT_EQ(s.file(), expected);
            EXPECT_EQ(rebuiltSeason(s.h.files, s.team), s.file());
            EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());
        }
        // Every game taken out, one after another: each step agrees with the rebuild.
        Season s;
        for (const Played& p : played) {
            s.add(s.game(p.atBats, p.hits, p.innings, p.earnedRuns, p.standardInnings), "d");
        }
        for (std::size_t out = played.size(); out >= 1; --out) {
            SCOPED_TRACE("season " + std::to_string(k) + ", all out, now game " +
                         std::to_string(out));
            removeSeasonGame(s.h.files, s.team, static_cast<int>(out));
            EXPECT_EQ(rebuiltSeason(s.h.files, s.team), s.file());
        }
    }
}

// The check compares the earned-run average and its innings with the journal too: both are
// worked out from the season, so a change behind the journal's back is a disagreement.
TEST(SeasonJournal, TheCheckFindsAnEarnedRunAverageOrItsInningsChanged) {
    struct Case {
        std::size_t offset;
        const char* text;
        const char* found;
    };
    const std::size_t baker = 87 + 4; // BAKER's pitching record
    const Case cases[] = {
        {baker * 60 - 60 + 8, "1.11", "BAKER B: EraText 1.11 / 3.85"},
        {baker * 60 - 60 + 57, "  7", "BAKER B: EraInnings 7 / 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        Season s;
        s.add(s.first, "2026-12-01");
        s.add(s.second, "2026-12-02");
        std::string bytes = s.file();
        bytes.replace(c.offset, std::string(c.text).size(), c.text);
        s.h.files.replaceWhole(s.team, bytes);
        EXPECT_EQ(journalDisagreements(s.h.files, s.team), std::vector<std::string>{c.found});
    }
}

// A player added after the games, who has played none of them, is no disagreement and
// nothing for a rebuild to change, whether his figures were left blank and never worked out
// (an import, or the player data form, which leaves his EraInnings blank too) or worked out
// by a later season update he did not play in. A figure typed for him by hand still is one.
TEST(SeasonJournal, APlayerWhoHasPlayedNoGameIsNoDisagreement) {
    struct Case {
        const char* way;
        bool formBlanks;   // EraInnings left blank, as the player data form leaves it
        bool updateAfter;  // a season update after he was added, without him
        const char* typed; // his season at bats typed by hand, or nothing
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"import", false, false, nullptr, {}},
        {"form", true, false, nullptr, {}},
        {"import, then an update", false, true, nullptr, {}},
        {"form, then an update", true, true, nullptr, {}},
        {"form, at bats typed",
         true,
         false,
         "   5",
         {"NEWMAN N: AtBats 5 / 0", "NEWMAN N: EraText  / 0.00", "NEWMAN N: EraInnings 0 / 9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Season s;
        s.add(s.first, "2026-12-01");
        TeamFileImage image = TeamFileImage::fromBytes(s.team, s.file());
        ASSERT_TRUE(importRoster(image, "last,first,number,position\nNEWMAN,NED,91,4\n").empty());
        int block = 0;
        for (const RosterEntry& e : image.roster()) {
            block = e.LastName.starts_with("NEWMAN") ? e.blockStart() : block;
        }
        ASSERT_NE(block, 0);
        auto pitching = image.view<PitchingTotals>(block + 4);
        if (c.formBlanks) {
            pitching.EraInnings = "   ";
        }
        image.setView(block + 4, pitching);
        if (c.typed) {
            auto batting = image.view<BattingTotals>(block + 1);
            batting.AtBats = c.typed;
            image.setView(block + 1, batting);
        }
        s.h.files.replaceWhole(s.team, image.bytes());
        if (c.updateAfter) {
            s.add(s.second, "2026-12-02");
        }
        EXPECT_EQ(journalDisagreements(s.h.files, s.team), c.found);
        if (c.found.empty()) {
            EXPECT_EQ(rebuiltSeason(s.h.files, s.team), s.file());
        }
    }
}

TEST(SeasonJournal, RebuildNeedsEveryGameOfTheSeason) {
    Season s(false); // ADAMS had a season before the journal began
    s.add(s.first, "2026-12-01");
    EXPECT_FALSE(readJournal(s.h.files, s.team)[0].fromZero);
    EXPECT_EQ(test::errorOf([&] { rebuildSeason(s.h.files, s.team); }), err::BadFileName);
    EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());
}

TEST(SeasonJournal, AGameFindsItsPlayersAfterTheRosterIsResorted) {
    Season s;
    s.add(s.first, "2026-12-01");
    std::string bytes = s.file();
    // ADAMS and BAKER change places in the roster list (their blocks stay where they are).
    std::string one = bytes.substr(0, 60), two = bytes.substr(60, 60);
    bytes.replace(0, 60, two);
    bytes.replace(60, 60, one);
    s.h.files.replaceWhole(s.team, bytes);
    removeSeasonGame(s.h.files, s.team, 1);
    TeamFile team = TeamFile::open(s.h.files, s.team);
    EXPECT_EQ(readCount(team.readBlock(2).batting.AtBats), 0);  // ADAMS, now slot 2
    EXPECT_EQ(team.readBlock(1).pitching.InningsText, " 00.0"); // BAKER, now slot 1
}

// A restore puts back the file from before the last change, and the journal follows it: the
// line of that change is no longer believed, and believed again when the restore is undone.
// Names outside ASCII go into the journal in UTF-8, whatever the team file's character set, and
// are matched back to their players: a game taken out and the season worked out again find
// every line.
TEST(SeasonJournal, PlayersWithNamesOutsideAsciiAreJournalledInUtf8AndFoundAgain) {
    test::Harness h;
    test::TeamBuilder b("ESPA\xA5"
                        "A");
    b.player("MU\xA5OZ", "JOS\x90", "1", "7");
    b.player("M\x9ALLER", "J\x9ARGEN", "2", "1");
    const std::string team = b.save(h);
    GameState g;
    g.TeamFileName = team;
    g.OpponentName = "CA\xA5ONES";
    g.StandardInnings = 9;
    g.GameInnings = 9;
    g.Umpires[1] = "P\x90REZ";
    batter(g, 1, BatterColumn::G) = 1;
    batter(g, 1, BatterColumn::AB) = 4;
    pitcher(g, 2, PitcherColumn::G) = 1;
    g.PitcherInnings[2] = 5.1f;
    const std::string before = h.files.readWhole(team);
    addGameToTeamFile(h.files, g, "2026-12-01");

    const std::string journal = h.files.readWhole(journalFileName(team));
    for (const char* utf8 : {"\"MU\xC3\x91OZ", "\"JOS\xC3\x89", "\"M\xC3\x9CLLER",
                             "\"CA\xC3\x91ONES", "\"P\xC3\x89REZ"}) {
        EXPECT_NE(journal.find(utf8), std::string::npos) << utf8 << " in " << journal;
    }
    EXPECT_EQ(journal.find('\xA5'), std::string::npos);
    EXPECT_EQ(rebuiltSeason(h.files, team), h.files.readWhole(team));
    EXPECT_TRUE(removeSeasonGame(h.files, team, 1, "2026-12-02").written); // no one missing
    EXPECT_EQ(h.files.readWhole(team).substr(TeamRecordLength * 81),
              before.substr(TeamRecordLength * 81));
}

TEST(SeasonJournal, ARestoreTakesTheJournalsLastLineWithIt) {
    Season s;
    s.add(s.first, "2026-12-01");
    s.add(s.second, "2026-12-02");
    removeSeasonGame(s.h.files, s.team, 1);
    restoreTeamBackup(s.h.files, s.team); // back to both games in the totals
    std::vector<JournalGame> games = liveJournal(s.h.files, s.team);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_FALSE(games[0].removed);
    EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());
    restoreTeamBackup(s.h.files, s.team); // the undo: the game is out again
    EXPECT_TRUE(liveJournal(s.h.files, s.team)[0].removed);
    EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());
}

TEST(SeasonJournal, AFailedRemovalLeavesTheFileAndTheJournalTogether) {
    for (int ok = 0; ok < 3; ++ok) {
        SCOPED_TRACE("writes allowed: " + std::to_string(ok));
        Season s;
        s.add(s.first, "2026-12-01");
        const std::string before = s.file();
        s.h.store.failWritesAfter(ok, err::DiskFull);
        EXPECT_EQ(test::errorOf([&] { removeSeasonGame(s.h.files, s.team, 1); }), err::DiskFull);
        s.h.store.failWritesAfter(-1, 0);
        EXPECT_EQ(s.file(), before);
        std::vector<JournalGame> games = liveJournal(s.h.files, s.team);
        ASSERT_EQ(games.size(), 1u);
        EXPECT_FALSE(games[0].removed); // a removal line left behind is not believed
        EXPECT_TRUE(journalDisagreements(s.h.files, s.team).empty());
        // And the removal can be made again, once.
        removeSeasonGame(s.h.files, s.team, 1);
        EXPECT_TRUE(liveJournal(s.h.files, s.team)[0].removed);
        EXPECT_EQ(readJournalRecords(s.h.files, s.team).size(), 2u);
    }
}

} // namespace
} // namespace il::domain
