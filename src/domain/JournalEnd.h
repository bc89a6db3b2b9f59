#pragma once

#include <cstdint>
#include <string>

namespace il {
class StoredFile;
} // namespace il

namespace il::domain {

// The end of a game journal, read without the rest of it, so that what the season update
// reads of the journal is the same after 1 game as after 500: the last whole line and where
// it starts, and whatever follows it without an end of line (a line cut short).
struct JournalEnd {
    std::int64_t size = 0;          // of the whole journal
    std::int64_t lastLineStart = 0; // where the last whole line starts
    std::string lastLine;           // without its end of line; empty when there is none
    std::int64_t wholeEnd = 0;      // where the last whole line ends (after its end of line)
    bool cutShort() const { return wholeEnd < size; }
};

JournalEnd readJournalEnd(StoredFile& journal);

} // namespace il::domain
