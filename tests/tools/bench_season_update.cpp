// Measures the season update on the real file store: a full roster of 80 players, the game
// added into the team file as TLX07 adds it (read whole, worked out in memory, the backup
// written, the new file put in place), repeated on a fresh copy of the file each time.
// Prints the wall time of the whole update (best, median, worst), of the work in memory
// alone, and what reached the file store: bytes read and written, whole-file writes (each
// one written aside, flushed and renamed over the old file).
//
// Usage: bench_season_update [FOLDER [RUNS]]  (FOLDER: where the files go, default the
// current folder; RUNS default 200)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "backends/files/HostFileStore.h"
#include "data/GameState.h"
#include "data/TeamFile.h"
#include "domain/GameColumns.h"
#include "domain/SeasonAddition.h"
#include "domain/SeasonFileUpdate.h"
#include "services/Environment.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace {

using Clock = std::chrono::steady_clock;

// The host store, counting what passes through it.
class CountingStore final : public il::FileStore {
  public:
    struct Counts {
        long opens = 0;
        long bytesRead = 0;
        long recordWrites = 0;
        long wholeFileWrites = 0;
        long bytesWritten = 0;
    };

    std::unique_ptr<il::StoredFile> open(const std::string& path) override {
        ++counts.opens;
        return std::make_unique<CountingFile>(host_.open(path), counts);
    }
    bool canRead(const std::string& path) override { return host_.canRead(path); }
    void remove(const std::string& path) override { host_.remove(path); }
    void replace(const std::string& path, const std::string& bytes) override {
        ++counts.wholeFileWrites;
        counts.bytesWritten += static_cast<long>(bytes.size());
        host_.replace(path, bytes);
    }
    void writeFile(const std::string& path, const std::string& bytes) override {
        ++counts.wholeFileWrites;
        counts.bytesWritten += static_cast<long>(bytes.size());
        host_.writeFile(path, bytes);
    }
    void rename(const std::string& from, const std::string& to) override { host_.rename(from, to); }
    void syncFolder(const std::string& path) override { host_.syncFolder(path); }
    void checkReplaceable(const std::string& path) override { host_.checkReplaceable(path); }

    Counts counts;

  private:
    class CountingFile final : public il::StoredFile {
      public:
        CountingFile(std::unique_ptr<il::StoredFile> file, Counts& counts)
            : file_(std::move(file)), counts_(counts) {}
        std::string readAt(std::int64_t offset, std::size_t count) override {
            std::string bytes = file_->readAt(offset, count);
            counts_.bytesRead += static_cast<long>(bytes.size());
            return bytes;
        }
        void writeAt(std::int64_t offset, const std::string& bytes) override {
            ++counts_.recordWrites;
            counts_.bytesWritten += static_cast<long>(bytes.size());
            file_->writeAt(offset, bytes);
        }
        std::int64_t size() override { return file_->size(); }
        void sync() override { file_->sync(); }
        void truncate(std::int64_t size) override { file_->truncate(size); }

      private:
        std::unique_ptr<il::StoredFile> file_;
        Counts& counts_;
    };

    il::HostFileStore host_;
};

// A formatted team file with 80 players and season figures in every field.
std::string fullTeamFile(std::mt19937& rng) {
    auto count = [&](int most) {
        return std::to_string(std::uniform_int_distribution<int>(0, most)(rng));
    };
    std::string bytes;
    for (int n = 1; n <= il::TeamFile::FormattedRecords; ++n) {
        bytes += il::TeamFile::formattedRecord(n);
    }
    auto put = [&](int record, const std::string& encoded) {
        bytes.replace(static_cast<std::size_t>(record - 1) * il::TeamRecordLength,
                      il::TeamRecordLength, encoded);
    };
    for (int slot = 1; slot <= il::TeamFile::MaxPlayers; ++slot) {
        int block = il::TeamFile::FirstBlockRecord + (slot - 1) * il::PlayerBlock::Records;
        il::RosterEntry entry = il::decode<il::RosterEntry>("");
        entry.LastName = "PLAYER" + std::to_string(slot);
        entry.FirstName = "A";
        entry.BlockStart = std::to_string(block);
        entry.AvgText = count(400);
        put(slot, il::encode(entry));
        il::PlayerBlock b{};
        b.header.LastName = entry.LastName;
        b.header.Errors = count(20);
        b.header.PutOuts = count(900);
        b.header.Assists = count(400);
        for (il::BattingLine* line : {&b.batting, &b.vsRight, &b.vsLeft}) {
            for (const auto& f : il::BattingLine::Fields) {
                (*line).*f.member = count(300);
            }
        }
        for (const auto& f : il::PitchingTotals::Fields) {
            b.pitching.*f.member = count(40);
        }
        b.pitching.InningsText = count(150) + "." + count(2);
        b.pitching.EraInnings = "9";
        put(block, il::encode(b.header));
        put(block + 1, il::encode(b.batting));
        put(block + 2, il::encode(b.vsRight));
        put(block + 3, il::encode(b.vsLeft));
        put(block + 4, il::encode(b.pitching));
    }
    put(il::TeamFile::RosterRecords, il::encode(il::RosterEntry::endMarker()));
    return bytes;
}

