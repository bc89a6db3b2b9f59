#include <gtest/gtest.h>

#include "data/GameState.h"
#include "data/Json.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalGameRules.h"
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

// The team totals are those of the players' lines, and the innings slot of the pitchers'
// totals, a cell the entry screens leave empty, holds the team's whole innings; a line that
// holds 0 there (as every line did before) still reads.
TEST(GameJournal, KeepsTheTeamsInningsInThePitchersTotals) {
    GameState g = sampleGame();
    g.TeamInningsPitched = 6.2f;
    const JournalGame j = journalGame(g, roster(), "2026-12-22");
    EXPECT_EQ(at(j.pitcherTotals, PitcherColumn::IP), 6); // rounded as a pitcher's IP is
    EXPECT_EQ(at(j.pitcherTotals, PitcherColumn::SO), 7);
    EXPECT_EQ(at(j.batterTotals, BatterColumn::AB), 4);
    Json old = toJson(j);
    old["pitcherTotals"][index(PitcherColumn::IP) - 1] = 0;
    EXPECT_EQ(at(journalGameFromJson(old).pitcherTotals, PitcherColumn::IP), 0);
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
    // A correction of the first game's details, naming it by its number and digest.
    JournalRecord fix{std::nullopt, 0, "2026-12-04", "d3", "d3"};
    GameDetails details = detailsOf(*a.game);
    details.date = "2026-11-30";
    details.umpires[2] = "N\x84SLUND"; // a letter of the code page, written as UTF-8
    fix.correction = details;
    fix.correctedGame = 1;
    fix.correctedDigest = "d1";
    h.files.replaceWhole("OWLS.GAMES.jsonl", journalText({a, b, out, fix}));
    std::vector<JournalRecord> records = readJournalRecords(h.files, "OWLS    .TEM");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2], out);
    EXPECT_EQ(records[2].line, 3);
    EXPECT_EQ(records[0], a);
    EXPECT_EQ(records[3], fix);
    std::vector<JournalGame> games = readJournal(h.files, "OWLS    .TEM");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].date, "2026-11-30");
    EXPECT_EQ(games[0].umpires[2], "N\x84SLUND");
    EXPECT_EQ(games[1].date, "2026-12-02");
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
        {journalText({fix, a}), 0, "corrects game 1", 1},
        {journalText({a}) + "not json\n" + journalText({b}), 1, "syntax error", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        h.files.replaceWhole("OWLS.GAMES.jsonl", c.text);
        records = readJournalRecords(h.files, "OWLS    .TEM");
        ASSERT_GT(records.size(), c.damagedAt);
        EXPECT_TRUE(records[c.damagedAt].damaged());
        EXPECT_NE(records[c.damagedAt].damage.find(c.why), std::string::npos)
            << records[c.damagedAt].damage;
        // Written again as it stood: a line cut short stays without its end of line, and so
        // reads back cut short, not as a line that is not JSON.
        EXPECT_EQ(journalText(records), c.text);
        h.files.replaceWhole("OWLS.GAMES.jsonl", journalText(records));
        EXPECT_EQ(readJournalRecords(h.files, "OWLS    .TEM"), records);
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

// A game line as the versions before UTF-8 wrote it: no encoding mark, the texts in the team
// file's code page bytes (N tilde 0xA5, E acute 0x90), and a removal of it after.
constexpr const char* CodePageJournal =
    "{\"date\":\"2025-06-01\",\"dayNight\":2,\"fromZero\":true,\"gameInnings\":9,\"gameResult\":"
    "1,\"homeOrVisitor\":1,\"lineScore\":[[1,0,0,2,0,0,0,1,0],[0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,"
    "0,0,0],[0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0]],\"lineTotals\":[4,8,1,3,0],\"opponent\":"
    "\"CA\xA5ONES\",\"players\":[{\"batting\":[1,4,1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],\"first\":"
    "\"JOS\x90        \",\"inningsOuts\":0,\"last\":\"MU\xA5OZ            \",\"number\":\"7 \","
    "\"pitching\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}],\"playingSurface\":1,\"previousDigest\":"
    "\"0123456789abcdef\",\"scorers\":[\"\",\"\"],\"standardInnings\":9,\"totalsDigest\":"
    "\"fedcba9876543210\",\"umpires\":[\"JOS\x90 P\x90REZ\",\"\",\"\",\"\",\"\",\"\"]}\n"
    "{\"date\":\"2025-06-02\",\"previousDigest\":\"fedcba9876543210\",\"removeGame\":1,"
    "\"totalsDigest\":\"0123456789abcdef\"}\n";

TEST(GameJournal, ReadsTheCodePageLinesOfEarlierVersionsAndWritesUtf8) {
    test::Harness h;
    h.files.replaceWhole("OWLS.GAMES.jsonl", CodePageJournal);
    std::vector<JournalRecord> old = readJournalRecords(h.files, "OWLS    .TEM");
    ASSERT_EQ(old.size(), 2u);
    ASSERT_TRUE(old[0].game);
    const JournalGame& game = *old[0].game;
    EXPECT_EQ(game.opponent, "CA\xA5ONES");
    EXPECT_EQ(game.umpires[1], "JOS\x90 P\x90REZ");
    ASSERT_EQ(game.lines.size(), 1u);
    EXPECT_EQ(game.lines[0].lastName, "MU\xA5OZ            ");
    EXPECT_EQ(game.lines[0].firstName, "JOS\x90        ");
    EXPECT_EQ(at(game.lines[0].batting, BatterColumn::H), 2);
    EXPECT_EQ(old[1].removedGame, 1);

    // Written again, the same records are UTF-8 lines, marked so, and read back the same.
    const std::string text = journalText(old);
    EXPECT_NE(text.find("\"last\":\"MU\xC3\x91OZ            \""), std::string::npos) << text;
    EXPECT_NE(text.find("\"umpires\":[\"JOS\xC3\x89 P\xC3\x89REZ\""), std::string::npos);
    EXPECT_NE(text.find("\"encoding\":\"UTF-8\""), std::string::npos);
    h.files.replaceWhole("OWLS.GAMES.jsonl", std::string(CodePageJournal) + text);
    std::vector<JournalRecord> both = readJournalRecords(h.files, "OWLS    .TEM");
    ASSERT_EQ(both.size(), 4u);
    EXPECT_EQ(both[2], old[0]);
    EXPECT_EQ(both[3], old[1]);
}

TEST(GameJournal, ALineBeyondItsLimitsOrOutsideTheCodePageIsADamagedLine) {
    test::Harness h;
    JournalRecord a{journalGame(sampleGame(), roster(), "2026-12-01"), 0, "", "d0", "d1"};
    const std::string good = journalText({a});
    std::string marked = good;
    marked.replace(marked.find("ADAMS"), 5, "ADAM\xA5"); // a code page byte in a UTF-8 line
    std::string japanese = good;
    japanese.replace(japanese.find("ADAMS"), 5, "\xE5\xB1\xB1\xE7\x94\xB0"); // not in the set
    std::string otherEncoding = good;
    otherEncoding.replace(otherEncoding.find("UTF-8"), 5, "UTF-16");
    // A hand-edited line whose counts could not have been typed, or do not add up.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string line = good;
        line.replace(line.find(from), from.size(), to);
        return line;
    };
    const std::string negativeOuts = edited("\"inningsOuts\":20", "\"inningsOuts\":-7");
    const std::string adams =
        good.substr(good.find("{\"batting\":[1,4"),
                    good.find("},{\"batting\":[0") + 2 - good.find("{\"batting\":[1,4"));
    const std::string longLine = "{\"date\":\"" + std::string(300 << 10, 'x') + "\"}\n";
    struct Damage {
        std::string text;
        const char* reason;
    };
    const Damage damaged[] = {
        {good + std::string(40000, '[') + "\n", "values nested more than 8 deep"},
        {std::string(200000, '[') + "\n" + good, "values nested more than 8 deep"},
        {good + longLine, "longer than 262144 bytes"},
        {marked, "UTF-8"},
        {japanese, "U+5C71"},
        {otherEncoding, "an encoding other than UTF-8"},
        {negativeOuts, "\"inningsOuts\" holds a count below 0 (-7)"},
        {edited("\"batting\":[1,4,", "\"batting\":[1,-4,"), "\"batting\" holds a count below 0"},
        {edited("\"lineTotals\":[9,", "\"lineTotals\":[-9,"),
         "\"lineTotals\" holds a count below 0"},
        {edited("\"gameInnings\":10", "\"gameInnings\":-1"),
         "\"gameInnings\" holds a count below 0"},
        {edited("\"batting\":[1,4,", "\"batting\":[1,149,"), "\"batting\" holds a count above 99"},
        {edited("\"batterTotals\":[1,4,", "\"batterTotals\":[1,149,"),
         "\"batterTotals\" holds a count above 99"},
        {edited("\"batterTotals\":[1,4,", "\"batterTotals\":[1,5,"),
         "\"batterTotals\" holds 5 in place 2, where the players' lines add up to 4"},
        {edited("\"pitcherTotals\":[1,1,0,0,1,", "\"pitcherTotals\":[1,1,0,0,0,"),
         "\"pitcherTotals\" holds 0 in place 5, where the players' lines add up to 1"},
        {edited(adams, adams + adams), "player lines 1 and 2 are of the same player"},
    };
    for (const Damage& d : damaged) {
        SCOPED_TRACE(d.reason);
        h.files.replaceWhole("OWLS.GAMES.jsonl", d.text);
        std::vector<JournalRecord> records = readJournalRecords(h.files, "OWLS    .TEM");
        int found = 0;
        for (const JournalRecord& r : records) {
            if (r.damaged()) {
                ++found;
                EXPECT_NE(r.damage.find(d.reason), std::string::npos) << r.damage;
            }
        }
        EXPECT_EQ(found, 1);
    }
}

