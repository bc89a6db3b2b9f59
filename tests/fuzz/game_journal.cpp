// Fuzzes the game journal reader: any bytes under a journal's name are read as its lines or
// refused as a damaged file (run-time error 63), never a crash, however deep or long a line;
// reading leaves the file as it was; and what was read, written again as the journal writes
// it, reads back as the same records, the damaged ones with the same reasons (a last line
// without an end of line is cut short, and is written back without one). The quick reader of
// the journal's game lines gives for each line the record the general reader gives, or leaves
// the line to it.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalLineFormat.h"
#include "domain/journal/JournalLineText.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace {

using namespace il;

constexpr const char* TeamFileName = "FUZZED  .TEM";

// The general reader of a line: its record, or nothing when it refuses the line.
std::optional<domain::JournalRecord> generalRecord(std::string_view line) {
    try {
        return domain::journalRecordFromJson(domain::readJournalLine(line));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void checkGameLineReader(std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (const std::optional<domain::JournalRecord> quick = domain::readGameLineText(line)) {
            const std::optional<domain::JournalRecord> general = generalRecord(line);
            FUZZ_CHECK(general.has_value());
            FUZZ_CHECK(*quick == *general);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string original(fuzz::bytesOf(data, size));
    il::fuzz::EmptyEnvironment env;
    MemoryFileStore store;
    store.addFolder("league");
    Files files(store, env, "league");
    const std::string path = files.hostPath(domain::journalFileName(TeamFileName));
    store.put(path, original);
    checkGameLineReader(original);

    std::vector<domain::JournalRecord> records;
    try {
        records = domain::readJournalRecords(files, TeamFileName);
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == err::BadRecordNumber);
        FUZZ_CHECK(store.contents(path) == original);
        return 0;
    }
    FUZZ_CHECK(store.contents(path) == original);

    store.put(path, domain::journalText(records));
    FUZZ_CHECK(domain::readJournalRecords(files, TeamFileName) == records);
    return 0;
}
