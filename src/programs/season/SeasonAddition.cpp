#include "programs/season/SeasonAddition.h"

#include <array>
#include <cstddef>
#include <vector>

#include "data/GameState.h"
#include "data/InningsText.h"
#include "data/SeasonTexts.h"
#include "data/TeamFile.h"
#include "data/TeamRecords.h"
#include "services/Errors.h"

namespace il {

namespace {

// A season field and the game columns added into it (numbered as in BatterGame and
// PitcherGame; a second column of 0 adds nothing more).
struct ColumnInto {
    std::size_t field;
    int column;
    int alsoColumn = 0;
};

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

template <typename Record, std::size_t N, std::size_t Columns>
void addColumns(Record& record, const std::array<ColumnInto, N>& columns,
                const std::array<std::int16_t, Columns>& line) {
    for (const ColumnInto& c : columns) {
        long added = line[static_cast<std::size_t>(c.column)];
        if (c.alsoColumn != 0) {
            added += line[static_cast<std::size_t>(c.alsoColumn)];
        }
        setCountField(record, c.field, countField(record, c.field) + added);
    }
}

// The file's bytes as 60-byte records numbered from 1.
class TeamImage {
  public:
    TeamImage(std::string_view bytes, std::string_view name) : bytes_(bytes), name_(name) {}

    int records() const { return static_cast<int>(bytes_.size() / TeamRecordLength); }
    template <typename View> View read(int record) const {
        return decode<View>(std::string_view(bytes_).substr(offset(record), TeamRecordLength));
    }
    // Only the view's fields change: the bytes between and after them stay as they were.
    template <typename View> void write(int record, const View& view) {
        const std::string encoded = encode(view);
        for (const auto& f : View::Fields) {
            auto at = static_cast<std::size_t>(f.offset);
            auto width = static_cast<std::size_t>(f.width);
            bytes_.replace(offset(record) + at, width, encoded, at, width);
        }
    }

    [[noreturn]] void refuse(const std::string& why) const {
        throw RuntimeError(err::BadRecordNumber, "invalid team file " + name_ + ": " + why);
    }

    // The block starts of the roster in list order, each block checked to lie in the file.
    std::vector<int> rosterBlocks() const {
        if (records() < TeamFile::RosterRecords) {
            refuse("shorter than its " + std::to_string(TeamFile::RosterRecords) +
                   " roster records");
        }
        std::vector<int> blocks;
        for (int n = 1; n <= TeamFile::RosterRecords; ++n) {
            RosterEntry entry = read<RosterEntry>(n);
            if (entry.isEndMarker()) {
                return blocks;
            }
            int start = entry.blockStart();
            if (start < TeamFile::FirstBlockRecord ||
                start + PlayerBlock::Records - 1 > records()) {
                refuse("the block of roster slot " + std::to_string(n) + " at record " +
                       std::to_string(start) + " lies outside the player blocks");
            }
            blocks.push_back(start);
        }
        refuse("no end of roster in records 1 to " + std::to_string(TeamFile::RosterRecords));
    }

    std::string take() && { return std::move(bytes_); }

  private:
    static std::size_t offset(int record) {
        return static_cast<std::size_t>(record - 1) * TeamRecordLength;
    }

    std::string bytes_;
    std::string name_;
};

// One player's records, read, changed and written back in the order the old program used, so
// that two roster entries sharing a block (a damaged file) add up as they always did.
void addPlayer(TeamImage& image, const GameState& game, int slot, int block) {
    const auto n = static_cast<std::size_t>(slot);
    const auto& batterLine = game.BatterGame[n];
    const auto& pitcherLine = game.PitcherGame[n];

    auto header = image.read<PlayerHeader>(block);
    addColumns(header, FieldingColumns, batterLine);
    image.write(block, header);

    auto batting = image.read<BattingTotals>(block + 1);
    addColumns(batting, BattingColumns, batterLine);
    image.write(block + 1, batting);

    auto entry = image.read<RosterEntry>(slot);
    int average = battingAverage(countField(batting, fieldIndex(&BattingTotals::Hits)),
                                 countField(batting, fieldIndex(&BattingTotals::AtBats)));
    entry.AvgText = averageText(average);
    image.write(slot, entry);

    auto pitching = image.read<PitchingTotals>(block + 4);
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
    image.write(block + 4, pitching);
}

} // namespace

SeasonAddition addGameToSeason(std::string_view teamFile, const GameState& game,
                               std::string_view fileName) {
    TeamImage image(teamFile, fileName);
    const std::vector<int> blocks = image.rosterBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        addPlayer(image, game, static_cast<int>(i) + 1, blocks[i]);
    }
    return {std::move(image).take(), static_cast<int>(blocks.size())};
}

} // namespace il
