// Fuzzes the team file reader: any bytes under a team file's name are read or refused with a
// run-time error; nothing crashes or reads out of bounds, every field of what is read takes
// its value by the number-reading rule, and reading never changes the file.

#include <string>

#include "FuzzCheck.h"
#include "data/Innings.h"
#include "data/TeamFile.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace {

using namespace il;

// The width of a display name: initial and point (or two blanks) before the 17-character
// last name.
constexpr std::size_t RosterNameWidth = 19;

template <typename Record> void readEveryField(const Record& record) {
    for (std::size_t f = 0; f < Record::Fields.size(); ++f) {
        (void)decimalField(record, f);
    }
}

// A record taken apart into its fields and put together again keeps every field's bytes, so
// that a block moved or rewritten through the record views is not changed by the move.
template <typename Record> void checkFieldsSurviveRewrite(const std::string& bytes) {
    const std::string again = encode(decode<Record>(bytes));
    FUZZ_CHECK(again.size() == static_cast<std::size_t>(TeamRecordLength));
    for (const auto& f : Record::Fields) {
        const auto at = static_cast<std::size_t>(f.offset);
        const auto width = static_cast<std::size_t>(f.width);
        FUZZ_CHECK(again.compare(at, width, bytes, at, width) == 0);
    }
}

// The record's bytes as they stand in the file.
std::string recordOf(const std::string& file, int record) {
    const auto at = static_cast<std::size_t>(record - 1) * TeamRecordLength;
    return at < file.size() ? file.substr(at, TeamRecordLength) : std::string();
}

// Reads the block of `slot`, and when `rewrite` also checks that its records survive a rewrite
// (one player's records an input is enough: every block goes through the same views).
void readBlockOf(TeamFile& team, int slot, const std::string& file, bool rewrite) {
    PlayerBlock block;
    try {
        block = team.readBlock(slot);
    } catch (const RuntimeError& e) {
        // A block below record 82 or past the end of the file is refused, nothing else.
        FUZZ_CHECK(e.number() == err::BadRecordNumber);
        return;
    }
    readEveryField(block.header);
    readEveryField(block.batting);
    readEveryField(block.vsRight);
    readEveryField(block.vsLeft);
    readEveryField(block.pitching);
    (void)readInnings(block.pitching.InningsText);
    if (!rewrite) {
        return;
    }

    const int start = team.roster()[static_cast<std::size_t>(slot - 1)].blockStart();
    FUZZ_CHECK(start >= TeamFile::FirstBlockRecord);
    checkFieldsSurviveRewrite<PlayerHeader>(recordOf(file, start));
    checkFieldsSurviveRewrite<BattingTotals>(recordOf(file, start + 1));
    checkFieldsSurviveRewrite<BattingVsRight>(recordOf(file, start + 2));
    checkFieldsSurviveRewrite<BattingVsLeft>(recordOf(file, start + 3));
    checkFieldsSurviveRewrite<PitchingTotals>(recordOf(file, start + 4));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string original(fuzz::bytesOf(data, size));
    il::fuzz::EmptyEnvironment env;
    MemoryFileStore store;
    store.addFolder("league");
    Files files(store, env, "league");
    const std::string name = "FUZZED  .TEM";
    const std::string path = files.hostPath(name);
    store.put(path, original);

    try {
        TeamFile team = TeamFile::open(files, name);
        FUZZ_CHECK(team.rosterCount() <= TeamFile::MaxPlayers);
        for (int slot = 1; slot <= team.rosterCount(); ++slot) {
            const RosterEntry& entry = team.roster()[static_cast<std::size_t>(slot - 1)];
            FUZZ_CHECK(!entry.isEndMarker());
            FUZZ_CHECK(rosterName(entry).size() == RosterNameWidth);
            readEveryField(entry);
            const bool lastPlayer = slot == team.rosterCount();
            if (lastPlayer) {
                checkFieldsSurviveRewrite<RosterEntry>(recordOf(original, slot));
            }
            readBlockOf(team, slot, original, lastPlayer);
        }
        team.close();
    } catch (const RuntimeError& e) {
        // Refused as a whole: too short, or no end of the roster in records 1 to 81.
        FUZZ_CHECK(e.number() == err::BadRecordNumber);
    }
    FUZZ_CHECK(store.contents(path) == original);
    return 0;
}
