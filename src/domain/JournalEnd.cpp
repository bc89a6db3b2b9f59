#include "domain/JournalEnd.h"

#include <algorithm>

#include "services/FileStore.h"

namespace il::domain {

namespace {

// A read from the end that holds a whole line of a full roster (about 15 KB) in most cases;
// a longer line is found by reading further back.
constexpr std::int64_t FirstRead = 32 * 1024;

} // namespace

JournalEnd readJournalEnd(StoredFile& journal) {
    JournalEnd end;
    end.size = journal.size();
    std::int64_t want = std::min(end.size, FirstRead);
    for (;;) {
        const std::int64_t from = end.size - want;
        const std::string tail = journal.readAt(from, static_cast<std::size_t>(want));
        // The last end of line closes the last whole line; the one before it opens it.
        auto close = tail.rfind('\n');
        if (close == std::string::npos) {
            if (from == 0) {
                end.wholeEnd = 0; // no whole line at all
                return end;
            }
            want = std::min(end.size, want * 2);
            continue;
        }
        auto open = close == 0 ? std::string::npos : tail.rfind('\n', close - 1);
        if (open == std::string::npos && from > 0) {
            want = std::min(end.size, want * 2);
            continue;
        }
        const std::size_t start = open == std::string::npos ? 0 : open + 1;
        end.wholeEnd = from + static_cast<std::int64_t>(close) + 1;
        end.lastLineStart = from + static_cast<std::int64_t>(start);
        end.lastLine = tail.substr(start, close - start);
        return end;
    }
}

} // namespace il::domain
