/*
 * Adds one game's lines to the season totals in an in-memory copy of a team file, and tests,
 * zeroes or compares those same totals. Three tables pair season fields with game columns, and all
 * four operations walk them, so a row added to a table takes effect in each. Every entry point
 * builds a TeamFileImage from the bytes it is given, gets one block number per roster slot and
 * finds a player's records at fixed distances from that block. Innings are held as text, so they
 * are handled beside the tables.
 */
#include "programs/season/SeasonAddition.h"

#include <array>
#include <cstddef>
#include <vector>

#include "data/GameState.h"
#include "data/InningsText.h"
#include "data/TeamFile.h"
#include "data/TeamFileImage.h"
#include "data/TeamRecords.h"
#include "domain/Statistics.h"
#include "services/Errors.h"

namespace il {

namespace {

// A season field and the game columns added into it (numbered as in BatterGame and
// PitcherGame; a second column of 0 adds nothing more).
struct ColumnInto {
    std::size_t field;
    int column;
    // 0 stands for "no second column", so column 0 of a game line can never be named here.
    int alsoColumn = 0;
};

// Though these totals sit in PlayerHeader, their columns belong to the batter's line, so addPlayer
// reads them from BatterGame, as it does for BattingColumns.
constexpr std::array<ColumnInto, 3> FieldingColumns{{
    {fieldIndex(&PlayerHeader::Errors), 19},
    {fieldIndex(&PlayerHeader::PutOuts), 18},
    {fieldIndex(&PlayerHeader::Assists), 17},
}};

// Not carried into the season: the game-winning RBI (column 16).
constexpr std::array<ColumnInto, 14> BattingColumns{{
    {fieldIndex(&BattingTotals::Games), 1},
    {fieldIndex(&BattingTotals::AtBats), 2},
    {fieldIndex(&BattingTotals::Runs), 3},
    {fieldIndex(&BattingTotals::Hits), 4},
    {fieldIndex(&BattingTotals::Doubles), 5},
    {fieldIndex(&BattingTotals::Triples), 6},
    {fieldIndex(&BattingTotals::HomeRuns), 7},
    {fieldIndex(&BattingTotals::Rbi), 8},
    {fieldIndex(&BattingTotals::TotalWalks), 9, 10}, // walks and hit batsmen
    {fieldIndex(&BattingTotals::StrikeOuts), 11},
    {fieldIndex(&BattingTotals::StolenBases), 12},
    {fieldIndex(&BattingTotals::CaughtStealing), 13},
    {fieldIndex(&BattingTotals::SacrificeHits), 14},
    {fieldIndex(&BattingTotals::SacrificeFlies), 15},
}};

// Not carried into the season: innings as a whole number (8; PitcherInnings holds them
// exactly), runs allowed, hit batsmen, wild pitches and balks (10, 13, 15, 16).
constexpr std::array<ColumnInto, 11> PitchingColumns{{
    {fieldIndex(&PitchingTotals::Games), 1},
    {fieldIndex(&PitchingTotals::GamesStarted), 2},
    {fieldIndex(&PitchingTotals::CompleteGames), 3},
    {fieldIndex(&PitchingTotals::Shutouts), 4},
    {fieldIndex(&PitchingTotals::Wins), 5},
    {fieldIndex(&PitchingTotals::Losses), 6},
    {fieldIndex(&PitchingTotals::Saves), 7},
    {fieldIndex(&PitchingTotals::HitsAllowed), 9},
    {fieldIndex(&PitchingTotals::EarnedRuns), 11},
    {fieldIndex(&PitchingTotals::Walks), 12},
    {fieldIndex(&PitchingTotals::StrikeOuts), 14},
}};

// Fields and columns are plain indexes, so the compiler does not notice a table paired with the
// wrong record or line; the caller has to match the three. The record is changed only in memory,
// and the caller puts it back into the image.
template <typename Record, std::size_t N, std::size_t Columns>
void addColumns(Record& record, const std::array<ColumnInto, N>& columns,
                const std::array<std::int16_t, Columns>& line) {
    for (const ColumnInto& c : columns) {
        long added = line[static_cast<std::size_t>(c.column)];
        // For TotalWalks, 2 in column 9 and 1 in column 10 make 3, so a season count of 30 becomes
        // 33.
        if (c.alsoColumn != 0) {
            added += line[static_cast<std::size_t>(c.alsoColumn)];
        }
        setCountField(record, c.field, countField(record, c.field) + added);
    }
}

// One player's records, read, changed and written back in the order the old program used, so
// that two roster entries sharing a block (a damaged file) add up as they always did.
void addPlayer(TeamFileImage& image, const GameState& game, int slot, int block) {
    // The slot counts from 1 and is both the row in the game's tables and the record number of the
    // RosterEntry. The block is where the player's own records begin: header at block, batting at
    // block + 1, pitching at block + 4.
    const auto n = static_cast<std::size_t>(slot);
    const auto& batterLine = game.BatterGame[n];
    const auto& pitcherLine = game.PitcherGame[n];

    auto header = image.view<PlayerHeader>(block);
    addColumns(header, FieldingColumns, batterLine);
    image.setView(block, header);

    auto batting = image.view<BattingTotals>(block + 1);
    addColumns(batting, BattingColumns, batterLine);
    image.setView(block + 1, batting);

    auto entry = image.view<RosterEntry>(slot);
    // Worked out from the batting record after the game went in: with 29 hits in 97 at-bats before
    // and 1 in 3 today, the average is that of 30 in 100.
    int average = battingAverage(countField(batting, fieldIndex(&BattingTotals::Hits)),
                                 countField(batting, fieldIndex(&BattingTotals::AtBats)));
    entry.AvgText = averageText(average);
    image.setView(slot, entry);

    auto pitching = image.view<PitchingTotals>(block + 4);
    addColumns(pitching, PitchingColumns, pitcherLine);
    // Set, not added: it records the innings basis that the ERA text below is worked out with.
    setCountField(pitching, fieldIndex(&PitchingTotals::EraInnings), game.StandardInnings);
    // The old season innings exist only in InningsText, so they must be read here, before that
    // text is overwritten further down.
    Innings innings =
        addInnings(readInnings(pitching.InningsText), inningsOf(game.PitcherInnings[n]));
    pitching.PctText = pctText(countField(pitching, fieldIndex(&PitchingTotals::Wins)),
                               countField(pitching, fieldIndex(&PitchingTotals::Losses)));
    // Earned runs and innings both include the new game by now; taking either from before the
    // addition would give an average that fits neither state.
    pitching.EraText =
        eraText(game.StandardInnings, countField(pitching, fieldIndex(&PitchingTotals::EarnedRuns)),
                innings);
    pitching.InningsText = inningsText(innings);
    image.setView(block + 4, pitching);
}

// Calls `visit(record, field)` for every count the season adds into, in every kind.
template <typename Visit> void forEachSeasonCount(Visit&& visit) {
    // The record number passed on is the distance from the player's block: 0 header, 1 batting, 4
    // pitching. Both callers treat anything but 0 and 1 as pitching, so a further kind of record
    // needs a branch in each of them.
    for (const ColumnInto& c : FieldingColumns) {
        visit(0, c.field);
    }
    for (const ColumnInto& c : BattingColumns) {
        visit(1, c.field);
    }
    for (const ColumnInto& c : PitchingColumns) {
        visit(4, c.field);
    }
}

} // namespace

// True for an empty roster as well. The average, percentage and ERA texts and EraInnings are not
// looked at.
bool seasonCountsAreZero(std::string_view teamFile, std::string_view fileName) {
    TeamFileImage image = TeamFileImage::fromBytes(std::string(fileName), std::string(teamFile));
    for (int block : image.rosterBlocks()) {
        auto header = image.view<PlayerHeader>(block);
        auto batting = image.view<BattingTotals>(block + 1);
        auto pitching = image.view<PitchingTotals>(block + 4);
        // The tables do not cover innings, so they are tested first and the counts can only turn
        // the result to false.
        bool zero = readInnings(pitching.InningsText) == Innings{};
        forEachSeasonCount([&](int record, std::size_t field) {
            int value = record == 0   ? countField(header, field)
                        : record == 1 ? countField(batting, field)
                                      : countField(pitching, field);
            zero = zero && value == 0;
        });
        if (!zero) {
            return false;
        }
    }
    return true;
}

// AvgText, PctText, EraText and EraInnings keep their old values; addGameToSeason rewrites them
// with the next game.
std::string withSeasonCountsZeroed(std::string_view teamFile, std::string_view fileName) {
    TeamFileImage image = TeamFileImage::fromBytes(std::string(fileName), std::string(teamFile));
    for (int block : image.rosterBlocks()) {
        auto header = image.view<PlayerHeader>(block);
        auto batting = image.view<BattingTotals>(block + 1);
        auto pitching = image.view<PitchingTotals>(block + 4);
        forEachSeasonCount([&](int record, std::size_t field) {
            if (record == 0) {
                setCountField(header, field, 0);
            } else if (record == 1) {
                setCountField(batting, field, 0);
            } else {
                setCountField(pitching, field, 0);
            }
        });
        // Written through inningsText so that readInnings finds zero innings when the next game is
        // added.
        pitching.InningsText = inningsText(Innings{});
        image.setView(block, header);
        image.setView(block + 1, batting);
        image.setView(block + 4, pitching);
    }
    return image.bytes();
}

// Each difference reads as name, field, value in `a`, value in `b`, such as "LASTNAME F: field 10
// / 12". An empty result means that the compared counts and innings agree.
std::vector<std::string> seasonCountDifferences(std::string_view a, std::string_view b,
                                                std::string_view fileName) {
    TeamFileImage left = TeamFileImage::fromBytes(std::string(fileName), std::string(a));
    TeamFileImage right = TeamFileImage::fromBytes(std::string(fileName), std::string(b));
    std::vector<int> leftBlocks = left.rosterBlocks();
    std::vector<int> rightBlocks = right.rosterBlocks();
    std::vector<std::string> differences;
    // Players are paired by roster slot, not by name, so rosters of unequal length cannot be lined
    // up and nothing further is compared.
    if (leftBlocks.size() != rightBlocks.size()) {
        differences.push_back("the rosters differ in length");
        return differences;
    }
    for (std::size_t i = 0; i < leftBlocks.size(); ++i) {
        auto entry = left.view<RosterEntry>(static_cast<int>(i) + 1);
        // The last name loses its trailing blanks. If it is all blanks, find_last_not_of gives
        // npos, npos + 1 wraps to 0 and the name part is empty. The name comes from the left file
        // alone.
        std::string who = entry.LastName.substr(0, entry.LastName.find_last_not_of(' ') + 1) + " " +
                          entry.FirstName.substr(0, 1);
        int l = leftBlocks[i];
        int r = rightBlocks[i];
        auto note = [&](const std::string& name, const std::string& x, const std::string& y) {
            if (x != y) {
                differences.push_back(who + ": " + name + " " + x + " / " + y);
            }
        };
        auto lh = left.view<PlayerHeader>(l), rh = right.view<PlayerHeader>(r);
        auto lb = left.view<BattingTotals>(l + 1), rb = right.view<BattingTotals>(r + 1);
        auto lp = left.view<PitchingTotals>(l + 4), rp = right.view<PitchingTotals>(r + 4);
        for (const ColumnInto& c : FieldingColumns) {
            note(std::string(PlayerHeaderFieldNames[c.field]),
                 std::to_string(countField(lh, c.field)), std::to_string(countField(rh, c.field)));
        }
        for (const ColumnInto& c : BattingColumns) {
            note(std::string(BattingLineFieldNames[c.field]),
                 std::to_string(countField(lb, c.field)), std::to_string(countField(rb, c.field)));
        }
        for (const ColumnInto& c : PitchingColumns) {
            note(std::string(PitchingTotalsFieldNames[c.field]),
                 std::to_string(countField(lp, c.field)), std::to_string(countField(rp, c.field)));
        }
        Innings li = readInnings(lp.InningsText), ri = readInnings(rp.InningsText);
        // Both sides are read and written out anew before the comparison, so texts that differ
        // only in layout but mean the same innings are not reported.
        note("InningsText", inningsText(li), inningsText(ri));
    }
    return differences;
}

SeasonAddition addGameToSeason(std::string_view teamFile, const GameState& game,
                               std::string_view fileName) {
    TeamFileImage image = TeamFileImage::fromBytes(std::string(fileName), std::string(teamFile));
    const std::vector<int> blocks = image.rosterBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The block list counts from 0 and roster slots from 1, so blocks[0] goes with slot 1.
        addPlayer(image, game, static_cast<int>(i) + 1, blocks[i]);
    }
    return {image.bytes(), static_cast<int>(blocks.size())};
}

} // namespace il
