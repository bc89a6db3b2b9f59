#pragma once

#include <array>
#include <string>

#include "data/TeamRecords.h"

namespace il::domain {

// A player's 72 fields, numbered as the player data form numbers them. Each maps one to one
// onto a field of the player's five-record block: 1-12 the header, 13-27 the season batting
// line, 28-42 and 43-57 the lines against right- and left-handed pitchers, 58-72 the pitching
// line. The form's layout of them is the team data base's (FormLayout.h).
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

} // namespace il::domain
