#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/TeamRecords.h"

namespace il {

// The 72 fields of the player data form. Each maps one to one onto a field of the player's
// five-record block: 1-12 the header, 13-27 the season batting line, 28-42 and 43-57 the
// lines against right- and left-handed pitchers, 58-72 the pitching line.
inline constexpr int FieldCount = 72;

// Texts of the 72 fields, by field number (element 0 is not used).
using PlayerFields = std::array<std::string, FieldCount + 1>;

namespace field {
inline constexpr int Save = 1;
inline constexpr int Menu = 2;
inline constexpr int Number = 3;
inline constexpr int First = 4;
inline constexpr int Last = 5;
inline constexpr int Middle = 6;
inline constexpr int Bats = 7;
inline constexpr int Throws = 8;
inline constexpr int Position = 9;
inline constexpr int Errors = 10;
inline constexpr int PutOuts = 11;
inline constexpr int Assists = 12;
// The season batting line; a split line starts 15 or 30 fields further on.
inline constexpr int Avg = 13;
inline constexpr int Games = 14;
inline constexpr int AtBats = 15;
inline constexpr int Runs = 16;
inline constexpr int Hits = 17;
inline constexpr int Doubles = 18;
inline constexpr int Triples = 19;
inline constexpr int HomeRuns = 20;
inline constexpr int Rbi = 21;
inline constexpr int TotalWalks = 22;
inline constexpr int StrikeOuts = 23;
inline constexpr int StolenBases = 24;
inline constexpr int CaughtStealing = 25;
inline constexpr int SacrificeHits = 26;
inline constexpr int SacrificeFlies = 27;
inline constexpr int FirstSplit = 28;
inline constexpr int LastSplit = 57;
inline constexpr int VsRightGames = 29;
inline constexpr int VsLeftGames = 44;
// The pitching line.
inline constexpr int Wins = 58;
inline constexpr int Losses = 59;
inline constexpr int Era = 60;
inline constexpr int PitchingGames = 61;
inline constexpr int GamesStarted = 62;
inline constexpr int CompleteGames = 63;
inline constexpr int Shutouts = 64;
inline constexpr int Saves = 65;
inline constexpr int Innings = 66;
inline constexpr int HitsAllowed = 67;
inline constexpr int EarnedRuns = 68;
inline constexpr int Walks = 69;
inline constexpr int PitchingStrikeOuts = 70;
inline constexpr int Pct = 71;
inline constexpr int EraInnings = 72;
} // namespace field

// The batting lines' offsets from the season line: 0, then the two split lines.
inline constexpr std::array<int, 3> BattingBlockOffsets = {0, 15, 30};

enum class FormFieldKind : std::uint8_t { Choice, Numeric, Text };

struct FormField {
    int row = 0;
    int first = 0; // first and last screen column
    int last = 0;
    int group = 0; // 1 to 7: Up and Down move between groups
    FormFieldKind kind = FormFieldKind::Numeric;

    constexpr int width() const { return last - first + 1; }
};

// The first field of each group 1 to 7 (element 0 is not used).
inline constexpr std::array<int, 8> GroupFirstField = {0, 1, 4, 7, 13, 28, 43, 58};
inline constexpr int FirstGroup = 1;
inline constexpr int LastGroup = 7;

namespace detail {

constexpr std::array<FormField, FieldCount + 1> buildFieldTable() {
    using K = FormFieldKind;
    std::array<FormField, FieldCount + 1> t{};
    t[1] = {2, 32, 32, 1, K::Choice};
    t[2] = {2, 50, 50, 1, K::Choice};
    t[3] = {2, 66, 67, 1, K::Numeric};
    t[4] = {4, 11, 22, 2, K::Text};
    t[5] = {4, 30, 46, 2, K::Text};
    t[6] = {4, 56, 62, 2, K::Text};
    t[7] = {6, 10, 10, 3, K::Choice};
    t[8] = {6, 21, 21, 3, K::Choice};
    t[9] = {6, 38, 38, 3, K::Numeric};
    t[10] = {6, 44, 47, 3, K::Numeric};
    t[11] = {6, 53, 56, 3, K::Numeric};
    t[12] = {6, 63, 66, 3, K::Numeric};
    // The three batting lines: rows 10, 14 and 18, fifteen columns 5 apart from column 3.
    for (int line = 0; line < 3; ++line) {
        for (int i = 0; i < 15; ++i) {
            int first = 3 + 5 * i;
            t[static_cast<std::size_t>(13 + 15 * line + i)] = {10 + 4 * line, first, first + 3,
                                                               4 + line, K::Numeric};
        }
    }
    constexpr int pitchingColumns[15][2] = {{1, 4},   {6, 9},   {11, 14}, {17, 20}, {22, 25},
                                            {27, 30}, {32, 35}, {37, 40}, {42, 46}, {48, 51},
                                            {53, 56}, {58, 61}, {63, 66}, {68, 71}, {74, 76}};
    for (int i = 0; i < 15; ++i) {
        t[static_cast<std::size_t>(58 + i)] = {22, pitchingColumns[i][0], pitchingColumns[i][1], 7,
                                               K::Numeric};
    }
    return t;
}

} // namespace detail

// Row, columns, group and kind of every field (element 0 is not used).
inline constexpr std::array<FormField, FieldCount + 1> FieldTable = detail::buildFieldTable();

constexpr const FormField& fieldSpec(int number) {
    return FieldTable[static_cast<std::size_t>(number)];
}

// Fields the form shows but never edits: the batting average, the ERA and the percentage.
constexpr bool isDerivedField(int number) {
    return number == field::Avg || number == field::Era || number == field::Pct;
}
constexpr bool isSplitField(int number) {
    return number >= field::FirstSplit && number <= field::LastSplit;
}

// The block's fields as the form holds them (full-width texts as they stand in the records).
PlayerFields fieldsOf(const PlayerBlock& block);
// The block the fields make; each text is set into its record field (names and letter codes
// left-aligned, counts right-aligned, longer texts cut to the field's width).
PlayerBlock blockOf(const PlayerFields& fields);

// The roster entry of a player whose block starts at `blockStart`: his names, number,
// average, runs batted in and position as the fields hold them.
RosterEntry rosterEntryOf(const PlayerFields& fields, int blockStart);

// The integer value of a field text: its number rounded to the nearest whole number.
int fieldValue(const PlayerFields& fields, int number);
// The decimal value of a field text.
double fieldNumber(const PlayerFields& fields, int number);

} // namespace il
