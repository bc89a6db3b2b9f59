/*
 * Adds one game's batting and pitching lines to the bytes of a team file and checks the fields
 * that come back. Most tests build a team, wrap it in Addition, set the game's columns by slot,
 * call add() and read the new file back through TeamFile. The columns have to be set before add(),
 * since block() and entry() read the file it stores. The cases cover summed counts, averages
 * worked out again, innings carried in outs, field widths, moved blocks, empty and full rosters,
 * and damaged files.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/TeamFile.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/season/SeasonAddition.h"
#include "services/NumberReading.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"

namespace il::domain {
namespace {

// A team file written by the builder, one game added into it in memory, and the new file read
// back through the team file's own reader.
struct Addition {
    // Holds both the file store and the game whose columns the helpers below fill.
    test::Harness h;
    std::string name;
    // The bytes add() starts from. A test may patch them after construction; the file stored under
    // `name` then keeps its unpatched bytes.
    std::string before;
    SeasonAddition after;

    explicit Addition(const test::TeamBuilder& team) : name(team.fileName()) {
        team.write(h.files, name);
        before = h.files.readWhole(name);
        // The standard innings are the factor of the earned run average, so each test starts from
        // nine; one about a shorter game sets its own value before add().
        h.game.StandardInnings = 9;
    }
    // The member hides the free function of the same name, hence the `domain::`. Columns are 16
    // bits wide, so the value has to fit.
    void batter(Slot slot, BatterColumn column, int value) {
        domain::batter(h.game, slot, column) = static_cast<std::int16_t>(value);
    }
    void pitcher(Slot slot, PitcherColumn column, int value) {
        domain::pitcher(h.game, slot, column) = static_cast<std::int16_t>(value);
    }
    // The digit after the point counts outs, not tenths: 6.2 is six innings and two outs, 20 outs
    // in all.
    void innings(Slot slot, float value) { h.game.PitcherInnings[slot] = value; }
    // The result goes under its own name, so the file under `name` stays readable as the old
    // state. A second call would start from `before` again and not pile one game on another.
    void add() {
        after = addGameToSeason(before, h.game, name);
        h.files.replaceWhole("AFTER.TEM", after.teamFile);
    }
    TeamFile updated() { return TeamFile::open(h.files, "AFTER.TEM"); }
    PlayerBlock block(int slot) { return updated().readBlock(slot); }
    RosterEntry entry(int slot) { return updated().readRosterEntry(slot); }
};

// A block as its five records' bytes, so that a difference shows as text.
std::vector<std::string> recordsOf(const PlayerBlock& b) {
    return {encode(b.header), encode(b.batting), encode(b.vsRight), encode(b.vsLeft),
            encode(b.pitching)};
}

// Records count from 1, so record 1 starts at byte 0 and record 3 at twice the record length.
std::string record(const std::string& bytes, int n) {
    return bytes.substr(static_cast<std::size_t>(n - 1) * TeamRecordLength, TeamRecordLength);
}

TEST(SeasonAddition, EveryMappedColumnGoesIntoItsFieldAndNothingElseChanges) {
    test::TeamBuilder team("TIGERS");
    team.player("ADAMS", "AL").battingAverage(250);
    Addition a(team);
    // A distinct value in every column, so that a column added into the wrong field shows.
    const std::array<int, GameState::BatterColumns + 1> batting = {
        0, 1, 40, 3, 14, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2, 15, 16, 17, 18, 19};
    for (BatterColumn c : AllBatterColumns) {
        a.batter(1, c, at(batting, c));
    }
    // Each pitching column gets 100 plus its index, so the expected text tells which column it
    // came from: wins are 105, losses 106, earned runs 111.
    for (PitcherColumn c : AllPitcherColumns) {
        a.pitcher(1, c, 100 + static_cast<int>(index(c)));
    }
    a.innings(1, 6.2f);
    const PlayerBlock old = TeamFile::open(a.h.files, a.name).readBlock(1);
    const RosterEntry oldEntry = TeamFile::open(a.h.files, a.name).readRosterEntry(1);
    a.add();

    // The expectation starts as a copy of the old block, so a field not set below has to come back
    // unchanged. The season's counts were zero, which makes each sum the game's own value.
    PlayerBlock expected = old;
    expected.header.Errors = "  19";
    expected.header.PutOuts = "  18";
    expected.header.Assists = "  17";
    BattingLine& b = expected.batting;
    b.Games = "   1";
    b.AtBats = "  40";
    b.Runs = "   3";
    b.Hits = "  14";
    b.Doubles = "   5";
    b.Triples = "   6";
    b.HomeRuns = "   7";
    b.Rbi = "   8";
    b.TotalWalks = "  19"; // walks 9 and hit batsmen 10; the game-winning RBI stays out
    b.StrikeOuts = "  11";
    b.StolenBases = "  12";
    b.CaughtStealing = "  13";
    b.SacrificeHits = "   2";
    b.SacrificeFlies = "  15";
    PitchingTotals& p = expected.pitching;
    p.Games = " 101";
    p.GamesStarted = " 102";
    p.CompleteGames = " 103";
    p.Shutouts = " 104";
    p.Wins = " 105";
    p.Losses = " 106";
    p.Saves = " 107";
    p.HitsAllowed = " 109"; // the whole innings (IP) and runs (R) stay out
    p.EarnedRuns = " 111";  // hit batsmen (HB) stay out
    p.Walks = " 112";
    p.StrikeOuts = " 114"; // wild pitches and balks (WP, BK) stay out
    p.PctText = " 050";    // 105 of 211
    p.EraText = " 149";    // 9 x 111 / 6 2/3 = 149.85: its whole part
    p.InningsText = "  6.2";
    p.EraInnings = "  9";
    // Avg and the lines against right and left stay untouched.
    EXPECT_EQ(recordsOf(a.block(1)), recordsOf(expected));

    RosterEntry expectedEntry = oldEntry;
    // 14 hits in 40 at bats are .350, kept without the point. This average lives in the roster
    // entry, apart from the batting line's own Avg.
    expectedEntry.AvgText = " 350";
    EXPECT_EQ(encode(a.entry(1)), encode(expectedEntry));
    EXPECT_EQ(a.after.rosterCount, 1);
}

TEST(SeasonAddition, OnlyTheRewrittenFieldsChangeByteForByte) {
    test::TeamBuilder team("TIGERS");
    team.players(3);
    Addition a(team);
    // Bytes outside every field: the roster entry's last ten, the player header's last five.
    a.before.replace(50, 10, "notes here");
    // FirstBlockRecord counts from 1, hence the minus one; offset 55 of its 60 bytes begins the
    // last five.
    a.before.replace(static_cast<std::size_t>(TeamFile::FirstBlockRecord - 1) * 60 + 55, 5,
                     "extra");
    a.batter(2, BatterColumn::AB, 4);
    a.add();

    ASSERT_EQ(a.after.teamFile.size(), a.before.size());
    EXPECT_EQ(record(a.after.teamFile, 1).substr(50), "notes here");
    EXPECT_EQ(record(a.after.teamFile, TeamFile::FirstBlockRecord).substr(55), "extra");
    for (int n = 1; n <= TeamFile::FormattedRecords; ++n) {
        std::string was = record(a.before, n);
        std::string now = record(a.after.teamFile, n);
        // Three players with five records each give the 15 records that are in use; the blocks
        // behind them belong to nobody and have to stay as they were.
        bool blockRecord = n >= TeamFile::FirstBlockRecord && n < TeamFile::FirstBlockRecord + 15;
        // The place within a block runs 0 header, 1 batting, 2 and 3 the lines against right and
        // left, 4 pitching. Places 0, 1 and 4 may change, so no branch below compares them.
        int inBlock = (n - TeamFile::FirstBlockRecord) % PlayerBlock::Records;
        if (n <= 3) {
            // The roster entries: AvgText only.
            EXPECT_EQ(now.substr(0, 41), was.substr(0, 41)) << n;
            // The two comparisons leave out offsets 41 to 44, the four bytes of the average.
            EXPECT_EQ(now.substr(45), was.substr(45)) << n;
        } else if (blockRecord && (inBlock == 2 || inBlock == 3)) {
            EXPECT_EQ(now, was) << "the lines against right and left, record " << n;
        } else if (!blockRecord) {
            EXPECT_EQ(now, was) << n;
        }
    }
    EXPECT_EQ(a.block(2).batting.AtBats, "   4");
}

TEST(SeasonAddition, BattingAverages) {
    struct Case {
        const char* what;
        std::vector<int> season; // G AB R H
        int atBats;
        int hits;
        const char* avgText;
    };
    // Season and game are summed before dividing: 2 for 6 and 1 for 3 make 3 for 9, " 333". The
    // average is rounded to thousandths, so 2 for 3 gives 667, and it loses its leading zeros, so
    // 1 for 22 (.04545) gives 45. Without at bats it is 0.
    const std::vector<Case> cases = {
        {"3 for 9", {2, 6, 0, 2}, 3, 1, " 333"},  {"2 for 3", {0, 0, 0, 0}, 3, 2, " 667"},
        {"4 for 4", {1, 2, 0, 2}, 2, 2, "1000"},  {"no at bats", {0, 0, 0, 0}, 0, 0, "   0"},
        {"no hits", {3, 10, 1, 0}, 4, 0, "   0"}, {"1 for 22", {5, 20, 0, 1}, 2, 0, "  45"},
    };
    test::TeamBuilder team("TIGERS");
    for (const Case& c : cases) {
        // 999 is none of the expected averages, so a stored Avg that was worked out again would
        // show.
        team.player(c.what, "A").batting(c.season).battingAverage(999);
    }
    Addition a(team);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        a.batter(i + 1, BatterColumn::AB, cases[i].atBats);
        a.batter(i + 1, BatterColumn::H, cases[i].hits);
    }
    a.add();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(a.entry(static_cast<int>(i) + 1).AvgText, cases[i].avgText) << cases[i].what;
        // The stored batting line's own Avg is the team data base's, left as it was.
        EXPECT_EQ(a.block(static_cast<int>(i) + 1).batting.Avg, " 999") << cases[i].what;
    }
}

TEST(SeasonAddition, WinningPercentages) {
    struct Case {
        const char* what;
        int seasonWins, seasonLosses, wins, losses;
        const char* pctText;
    };
    // The percentage is in hundredths, rounded and filled to three digits: 2-1 is .667 and gives
    // 067, 1-13 is .0714 and gives 007. Without a decision it is 000.
    const Case cases[] = {
        {"2-1", 1, 1, 1, 0, " 067"}, {"0-4", 0, 3, 0, 1, " 000"},   {"0-0", 0, 0, 0, 0, " 000"},
        {"5-0", 4, 0, 1, 0, " 100"}, {"1-13", 1, 12, 0, 1, " 007"},
    };
    test::TeamBuilder team("TIGERS");
    for (const Case& c : cases) {
        // The first two arguments are the season's wins and losses; further down the eighth
        // carries the innings text and the tenth the earned runs.
        team.player(c.what, "A")
            .pitching(c.seasonWins, c.seasonLosses, 0, 0, 0, 0, 0, "00.0", 0, 0, 0, 0);
    }
    Addition a(team);
    Slot slot = 1;
    for (const Case& c : cases) {
        a.pitcher(slot, PitcherColumn::W, c.wins);
        a.pitcher(slot, PitcherColumn::L, c.losses);
        ++slot;
    }
    a.add();
    slot = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(a.block(static_cast<int>(slot++)).pitching.PctText, c.pctText) << c.what;
    }
}

TEST(SeasonAddition, InningsAreAddedInOutsAndTheEarnedRunAverageIsCut) {
    struct Case {
        const char* what;
        const char* seasonInnings;
        int seasonEarnedRuns;
        float innings;
        int earnedRuns;
        const char* inningsText;
        const char* eraText;
    };
    // 6.2 and 2.2 are 20 and 8 outs, together 28, or 9.1 innings. The average keeps as many digits
    // as fit and drops the rest, so 3.857 becomes 3.85, where rounding would give 3.86. Below one
    // there is no zero before the point: 11 runs in 100 innings give .990. With no innings it is
    // 0.00, whatever the runs.
    const Case cases[] = {
        {"6.2 + 2.2 carry one inning", "6.2", 2, 2.2f, 1, "  9.1", "2.89"}, // 27 / 9 1/3
        {"0.0 + 0.0", "00.0", 0, 0.0f, 0, " 00.0", "0.00"},
        {"3 runs in 7 innings", "5.0", 3, 2.0f, 0, "  7.0", "3.85"}, // 3.857143
        {"runs but no innings", "00.0", 2, 0.0f, 1, " 00.0", "0.00"},
        {"one out", "00.0", 0, 0.1f, 0, "  .10", "0.00"},
        {"into two digits", "9.2", 7, 0.1f, 0, " 10.0", "6.30"},
        {"into three digits", "99.1", 0, 0.2f, 11, "100.0", ".990"},
    };
    test::TeamBuilder team("TIGERS");
    for (const Case& c : cases) {
        team.player(c.what, "A")
            .pitching(0, 0, 0, 0, 0, 0, 0, c.seasonInnings, 0, c.seasonEarnedRuns, 0, 0);
    }
    Addition a(team);
    Slot slot = 1;
    for (const Case& c : cases) {
        a.innings(slot, c.innings);
        a.pitcher(slot, PitcherColumn::ER, c.earnedRuns);
        ++slot;
    }
    a.add();
    slot = 1;
    for (const Case& c : cases) {
        PitchingTotals p = a.block(static_cast<int>(slot++)).pitching;
        EXPECT_EQ(p.InningsText, c.inningsText) << c.what;
        EXPECT_EQ(p.EraText, c.eraText) << c.what;
    }
}

TEST(SeasonAddition, APlayerWhoDidNotPlayHasHisTextsWorkedOutAgain) {
    test::TeamBuilder team("TIGERS");
    // The stored texts disagree with the totals (9 for 30 is no 111, 3-1 is no 050), so one that
    // was merely kept would show.
    team.player("BAKER", "BO")
        .fielding(2, 0, 11)
        .batting({10, 30, 4, 9, 0, 0, 1, 5})
        .battingAverage(111)
        .pitching(3, 1, 6, 4, 0, 0, 0, "27.0", 30, 12, 8, 20)
        .pitchingTexts("9.99", "050", "9");
    Addition a(team);
    const PlayerBlock old = TeamFile::open(a.h.files, a.name).readBlock(1);
    // The earned run average and its innings field follow the standard innings of the game being
    // added, even for a player who took no part in it.
    a.h.game.StandardInnings = 7; // a seven-inning game this time
    a.add();

    PlayerBlock b = a.block(1);
    // His counts stay what they were, rewritten as digits; a 0 stays a single 0.
    EXPECT_EQ(encode(b.header), encode(old.header));
    EXPECT_EQ(encode(b.batting), encode(old.batting));
    EXPECT_EQ(b.header.PutOuts, "   0");
    EXPECT_EQ(b.pitching.Wins, "   3");
    // Worked out from his totals and this game's standard innings.
    EXPECT_EQ(a.entry(1).AvgText, " 300");
    EXPECT_EQ(b.pitching.PctText, " 075");
    EXPECT_EQ(b.pitching.EraText, "3.11"); // 7 x 12 / 27 = 3.111
    EXPECT_EQ(b.pitching.InningsText, " 27.0");
    EXPECT_EQ(b.pitching.EraInnings, "  7");
}

TEST(SeasonAddition, WideValues) {
    test::TeamBuilder team("TIGERS");
    team.player("AT 999", "A").batting({150, 999, 100, 300});
    team.player("FULL FIELD", "A").fielding(0, 9998, 0);
    team.player("ERA 100 UP", "A").pitching(0, 0, 0, 0, 0, 0, 0, "00.0", 0, 11, 0, 0);
    team.player("1000 INNINGS", "A").pitching(0, 0, 0, 0, 0, 0, 0, "999.2", 0, 0, 0, 0);
    Addition a(team);
    a.batter(1, BatterColumn::AB, 1);
    a.batter(2, BatterColumn::PO, 5); // put-outs past what four digits hold
    a.pitcher(3, PitcherColumn::ER, 1);
    a.innings(3, 0.1f); // 12 earned runs in one out: 324.0
    // 999.2 is 2999 outs; four more make 3003, exactly 1001 innings.
    a.innings(4, 1.1f);
    a.add();

    EXPECT_EQ(a.block(1).batting.AtBats, "1000");
    EXPECT_EQ(a.entry(1).AvgText, " 300");
    // 9998 and 5 make 10003, which the field cannot hold, so the count stops at 9999 and does not
    // lose a digit.
    EXPECT_EQ(a.block(2).header.PutOuts, "9999");
    // 9 x 12 / (1/3) is 324. The whole number is written without a point, and the reader has to
    // take it as 100 or more.
    EXPECT_EQ(a.block(3).pitching.EraText, " 324");
    EXPECT_GE(readNumber(a.block(3).pitching.EraText), 100);
    // 1001.0 innings: the field keeps its leftmost five characters, the whole innings.
    EXPECT_EQ(a.block(4).pitching.InningsText, "1001.");
    // The text cut after its point still has to read as a number.
    EXPECT_DOUBLE_EQ(readNumber(a.block(4).pitching.InningsText), 1001);
}

TEST(SeasonAddition, EachSlotTakesItsOwnGameLineWhereverItsBlockLies) {
    test::TeamBuilder team("TIGERS");
    team.players(2);
    test::Harness scratch;
    team.write(scratch.files, "T.TEM");
    // Slot 1's block moved after slot 2's: the roster entry says where it is.
    {
        TeamFile f = TeamFile::open(scratch.files, "T.TEM");
        // Both blocks are read before either is written, since a write may fall on records the
        // other block still occupies.
        PlayerBlock first = f.readBlock(1);
        PlayerBlock second = f.readBlock(2);
        f.writeBlockAt(92, first);
        f.writeBlockAt(82, second);
        RosterEntry e1 = f.readRosterEntry(1);
        RosterEntry e2 = f.readRosterEntry(2);
        // The entries have to follow their blocks; with the old starts, each slot would lead to
        // the wrong records.
        e1.BlockStart = "92";
        e2.BlockStart = "82";
        f.writeRosterEntry(1, e1);
        f.writeRosterEntry(2, e2);
    }
    test::Harness h;
    batter(h.game, 1, BatterColumn::AB) = 3;
    batter(h.game, 2, BatterColumn::AB) = 5;
    SeasonAddition added = addGameToSeason(scratch.files.readWhole("T.TEM"), h.game, "T.TEM");
    h.files.replaceWhole("T.TEM", added.teamFile);
    TeamFile f = TeamFile::open(h.files, "T.TEM");
    // Checking the name along with the count shows that the three at bats reached slot 1's own
    // player, not just the block that comes first in the file.
    EXPECT_EQ(f.readBlockAt(92).header.LastName.substr(0, 8), "PLAYER01");
    EXPECT_EQ(f.readBlockAt(92).batting.AtBats, "   3");
    EXPECT_EQ(f.readBlockAt(82).batting.AtBats, "   5");
}

TEST(SeasonAddition, EmptyAndFullRosters) {
    {
        Addition a(test::TeamBuilder("EMPTY"));
        // Slot 1 has a line in the game but no player in the file, so it is passed over and the
        // bytes come back the same.
        a.batter(1, BatterColumn::AB, 4);
        a.add();
        EXPECT_EQ(a.after.rosterCount, 0);
        EXPECT_EQ(a.after.teamFile, a.before);
    }
    test::TeamBuilder team("FULL");
    team.players(TeamFile::MaxPlayers);
    Addition a(team);
    for (Slot slot = 1; slot <= static_cast<Slot>(TeamFile::MaxPlayers); ++slot) {
        a.batter(slot, BatterColumn::G, 1);
        // The at bats vary from slot to slot (9 for slot 79, 0 for slot 80), so a line added to a
        // neighbour shows.
        a.batter(slot, BatterColumn::AB, static_cast<int>(slot % 10));
        a.innings(slot, 1.1f);
    }
    a.add();
    EXPECT_EQ(a.after.rosterCount, TeamFile::MaxPlayers);
    for (int slot : {1, 2, 41, 79, 80}) {
        PlayerBlock b = a.block(slot);
        EXPECT_EQ(b.batting.Games, "   1") << slot;
        EXPECT_EQ(readCount(b.batting.AtBats), slot % 10) << slot;
        EXPECT_EQ(b.pitching.InningsText, "  1.1") << slot;
    }
}

TEST(SeasonAddition, ADamagedFileIsRefusedWhole) {
    test::TeamBuilder team("TIGERS");
    team.players(2);
    test::Harness h;
    team.write(h.files, "T.TEM");
    const std::string good = h.files.readWhole("T.TEM");
    // Each damaged file is a copy with one record exchanged for another of the same length, so
    // `good` and the offsets of the other records hold.
    auto withRecord = [&](int n, const std::string& bytes) {
        std::string file = good;
        file.replace(static_cast<std::size_t>(n - 1) * TeamRecordLength, TeamRecordLength, bytes);
        return file;
    };
    std::string noMarker = good;
    // With two players the roster ends at record 3. Filling it and the rest of the roster with
    // copies of the first entry leaves nothing that marks an end.
    for (int n = 3; n <= TeamFile::RosterRecords; ++n) {
        noMarker.replace(static_cast<std::size_t>(n - 1) * TeamRecordLength, TeamRecordLength,
                         record(good, 1));
    }
    RosterEntry amongRoster = decode<RosterEntry>(record(good, 2));
    // Record 40 exists in the file but lies within the roster, so a start has to be checked
    // against more than the file's length.
    amongRoster.BlockStart = "40";
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"shorter than the roster", good.substr(0, 80 * TeamRecordLength)},
        {"no end of roster", noMarker},
        {"a block among the roster records", withRecord(2, encode(amongRoster))},
        {"a block past the end", good.substr(0, 90 * TeamRecordLength)},
    };
    // Each kind of damage ends in the same error, and as the call returns no result there is no
    // partly added file to store. The cut at 90 records falls inside the second player's block,
    // records 87 to 91.
    for (const Case& c : cases) {
        EXPECT_EQ(test::errorOf([&] { addGameToSeason(c.file, h.game, "T.TEM"); }),
                  err::BadRecordNumber)
            << c.what;
    }
}

} // namespace
} // namespace il::domain
