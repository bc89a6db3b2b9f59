/*
 * Adds one game's batting, fielding and pitching lines into the season totals held in a team
 * file's bytes, and zeroes, compares or checks those totals. Three tables pair season fields with
 * game columns, and the passes over the counts all walk them, so they cover the same fields. Each
 * roster slot has a block number: the player's header is at that block, his batting one record on,
 * his pitching four on. The blocks must come from the same bytes, since the field accessors check
 * no bounds. Averages, percentages and ERA are worked out after the sums they depend on.
 */
#include "domain/season/SeasonAddition.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "data/GameState.h"
#include "data/Innings.h"
#include "data/TeamFile.h"
#include "data/TeamFileImage.h"
#include "data/TeamRecords.h"
#include "domain/game/FieldText.h"
#include "domain/game/GameColumns.h"
#include "domain/stats/Statistics.h"
#include "services/Errors.h"

namespace il::domain {

namespace {

// A season field and the game columns added into it (a second column when two go into one
// field).
template <typename Column> struct ColumnInto {
    // An index into the record's Fields table, not a byte offset; the accessors look up offset,
    // width and alignment from it.
    std::size_t field;
    Column column;
    std::optional<Column> alsoColumn{};
};

// A row added to one of these three tables also changes what is zeroed, compared, tested for zero
// and searched for negative counts, because those functions walk the same tables.
constexpr std::array<ColumnInto<BatterColumn>, 3> FieldingColumns{{
    {fieldIndex(&PlayerHeader::Errors), BatterColumn::E},
    {fieldIndex(&PlayerHeader::PutOuts), BatterColumn::PO},
    {fieldIndex(&PlayerHeader::Assists), BatterColumn::A},
}};

// Not carried into the season: the game-winning RBI (GWB).
constexpr std::array<ColumnInto<BatterColumn>, 14> BattingColumns{{
    {fieldIndex(&BattingTotals::Games), BatterColumn::G},
    {fieldIndex(&BattingTotals::AtBats), BatterColumn::AB},
    {fieldIndex(&BattingTotals::Runs), BatterColumn::R},
    {fieldIndex(&BattingTotals::Hits), BatterColumn::H},
    {fieldIndex(&BattingTotals::Doubles), BatterColumn::Doubles},
    {fieldIndex(&BattingTotals::Triples), BatterColumn::Triples},
    {fieldIndex(&BattingTotals::HomeRuns), BatterColumn::HR},
    {fieldIndex(&BattingTotals::Rbi), BatterColumn::RBI},
    {fieldIndex(&BattingTotals::TotalWalks), BatterColumn::BB, BatterColumn::HBP},
    {fieldIndex(&BattingTotals::StrikeOuts), BatterColumn::SO},
    {fieldIndex(&BattingTotals::StolenBases), BatterColumn::SB},
    {fieldIndex(&BattingTotals::CaughtStealing), BatterColumn::CS},
    {fieldIndex(&BattingTotals::SacrificeHits), BatterColumn::SH},
    {fieldIndex(&BattingTotals::SacrificeFlies), BatterColumn::SF},
}};

// Not carried into the season: innings as a whole number (IP; PitcherInnings holds them
// exactly), runs allowed (R), hit batsmen (HB), wild pitches (WP) and balks (BK).
constexpr std::array<ColumnInto<PitcherColumn>, 11> PitchingColumns{{
    {fieldIndex(&PitchingTotals::Games), PitcherColumn::G},
    {fieldIndex(&PitchingTotals::GamesStarted), PitcherColumn::GS},
    {fieldIndex(&PitchingTotals::CompleteGames), PitcherColumn::CG},
    {fieldIndex(&PitchingTotals::Shutouts), PitcherColumn::SHO},
    {fieldIndex(&PitchingTotals::Wins), PitcherColumn::W},
    {fieldIndex(&PitchingTotals::Losses), PitcherColumn::L},
    {fieldIndex(&PitchingTotals::Saves), PitcherColumn::S},
    {fieldIndex(&PitchingTotals::HitsAllowed), PitcherColumn::H},
    {fieldIndex(&PitchingTotals::EarnedRuns), PitcherColumn::ER},
    {fieldIndex(&PitchingTotals::Walks), PitcherColumn::BB},
    {fieldIndex(&PitchingTotals::StrikeOuts), PitcherColumn::SO},
}};

// One record of the team file's bytes, its fields read where they stand: the season update
// goes through every field it adds into for every player, and a record decoded whole for each
// would cost many times the field. The record lies within the bytes (rosterBlocks checked it).
template <typename Record> class RecordFields {
  public:
    // Records are numbered from 1, so record 1 starts at byte 0 and record 3 at twice
    // TeamRecordLength. The pointer goes straight into the caller's bytes: they must outlive this
    // object and must not be reallocated while it is in use.
    RecordFields(std::string_view bytes, int record)
        : at_(bytes.data() + static_cast<std::size_t>(record - 1) * TeamRecordLength) {}

    std::string_view field(std::size_t index) const {
        const auto& f = Record::Fields[index];
        return {at_ + f.offset, static_cast<std::size_t>(f.width)};
    }
    int count(std::size_t index) const { return countIn(field(index)); }

  private:
    const char* at_;
};

// The same record written field by field, as setView writes a field: aligned, blank-padded
// or cut to its width, every other byte as it was.
template <typename Record> class RecordInPlace : public RecordFields<Record> {
  public:
    // The base keeps a const pointer to the same record for reading, and this class its own
    // writable one. Both see the same bytes, so a count read after a write is the new one.
    RecordInPlace(std::string& bytes, int record)
        : RecordFields<Record>(bytes, record),
          at_(bytes.data() + static_cast<std::size_t>(record - 1) * TeamRecordLength) {}

    void setCount(std::size_t index, long value) {
        const auto& f = Record::Fields[index];
        if (f.align == Align::Right) {
            setCountRight(at_ + f.offset, f.width, value);
        } else {
            // Fields that are not right-aligned go through text, so that fitInto places them by
            // the field's own alignment.
            setText(index, countText(value, f.width));
        }
    }
    void setText(std::size_t index, std::string_view text) {
        const auto& f = Record::Fields[index];
        f.fieldSpec().fitInto(at_ + f.offset, text);
    }
    // `added` added to a count, as setCount(index, count(index) + added) adds it.
    void add(std::size_t index, long added) {
        // The quick path is for right-aligned fields four wide. Where it does not apply or returns
        // false, the count is read again and written by setCount, which relies on a refused quick
        // add having left the field as it was.
        const auto& f = Record::Fields[index];
        if (f.width != 4 || f.align != Align::Right || !addToCountRight<4>(at_ + f.offset, added)) {
            setCount(index, this->count(index) + added);
        }
    }

  private:
    char* at_;
};

// The record is passed by value, but the copy holds the same pointers, so the additions land in
// the team file's bytes.
template <typename Record, typename Column, std::size_t N>
void addColumns(RecordInPlace<Record> record, const std::array<ColumnInto<Column>, N>& columns,
                const auto& line) {
    for (const ColumnInto<Column>& c : columns) {
        // Both columns are summed before the field is touched, so it is written once: 2 walks and
        // 1 hit batsman add 3 to TotalWalks.
        long added = at(line, c.column);
        if (c.alsoColumn) {
            added += at(line, *c.alsoColumn);
        }
        record.add(c.field, added);
    }
}

// One player's records, read, changed and written back in the order the old program used, so
// that two roster entries sharing a block (a damaged file) add up as they always did. Every
// record lies within `bytes` (rosterBlocks checked it).
void addPlayer(std::string& bytes, const GameState& game, int slot, int block) {
    // Game lines are indexed by roster slot, counted from 1 like the records. The game must have
    // been laid out for this same roster, or a line goes to the wrong player.
    const auto n = static_cast<std::size_t>(slot);
    const auto& batterLine = game.BatterGame[n];
    const auto& pitcherLine = game.PitcherGame[n];

    addColumns(RecordInPlace<PlayerHeader>(bytes, block), FieldingColumns, batterLine);

    RecordInPlace<BattingTotals> batting(bytes, block + 1);
    addColumns(batting, BattingColumns, batterLine);

    RecordInPlace<RosterEntry> entry(bytes, slot);
    // Taken from the season's hits and at-bats after this game went in, so it must follow
    // addColumns on batting. The average is stored in the roster entry, not in the batting record.
    int average = battingAverage(batting.count(fieldIndex(&BattingTotals::Hits)),
                                 batting.count(fieldIndex(&BattingTotals::AtBats)));
    entry.setText(fieldIndex(&RosterEntry::AvgText), averageText(average));

    RecordInPlace<PitchingTotals> pitching(bytes, block + 4);
    addColumns(pitching, PitchingColumns, pitcherLine);
    // Replaced, not added: the season keeps the standard game length of the last game put in, and
    // the ERA below is worked out with that same length.
    pitching.setCount(fieldIndex(&PitchingTotals::EraInnings), game.StandardInnings);
    const std::size_t inningsField = fieldIndex(&PitchingTotals::InningsText);
    // The stored innings are read here, before their field is overwritten at the end, and the sum
    // is kept as a value so that the ERA uses the exact figure and not its printed form.
    Innings innings =
        addInnings(readInnings(pitching.field(inningsField)), inningsOf(game.PitcherInnings[n]));
    pitching.setText(fieldIndex(&PitchingTotals::PctText),
                     pctText(pitching.count(fieldIndex(&PitchingTotals::Wins)),
                             pitching.count(fieldIndex(&PitchingTotals::Losses))));
    // Needs the earned runs already added above and the new innings total; moved before either, it
    // would describe the season without this game.
    pitching.setText(fieldIndex(&PitchingTotals::EraText),
                     eraText(game.StandardInnings,
                             pitching.count(fieldIndex(&PitchingTotals::EarnedRuns)), innings));
    pitching.setText(inningsField, inningsText(innings));
}

// Calls `visit(record, field)` for every count the season adds into, in every kind.
template <typename Visit> void forEachSeasonCount(Visit&& visit) {
    // The first argument is the record's distance from the player's block: 0 header, 1 batting, 4
    // pitching. With block 40 these are records 40, 41 and 44. The visitors treat whatever is
    // neither 0 nor 1 as pitching, so a further kind of record would need a change in each of
    // them. Innings are text and not visited; callers handle them separately.
    for (const auto& c : FieldingColumns) {
        visit(0, c.field);
    }
    for (const auto& c : BattingColumns) {
        visit(1, c.field);
    }
    for (const auto& c : PitchingColumns) {
        visit(4, c.field);
    }
}

} // namespace

namespace {

// Every count of the player of `block` that the season adds into, and his innings, zero.
bool playerSeasonIsZero(std::string_view bytes, int block) {
    const RecordFields<PlayerHeader> header(bytes, block);
    const RecordFields<BattingTotals> batting(bytes, block + 1);
    const RecordFields<PitchingTotals> pitching(bytes, block + 4);
    bool zero = readInnings(pitching.field(fieldIndex(&PitchingTotals::InningsText))) == Innings{};
    forEachSeasonCount([&](int record, std::size_t field) {
        int value = record == 0   ? header.count(field)
                    : record == 1 ? batting.count(field)
                                  : pitching.count(field);
        // The walk cannot stop early, so the result is carried along: once false, it stays false.
        zero = zero && value == 0;
    });
    return zero;
}

} // namespace

bool seasonCountsAreZero(std::string_view teamFile, std::string_view fileName) {
    return seasonCountsAreZero(teamFile, TeamFileImage::rosterBlocksOf(fileName, teamFile));
}

// True for an empty roster. The blocks must have been read from these very bytes, as they are used
// here without a check.
bool seasonCountsAreZero(std::string_view teamFile, const std::vector<int>& blocks) {
    for (int block : blocks) {
        if (!playerSeasonIsZero(teamFile, block)) {
            return false;
        }
    }
    return true;
}

// Adding a game rewrites the average, percentage, ERA and standard innings of everyone on the
// roster, even those without a line. For players who did not play and had a season of zeros
// before, this puts the earlier bytes back, so that a rebuild does not alter records no game
// touched.
std::string withUnplayedPlayersAsBefore(std::string_view rebuilt, std::string_view before,
                                        const std::vector<bool>& played,
                                        std::string_view fileName) {
    const TeamFileImage old = TeamFileImage::fromBytes(std::string(fileName), std::string(before));
    TeamFileImage image = TeamFileImage::fromBytes(std::string(fileName), std::string(rebuilt));
    const std::vector<int> blocks = old.rosterBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const int block = blocks[i];
        // played[i] is roster slot i + 1, and a slot past its end counts as not played. A player
        // with earlier counts but no game keeps the rebuilt records, so the difference is not
        // hidden. The blocks of the old file are used to write into the rebuilt one, so both need
        // the same roster layout.
        if ((i < played.size() && played[i]) || !playerSeasonIsZero(old.bytes(), block)) {
            continue;
        }
        // The records addPlayer writes: his header, batting and pitching, and his roster entry.
        const int slot = static_cast<int>(i) + 1;
        image.setView(block, old.view<PlayerHeader>(block));
        image.setView(block + 1, old.view<BattingTotals>(block + 1));
        image.setView(block + 4, old.view<PitchingTotals>(block + 4));
        image.setView(slot, old.view<RosterEntry>(slot));
    }
    return image.bytes();
}

