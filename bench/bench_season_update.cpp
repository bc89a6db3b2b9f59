// Measures the season update on the real file store: a full roster of 80 players, the game
// added into the team file as TLX07 adds it (domain::addGameToTeamFile: the team file read,
// the game worked out in memory, the new team file and its backup staged, the game's line
// appended to the journal, the files renamed into place), with 1, 100 and 500 games already in the
// journal, each run on the same season again. Beside it, in the same run and taking turns with it,
// the floor: a plain program making the least any safe update of the team file and its journal must
// make (the team file read, its new version written aside, synced and renamed into place, one line
// appended to a journal of as many games and synced), with no backup, no recovery and no checks.
//
// Usage: bench_season_update FOLDER [RUNS]      the timings (RUNS default 200)
//        bench_season_update --one FOLDER GAMES one update after GAMES games, between two
//                                               marks on the standard error for strace
//        bench_season_update --add FOLDER GAMES a fresh season of GAMES games, for a test
//        bench_season_update --next FOLDER      one game more in the season that is there
// FOLDER is where the files go (a folder "season-bench" in it); give one on the disk to be
// measured, not a memory file system.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "backends/files/HostFileStore.h"
#include "data/GameState.h"
#include "data/TeamFile.h"
#include "domain/game/GameColumns.h"
#include "domain/season/SeasonAddition.h"
#include "domain/season/SeasonFileUpdate.h"
#include "services/Environment.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

const std::string TeamName = "BENCH   .TEM";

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
il::GameState fullGame(std::mt19937& rng) {
    il::GameState game;
    game.TeamName = "BENCH";
    game.TeamFileName = TeamName;
    game.StandardInnings = 9;
    game.GameInnings = 9;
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

void mark(const char* text) {
    if (::write(2, text, std::strlen(text)) < 0) {
        std::perror("bench_season_update");
    }
}

[[noreturn]] void die(const std::string& why) {
    std::fprintf(stderr, "bench_season_update: %s\n", why.c_str());
    std::exit(1);
}

// The bench team in its folder, its season as the generator makes it.
struct Bench {
    // A fresh season unless `keep`, which goes on with the one in the folder.
    explicit Bench(const fs::path& folder, bool keep = false)
        : work(fs::absolute(folder) / "season-bench"), files(store, env, work.string()) {
        fs::create_directories(work);
        teamBytes = fullTeamFile(rng);
        game = fullGame(rng);
        if (!keep) {
            files.replaceWhole(TeamName, teamBytes);
            fs::remove(work / "BENCH.GAMES.jsonl");
            fs::remove(work / "BENCH.BAK");
        }
    }
    // Adds games until the journal holds `games` of them.
    void addGames(int games) {
        for (int i = 0; i < games; ++i) {
            il::GameState g = game;
            il::domain::addGameToTeamFile(files, g, "2026-05-01");
            if (g.SeasonUpdated != il::True) {
                die("the update did not go through");
            }
        }
    }
    // What the next update starts from: the team file and the journal's length.
    struct State {
        std::string team;
        std::uintmax_t journal = 0;
    };
    State state() {
        return {files.readWhole(TeamName), fs::exists(journal()) ? fs::file_size(journal()) : 0};
    }
    void putBack(const State& s) {
        files.replaceWhole(TeamName, s.team);
        if (fs::exists(journal())) {
            fs::resize_file(journal(), s.journal);
        }
    }
    fs::path journal() const { return work / "BENCH.GAMES.jsonl"; }

    fs::path work;
    il::HostFileStore store;
    il::ProcessEnvironment env; // the drives are not used: the files are in the data folder
    il::Files files;
    std::mt19937 rng{7};
    std::string teamBytes;
    il::GameState game;
};

void writeAside(const fs::path& folder, const std::string& name, const std::string& bytes) {
    const std::string aside = (folder / ("." + name + ".aside")).string();
    int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0) {
        die("cannot write " + aside);
    }
    if (::rename(aside.c_str(), (folder / name).c_str()) != 0) {
        die("cannot rename " + aside);
    }
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0 || ::close(dir) != 0) {
        die("cannot sync " + folder.string());
    }
}

void appendSynced(const fs::path& file, const std::string& line) {
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
        ::fdatasync(fd) != 0 || ::close(fd) != 0) {
        die("cannot append to " + file.string());
    }
}

// The floor, with bytes of the same sizes: the team file read, its new version written aside,
// synced and renamed over it, one line appended to the journal and synced (2 syncs, 1 rename).
void floorUpdate(const fs::path& folder, const std::string& newTeam, const std::string& line) {
    const std::string team = (folder / "PLAIN.TEM").string();
    int fd = ::open(team.c_str(), O_RDONLY | O_CLOEXEC);
    std::string old(newTeam.size(), '\0');
    if (fd < 0 || ::read(fd, old.data(), old.size()) != static_cast<ssize_t>(old.size()) ||
        ::close(fd) != 0) {
        die("cannot read " + team);
    }
    const std::string aside = (folder / ".PLAIN.TEM.aside").string();
    fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 ||
        ::write(fd, newTeam.data(), newTeam.size()) != static_cast<ssize_t>(newTeam.size()) ||
        ::fdatasync(fd) != 0 || ::close(fd) != 0 || ::rename(aside.c_str(), team.c_str()) != 0) {
        die("cannot write " + aside);
    }
    const std::string journal = (folder / "PLAIN.GAMES.jsonl").string();
    fd = ::open(journal.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
        ::fdatasync(fd) != 0 || ::close(fd) != 0) {
        die("cannot append to " + journal);
    }
}

