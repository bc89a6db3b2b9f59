#include <gtest/gtest.h>

#include "data/GameState.h"
#include "data/Json.h"
#include "data/TeamRecords.h"
#include "domain/GameColumns.h"
#include "domain/GameJournal.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"

namespace il::domain {
namespace {

std::vector<RosterEntry> roster() {
    std::vector<RosterEntry> r(3);
    r[0].LastName = "ADAMS            ";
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
    for (Inning i = 1; i <= 10; ++i) {
        lineScore(g, LineRow::Runs, i) = static_cast<std::int16_t>(i % 3);
        lineScore(g, LineRow::OpponentRuns, i) = 1;
    }
    lineScore(g, LineRow::Runs, 11) = 99; // past the game's innings: not kept
    lineTotal(g, LineRow::Runs) = 9;
    lineTotal(g, LineRow::OpponentRuns) = 10;
    g.Umpires[1] = "HOME PLATE";
    g.Scorers[2] = "HOME SCORER";
    // G AB R H 2B 3B HR RBI BB HBP SO SB CS SH SF GWB A PO E, after the unused index 0
    g.BatterGame[1] = {0, 1, 4, 1, 2, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 3, 0};
    // G GS CG SHO W L S IP H R ER BB HB SO WP BK, after the unused index 0
    g.PitcherGame[3] = {0, 1, 1, 0, 0, 1, 0, 0, 6, 5, 2, 2, 1, 0, 7, 0, 0};
    g.PitcherInnings[3] = 6.2f;
    return g;
}

TEST(GameJournal, KeepsThePlayersWhoPlayedAndReadsBackTheSame) {
    JournalGame j = journalGame(sampleGame(), roster(), "2026-12-22");
    ASSERT_EQ(j.lines.size(), 2u); // BAKER has nothing in his lines
    EXPECT_EQ(j.lines[0].lastName, "ADAMS            ");
    EXPECT_EQ(at(j.lines[0].batting, BatterColumn::AB), 4);
    EXPECT_EQ(j.lines[1].lastName, "COLE             ");
    EXPECT_EQ(at(j.lines[1].pitching, PitcherColumn::SO), 7);
    EXPECT_EQ(at(j.lineScore, LineRow::Runs).size(), 10u);
    EXPECT_EQ(j.umpires[1], "HOME PLATE");

    std::string line = toJson(j).dump();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("\"inningsOuts\":20"), std::string::npos); // 6.2 kept as 20 outs
    JournalGame back = journalGameFromJson(Json::parse(line));
    EXPECT_EQ(back.lines[1].innings, 6.2);
    back.lines[1].innings = j.lines[1].innings;
    EXPECT_EQ(back, j);
}

TEST(GameJournal, NamesItsFileAfterTheTeamFile) {
    EXPECT_EQ(journalFileName("SEAHAWKS.TEM"), "SEAHAWKS.GAMES.jsonl");
    EXPECT_EQ(journalFileName("OWLS    .TEM"), "OWLS.GAMES.jsonl");
    EXPECT_EQ(journalFileName("B:\\T\\OWLS    .TEM"), "B:\\T\\OWLS.GAMES.jsonl");
}

TEST(GameJournal, ReadsItsGamesInOrderAndKeepsADamagedLineAsSuch) {
    test::Harness h;
    EXPECT_TRUE(readJournal(h.files, "OWLS    .TEM").empty());
    JournalRecord a{journalGame(sampleGame(), roster(), "2026-12-01"), 0, "", "d0", "d1"};
    a.game->lines[1].innings = 6.2; // as the journal reads it back (kept as 20 outs)
    JournalRecord b = a;
    b.game->date = "2026-12-02";
    JournalRecord out{std::nullopt, 2, "2026-12-03", "d2", "d3"};
    h.files.replaceWhole("OWLS.GAMES.jsonl", journalText({a, b, out}));
    std::vector<JournalRecord> records = readJournalRecords(h.files, "OWLS    .TEM");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2], out);
    EXPECT_EQ(records[2].line, 3);
    EXPECT_EQ(records[0], a);
    std::vector<JournalGame> games = readJournal(h.files, "OWLS    .TEM");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].date, "2026-12-01");
    EXPECT_FALSE(games[0].removed);
    EXPECT_TRUE(games[1].removed);

    // A line cut short, a removal of a game that is not before it, a line that is not JSON:
    // each read as a damaged line with its text, the lines around it as they are.
    struct Case {
        std::string text;
        std::size_t damagedAt;
        const char* why;
        std::size_t games;
    };
    const Case cases[] = {
        {journalText({a}) + "{\"date\":", 1, "cut short", 1},
        {journalText({out, a}), 0, "takes out game 2", 1},
        {journalText({a}) + "not json\n" + journalText({b}), 1, "JSON", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        h.files.replaceWhole("OWLS.GAMES.jsonl", c.text);
        records = readJournalRecords(h.files, "OWLS    .TEM");
        ASSERT_GT(records.size(), c.damagedAt);
        EXPECT_TRUE(records[c.damagedAt].damaged());
        EXPECT_NE(records[c.damagedAt].damage.find(c.why), std::string::npos)
            << records[c.damagedAt].damage;
        EXPECT_EQ(journalText(records), c.text.back() == '\n' ? c.text : c.text + "\n");
        EXPECT_EQ(readJournal(h.files, "OWLS    .TEM").size(), c.games);
    }
}

// A line written for another team file names that team: a journal holding one is not this
// team's, and is refused rather than read as its games.
TEST(GameJournal, AJournalOfAnotherTeamIsRefused) {
    test::Harness h;
    JournalRecord a{journalGame(sampleGame(), roster(), "2026-12-01"), 0, "", "d0", "d1"};
    a.team = "HAWKS";
    h.files.replaceWhole("OWLS.GAMES.jsonl", journalText({a}));
    EXPECT_EQ(test::errorOf([&] { readJournal(h.files, "OWLS    .TEM"); }), err::BadRecordNumber);
    a.team = "OWLS";
    h.files.replaceWhole("OWLS.GAMES.jsonl", journalText({a}));
    EXPECT_EQ(readJournal(h.files, "OWLS    .TEM").size(), 1u);
    EXPECT_EQ(journalTeam("B:\\T\\OWLS    .TEM"), "OWLS");
}

TEST(GameJournal, DigestTellsFilesApart) {
    EXPECT_EQ(totalsDigest("abc"), totalsDigest("abc"));
    EXPECT_NE(totalsDigest("abc"), totalsDigest("abd"));
    EXPECT_EQ(totalsDigest("").size(), 16u);
}

} // namespace
} // namespace il::domain