// Clears what the games add up to and leaves the texts worked out from it (average, percentage,
// ERA) as they stand; addPlayer writes those anew with the next game added.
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
        pitching.InningsText = inningsText(Innings{});
        // The views are changed as separate values, so the zeros reach the image through these
        // calls.
        image.setView(block, header);
        image.setView(block + 1, batting);
        image.setView(block + 4, pitching);
    }
    return image.bytes();
}

std::vector<std::string> seasonCountDifferences(std::string_view a, std::string_view b,
                                                std::string_view fileName) {
    TeamFileImage left = TeamFileImage::fromBytes(std::string(fileName), std::string(a));
    TeamFileImage right = TeamFileImage::fromBytes(std::string(fileName), std::string(b));
    std::vector<int> leftBlocks = left.rosterBlocks();
    std::vector<int> rightBlocks = right.rosterBlocks();
    std::vector<std::string> differences;
    // Players are paired by slot, so rosters of unequal length cannot be compared further.
    if (leftBlocks.size() != rightBlocks.size()) {
        differences.push_back("the rosters differ in length");
        return differences;
    }
    for (std::size_t i = 0; i < leftBlocks.size(); ++i) {
        auto entry = left.view<RosterEntry>(static_cast<int>(i) + 1);
        // For a blank last name the search gives npos, and npos + 1 wraps to 0, so the name part
        // is empty instead of the substr failing.
        std::string who = entry.LastName.substr(0, entry.LastName.find_last_not_of(' ') + 1) + " " +
                          entry.FirstName.substr(0, 1);
        int l = leftBlocks[i];
        int r = rightBlocks[i];
        // Adds a line such as "SMITH J: Hits 12 / 13", the first file's value before the second's.
        // Counts are compared as numbers turned back into text, so a different padding in the
        // files is no difference.
        auto note = [&](const std::string& name, const std::string& x, const std::string& y) {
            if (x != y) {
                differences.push_back(who + ": " + name + " " + x + " / " + y);
            }
        };
        auto lh = left.view<PlayerHeader>(l), rh = right.view<PlayerHeader>(r);
        auto lb = left.view<BattingTotals>(l + 1), rb = right.view<BattingTotals>(r + 1);
        auto lp = left.view<PitchingTotals>(l + 4), rp = right.view<PitchingTotals>(r + 4);
        for (const auto& c : FieldingColumns) {
            note(std::string(PlayerHeaderFieldNames[c.field]),
                 std::to_string(countField(lh, c.field)), std::to_string(countField(rh, c.field)));
        }
        for (const auto& c : BattingColumns) {
            note(std::string(BattingLineFieldNames[c.field]),
                 std::to_string(countField(lb, c.field)), std::to_string(countField(rb, c.field)));
        }
        for (const auto& c : PitchingColumns) {
            note(std::string(PitchingTotalsFieldNames[c.field]),
                 std::to_string(countField(lp, c.field)), std::to_string(countField(rp, c.field)));
        }
        // Both sides are read and printed again, so two spellings that read as the same innings
        // compare equal.
        Innings li = readInnings(lp.InningsText), ri = readInnings(rp.InningsText);
        note("InningsText", inningsText(li), inningsText(ri));
        // Worked out from the season and its standard game, so a journal rebuilds them too.
        note("EraText", unpadded(lp.EraText), unpadded(rp.EraText));
        note("EraInnings", std::to_string(countField(lp, fieldIndex(&PitchingTotals::EraInnings))),
             std::to_string(countField(rp, fieldIndex(&PitchingTotals::EraInnings))));
    }
    return differences;
}

