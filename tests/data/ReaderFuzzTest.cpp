#include <gtest/gtest.h>

#include <random>
#include <string>

#include "data/LeagueTeamList.h"
#include "data/TeamFile.h"
#include "domain/league/SampleLeague.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "services/NumberReading.h"
#include "support/FakeEnvironment.h"

namespace il {

using domain::sampleTeamFileNames;
using domain::writeSampleLeague;
namespace {

// Bytes a damaged file may hold: mostly digits, blanks, points and letters, with markers and
// any byte now and then.
std::string noise(std::mt19937& rng, std::size_t length) {
    static const std::string common = "0123456789    ..-+zZENDabc";
    std::string out(length, ' ');
    for (char& c : out) {
        c = rng() % 8 ? common[rng() % common.size()] : static_cast<char>(rng() % 256);
    }
    return out;
}

// Every reader either reads a damaged file or refuses it with a run-time error; none of them
// crashes, hangs or reads out of bounds (the sanitizer build runs this too).
TEST(ReaderFuzz, DamagedTeamFilesAndLeagueListsAreReadOrRefused) {
    FakeEnvironment env;
    MemoryFileStore store;
    store.addFolder("data");
    Files files(store, env, "data");
    writeSampleLeague(files);
    const std::string team = sampleTeamFileNames().front();
    const std::string good = store.contents(files.hostPath(team));
    const std::string goodList = store.contents(files.hostPath("tlx01.dat"));

    std::mt19937 rng(20261222);
    int refused = 0;
    int read = 0;
    for (int round = 0; round < 300; ++round) {
        // A sample team file with a few stretches overwritten, and perhaps cut short.
        std::string bytes = good;
        for (int k = 0; k < 1 + round % 6; ++k) {
            std::size_t at = rng() % bytes.size();
            std::string patch = noise(rng, 1 + rng() % 40);
            bytes.replace(at, std::min(patch.size(), bytes.size() - at), patch);
        }
        if (round % 5 == 0) {
            bytes.resize(rng() % bytes.size());
        }
        store.put(files.hostPath(team), bytes);
        try {
            TeamFile file = TeamFile::open(files, team);
            for (int slot = 1; slot <= file.rosterCount(); ++slot) {
                PlayerBlock block = file.readBlock(slot);
                (void)readNumber(block.header.Errors);
            }
            ++read;
        } catch (const RuntimeError&) {
            ++refused;
        }

        std::string list = goodList;
        std::string patch = noise(rng, 1 + rng() % 60);
        list.replace(rng() % list.size(), std::min(patch.size(), list.size()), patch);
        if (round % 3 == 0) {
            list.resize(rng() % (list.size() + 1));
        }
        store.put(files.hostPath("tlx01.dat"), list);
        LeagueTeamList loaded = LeagueTeamList::load(files, "tlx01.dat");
        EXPECT_LE(loaded.count(), LeagueTeamList::Capacity);
        for (const std::string& name : loaded.names()) {
            EXPECT_EQ(name.size(), static_cast<std::size_t>(LeagueTeamList::EntryWidth));
        }
    }
    // Both outcomes happened, so the damage reached the checks.
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

} // namespace
} // namespace il
