#pragma once

#include <array>
#include <string>
#include <string_view>

#include <stdexcept>

#include "services/NumberReading.h"
#include "services/RecordFields.h"

namespace il {

// The 60-byte records of a team file. Every field is text: names and letter codes stand
// left-aligned, counts right-aligned, both blank-padded; text longer than its field is cut to
// the field's width, keeping its leftmost characters. A decoded field holds the field's bytes
// exactly as they stand (full width); numeric fields are read by their kind (count(),
// decimal() below, or readNumber()).

inline constexpr int TeamRecordLength = 60;

// One field of a record kind: the record member that holds it, and where it lies, how a text
// is set into it and what it holds, as a FieldSpec says (fieldSpec()).
template <typename Record> struct FieldLayout {
    std::string Record::*member;
    int offset;
    int width;
    Align align;
    FieldKind kind = FieldKind::Text;

    constexpr FieldSpec fieldSpec() const { return {offset, width, align, kind}; }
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
        {&RosterEntry::Number, 36, 2, Align::Left, FieldKind::Count},
        {&RosterEntry::BlockStart, 38, 3, Align::Right, FieldKind::Count},
        {&RosterEntry::AvgText, 41, 4, Align::Left, FieldKind::Count},
        {&RosterEntry::RbiText, 45, 4, Align::Left, FieldKind::Count},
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
        {&PlayerHeader::Number, 2, 2, Align::Right, FieldKind::Count},
        {&PlayerHeader::FirstName, 4, 12, Align::Left},
        {&PlayerHeader::LastName, 16, 17, Align::Left},
        {&PlayerHeader::MiddleName, 33, 7, Align::Left},
        {&PlayerHeader::Bats, 40, 1, Align::Left},
        {&PlayerHeader::Throws, 41, 1, Align::Left},
        {&PlayerHeader::Position, 42, 1, Align::Left},
        {&PlayerHeader::Errors, 43, 4, Align::Right, FieldKind::Count},
        {&PlayerHeader::PutOuts, 47, 4, Align::Right, FieldKind::Count},
        {&PlayerHeader::Assists, 51, 4, Align::Right, FieldKind::Count},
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
        {&BattingLine::Avg, 0, 4, Align::Right, FieldKind::Count},
        {&BattingLine::Games, 4, 4, Align::Right, FieldKind::Count},
        {&BattingLine::AtBats, 8, 4, Align::Right, FieldKind::Count},
        {&BattingLine::Runs, 12, 4, Align::Right, FieldKind::Count},
        {&BattingLine::Hits, 16, 4, Align::Right, FieldKind::Count},
        {&BattingLine::Doubles, 20, 4, Align::Right, FieldKind::Count},
        {&BattingLine::Triples, 24, 4, Align::Right, FieldKind::Count},
        {&BattingLine::HomeRuns, 28, 4, Align::Right, FieldKind::Count},
        {&BattingLine::Rbi, 32, 4, Align::Right, FieldKind::Count},
        {&BattingLine::TotalWalks, 36, 4, Align::Right, FieldKind::Count},
        {&BattingLine::StrikeOuts, 40, 4, Align::Right, FieldKind::Count},
        {&BattingLine::StolenBases, 44, 4, Align::Right, FieldKind::Count},
        {&BattingLine::CaughtStealing, 48, 4, Align::Right, FieldKind::Count},
        {&BattingLine::SacrificeHits, 52, 4, Align::Right, FieldKind::Count},
        {&BattingLine::SacrificeFlies, 56, 4, Align::Right, FieldKind::Count},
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
        {&PitchingTotals::Wins, 0, 4, Align::Right, FieldKind::Count},
        {&PitchingTotals::Losses, 4, 4, Align::Right, FieldKind::Count},
        {&PitchingTotals::EraText, 8, 4, Align::Right, FieldKind::Decimal},
        {&PitchingTotals::Games, 12, 4, Align::Right, FieldKind::Count},
        {&PitchingTotals::GamesStarted, 16, 4, Align::Right, FieldKind::Count},
        {&PitchingTotals::CompleteGames, 20, 4, Align::Right, FieldKind::Count},
        {&PitchingTotals::Shutouts, 24, 4, Align::Right, FieldKind::Count},
        {&PitchingTotals::Saves, 28, 4, Align::Right, FieldKind::Count},
        {&PitchingTotals::InningsText, 32, 5, Align::Right, FieldKind::Decimal},
        {&PitchingTotals::HitsAllowed, 37, 4, Align::Right, FieldKind::Count},
        {&PitchingTotals::EarnedRuns, 41, 4, Align::Right, FieldKind::Count},
        {&PitchingTotals::Walks, 45, 4, Align::Right, FieldKind::Count},
        {&PitchingTotals::StrikeOuts, 49, 4, Align::Right, FieldKind::Count},
        {&PitchingTotals::PctText, 53, 4, Align::Right, FieldKind::Decimal},
        {&PitchingTotals::EraInnings, 57, 3, Align::Right, FieldKind::Count},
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

// A count's text for a field of `width` characters: digits without a sign, as many as the
// field holds. A value below 0 is stored as 0 and one wider than the field as the widest the
// field can show, since cutting its digits would store a much smaller number (12345 would
// read back as 1234).
inline std::string countText(long value, int width) {
    const long widest = widestCount(width);
    return std::to_string(value < 0 ? 0 : (value > widest ? widest : value));
}

// A count field's value read where it stands, as readCount reads it: a field of blanks and
// then digits (a count as the files keep one, right-aligned) is read at once, any other by
// readCount. The season update reads every count of every player so.
inline int countIn(std::string_view field) {
    std::size_t at = 0;
    while (at < field.size() && field[at] == ' ') {
        ++at;
    }
    if (at == field.size()) {
        return 0; // a field without digits reads as 0
    }
    if (field.size() - at <= 9) {
        int value = 0;
        for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at) {
            value = value * 10 + (field[at] - '0');
        }
        if (at == field.size()) {
            return value;
        }
    }
    return readCount(field);
}

// A count stored in the right-aligned field of `width` characters at `field`, as
// setRight(field, countText(value, width)) stores it, without a text between.
inline void setCountRight(char* field, int width, long value) {
    constexpr long Widest[] = {widestCount(0), widestCount(1), widestCount(2), widestCount(3),
                               widestCount(4), widestCount(5), widestCount(6)};
    const long widest = width >= 0 && width <= 6 ? Widest[width] : widestCount(width);
    auto left = static_cast<unsigned long>(value < 0 ? 0 : (value > widest ? widest : value));
    int at = width;
    do {
        field[--at] = static_cast<char>('0' + left % 10u);
        left /= 10u;
    } while (left > 0 && at > 0);
    while (at > 0) {
        field[--at] = ' ';
    }
}

// `added` added to the right-aligned count field of `Width` characters at `field`, as
// setCountRight(field, Width, countIn(field) + added) leaves it, in one pass without a branch
// on its digits; false, and the field untouched, when it holds anything but blanks and then
// digits (the caller takes the long way). The season update adds every count of every player
// so.
template <int Width> inline bool addToCountRight(char* field, long added) {
    static_assert(Width > 0 && Width <= 9);
    long value = 0;
    bool seenDigit = false;
    bool plain = true;
    for (int i = 0; i < Width; ++i) {
        const char c = field[i];
        const bool digit = static_cast<unsigned char>(c - '0') < 10;
        plain = plain && (digit || (c == ' ' && !seenDigit));
        seenDigit = seenDigit || digit;
        value = digit ? value * 10 + (c - '0') : value;
    }
    if (!plain) {
        return false;
    }
    value += added;
    constexpr long Widest = widestCount(Width);
    auto left = static_cast<unsigned long>(value < 0 ? 0 : (value > Widest ? Widest : value));
    for (int i = Width - 1; i >= 0; --i) {
        field[i] = left > 0 || i == Width - 1 ? static_cast<char>('0' + left % 10u) : ' ';
        left /= 10u;
    }
    return true;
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
template <typename Record> void setCountField(Record& record, std::size_t field, long value) {
    record.*Record::Fields[field].member = countText(value, Record::Fields[field].width);
}
// A decimal stored as its decimal text (decimalText), cut to the field's width.
template <typename Record> void setDecimalField(Record& record, std::size_t field, double value) {
    record.*Record::Fields[field].member = decimalText(value, Record::Fields[field].width);
}

// The same by the field's member, checked against the field's kind: a count where the record
// holds a count, a decimal where it holds a decimal, so that a program adding a game into the
// season totals names each field once and never converts its text by hand:
//
//   setCount(line, &BattingLine::Hits, count(line, &BattingLine::Hits) + hits);
//   addToCount(line, &BattingLine::Hits, hits); // the same
//
// A member that is no field of the record, or of another kind, raises std::logic_error.
template <typename Record>
const FieldLayout<Record>& fieldOf(std::string Record::*member, FieldKind kind) {
    for (const auto& f : Record::Fields) {
        if (f.member == member) {
            if (f.kind != kind) {
                throw std::logic_error("the field does not hold that kind of value");
            }
            return f;
        }
    }
    throw std::logic_error("no such field in the record");
}
template <typename Record> int count(const Record& record, std::string Record::*member) {
    return readCount(record.*fieldOf(member, FieldKind::Count).member);
}
template <typename Record> void setCount(Record& record, std::string Record::*member, long value) {
    const FieldLayout<Record>& f = fieldOf(member, FieldKind::Count);
    record.*f.member = countText(value, f.width);
}
template <typename Record>
void addToCount(Record& record, std::string Record::*member, long amount) {
    setCount(record, member, count(record, member) + amount);
}
template <typename Record> double decimal(const Record& record, std::string Record::*member) {
    return readNumber(record.*fieldOf(member, FieldKind::Decimal).member);
}
template <typename Record>
void setDecimal(Record& record, std::string Record::*member, double value) {
    const FieldLayout<Record>& f = fieldOf(member, FieldKind::Decimal);
    record.*f.member = decimalText(value, f.width);
}

// The fields' names by their place in Fields, for messages about a record ("AtBats").
inline constexpr std::array<std::string_view, 12> PlayerHeaderFieldNames = {
    "SaveAnswer", "MenuAnswer", "Number",   "FirstName", "LastName", "MiddleName",
    "Bats",       "Throws",     "Position", "Errors",    "PutOuts",  "Assists"};
inline constexpr std::array<std::string_view, 15> BattingLineFieldNames = {
    "Avg",        "Games",       "AtBats",         "Runs",          "Hits",
    "Doubles",    "Triples",     "HomeRuns",       "Rbi",           "TotalWalks",
    "StrikeOuts", "StolenBases", "CaughtStealing", "SacrificeHits", "SacrificeFlies"};
inline constexpr std::array<std::string_view, 15> PitchingTotalsFieldNames = {
    "Wins",          "Losses",   "EraText",    "Games",       "GamesStarted",
    "CompleteGames", "Shutouts", "Saves",      "InningsText", "HitsAllowed",
    "EarnedRuns",    "Walks",    "StrikeOuts", "PctText",     "EraInnings"};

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
        const auto at = static_cast<std::size_t>(f.offset);
        const auto width = static_cast<std::size_t>(f.width);
        if (at + width <= bytes.size()) {
            f.fieldSpec().fitInto(bytes.data() + at, record.*f.member);
        } else {
            bytes.replace(at, width, f.fieldSpec().fit(record.*f.member));
        }
    }
    return bytes;
}

// The record's fields from its bytes; a short record reads as if blank-padded.
template <typename Record> Record decode(std::string_view bytes) {
    Record record;
    for (const auto& f : Record::Fields) {
        record.*f.member = f.fieldSpec().get(bytes);
    }
    return record;
}

} // namespace il
