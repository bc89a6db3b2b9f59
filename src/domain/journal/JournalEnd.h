#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// A quick look at a journal line, one pass over its bytes, for the season update, which must
// not pay for reading the line whole: whether it is one object with every string closed and
// its braces and brackets in balance outside them (a line cut short or garbled is not), and
// the team it names at its top level ("team": the UTF-8 text as written), empty when it names
// none. Reading the line whole is left to the journal's readers.
bool looksWhole(std::string_view line);
std::string teamOfLine(std::string_view line);

} // namespace il::domain