SeasonAddition addGameToSeason(std::string_view teamFile, const GameState& game,
                               std::string_view fileName) {
    // The blocks are found before the bytes are copied, and the caller's own file is left
    // unchanged whatever happens.
    const std::vector<int> blocks = TeamFileImage::rosterBlocksOf(fileName, teamFile);
    std::string bytes(teamFile);
    const int players = addGameToSeason(bytes, blocks, game);
    return {std::move(bytes), players};
}

// Changes the caller's bytes in place. Of a roster entry only the average is written, so the same
// blocks serve for the next game and a rebuild can add many games without finding them again. The
// result is the length of the roster, including players whose line is all zeros.
int addGameToSeason(std::string& teamFile, const std::vector<int>& blocks, const GameState& game) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        addPlayer(teamFile, game, static_cast<int>(i) + 1, blocks[i]);
    }
    return static_cast<int>(blocks.size());
}

} // namespace il::domain

namespace il::domain {

std::vector<std::string> negativeSeasonCounts(std::string_view teamFile,
                                              std::string_view fileName) {
    TeamFileImage image = TeamFileImage::fromBytes(std::string(fileName), std::string(teamFile));
    std::vector<std::string> found;
    int slot = 0;
    for (int block : image.rosterBlocks()) {
        // The slot moves in step with the blocks and is raised before use, so the first block goes
        // with roster entry 1.
        auto entry = image.view<RosterEntry>(++slot);
        const std::string who = entry.LastName.substr(0, entry.LastName.find_last_not_of(' ') + 1) +
                                " " + entry.FirstName.substr(0, 1);
        auto header = image.view<PlayerHeader>(block);
        auto batting = image.view<BattingTotals>(block + 1);
        auto pitching = image.view<PitchingTotals>(block + 4);
        forEachSeasonCount([&](int record, std::size_t field) {
            int value = record == 0   ? countField(header, field)
                        : record == 1 ? countField(batting, field)
                                      : countField(pitching, field);
            std::string_view name = record == 0   ? PlayerHeaderFieldNames[field]
                                    : record == 1 ? BattingLineFieldNames[field]
                                                  : PitchingTotalsFieldNames[field];
            if (value < 0) {
                found.push_back(who + ": " + std::string(name) + " " + std::to_string(value));
            }
        });
        Innings innings = readInnings(pitching.InningsText);
        // Either part may carry the sign, so both are tested, and the message shows the text as
        // stored.
        if (innings.whole < 0 || innings.outs < 0) {
            found.push_back(who + ": InningsText " + pitching.InningsText);
        }
    }
    return found;
}

} // namespace il::domain
