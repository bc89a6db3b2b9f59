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
    std::size_t field;
    Column column;
    std::optional<Column> alsoColumn{};
};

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

template <typename Record, typename Column, std::size_t N>
void addColumns(Record& record, const std::array<ColumnInto<Column>, N>& columns,
                const auto& line) {
    for (const ColumnInto<Column>& c : columns) {
        long added = at(line, c.column);
        if (c.alsoColumn) {
            added += at(line, *c.alsoColumn);
        }
        setCountField(record, c.field, countField(record, c.field) + added);
    }
}

// One player's records, read, changed and written back in the order the old program used, so
// that two roster entries sharing a block (a damaged file) add up as they always did.
void addPlayer(TeamFileImage& image, const GameState& game, int slot, int block) {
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
    int average = battingAverage(countField(batting, fieldIndex(&BattingTotals::Hits)),
                                 countField(batting, fieldIndex(&BattingTotals::AtBats)));
    entry.AvgText = averageText(average);
    image.setView(slot, entry);

    auto pitching = image.view<PitchingTotals>(block + 4);
    addColumns(pitching, PitchingColumns, pitcherLine);
    setCountField(pitching, fieldIndex(&PitchingTotals::EraInnings), game.StandardInnings);
    Innings innings =
        addInnings(readInnings(pitching.InningsText), inningsOf(game.PitcherInnings[n]));
    pitching.PctText = pctText(countField(pitching, fieldIndex(&PitchingTotals::Wins)),
                               countField(pitching, fieldIndex(&PitchingTotals::Losses)));
    pitching.EraText =
        eraText(game.StandardInnings, countField(pitching, fieldIndex(&PitchingTotals::EarnedRuns)),
                innings);
    pitching.InningsText = inningsText(innings);
    image.setView(block + 4, pitching);
}

// Calls `visit(record, field)` for every count the season adds into, in every kind.
template <typename Visit> void forEachSeasonCount(Visit&& visit) {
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
bool playerSeasonIsZero(const TeamFileImage& image, int block) {
    auto header = image.view<PlayerHeader>(block);
    auto batting = image.view<BattingTotals>(block + 1);
    auto pitching = image.view<PitchingTotals>(block + 4);
    bool zero = readInnings(pitching.InningsText) == Innings{};
    forEachSeasonCount([&](int record, std::size_t field) {
        int value = record == 0   ? countField(header, field)
                    : record == 1 ? countField(batting, field)
                                  : countField(pitching, field);
        zero = zero && value == 0;
    });
    return zero;
}

} // namespace

bool seasonCountsAreZero(std::string_view teamFile, std::string_view fileName) {
    const TeamFileImage image =
        TeamFileImage::fromBytes(std::string(fileName), std::string(teamFile));
    return seasonCountsAreZero(image, image.rosterBlocks());
}

bool seasonCountsAreZero(const TeamFileImage& image, const std::vector<int>& blocks) {
    for (int block : blocks) {
        if (!playerSeasonIsZero(image, block)) {
            return false;
        }
    }
    return true;
}

std::string withUnplayedPlayersAsBefore(std::string_view rebuilt, std::string_view before,
                                        const std::vector<bool>& played,
                                        std::string_view fileName) {
    const TeamFileImage old = TeamFileImage::fromBytes(std::string(fileName), std::string(before));
    TeamFileImage image = TeamFileImage::fromBytes(std::string(fileName), std::string(rebuilt));
    const std::vector<int> blocks = old.rosterBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const int block = blocks[i];
        if ((i < played.size() && played[i]) || !playerSeasonIsZero(old, block)) {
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
    if (leftBlocks.size() != rightBlocks.size()) {
        differences.push_back("the rosters differ in length");
        return differences;
    }
    for (std::size_t i = 0; i < leftBlocks.size(); ++i) {
        auto entry = left.view<RosterEntry>(static_cast<int>(i) + 1);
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
    TeamFileImage image = TeamFileImage::fromBytes(std::string(fileName), std::string(teamFile));
    const int players = addGameToSeason(image, image.rosterBlocks(), game);
    return {image.bytes(), players};
}

int addGameToSeason(TeamFileImage& image, const std::vector<int>& blocks, const GameState& game) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        addPlayer(image, game, static_cast<int>(i) + 1, blocks[i]);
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
        if (innings.whole < 0 || innings.outs < 0) {
            found.push_back(who + ": InningsText " + pitching.InningsText);
        }
    }
    return found;
}

} // namespace il::domain
