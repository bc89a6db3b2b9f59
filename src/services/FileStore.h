#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace il {

// One open file of the store: bytes at offsets.
class StoredFile {
  public:
    virtual ~StoredFile() = default;
    // Up to `count` bytes from `offset`; fewer (or none) past the end.
    virtual std::string readAt(std::int64_t offset, std::size_t count) = 0;
    // Writes at `offset`, extending the file. The bytes are on the disk once the next sync()
    // (or the end of the handle) has returned: a save point, not every record, pays for that.
    virtual void writeAt(std::int64_t offset, const std::string& bytes) = 0;
    virtual std::int64_t size() = 0;
    // A save point: every write so far is on the disk when it returns. Closing the handle
    // (destroying it) does the same as well as it can, but cannot report a failure.
    virtual void sync() {}
    // Cuts the file to `size` bytes (an append taken back).
    virtual void truncate(std::int64_t size) = 0;
};

// Held while this copy of the system writes in one folder (see FileStore::lockFolderOf).
class FolderLock {
  public:
    virtual ~FolderLock() = default;
};

// Where files live: the host file system, or memory for tests. Every failure raises a
// RuntimeError with the classic error number. Only regular files are opened: anything else
// (a folder, a named pipe, a device) is refused, never waited on.
class FileStore {
  public:
    virtual ~FileStore() = default;
    // Opens for reading and writing, creating the file when absent.
    virtual std::unique_ptr<StoredFile> open(const std::string& path) = 0;
    // Opens a file that is there for reading and writing: nothing when it is absent (where
    // present() answers false), and every other failure raised as open() raises it. One open
    // where present() and open() take two.
    virtual std::unique_ptr<StoredFile> openExisting(const std::string& path);
    // Whether a file is at `path`: true when a regular file there opens for reading, false
    // when nothing is there (no such file, or no such folder). Anything else is no answer and
    // raises RuntimeError with the true error: a file that may not be read (70), a disk that
    // failed (57), a folder, a pipe, a device or a link out of its folder (75). A file that
    // cannot be looked at is never taken for one that is absent, so that nothing is made or
    // written over in its place.
    virtual bool present(const std::string& path) = 0;
    virtual void remove(const std::string& path) = 0;
    // Replaces the whole file so that a failure half way leaves the old content whole
    // (written aside, then renamed over it).
    virtual void replace(const std::string& path, const std::string& bytes) = 0;

    // The steps of a change of several files, each on its own, so that the change can order
    // them around its commit point. `writeFile` makes `path` hold exactly `bytes` (made, or cut
    // and rewritten) and syncs its data; its name reaches the disk with the folder's next sync.
    virtual void writeFile(const std::string& path, const std::string& bytes) = 0;
    // Renames `from` over `to` in one step (both in one folder); the folder is not synced.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    // Every name made, renamed or removed in the folder of `path` is on the disk when it
    // returns.
    virtual void syncFolder(const std::string& path) = 0;
    // Makes `to` (in the folder of `from`; nothing there) hold the bytes the file `from` holds
    // now, with none of them written again: on a store that has them, a second name of the
    // same file, which a later rename over `from` leaves as it was; elsewhere a copy, written
    // and synced as writeFile makes it. Its name reaches the disk with the folder's next sync.
    virtual void link(const std::string& from, const std::string& to);
    // Refuses (RuntimeError 75) when something other than a regular file stands at `path` (a
    // folder, a pipe, a device), so that a change can find out before its commit point that
    // a rename over it would fail. Nothing there, or a regular file, passes.
    virtual void checkReplaceable(const std::string& path) = 0;
    // Makes the folder `path` (its parent must exist) and syncs its parent, so that files
    // can be renamed into it; a folder already there passes. A store without folders refuses
    // (RuntimeError 75).
    virtual void makeFolder(const std::string& path);

    // The whole file for reading, saying why not: absent (53), unreadable (70), not a regular
    // file or a link out of its folder (75), longer than `limit` bytes (63).
    virtual std::string read(const std::string& path, std::size_t limit);