// A game in which every slot batted and pitched.
il::GameState fullGame(std::mt19937& rng, const std::string& teamFileName) {
    il::GameState game;
    game.TeamName = "BENCH";
    game.TeamFileName = teamFileName;
    game.StandardInnings = 9;
    std::uniform_int_distribution<int> small(0, 4);
    for (il::domain::Slot n : il::domain::slotsUpTo(il::GameState::Slots)) {
        for (il::domain::BatterColumn c : il::domain::AllBatterColumns) {
            il::domain::batter(game, n, c) = static_cast<std::int16_t>(small(rng));
        }
        for (il::domain::PitcherColumn c : il::domain::AllPitcherColumns) {
            il::domain::pitcher(game, n, c) = static_cast<std::int16_t>(small(rng));
        }
        game.PitcherInnings[n] = static_cast<float>(small(rng)) + 0.1f * static_cast<float>(n % 3);
    }
    return game;
}

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Spread {
    double best, median, worst;
};

Spread spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    int runs = argc > 2 ? std::atoi(argv[2]) : 200;
    if (runs < 1 || !std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "usage: bench_season_update [FOLDER [RUNS]]\n");
        return 2;
    }
    const std::string work = (std::filesystem::absolute(folder) / "season-bench").string();
    std::filesystem::create_directories(work);

    std::mt19937 rng(7);
    const std::string teamBytes = fullTeamFile(rng);
    CountingStore store;
    il::ProcessEnvironment env; // the drives are not used: the file is in the data folder
    il::Files files(store, env, work);
    const std::string name = "BENCH   .TEM";
    il::GameState game = fullGame(rng, name);

    std::vector<double> whole;
    std::vector<double> inMemory;
    CountingStore::Counts perUpdate;
    for (int run = 0; run < runs; ++run) {
        files.replaceWhole(name, teamBytes); // a fresh copy of the season so far
        il::GameState g = game;
        store.counts = {};
        auto start = Clock::now();
        il::domain::addGameToTeamFile(files, g);
        whole.push_back(microseconds(Clock::now() - start));
        perUpdate = store.counts;
        if (g.SeasonUpdated != il::True || g.RosterCount != il::TeamFile::MaxPlayers) {
            std::fprintf(stderr, "bench_season_update: the update did not go through\n");
            return 1;
        }
        if (files.readWhole(name) != il::domain::addGameToSeason(teamBytes, game, name).teamFile) {
            std::fprintf(stderr, "bench_season_update: the file differs from its addition\n");
            return 1;
        }
    }
    // The work in memory alone, on its own so that the disk's flushes do not disturb it.
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        il::domain::SeasonAddition added = il::domain::addGameToSeason(teamBytes, game, name);
        inMemory.push_back(microseconds(Clock::now() - start));
        if (added.rosterCount != il::TeamFile::MaxPlayers) {
            return 1;
        }
    }
    std::filesystem::remove_all(work);

    Spread w = spread(whole);
    Spread m = spread(inMemory);
    std::printf("season update, %d players, %zu-byte team file, %d runs\n",
                il::TeamFile::MaxPlayers, teamBytes.size(), runs);
    std::printf("whole update (read, work out, backup, replace): best %.0f us, median %.0f us, "
                "worst %.0f us\n",
                w.best, w.median, w.worst);
    std::printf("work in memory alone: best %.0f us, median %.0f us, worst %.0f us\n", m.best,
                m.median, m.worst);
    std::printf("per update: %ld opens, %ld bytes read, %ld record writes, %ld whole-file writes "
                "(backup and team file), %ld bytes written\n",
                perUpdate.opens, perUpdate.bytesRead, perUpdate.recordWrites,
                perUpdate.wholeFileWrites, perUpdate.bytesWritten);
    return 0;
}
