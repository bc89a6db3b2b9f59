#pragma once

#include <optional>
#include <string_view>

#include "domain/journal/GameJournal.h"

namespace il::domain {

// A journal line of a game added, read straight into its record: the JSON parsed by a reader
// many times faster than the general one (simdjson), with no Json value made on the way. It
// reads only the form the journal writes such a line in (toJson of the record: its members in
// the order of their names, each one known, counts as whole numbers, texts of printable ASCII
// without an escape; blanks between its parts are no matter) and gives nothing for anything else,
// and for a line that breaks any rule the general reader holds it to: that one (readJournalLine,
// then journalRecordFromJson) then reads the line or says why it is refused. A record it gives is
// the general reader's.
std::optional<JournalRecord> quickJournalRecord(std::string_view line);

} // namespace il::domain
