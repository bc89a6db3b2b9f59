// Fuzzes the league list reader: any bytes under "tlx01.dat" load as a list of at most 99
// names of 14 characters, none of them the end marker or blank; loading leaves the file as it
// was; what the list writes for itself loads back as the same names; a team added and saved
// keeps every team that was there; and a removal takes out one team.
//
// The input is the file; its last 14 bytes (or all of a shorter input) are also the name of
// the team that is added.

#include <algorithm>
#include <string>

#include "FuzzCheck.h"
#include "data/LeagueTeamList.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace {

using namespace il;

constexpr auto Width = static_cast<std::size_t>(LeagueTeamList::EntryWidth);

void checkNames(const LeagueTeamList& list) {
    FUZZ_CHECK(list.count() <= LeagueTeamList::Capacity - 1);
    for (const std::string& entry : list.names()) {
        FUZZ_CHECK(entry.size() == Width);
        FUZZ_CHECK(entry != LeagueTeamList::EndMarker);
        FUZZ_CHECK(entry.find_first_not_of(' ') != std::string::npos);
    }
}

bool startsWith(const std::vector<std::string>& all, const std::vector<std::string>& front) {
    return all.size() >= front.size() && std::equal(front.begin(), front.end(), all.begin());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string original(fuzz::bytesOf(data, size));
    il::fuzz::EmptyEnvironment env;
    MemoryFileStore store;
    store.addFolder("league");
    Files files(store, env, "league");
    const std::string listName = "tlx01.dat";
    const std::string path = files.hostPath(listName);
    store.put(path, original);

    LeagueTeamList list = LeagueTeamList::load(files, listName);
    checkNames(list);
    FUZZ_CHECK(store.contents(path) == original);

    // The records the list writes read back as the same names in the same order.
    store.put(files.hostPath("copy.dat"), list.records());
    FUZZ_CHECK(LeagueTeamList::load(files, "copy.dat").names() == list.names());

    const std::string newTeam = original.substr(original.size() - std::min(original.size(), Width));
    const int before = list.count();
    bool added = false;
    try {
        added = list.add(newTeam);
    } catch (const RuntimeError& e) {
        // A full list, or a name the list cannot hold, is refused and the list kept.
        FUZZ_CHECK(e.number() == LeagueTeamList::FullError || e.number() == err::BadFileName);
        FUZZ_CHECK(list.count() == before);
    }
    FUZZ_CHECK(list.count() == before + (added ? 1 : 0));
    if (added) {
        FUZZ_CHECK(std::is_sorted(list.names().begin(), list.names().end()));
    }
    checkNames(list);

    // Saved and loaded again, every team is there: the rewritten records come first, and
    // records the save leaves as they were may only add to them.
    list.save(files, listName);
    LeagueTeamList reloaded = LeagueTeamList::load(files, listName);
    FUZZ_CHECK(startsWith(reloaded.names(), list.names()));

    // Removing takes out exactly one team whose first 8 characters match.
    if (list.count() > 0) {
        const std::string key = list.names().back().substr(0, 8);
        auto sharing = [&key](const LeagueTeamList& l) {
            return std::count_if(l.names().begin(), l.names().end(), [&key](const std::string& e) {
                return e.compare(0, 8, key) == 0;
            });
        };
        const auto sharingBefore = sharing(list);
        FUZZ_CHECK(list.remove(list.names().back()));
        FUZZ_CHECK(sharing(list) == sharingBefore - 1);
    }
    return 0;
}