    // What the name mapping (Files) needs to find a name without regard to letter case:
    // whether an entry (a file, a folder or anything else) is at `path` spelled exactly so, and
    // the names of the entries of `folder` ("" is the current folder; none when it is absent or
    // may not be listed). A store that cannot tell answers false and none, and its names are
    // then taken exactly as spelled; a look that fails otherwise (an I/O error) raises.
    virtual bool hasEntry(const std::string& path);
    virtual std::vector<std::string> entryNames(const std::string& folder);

    // Two copies of the system on one folder take turns at writing there: the writer holds
    // the folder's lock from the first read of a change to its last rename, so their writes
    // to one file never interleave and neither works on bytes the other is replacing. The lock
    // is this store's while any of its FolderLocks lives (taking it again only counts); a
    // lock held by another copy is waited for briefly, then refused with RuntimeError 70
    // ("file in use"). A store without other copies (the default) has nothing to wait for.
    virtual std::unique_ptr<FolderLock> lockFolderOf(const std::string& path);
};

// How long a writer waits for another copy's lock on its folder before giving up.
inline constexpr std::chrono::milliseconds FolderLockWait{2000};

// A whole-file replace writes its new content aside under ".NAME.new-XXXXXX" in the file's
// folder before renaming it into place. A copy killed between the two leaves that file behind;
// the next copy to take the folder's lock removes it, since no other copy can be writing one.
bool isReplaceLeftover(const std::string& name);

// Test store: files are strings in memory; writes can be made to fail, and the copy of the
// system using it can be made to die at any step.
class MemoryFileStore final : public FileStore {
  public:
    std::unique_ptr<StoredFile> open(const std::string& path) override;
    std::unique_ptr<StoredFile> openExisting(const std::string& path) override;
    bool present(const std::string& path) override;
    void remove(const std::string& path) override;
    void replace(const std::string& path, const std::string& bytes) override;
    void writeFile(const std::string& path, const std::string& bytes) override;
    void link(const std::string& from, const std::string& to) override;
    void rename(const std::string& from, const std::string& to) override;
    void syncFolder(const std::string& path) override;
    void checkReplaceable(const std::string& path) override;
    // A new folder is one Create step; a folder renamed takes everything in it along.
    void makeFolder(const std::string& path) override;
    std::string read(const std::string& path, std::size_t limit) override;
    bool hasEntry(const std::string& path) override;
    std::vector<std::string> entryNames(const std::string& folder) override;
    std::unique_ptr<FolderLock> lockFolderOf(const std::string& path) override;

    // Makes the folder's lock look taken by another copy of the system (or free again).
    void setLockedElsewhere(const std::string& folder, bool locked);
    // How many of this store's locks are held on the folder now.
    int locksHeld(const std::string& folder) const {
        auto it = state_->locks.find(folder);
        return it == state_->locks.end() ? 0 : it->second;
    }

    bool exists(const std::string& path) const { return state_->files.count(path) != 0; }
    const std::string& contents(const std::string& path) const { return state_->files.at(path); }
    void put(const std::string& path, std::string bytes) { state_->files[path] = std::move(bytes); }
    // Every file's path, in order.
    std::vector<std::string> paths() const;
    // How an injected failure strikes: the write is refused whole (a full disk, an I/O
    // error), a record write puts only its first half down before it fails, or a save point
    // (StoredFile::sync) fails after the writes went through. A whole-file replace that fails
    // in any way is a failed rename: the old file stays.
    enum class Failure { Refused, ShortWrite, FailedSync };
    // Every write (record writes, replaces, staged files, renames, cuts and removals; for
    // FailedSync, every save point and folder sync) after the next `okWrites` ones fails with
    // `errorNumber`; a negative count lets every write succeed again.
    void failWritesAfter(int okWrites, int errorNumber, Failure kind = Failure::Refused);
    // How many save points (StoredFile::sync) the file's handles have made.
    int syncs(const std::string& path) const {
        auto it = state_->syncs.find(path);
        return it == state_->syncs.end() ? 0 : it->second;
    }
    // The folders that exist (paths without a trailing "/"); "" is always there.
    void addFolder(const std::string& folder) { state_->folders.insert(folder); }