int timings(const fs::path& folder, int runs) {
    Bench bench(folder);
    const il::domain::SeasonAddition added =
        il::domain::addGameToSeason(bench.teamBytes, bench.game, TeamName);
    std::printf("season update of an %d-player team (a %zu-byte team file), %d runs each, in %s\n",
                il::TeamFile::MaxPlayers, bench.teamBytes.size(), runs, bench.work.c_str());
    std::printf("measured: the whole update as TLX07 makes it (the folder's lock, what a killed "
                "copy left, the team file read, the journal's last line read, the new team file "
                "written aside and synced, the old one kept as the backup, one journal line "
                "appended and synced (the commit point), the team file and the backup renamed), "
                "and taking turns with it the floor (the team file read, its new "
                "version written aside, synced and renamed, one journal line appended and "
                "synced)\n");
    int have = 0;
    double firstMedian = 0;
    for (int games : {1, 100, 500}) {
        bench.addGames(games - have);
        have = games;
        const Bench::State start = bench.state();
        const std::uintmax_t perGame = start.journal / static_cast<std::uintmax_t>(games);
        const std::string line(perGame, 'x');
        writeAside(bench.work, "PLAIN.TEM", bench.teamBytes);
        // The floor's journal holds as many games as the update's, each line appended and
        // synced as the update's were, and is cut back to them after each run as the update's
        // is: a file system keeps a journal so made in more pieces than a fresh one, and each
        // append to it costs more.
        const fs::path plainJournal = bench.work / "PLAIN.GAMES.jsonl";
        fs::remove(plainJournal);
        for (int i = 0; i < games; ++i) {
            appendSynced(plainJournal, line + "\n");
        }
        const std::uintmax_t plainLength = fs::file_size(plainJournal);
        std::vector<double> update, plain;
        for (int run = 0; run < runs; ++run) {
            bench.putBack(start);
            fs::resize_file(plainJournal, plainLength);
            il::GameState g = bench.game;
            auto t0 = Clock::now();
            il::domain::addGameToTeamFile(bench.files, g, "2026-05-02");
            update.push_back(microseconds(Clock::now() - t0));
            if (g.SeasonUpdated != il::True) {
                die("the update did not go through");
            }
            t0 = Clock::now();
            floorUpdate(bench.work, added.teamFile, line + "\n");
            plain.push_back(microseconds(Clock::now() - t0));
        }
        if (bench.files.readWhole(TeamName) !=
            il::domain::addGameToSeason(start.team, bench.game, TeamName).teamFile) {
            die("the team file differs from its addition");
        }
        bench.putBack(start);
        Spread u = spread(update), p = spread(plain);
        firstMedian = games == 1 ? u.median : firstMedian;
        std::printf("after %3d game%s in the journal (%ju bytes): update median %.0f us (best "
                    "%.0f, worst %.0f); floor median %.0f us: %.2f times; %.2f times "
                    "the update after 1 game\n",
                    games, games == 1 ? " " : "s", start.journal, u.median, u.best, u.worst,
                    p.median, u.median / p.median, u.median / firstMedian);
    }
    std::vector<double> inMemory;
    for (int run = 0; run < runs; ++run) {
        auto t0 = Clock::now();
        il::domain::SeasonAddition a =
            il::domain::addGameToSeason(bench.teamBytes, bench.game, TeamName);
        inMemory.push_back(microseconds(Clock::now() - t0));
        if (a.rosterCount != il::TeamFile::MaxPlayers) {
            return 1;
        }
    }
    Spread m = spread(inMemory);
    std::printf("the addition in memory alone (no file touched): median %.0f us (best %.0f, "
                "worst %.0f)\n",
                m.median, m.best, m.worst);
    fs::remove_all(bench.work);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--next") {
        Bench bench(args[1], true);
        bench.addGames(1);
        return 0;
    }
    if (args.size() == 3 && (args[0] == "--one" || args[0] == "--add")) {
        const int games = std::atoi(args[2].c_str());
        if (!fs::is_directory(args[1]) || games < 0) {
            die("no folder " + args[1] + " or a bad number of games");
        }
        Bench bench(args[1]);
        if (args[0] == "--add") {
            bench.addGames(games);
            return 0;
        }
        bench.addGames(games);
        il::GameState g = bench.game;
        mark("=== the season update begins ===\n");
        il::domain::addGameToTeamFile(bench.files, g, "2026-05-02");
        mark("=== the season update ends ===\n");
        return g.SeasonUpdated == il::True ? 0 : 1;
    }
    if (args.empty() || args.size() > 2 || !fs::is_directory(args[0])) {
        std::fprintf(stderr, "usage: bench_season_update FOLDER [RUNS]\n"
                             "       bench_season_update --one|--add FOLDER GAMES\n"
                             "       bench_season_update --next FOLDER\n");
        return 2;
    }
    const int runs = args.size() == 2 ? std::atoi(args[1].c_str()) : 200;
    return runs < 1 ? 2 : timings(args[0], runs);
}