// Of the lines of one player, the first that repeats an earlier one is named with the first.
TEST(GameJournal, TheFirstPlayerOnTwoLinesIsNamedByTheLinesFirstFound) {
    auto line = [](const char* last, const char* number) {
        JournalLine l;
        l.lastName = last;
        l.firstName = "A";
        l.number = number;
        return l;
    };
    const JournalLine a = line("ADAMS", "1"), b = line("BAKER", "2"), c = line("ADAMS", "3");
    struct Case {
        std::vector<JournalLine> lines;
        const char* said;
    };
    const Case cases[] = {
        {{a, b, c}, ""},
        {{a, b, b, a}, "player lines 2 and 3 are of the same player"},
        {{a, b, a, b}, "player lines 1 and 3 are of the same player"},
        {{b, a, c, a, b, a}, "player lines 2 and 4 are of the same player"},
    };
    for (const Case& k : cases) {
        std::string said;
        try {
            checkOneLineAPlayer(k.lines);
        } catch (const std::runtime_error& e) {
            said = e.what();
        }
        EXPECT_EQ(said, k.said);
    }
}

TEST(GameJournal, DigestTellsFilesApart) {
    EXPECT_EQ(totalsDigest("abc"), totalsDigest("abc"));
    EXPECT_NE(totalsDigest("abc"), totalsDigest("abd"));
    EXPECT_EQ(totalsDigest("").size(), 16u);
}

} // namespace
} // namespace il::domain
