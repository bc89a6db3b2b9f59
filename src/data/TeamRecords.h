#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/NumberReading.h"

namespace il {

// The 60-byte records of a team file. Every field is text: names and letter codes stand
// left-aligned, counts right-aligned, both blank-padded; text longer than its field is cut to
// the field's width, keeping its leftmost characters. A decoded field holds the field's bytes
// exactly as they stand (full width); numeric fields are read with readNumber().

inline constexpr int TeamRecordLength = 60;

enum class Align { Left, Right };

// One field of a record kind: where it lies and how a text is set into it.
template <typename Record> struct FieldLayout {
    std::string Record::*member;
    int offset;
    int width;
    Align align;
};

// Roster list entry (records 1 to 81).
struct RosterEntry {
    std::string LastName;
    std::string FirstName;
    std::string MiddleName;
    std::string Number;
    std::string BlockStart;
    std::string AvgText;
    std::string RbiText;
    std::string PositionCode;

    // The team data base keeps the copies Number, AvgText and RbiText left-aligned as it holds
    // them; a writer that wants them right-aligned passes them already at full width.
    static constexpr std::array<FieldLayout<RosterEntry>, 8> Fields{{
        {&RosterEntry::LastName, 0, 17, Align::Left},
        {&RosterEntry::FirstName, 17, 12, Align::Left},
        {&RosterEntry::MiddleName, 29, 7, Align::Left},
        {&RosterEntry::Number, 36, 2, Align::Left},
        {&RosterEntry::BlockStart, 38, 3, Align::Right},
        {&RosterEntry::AvgText, 41, 4, Align::Left},
        {&RosterEntry::RbiText, 45, 4, Align::Left},
        {&RosterEntry::PositionCode, 49, 1, Align::Left},
    }};

    // The LastName that ends the roster list.
    static constexpr std::string_view EndMarker = "zzzz             ";

    static RosterEntry endMarker();
    bool isEndMarker() const;
    // The record number of the player's block (BlockStart read as a number).
    int blockStart() const;

    friend bool operator==(const RosterEntry&, const RosterEntry&) = default;
};

// First record of a player block: identity, hands, position, fielding totals.
struct PlayerHeader {
    std::string SaveAnswer;
    std::string MenuAnswer;
    std::string Number;
    std::string FirstName;
    std::string LastName;
    std::string MiddleName;
    std::string Bats;
    std::string Throws;
    std::string Position;
    std::string Errors;
    std::string PutOuts;
    std::string Assists;

    static constexpr std::array<FieldLayout<PlayerHeader>, 12> Fields{{
        {&PlayerHeader::SaveAnswer, 0, 1, Align::Left},
        {&PlayerHeader::MenuAnswer, 1, 1, Align::Left},
        {&PlayerHeader::Number, 2, 2, Align::Right},
        {&PlayerHeader::FirstName, 4, 12, Align::Left},
        {&PlayerHeader::LastName, 16, 17, Align::Left},
        {&PlayerHeader::MiddleName, 33, 7, Align::Left},
        {&PlayerHeader::Bats, 40, 1, Align::Left},
        {&PlayerHeader::Throws, 41, 1, Align::Left},
        {&PlayerHeader::Position, 42, 1, Align::Left},
        {&PlayerHeader::Errors, 43, 4, Align::Right},
        {&PlayerHeader::PutOuts, 47, 4, Align::Right},
        {&PlayerHeader::Assists, 51, 4, Align::Right},
    }};

    friend bool operator==(const PlayerHeader&, const PlayerHeader&) = default;
};

// A season batting line: the layout of BattingTotals, BattingVsRight and BattingVsLeft.
struct BattingLine {
    std::string Avg;
    std::string Games;
    std::string AtBats;
    std::string Runs;
    std::string Hits;
    std::string Doubles;
    std::string Triples;
    std::string HomeRuns;
    std::string Rbi;
    std::string TotalWalks;
    std::string StrikeOuts;
    std::string StolenBases;
    std::string CaughtStealing;
    std::string SacrificeHits;
    std::string SacrificeFlies;

    static constexpr std::array<FieldLayout<BattingLine>, 15> Fields{{
        {&BattingLine::Avg, 0, 4, Align::Right},
        {&BattingLine::Games, 4, 4, Align::Right},
        {&BattingLine::AtBats, 8, 4, Align::Right},
        {&BattingLine::Runs, 12, 4, Align::Right},
        {&BattingLine::Hits, 16, 4, Align::Right},
        {&BattingLine::Doubles, 20, 4, Align::Right},
        {&BattingLine::Triples, 24, 4, Align::Right},
        {&BattingLine::HomeRuns, 28, 4, Align::Right},
        {&BattingLine::Rbi, 32, 4, Align::Right},
        {&BattingLine::TotalWalks, 36, 4, Align::Right},
        {&BattingLine::StrikeOuts, 40, 4, Align::Right},
        {&BattingLine::StolenBases, 44, 4, Align::Right},
        {&BattingLine::CaughtStealing, 48, 4, Align::Right},
        {&BattingLine::SacrificeHits, 52, 4, Align::Right},
        {&BattingLine::SacrificeFlies, 56, 4, Align::Right},
    }};

