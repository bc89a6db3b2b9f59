#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include <filesystem>

#include "backends/files/HostFileStore.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "support/ErrorNumber.h"
#include "support/FakeEnvironment.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace il {
namespace {

using test::errorOf;

// Both stores alike: two handles on one file see each other's writes.
void expectHandlesShareOneFile(FileStore& store, const std::string& path) {
    auto a = store.open(path);
    auto b = store.open(path);
    a->writeAt(0, "hello");
    b->writeAt(3, "LOWORLD");
    EXPECT_EQ(a->readAt(0, 100), "helLOWORLD");
    EXPECT_EQ(b->size(), 10);
    EXPECT_EQ(a->readAt(8, 100), "LD");
    EXPECT_EQ(a->readAt(10, 4), "");
}

TEST(MemoryFileStoreTest, HandlesOnOneFileSeeEachOthersWrites) {
    MemoryFileStore store;
    expectHandlesShareOneFile(store, "f.dat");
    EXPECT_EQ(store.contents("f.dat"), "helLOWORLD");
}

TEST(MemoryFileStoreTest, FoldersMustExist) {
    MemoryFileStore store;
    EXPECT_EQ(errorOf([&] { store.open("data/x.dat"); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { store.replace("data/x.dat", "x"); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { store.remove("data/x.dat"); }), err::PathNotFound);
    store.addFolder("data");
    EXPECT_EQ(errorOf([&] { store.remove("data/x.dat"); }), err::FileNotFound);
    store.open("data/x.dat");
    EXPECT_TRUE(store.exists("data/x.dat"));
    EXPECT_TRUE(store.present("data/x.dat"));
    store.remove("data/x.dat");
    EXPECT_FALSE(store.present("data/x.dat"));
}

TEST(MemoryFileStoreTest, InjectedWriteFailuresLeaveTheBytesAsTheyWere) {
    MemoryFileStore store;
    store.put("a.dat", "old");
    auto file = store.open("a.dat");
    store.failWritesAfter(1, err::DiskFull);
    file->writeAt(0, "one");
    EXPECT_EQ(errorOf([&] { file->writeAt(0, "two"); }), err::DiskFull);
    EXPECT_EQ(errorOf([&] { store.replace("a.dat", "three"); }), err::DiskFull);
    EXPECT_EQ(store.contents("a.dat"), "one");
    store.failWritesAfter(-1, 0);
    store.replace("a.dat", "four");
    EXPECT_EQ(store.contents("a.dat"), "four");
}

// One fault at one step: a replace is four steps, and its folder's sync failing comes after
// the rename (the new file is in place, the error raised); a partial write puts half down; a
// copy killed at a step takes neither it nor any later one.
TEST(MemoryFileStoreTest, AFaultStrikesOneStepAndCanStrikeAfterARename) {
    using Step = MemoryFileStore::Step;
    MemoryFileStore store;
    store.put("a.dat", "old");
    store.clearFaults();
    store.replace("a.dat", "new");
    std::vector<Step> steps;
    for (const auto& s : store.steps()) {
        steps.push_back(s.step);
    }
    EXPECT_EQ(steps, (std::vector<Step>{Step::Write, Step::Sync, Step::Rename, Step::FolderSync}));

    store.failStep(3, err::DeviceIo);
    EXPECT_EQ(errorOf([&] { store.replace("a.dat", "after the rename"); }), err::DeviceIo);
    EXPECT_EQ(store.contents("a.dat"), "after the rename");
    store.failStep(2, err::DeviceIo);
    EXPECT_EQ(errorOf([&] { store.replace("a.dat", "not renamed"); }), err::DeviceIo);
    EXPECT_EQ(store.contents("a.dat"), "after the rename");
    EXPECT_EQ(store.paths(), std::vector<std::string>{"a.dat"}); // the aside file is gone

    store.failStep(0, err::DiskFull, true);
    auto file = store.open("a.dat");
    EXPECT_EQ(errorOf([&] { file->writeAt(0, "ABCDEFGH"); }), err::DiskFull);
    EXPECT_EQ(store.contents("a.dat"), "ABCDr the rename");

    store.killAtStep(2);
    store.writeFile("b.dat", "killed before its folder's sync");
    EXPECT_THROW(store.syncFolder("b.dat"), MemoryFileStore::Killed);
    EXPECT_THROW(store.rename("b.dat", "c.dat"), MemoryFileStore::Killed);
    store.clearFaults();
    store.rename("b.dat", "c.dat");
    EXPECT_EQ(store.contents("c.dat"), "killed before its folder's sync");
}

struct HostFileStoreTest : ::testing::Test {
    test::TempFolder dir;
    HostFileStore store;
};

// Both stores alike: a file opened only when it is there, and a second name of a file that
// keeps its bytes when the file is then replaced by a rename (a team file kept as its backup).
void expectSecondNamesAndOpensOfWhatIsThere(FileStore& store, const std::string& folder) {
    const std::string team = folder + "TIGERS.TEM", staged = folder + ".TIGERS.TEM.staged";
    const std::string backup = folder + ".TIGERS.BAK.staged";
    EXPECT_EQ(store.openExisting(team), nullptr);
    EXPECT_FALSE(store.present(team)) << "nothing made by a look";
    store.writeFile(team, "old");
    auto opened = store.openExisting(team);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->readAt(0, 10), "old");
    opened.reset();
    store.writeFile(backup, "left by a change that never began");
    store.link(team, backup);
    store.writeFile(staged, "new");
    store.rename(staged, team);
    EXPECT_EQ(store.read(team, 100), "new");
    EXPECT_EQ(store.read(backup, 100), "old");
    EXPECT_EQ(errorOf([&] { store.link(folder + "none.dat", folder + "x.dat"); }),
              err::FileNotFound);
}

TEST(MemoryFileStoreTest, SecondNamesAndOpensOfWhatIsThere) {
    MemoryFileStore store;
    expectSecondNamesAndOpensOfWhatIsThere(store, "");
}

TEST_F(HostFileStoreTest, SecondNamesAndOpensOfWhatIsThere) {
    expectSecondNamesAndOpensOfWhatIsThere(store, dir / "");
    struct stat team {
    }, backup{};
    ASSERT_EQ(::stat((dir / ".TIGERS.BAK.staged").c_str(), &backup), 0);
    ASSERT_EQ(::stat((dir / "TIGERS.TEM").c_str(), &team), 0);
    EXPECT_NE(team.st_ino, backup.st_ino);
    EXPECT_EQ(backup.st_nlink, 1u) << "the old team file's only name is now the backup's";
}

TEST_F(HostFileStoreTest, OpenCreatesAndHandlesShareOneFile) {
    std::string path = dir / "f.dat";
    EXPECT_FALSE(store.present(path));
    expectHandlesShareOneFile(store, path);
    EXPECT_EQ(test::readWholeFile(path), "helLOWORLD");
    EXPECT_TRUE(store.present(path));
    // A folder is not a file, nor is it nothing.
    EXPECT_EQ(errorOf([&] { store.present(dir.path()); }), err::PathFileAccess);
}

// The host's folders and files are found by the name mapping whatever the case of their
// letters.
TEST_F(HostFileStoreTest, NamesAreFoundWithoutRegardToCase) {
    std::filesystem::create_directory(dir / "teams");
    test::writeWholeFile(dir / "teams/owls.tem", "owls");
    EXPECT_TRUE(store.hasEntry(dir / "teams"));
    EXPECT_FALSE(store.hasEntry(dir / "TEAMS"));
    EXPECT_EQ(store.entryNames(dir / "teams"), std::vector<std::string>{"owls.tem"});
    EXPECT_TRUE(store.entryNames(dir / "none").empty());

    FakeEnvironment env;
    env.set("INNINGLEDGER_DRIVE_A", dir.path());
    Files files(store, env, dir.path());
    EXPECT_EQ(files.readWhole("A:\\TEAMS\\OWLS    .TEM"), "owls");
    files.replaceWhole("\\Teams\\HAWKS   .TEM", "hawks");
    EXPECT_EQ(test::readWholeFile(dir / "teams/HAWKS.TEM"), "hawks");
    files.remove("A:\\TEAMS\\hawks.tem");
    EXPECT_FALSE(std::filesystem::exists(dir / "teams/HAWKS.TEM"));
}

TEST_F(HostFileStoreTest, MissingFoldersAndFilesGiveTheirErrors) {
    std::string inMissing = dir / "none/f.dat";
    EXPECT_EQ(errorOf([&] { store.open(inMissing); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { store.replace(inMissing, "x"); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { store.remove(inMissing); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { store.remove(dir / "f.dat"); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { store.open(dir.path()); }), err::PathFileAccess);
}

TEST_F(HostFileStoreTest, ReplaceSwapsTheWholeFileAndLeavesNothingAside) {
    std::string path = dir / "tlx01.dat";
    test::writeWholeFile(path, "old content that is longer");
    ::chmod(path.c_str(), 0640);
    store.replace(path, "new");
    EXPECT_EQ(test::readWholeFile(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u); // the file keeps its permissions
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    store.replace(dir / "fresh.dat", "made");
    EXPECT_EQ(test::readWholeFile(dir / "fresh.dat"), "made");
}

// The single steps of a change: a file written aside and synced, renamed over the old one
// with its permissions, cut back, and a rename over a folder found out before any is made.
TEST_F(HostFileStoreTest, TheStepsOfAChangeOfSeveralFiles) {
    std::string team = dir / "TIGERS.TEM";
    std::string staged = dir / ".TIGERS.TEM.staged";
    test::writeWholeFile(team, "old");
    ::chmod(team.c_str(), 0600);
    store.writeFile(staged, "new, longer");
    store.writeFile(staged, "new");
    EXPECT_EQ(test::readWholeFile(staged), "new");
    store.rename(staged, team);
    store.syncFolder(team);
    EXPECT_EQ(test::readWholeFile(team), "new");
    EXPECT_FALSE(std::filesystem::exists(staged));
    struct stat st {};
    ASSERT_EQ(::stat(team.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    auto journal = store.open(dir / "TIGERS.GAMES.jsonl");
    journal->writeAt(0, "line 1\nline 2 cut");
    journal->truncate(7);
    journal->sync();
    EXPECT_EQ(test::readWholeFile(dir / "TIGERS.GAMES.jsonl"), "line 1\n");

    std::filesystem::create_directory(dir / "TIGERS.BAK");
    EXPECT_EQ(errorOf([&] { store.checkReplaceable(dir / "TIGERS.BAK"); }), err::PathFileAccess);
    store.checkReplaceable(team);
    store.checkReplaceable(dir / "none.dat");
}

// What a replace killed between writing aside and renaming left is removed by the next copy
// to take the folder's lock, and nothing else is.
TEST_F(HostFileStoreTest, TheNextWriteInTheFolderRemovesWhatAKilledReplaceLeft) {
    for (const char* left : {".TIGERS.TEM.new-Ab12Cd", ".tlx01.dat.new-x9Y8z7"}) {
        test::writeWholeFile(dir / left, "half");
    }
    for (const char* kept : {".TIGERS.TEM.staged", "TIGERS.new-AB", ".inningledger-x.part"}) {
        test::writeWholeFile(dir / kept, "kept");
    }
    store.replace(dir / "OWLS.TEM", "owls");
    std::vector<std::string> names = store.entryNames(dir.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".TIGERS.TEM.staged", ".inningledger-x.part",
                                               "OWLS.TEM", "TIGERS.new-AB"}));
}

// While the folder's lock is held its names are those the lock found, as long as nothing
// changes them; each way this store makes, renames or removes a name there is seen at once,
// and so is a name made there by hand once the lock is let go and taken again.
TEST_F(HostFileStoreTest, TheFoldersNamesWhileItsLockIsHeldAreTheNamesThere) {
    test::writeWholeFile(dir / "OWLS.TEM", "owls");
    auto sorted = [&] {
        std::vector<std::string> names = store.entryNames(dir.path());
        std::sort(names.begin(), names.end());
        return names;
    };
    using Names = std::vector<std::string>;
    {
        auto held = store.lockFolderOf(dir / "OWLS.TEM");
        EXPECT_EQ(sorted(), Names{"OWLS.TEM"});
        store.writeFile(dir / ".OWLS.TEM.staged", "new");
        EXPECT_EQ(sorted(), (Names{".OWLS.TEM.staged", "OWLS.TEM"}));
        store.link(dir / "OWLS.TEM", dir / ".OWLS.BAK.staged");
        EXPECT_EQ(sorted(), (Names{".OWLS.BAK.staged", ".OWLS.TEM.staged", "OWLS.TEM"}));
        store.rename(dir / ".OWLS.BAK.staged", dir / "OWLS.BAK");
        EXPECT_EQ(sorted(), (Names{".OWLS.TEM.staged", "OWLS.BAK", "OWLS.TEM"}));
        store.remove(dir / ".OWLS.TEM.staged");
        EXPECT_EQ(sorted(), (Names{"OWLS.BAK", "OWLS.TEM"}));
        store.open(dir / "OWLS.GAMES.jsonl");
        EXPECT_EQ(sorted(), (Names{"OWLS.BAK", "OWLS.GAMES.jsonl", "OWLS.TEM"}));
        store.replace(dir / "tlx01.dat", "list");
        EXPECT_EQ(sorted(), (Names{"OWLS.BAK", "OWLS.GAMES.jsonl", "OWLS.TEM", "tlx01.dat"}));
    }
    test::writeWholeFile(dir / "HAWKS.TEM", "hawks");
    auto held = store.lockFolderOf(dir / "OWLS.TEM");
    EXPECT_EQ(sorted(),
              (Names{"HAWKS.TEM", "OWLS.BAK", "OWLS.GAMES.jsonl", "OWLS.TEM", "tlx01.dat"}));
}

// Runs `check` in a child process and gives its exit status, or -1 when it has not ended
// within `seconds` (the child is then killed): a call that waits for ever fails the test
// instead of hanging it.
int statusWithin(double seconds, const std::function<int()>& check) {
    pid_t child = ::fork();
    if (child == 0) {
        ::_exit(check());
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A named pipe in place of a data file: opening it for reading would wait until some other
// program opened its other end. It is not a file the system can read, and says so at once.
TEST_F(HostFileStoreTest, ANamedPipeIsRefusedWithoutWaiting) {
    std::string pipe = dir / "tlx01.dat";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_EQ(statusWithin(5, [&] { return errorOf([&] { store.present(pipe); }); }),
              err::PathFileAccess);
    EXPECT_EQ(statusWithin(5, [&] { return errorOf([&] { store.open(pipe); }); }),
              err::PathFileAccess);
}

// A file opened to be made in a folder that may not be written (as on a read-only disk) is
// refused as what it is, permission denied (70), not as a file that was not found.
TEST_F(HostFileStoreTest, AFileMadeInAFolderThatMayNotBeWrittenIsPermissionDenied) {
    const std::string folder = dir / "readonly";
    std::filesystem::create_directory(folder);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(folder.c_str(), 0555);
    std::optional<std::string> refused = test::unprivileged([&] {
        try {
            store.open(folder + "/NEW.TEM");
        } catch (const RuntimeError& e) {
            return std::to_string(e.number()) + " " + e.what();
        }
        return std::string("opened");
    });
    ::chmod(folder.c_str(), 0755);
    if (!refused) {
        GTEST_SKIP() << "no user without privileges to open the file as";
    }
    EXPECT_EQ(refused->substr(0, 3), "70 ") << *refused;
    EXPECT_NE(refused->find("Permission denied"), std::string::npos) << *refused;
    EXPECT_FALSE(std::filesystem::exists(folder + "/NEW.TEM"));
}

TEST_F(HostFileStoreTest, AFileThatMayOnlyBeReadOpensForReading) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    std::string path = dir / "locked.dat";
    test::writeWholeFile(path, "kept");
    ::chmod(path.c_str(), 0444);
    auto file = store.open(path);
    EXPECT_EQ(file->readAt(0, 4), "kept");
    EXPECT_EQ(errorOf([&] { file->writeAt(0, "x"); }), err::PermissionDenied);
}

} // namespace
} // namespace il
