/*
 * Checks that a folder lock keeps two copies of the system from writing over each other. Separate
 * HostFileStore objects play the copies within one process, and a forked child plays the second
 * copy for real. A write to a locked folder waits for a limited time, then fails with
 * PermissionDenied and leaves the file as it was. The holder itself may write and lock again. The
 * last test asks the same refusals of MemoryFileStore, where a flag takes the place of the other
 * copy.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "backends/files/HostFileStore.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "support/ErrorNumber.h"
#include "support/TempFolder.h"

namespace il {
namespace {

using namespace std::chrono_literals;
using test::errorOf;

// Gives an empty string when the action throws nothing, so a search for expected words then fails
// the test. Exceptions other than RuntimeError pass through.
std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.what();
    }
    return {};
}

// Two stores are two copies of the system: each holds its own locks.
struct TwoCopies : ::testing::Test {
    test::TempFolder dir;
    HostFileStore first;
    HostFileStore second{100ms};
    std::string path = dir / "tlx01.dat";
};

TEST_F(TwoCopies, AWriterWaitsForTheOtherCopysLockThenGivesUpWithoutWriting) {
    first.replace(path, "first");
    {
        auto held = first.lockFolderOf(path);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(errorOf([&] { second.replace(path, "second"); }), err::PermissionDenied);
        // Only a lower bound is checked, since a busy machine may stretch the wait.
        EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
        EXPECT_NE(messageOf([&] { second.replace(path, "second"); }).find("file in use"),
                  std::string::npos);
        EXPECT_EQ(test::readWholeFile(path), "first");
        first.replace(path, "first again"); // the holder's own writes go on
    }
    second.replace(path, "second");
    EXPECT_EQ(test::readWholeFile(path), "second");
}

TEST_F(TwoCopies, ALockGivenUpWithinTheWaitLetsTheWriterThrough) {
    HostFileStore patient; // waits the normal two seconds
    // The extra unique_ptr lets the thread drop the lock with reset(). The thread uses this
    // variable by reference, so it must be joined before the test returns.
    auto held = std::make_unique<std::unique_ptr<FolderLock>>(first.lockFolderOf(path));
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        held.reset();
    });
    // The lock goes after about 200 ms, well within two seconds; the fixture's second store, with
    // its 100 ms, would give up first.
    EXPECT_EQ(errorOf([&] { patient.replace(path, "after the other"); }), 0);
    release.join();
    EXPECT_EQ(test::readWholeFile(path), "after the other");
}

TEST_F(TwoCopies, OneCopyTakesItsOwnLockAgainUnderAnySpellingOfTheFolder) {
    auto outer = first.lockFolderOf(path);
    auto inner = first.lockFolderOf(dir / "./other.dat");
    first.replace(path, "inside both");
    // Giving up the inner lock must not free the folder while the outer one is held.
    inner.reset();
    EXPECT_EQ(errorOf([&] { second.replace(path, "x"); }), err::PermissionDenied);
    outer.reset();
    EXPECT_EQ(errorOf([&] { second.replace(path, "x"); }), 0);
}

// Each process adds one to a count in a file many times, reading and rewriting it under the
// lock: had their writes interleaved, or had one worked on what the other was replacing,
// increments would be lost.
int addToCount(const std::string& path, int times) {
    HostFileStore store(10s);
    for (int i = 0; i < times; ++i) {
        auto held = store.lockFolderOf(path);
        // The read must come after the lock is taken: if both processes read 5, both would write 6
        // and one increment would be lost.
        const int count = std::stoi(store.read(path, 100));
        std::this_thread::sleep_for(1ms); // widens the window another copy would fall into
        store.replace(path, std::to_string(count + 1));
    }
    return 0;
}

TEST(TwoProcesses, NeverLoseEachOthersChanges) {
    test::TempFolder dir;
    const std::string path = dir / "count.dat";
    test::writeWholeFile(path, "0");
    constexpr int Times = 60;
    // Each process makes its store inside addToCount, after the fork, so no lock is inherited.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Stays 1 if addToCount throws, which the parent sees as a failed exit status.
        int status = 1;
        try {
            status = addToCount(path, Times);
        } catch (...) {
        }
        ::_exit(status);
    }
    addToCount(path, Times);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(test::readWholeFile(path), std::to_string(2 * Times));
}

TEST(MemoryFolderLock, StandsInForAnotherCopysLock) {
    MemoryFileStore store;
    store.addFolder("league");
    store.put("league/tlx01.dat", "old");
    store.setLockedElsewhere("league", true);
    EXPECT_EQ(errorOf([&] { store.replace("league/tlx01.dat", "new"); }), err::PermissionDenied);
    EXPECT_EQ(errorOf([&] { store.open("league/NEW.TEM"); }), err::PermissionDenied);
    EXPECT_EQ(store.contents("league/tlx01.dat"), "old");
    // The refused open must not have created the file.
    EXPECT_FALSE(store.exists("league/NEW.TEM"));
    store.replace("other.dat", "another folder is free");
    store.setLockedElsewhere("league", false);
    {
        auto held = store.lockFolderOf("league/tlx01.dat");
        store.replace("league/tlx01.dat", "new");
        EXPECT_EQ(store.locksHeld("league"), 1);
    }
    EXPECT_EQ(store.locksHeld("league"), 0);
    EXPECT_EQ(store.contents("league/tlx01.dat"), "new");
}

} // namespace
} // namespace il
