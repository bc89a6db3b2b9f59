/*
 * Tests the journal that keeps a team's games as JSON, one record to a line, together with the
 * JSON reader and the digest it is used with. A sample game and roster are turned into a journal
 * game, written out and read back, and the result is compared with the start. Records can also
 * take an earlier game out, and a journal that does not add up is refused as a whole.
 */
#include <gtest/gtest.h>

#include "data/GameJournal.h"
#include "data/GameState.h"
#include "data/Json.h"
#include "data/TeamRecords.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"

namespace il {
namespace {

std::vector<RosterEntry> roster() {
    // This list counts from 0 and the game's lines from 1: BatterGame[1] below belongs to ADAMS in
    // r[0], PitcherGame[3] to COLE in r[2].
    std::vector<RosterEntry> r(3);
    r[0].LastName = "ADAMS            ";
    // The comma and the quotes must survive the trip through JSON.
    r[0].FirstName = "ANN, \"AL\"   ";
    r[0].Number = "7 ";
    r[1].LastName = "BAKER            ";
    r[2].LastName = "COLE             ";
    r[2].FirstName = "CY          ";
    return r;
}

GameState sampleGame() {
    GameState g;
    g.OpponentName = "RIVALS";
    g.HomeOrVisitor = 2;
    g.DayNight = 1;
    g.PlayingSurface = 1;
    g.GameResult = 1;
    g.GameInnings = 10;
    g.StandardInnings = 9;
    for (int i = 1; i <= 10; ++i) {
        g.LineScore[1][i] = i % 3;
        g.LineScore[5][i] = 1;
    }
    g.LineScore[1][11] = 99; // past the game's innings: not kept
    g.LineTotals[1] = 9;
    g.LineTotals[5] = 10;
    g.Umpires[1] = "HOME PLATE";
    g.Scorers[2] = "HOME SCORER";
    g.BatterGame[1] = {0, 1, 4, 1, 2, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 3, 0};
    g.PitcherGame[3] = {0, 1, 1, 0, 0, 1, 0, 0, 6, 5, 2, 2, 1, 0, 7, 0, 0};
    g.PitcherInnings[3] = 6.2f;
    return g;
}

TEST(GameJournal, KeepsThePlayersWhoPlayedAndReadsBackTheSame) {
    JournalGame j = journalGame(sampleGame(), roster(), "2026-12-22");
    ASSERT_EQ(j.lines.size(), 2u); // BAKER has nothing in his lines
    EXPECT_EQ(j.lines[0].lastName, "ADAMS            ");
    EXPECT_EQ(j.lines[0].batting[2], 4);
    EXPECT_EQ(j.lines[1].lastName, "COLE             ");
    EXPECT_EQ(j.lines[1].pitching[14], 7);
    EXPECT_EQ(j.lineScore[1].size(), 10u);
    EXPECT_EQ(j.umpires[1], "HOME PLATE");

    std::string line = toJson(j).dump();
    // A line break inside the text would split the record in two.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("\"inningsOuts\":20"), std::string::npos); // 6.2 kept as 20 outs
    JournalGame back = journalGameFromJson(Json::parse(line));
    EXPECT_EQ(back.lines[1].innings, 6.2);
    // 6.2 means 6 innings and 2 outs, 6 * 3 + 2 = 20. The game holds it as a float, which is not
    // exactly the double 6.2, so this field is made equal before the whole is compared.
    back.lines[1].innings = j.lines[1].innings;
    EXPECT_EQ(back, j);
}

TEST(GameJournal, NamesItsFileAfterTheTeamFile) {
    // Blanks that pad the name are dropped; a drive and folder in front are kept.
    EXPECT_EQ(journalFileName("SEAHAWKS.TEM"), "SEAHAWKS.GAMES.jsonl");
    EXPECT_EQ(journalFileName("OWLS    .TEM"), "OWLS.GAMES.jsonl");
    EXPECT_EQ(journalFileName("B:\\T\\OWLS    .TEM"), "B:\\T\\OWLS.GAMES.jsonl");
}

TEST(GameJournal, ReadsItsGamesInOrderAndRefusesADamagedLine) {
    test::Harness h;
    EXPECT_TRUE(readJournal(h.files, "OWLS    .TEM").empty());
    JournalRecord a{journalGame(sampleGame(), roster(), "2026-12-01"), 0, "", "d0", "d1"};
    a.game->lines[1].innings = 6.2; // as the journal reads it back (kept as 20 outs)
    JournalRecord b = a;
    b.game->date = "2026-12-02";
    JournalRecord out{std::nullopt, 2, "2026-12-03", "d2", "d3"};
    h.files.replaceWhole("OWLS.GAMES.jsonl", journalText({a, b, out}));
    // The third record takes out game 2, counted from 1. Here it comes back as a record of its
    // own, while readJournal gives two games and marks the second as removed.
    std::vector<JournalRecord> records = readJournalRecords(h.files, "OWLS    .TEM");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2], out);
    EXPECT_EQ(records[0], a);
    std::vector<JournalGame> games = readJournal(h.files, "OWLS    .TEM");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].date, "2026-12-01");
    EXPECT_FALSE(games[0].removed);
    EXPECT_TRUE(games[1].removed);

    // In turn: a line broken off in the middle, a removal before any game, and a removal of game 2
    // when there is one game.
    for (const std::string& damaged :
         {journalText({a}) + "{\"date\":\n", journalText({out, a}), journalText({a, out})}) {
        h.files.replaceWhole("OWLS.GAMES.jsonl", damaged);
        EXPECT_EQ(test::errorOf([&] { readJournal(h.files, "OWLS    .TEM"); }),
                  err::BadRecordNumber);
    }
}

TEST(Json, ParsesWhatItWritesAndRefusesBadText) {
    Json v = Json::parse(R"( {"a":[1,-2.5,true,null],"b":"x\"\\\n\u00e9\ud83d\ude00","c":{}} )");
    EXPECT_EQ(v["a"].array()[1].number(), -2.5);
    EXPECT_EQ(v["b"].string(), "x\"\\\n\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Json::parse(v.dump()), v);
    for (const char* bad :
         {"", "{", "[1,]", "{\"a\" 1}", "\"open", "01x", "tru", "[1] 2", "\"tab\tinside\""}) {
        EXPECT_THROW(Json::parse(bad), std::runtime_error) << bad;
    }
    EXPECT_THROW(Json::parse("1.5").integer(), std::runtime_error);
}

TEST(GameJournal, DigestTellsFilesApart) {
    EXPECT_EQ(totalsDigest("abc"), totalsDigest("abc"));
    EXPECT_NE(totalsDigest("abc"), totalsDigest("abd"));
    EXPECT_EQ(totalsDigest("").size(), 16u);
}

} // namespace
} // namespace il
