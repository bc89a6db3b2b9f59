/*
 * Converts between a player's block of records and the flat array of numbered texts. Both
 * directions run through eachField, so fieldsOf and blockOf agree on which number belongs to which
 * record field. The numbers come purely from the order of the walks and of each record's Fields
 * table; reordering either would shift them away from the constants in namespace field.
 */
#include "domain/roster/PlayerFields.h"

#include <type_traits>

#include "services/NumberReading.h"

namespace il::domain {

namespace {

// Calls `visit(fieldText, recordText, layout)` for every field of the block in field order.
template <typename Fields, typename Block, typename Visit>
void eachField(Fields& fields, Block& block, Visit visit) {
    // Counting starts at 1 and runs on across the five records, so element 0 stays empty in
    // fieldsOf and is not read in blockOf.
    int number = 1;
    auto walk = [&](auto& record) {
        using Record = std::remove_cvref_t<decltype(record)>;
        for (const auto& f : Record::Fields) {
            visit(fields[static_cast<std::size_t>(number++)], record.*f.member, f);
        }
    };
    walk(block.header);
    walk(block.batting);
    walk(block.vsRight);
    walk(block.vsLeft);
    walk(block.pitching);
}

} // namespace

PlayerFields fieldsOf(const PlayerBlock& block) {
    PlayerFields fields;
    eachField(fields, block,
              [](std::string& text, const std::string& stored, const auto&) { text = stored; });
    return fields;
}

PlayerBlock blockOf(const PlayerFields& fields) {
    PlayerBlock block;
    eachField(fields, block, [](const std::string& text, std::string& stored, const auto& f) {
        stored = f.align == Align::Left ? fitLeft(text, f.width) : fitRight(text, f.width);
    });
    return block;
}

RosterEntry rosterEntryOf(const PlayerFields& f, int blockStart) {
    RosterEntry e;
    e.LastName = f[field::Last];
    e.FirstName = f[field::First];
    e.MiddleName = f[field::Middle];
    e.Number = f[field::Number];
    // The one value that does not come from the fields: a block starting at 87 is stored as the
    // text "87", not yet set to the entry's width.
    e.BlockStart = std::to_string(blockStart);
    e.AvgText = f[field::Avg];
    e.RbiText = f[field::Rbi];
    e.PositionCode = f[field::Position];
    return e;
}

int fieldValue(const PlayerFields& fields, int number) {
    return readCount(fields[static_cast<std::size_t>(number)]);
}

double fieldNumber(const PlayerFields& fields, int number) {
    return readNumber(fields[static_cast<std::size_t>(number)]);
}

} // namespace il::domain