    friend bool operator==(const BattingLine&, const BattingLine&) = default;
};

using BattingTotals = BattingLine;
using BattingVsRight = BattingLine;
using BattingVsLeft = BattingLine;

// Last record of a player block: season pitching totals.
struct PitchingTotals {
    std::string Wins;
    std::string Losses;
    std::string EraText;
    std::string Games;
    std::string GamesStarted;
    std::string CompleteGames;
    std::string Shutouts;
    std::string Saves;
    std::string InningsText;
    std::string HitsAllowed;
    std::string EarnedRuns;
    std::string Walks;
    std::string StrikeOuts;
    std::string PctText;
    std::string EraInnings;

    static constexpr std::array<FieldLayout<PitchingTotals>, 15> Fields{{
        {&PitchingTotals::Wins, 0, 4, Align::Right},
        {&PitchingTotals::Losses, 4, 4, Align::Right},
        {&PitchingTotals::EraText, 8, 4, Align::Right},
        {&PitchingTotals::Games, 12, 4, Align::Right},
        {&PitchingTotals::GamesStarted, 16, 4, Align::Right},
        {&PitchingTotals::CompleteGames, 20, 4, Align::Right},
        {&PitchingTotals::Shutouts, 24, 4, Align::Right},
        {&PitchingTotals::Saves, 28, 4, Align::Right},
        {&PitchingTotals::InningsText, 32, 5, Align::Right},
        {&PitchingTotals::HitsAllowed, 37, 4, Align::Right},
        {&PitchingTotals::EarnedRuns, 41, 4, Align::Right},
        {&PitchingTotals::Walks, 45, 4, Align::Right},
        {&PitchingTotals::StrikeOuts, 49, 4, Align::Right},
        {&PitchingTotals::PctText, 53, 4, Align::Right},
        {&PitchingTotals::EraInnings, 57, 3, Align::Right},
    }};

    friend bool operator==(const PitchingTotals&, const PitchingTotals&) = default;
};

// The five records of one player, from his BlockStart on.
struct PlayerBlock {
    static constexpr int Records = 5;

    PlayerHeader header;
    BattingTotals batting;
    BattingVsRight vsRight;
    BattingVsLeft vsLeft;
    PitchingTotals pitching;

    friend bool operator==(const PlayerBlock&, const PlayerBlock&) = default;
};

// The place of a field in its record kind's Fields, for tables that name fields by member:
// fieldIndex(&PitchingTotals::Wins) is 0. A member that is no field does not compile.
template <typename Record> constexpr std::size_t fieldIndex(std::string Record::*member) {
    for (std::size_t i = 0; i < Record::Fields.size(); ++i) {
        if (Record::Fields[i].member == member) {
            return i;
        }
    }
    throw "not a field of this record kind";
}

// The largest count a field of `width` characters can show: 9999 for the four-character
// totals.
constexpr long widestCount(int width) {
    long widest = 1;
    for (int i = 0; i < width; ++i) {
        widest *= 10;
    }
    return widest - 1;
}

// Typed access to a numeric field by its place in a record kind's Fields: the value by the
// number-reading rule, and a value stored as its digits (encode() sets them into the field's
// width and alignment). Counts are whole numbers; EraText, PctText and InningsText decimals.
template <typename Record> int countField(const Record& record, std::size_t field) {
    return readCount(record.*Record::Fields[field].member);
}
template <typename Record> double decimalField(const Record& record, std::size_t field) {
    return readNumber(record.*Record::Fields[field].member);
}
// Counts are digits without a sign, as many as the field holds: a value below 0 is stored as
// 0 and one wider than the field as the widest the field can show, since cutting its digits
// would store a much smaller number (12345 would read back as 1234).
template <typename Record> void setCountField(Record& record, std::size_t field, long value) {
    const long widest = widestCount(Record::Fields[field].width);
    long stored = value < 0 ? 0 : (value > widest ? widest : value);
    record.*Record::Fields[field].member = std::to_string(stored);
}

// A player's name as the game programs list it in RosterNames: the initial of FirstName, "."
// and the 17-character LastName; two blanks and LastName when FirstName begins with a blank.
std::string rosterName(const RosterEntry& entry);

// `text` set into a field of `width` characters, as setLeft / setRight would.
std::string fitLeft(std::string_view text, int width);
std::string fitRight(std::string_view text, int width);

// A 60-byte record from the record's fields; bytes outside every field are blanks.
template <typename Record> std::string encode(const Record& record) {
    std::string bytes(TeamRecordLength, ' ');
    for (const auto& f : Record::Fields) {
        const std::string& text = record.*f.member;
        std::string field =
            f.align == Align::Left ? fitLeft(text, f.width) : fitRight(text, f.width);
        bytes.replace(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width), field);
    }
    return bytes;
}

// The record's fields from its bytes; a short record reads as if blank-padded.
template <typename Record> Record decode(std::string_view bytes) {
    Record record;
    for (const auto& f : Record::Fields) {
        std::string field(static_cast<std::size_t>(f.width), ' ');
        auto offset = static_cast<std::size_t>(f.offset);
        if (offset < bytes.size()) {
            std::string_view present = bytes.substr(offset, field.size());
            field.replace(0, present.size(), present);
        }
        record.*f.member = std::move(field);
    }
    return record;
}

} // namespace il
