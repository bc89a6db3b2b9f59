#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "data/GameState.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalLineFormat.h"
#include "domain/journal/JournalLineText.h"

namespace il::domain {
namespace {

std::vector<RosterEntry> roster() {
    std::vector<RosterEntry> r(2);
    r[0].LastName = "ADAMS            ";
    r[0].FirstName = "ANN         ";
    r[0].Number = "7 ";
    r[1].LastName = "COLE             ";
    r[1].FirstName = "CY          ";
    return r;
}

// A game of ten innings: a batter's line and a pitcher's of 6.2 innings.
JournalRecord gameRecord() {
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
    lineTotal(g, LineRow::Runs) = 9;
    lineTotal(g, LineRow::OpponentRuns) = 10;
    g.Umpires[1] = "HOME PLATE";
    g.Scorers[2] = "HOME SCORER";
    g.BatterGame[1] = {0, 1, 4, 1, 2, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 3, 0};
    g.PitcherGame[2] = {0, 1, 1, 0, 0, 1, 0, 0, 6, 5, 2, 2, 1, 0, 7, 0, 0};
    g.PitcherInnings[2] = 6.2f;
    g.TeamInningsPitched = 6.2f;
    JournalRecord r;
    r.game = journalGame(g, roster(), "2026-05-01");
    r.team = "TIGERS";
    r.previousDigest = "0123456789abcdef";
    r.totalsDigest = "fedcba9876543210";
    return r;
}

// The general reader's record of a line; nothing when it refuses it.
std::optional<JournalRecord> generalRecord(std::string_view line) {
    try {
        return journalRecordFromJson(readJournalLine(line));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The lines the journal writes of a game read quickly into the record the general reader
// gives: with or without the team, a game of no players, one of innings unknown.
TEST(GameLineReaderCases, ReadsTheGameLinesTheJournalWritesAsTheGeneralReaderDoes) {
    JournalRecord noTeam = gameRecord();
    noTeam.team.clear();
    JournalRecord noPlayers = gameRecord();
    noPlayers.game->lines.clear();
    noPlayers.game->batterTotals = {};
    noPlayers.game->pitcherTotals = {};
    JournalRecord inningsUnknown = gameRecord();
    inningsUnknown.game->inningsUnknown = true;
    for (const JournalRecord& r : {gameRecord(), noTeam, noPlayers, inningsUnknown}) {
        const std::string line = journalLine(r);
        SCOPED_TRACE(line);
        const std::optional<JournalRecord> quick = readGameLineText(line);
        ASSERT_TRUE(quick.has_value());
        const std::optional<JournalRecord> general = generalRecord(line);
        ASSERT_TRUE(general.has_value());
        EXPECT_EQ(*quick, *general);
        EXPECT_EQ(quick->team, r.team);
        EXPECT_EQ(quick->game->inningsUnknown, r.game->inningsUnknown);
        EXPECT_EQ(quick->game->lines.size(), r.game->lines.size());
    }
    const std::optional<JournalRecord> quick = readGameLineText(journalLine(gameRecord()));
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(quick->game->lines[1].innings, 6.2); // from the 20 outs the line keeps
    EXPECT_EQ(at(quick->game->lineScore, LineRow::Runs).size(), 10u);
    EXPECT_EQ(quick->game->umpires[1], "HOME PLATE");
}

// Every other line is the general reader's, which reads it or says why not: the game line
// reader reads no line that breaks a rule, and any it reads into the general reader's record.
TEST(GameLineReaderCases, LeavesEveryOtherLineToTheGeneralReader) {
    const std::string line = journalLine(gameRecord());
    JournalRecord removal;
    removal.removedGame = 1;
    removal.date = "2026-05-02";
    removal.previousDigest = "fedcba9876543210";
    removal.totalsDigest = "0123456789abcdef";
    JournalRecord withoutTotals = gameRecord();
    withoutTotals.game->teamTotalsKept = false;
    struct Case {
        const char* what;
        std::string line;
        bool generalReads;
    };
    const Case cases[] = {
        {"members out of order",
         replaced(replaced(line, "\"date\":\"2026-05-01\",", ""), "\"umpires\"",
                  "\"date\":\"2026-05-01\",\"umpires\""),
         true},
        {"a member twice",
         replaced(line, "\"date\":\"2026-05-01\"",
                  "\"date\":\"2026-05-01\",\"date\":\"2026-05-09\""),
         true},
        {"an escape in a text", replaced(line, "\"ANN ", "\"A\\u004eN "), true},
        {"a text beyond ASCII", replaced(line, "\"ANN ", "\"\xc3\x84NN "), true},
        {"a member it does not know", replaced(line, "\"date\"", "\"comment\":\"x\",\"date\""),
         true},
        {"a line written before the team totals were kept", journalLine(withoutTotals), true},
        {"a member missing", replaced(line, "\"fromZero\":false,", ""), false},
        {"a removal", journalLine(removal), true},
        {"a fraction for a count", replaced(line, "\"dayNight\":1", "\"dayNight\":1.0"), false},
        {"a count beyond its cell", replaced(line, "\"inningsOuts\":20", "\"inningsOuts\":300"),
         false},
        {"a count below none", replaced(line, "\"gameResult\":1", "\"gameResult\":-1"), false},
        {"a team total the lines do not add up to",
         replaced(line, "\"batterTotals\":[1,4", "\"batterTotals\":[1,5"), false},
        {"another encoding", replaced(line, "\"UTF-8\"", "\"UTF-16\""), false},
        {"a text where a count goes",
         replaced(line, "\"gameInnings\":10", "\"gameInnings\":\"10\""), false},
        {"six line score rows", replaced(line, "\"lineScore\":[", "\"lineScore\":[[],"), false},
        {"something after the line's object", line + " {}", false},
        {"not JSON", "{\"date\":", false},
        {"an array", "[1,2]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.line);
        const std::optional<JournalRecord> general = generalRecord(c.line);
        EXPECT_EQ(general.has_value(), c.generalReads);
        // A line the general reader refuses is never read here; one it reads is read here
        // into the same record, or left to it.
        const std::optional<JournalRecord> read = readGameLineText(c.line);
        if (read) {
            ASSERT_TRUE(general.has_value());
            EXPECT_EQ(*read, *general);
        }
    }
    // Blanks mean nothing in JSON: such a line is read into the general reader's record, by
    // this reader or, when it leaves it, by the general one.
    const std::string blanks =
        replaced(replaced(line, ",\"date\"", ", \"date\""), "[1,4", "[ 1 ,4");
    ASSERT_TRUE(generalRecord(blanks).has_value());
    if (const std::optional<JournalRecord> quick = readGameLineText(blanks)) {
        EXPECT_EQ(*quick, generalRecord(blanks));
    }
}

} // namespace
} // namespace il::domain
