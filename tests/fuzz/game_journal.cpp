// Fuzzes the game journal reader: any bytes under a journal's name are read as its lines or
// refused as a damaged file (run-time error 63), never a crash, however deep or long a line;
// reading leaves the file as it was; and what was read, written again as the journal writes
// it, reads back as the same records, the damaged ones with the same reasons (a last line
// without an end of line is cut short, and is written back without one).

#include <string>

#include "FuzzCheck.h"
#include "domain/journal/GameJournal.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace {

using namespace il;

constexpr const char* TeamFileName = "FUZZED  .TEM";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string original(fuzz::bytesOf(data, size));
    il::fuzz::EmptyEnvironment env;
    MemoryFileStore store;
    store.addFolder("league");
    Files files(store, env, "league");
    const std::string path = files.hostPath(domain::journalFileName(TeamFileName));
    store.put(path, original);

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