    // --- One fault at one step ------------------------------------------------------------
    // The steps the store takes, as the host store takes them: a write, a save point of a
    // file, a new file's name, a second name of a file, a rename, a folder's sync, a removal,
    // a cut. A whole-file
    // replace takes four: the new content written aside (".NAME.new-N"), synced, renamed over
    // the old file, the folder synced. A removal is the removal and the folder's sync.
    enum class Step { Write, Sync, Create, Link, Rename, FolderSync, Remove, Truncate };
    struct StepTaken {
        Step step;
        std::string path;
    };
    // Raised by every step from the one a copy was killed at on: nothing after it happens.
    struct Killed {};
    // Step `at` (counted from 0 from this call on) fails with `errorNumber`: it does not
    // happen, but for a failing write that is `partial`, which puts down the first half of its
    // bytes before it fails; a failing rename's folder sync (and a removal's) fails after the
    // name has changed. Every other step goes through.
    void failStep(int at, int errorNumber, bool partial = false);
    // The copy of the system dies at step `at`: neither it nor any step after it happens, and
    // each raises Killed, as nothing runs any more after kill -9.
    void killAtStep(int at);
    // The looks the store takes before it reads or writes, as the host store takes them: an
    // open of a file (to read it, to append to it, to see whether it is there) and a stat (of
    // an entry, a folder's listing, an open file's size, the check before a rename).
    enum class Look { Open, Stat };
    struct LookTaken {
        Look look;
        std::string path;
    };
    // The look `at` of kind `look` (counted from 0 from this call on, opens and stats each on
    // their own count) fails with `errorNumber`, as a disk that fails a read does; every other
    // look, and every step, goes through.
    void failLook(Look look, int at, int errorNumber);
    // The looks taken since the last failLook, failStep, killAtStep or clearFaults.
    const std::vector<LookTaken>& looks() const { return state_->looked; }
    // No fault any more (the next copy of the system starts on what was left).
    void clearFaults();
    // The steps taken since the last failStep, killAtStep or clearFaults.
    const std::vector<StepTaken>& steps() const { return state_->taken; }

  private:
    // What the store and its open files share: several handles on one file see each other's
    // writes, and the write failures count across all of them.
    struct State {
        std::map<std::string, std::string> files;
        std::map<std::string, int> syncs;
        std::set<std::string> folders;
        std::map<std::string, int> locks;      // this store's locks by folder
        std::set<std::string> lockedElsewhere; // folders another copy holds
        int okWrites = -1;                     // -1: writes never fail
        int failError = 0;
        Failure failure = Failure::Refused;
        int asideNumber = 0; // the last ".NAME.new-N" used
        // The one-step fault: its step, error, partial write, or death.
        std::vector<StepTaken> taken;
        int faultAt = -1;
        int faultError = 0;
        bool faultPartial = false;
        bool killed = false;
        // The one failing look.
        std::vector<LookTaken> looked;
        Look lookFault = Look::Open;
        int lookFaultAt = -1;
        int lookFaultError = 0;
        // Counts one write (or save point) of the failure's kind; true once the good ones are
        // used up.
        bool failsNow(bool syncing);
        [[noreturn]] void fail(const std::string& path) const;
        // Takes one step: raises Killed once dead, and the fault's error at its step. Returns
        // true when the step is the faulty one and a partial write.
        bool step(Step kind, const std::string& path);
        // Takes one look: raises the look fault's error at its look.
        void look(Look kind, const std::string& path);
        void removeReplaceLeftovers(const std::string& folder);
    };
    friend class MemoryStoredFile;
    friend class MemoryFolderLock;
    bool folderExists(const std::string& path) const;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace il
