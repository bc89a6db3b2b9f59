/*
 * Keeps a file system in memory, file bytes by path and a set of folder paths, and can make a
 * chosen operation fail or stop dead. The store, its open file handles and its folder locks share
 * one State, so a change made through one is seen by the others. A change first passes
 * State::step, which records it and may throw, and in many cases then State::failsNow, a separate
 * countdown; questions about files pass State::look instead. A fault is armed first with
 * failWritesAfter, failStep, killAtStep or failLook, then the operation under test is run. Where a
 * fault check stands relative to the change decides what a failure leaves behind, so the order of
 * these calls matters.
 */
#include <algorithm>
#include <string_view>

#include "services/Errors.h"
#include "services/FileStore.h"

namespace il {

namespace {

// "a/b/c.dat" gives "a/b"; a path without a slash gives the empty string, which stands for the top
// folder throughout.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Puts back together what folderOf and nameOf take apart; the top folder adds no slash, since "/x"
// and "x" would be different keys in the map.
std::string inFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

} // namespace

// Counts only the operations of the armed kind: syncs for FailedSync, writes for the other kinds.
// With okWrites at 2, two matching calls pass and the third fails; the count then stays at 0, so
// later ones fail too until it is set again. A negative count means nothing is armed.
bool MemoryFileStore::State::failsNow(bool syncing) {
    if (okWrites < 0 || syncing != (failure == Failure::FailedSync)) {
        return false;
    }
    if (okWrites == 0) {
        return true;
    }
    --okWrites;
    return false;
}

void MemoryFileStore::State::fail(const std::string& path) const {
    throw RuntimeError(failError, "cannot write " + path + " (injected failure)");
}

// Steps are numbered from 0 by the length of `taken`, so faultAt 2 strikes the third step since
// the last clearing. True is returned only for a partial write: the caller must then store half
// the bytes and throw faultError itself. Other callers can ignore the result.
bool MemoryFileStore::State::step(Step kind, const std::string& path) {
    if (killed) {
        throw Killed{};
    }
    const bool faulty = faultAt == static_cast<int>(taken.size());
    // Error number 0 means a kill, not an error. The flag stays set, so each later step throws
    // Killed as well and nothing more is changed through step until clearFaults.
    if (faulty && faultError == 0) {
        killed = true;
        throw Killed{};
    }
    // The failing step is recorded before the throw, which moves the count past faultAt: the fault
    // strikes once, and a retry or clean-up after it goes through.
    taken.push_back({kind, path});
    if (!faulty) {
        return false;
    }
    if (faultPartial && kind == Step::Write) {
        return true;
    }
    throw RuntimeError(faultError, "cannot write " + path + " (injected failure at step " +
                                       std::to_string(faultAt) + ")");
}

void MemoryFileStore::State::look(Look kind, const std::string& path) {
    // Counted among looks of the same kind only: with lookFault Open and lookFaultAt 1 the second
    // open fails, however many Stat looks come between. The look is recorded even when it fails,
    // so this fault also strikes once.
    const auto seen = std::count_if(looked.begin(), looked.end(),
                                    [kind](const LookTaken& t) { return t.look == kind; });
    looked.push_back({kind, path});
    if (lookFaultAt >= 0 && kind == lookFault && seen == lookFaultAt) {
        throw RuntimeError(lookFaultError,
                           std::string(kind == Look::Open ? "cannot open " : "cannot look at ") +
                               path + " (injected failure)");
    }
}

// Only files directly in `folder` are considered, not those in folders below it. Going on from the
// iterator that erase returns is needed, as the erased one is no longer valid.
void MemoryFileStore::State::removeReplaceLeftovers(const std::string& folder) {
    for (auto it = files.begin(); it != files.end();) {
        if (folderOf(it->first) == folder && isReplaceLeftover(nameOf(it->first))) {
            it = files.erase(it);
        } else {
            ++it;
        }
    }
}

// One open file: it reaches the bytes through the shared state by name, so that every handle
// on the same file sees the others' writes.
class MemoryStoredFile final : public StoredFile {
  public:
    MemoryStoredFile(std::shared_ptr<MemoryFileStore::State> state, std::string path)
        : state_(std::move(state)), path_(std::move(path)) {}

    // Clips the read to the end of the file: from 10 bytes, offset 8 and count 5 give 2 bytes. An
    // offset at or past the end, or a negative one, gives an empty string and no error.
    std::string readAt(std::int64_t offset, std::size_t count) override {
        const std::string& bytes = current();
        auto size = static_cast<std::int64_t>(bytes.size());
        if (offset < 0 || offset >= size) {
            return {};
        }
        auto start = static_cast<std::size_t>(offset);
        return bytes.substr(start, std::min(count, bytes.size() - start));
    }

    void writeAt(std::int64_t offset, const std::string& data) override {
        if (offset < 0) {
            throw RuntimeError(err::BadRecordNumber, "cannot write " + path_ + " before its start");
        }
        // Both fault mechanisms are asked before any byte changes. When step throws, the failsNow
        // countdown is not used up by this write.
        const bool halfThenFail = state_->step(MemoryFileStore::Step::Write, path_);
        bool failing = state_->failsNow(false);
        bool shortWrite = failing && state_->failure == MemoryFileStore::Failure::ShortWrite;
        if (failing && !shortWrite) {
            state_->fail(path_);
        }
        std::string_view written(data);
        // A short write stores the first half, rounded down, and then throws below: of 5 bytes, 2
        // reach the file.
        if (shortWrite || halfThenFail) {
            written = written.substr(0, written.size() / 2);
        }
        std::string& bytes = state_->files[path_];
        auto start = static_cast<std::size_t>(offset);
        // A write past the end fills the gap with zero bytes: 3 bytes at offset 12 of a 10-byte
        // file make it 15 long, with bytes 10 and 11 zero. A write inside the file never shortens
        // it.
        if (bytes.size() < start + written.size()) {
            bytes.resize(start + written.size(), '\0');
        }
        std::copy(written.begin(), written.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(start));
        if (shortWrite) {
            state_->fail(path_);
        }
        if (halfThenFail) {
            throw RuntimeError(state_->faultError,
                               "cannot write " + path_ + " (injected failure, part written)");
        }
    }

    std::int64_t size() override {
        state_->look(MemoryFileStore::Look::Stat, path_);
        return static_cast<std::int64_t>(current().size());
    }

    void sync() override {
        state_->step(MemoryFileStore::Step::Sync, path_);
        if (state_->failsNow(true)) {
            state_->fail(path_);
        }
        // Only a sync that succeeded is counted, so the number tells how often the file's bytes
        // were really made durable.
        ++state_->syncs[path_];
    }

    void truncate(std::int64_t size) override {
        state_->step(MemoryFileStore::Step::Truncate, path_);
        if (state_->failsNow(false)) {
            state_->fail(path_);
        }
        // Only shortens. A size that is negative or not below the present one, or a file no longer
        // there, changes nothing and gives no error, though the step has been counted.
        auto it = state_->files.find(path_);
        if (it != state_->files.end() && size >= 0 &&
            static_cast<std::size_t>(size) < it->second.size()) {
            it->second.resize(static_cast<std::size_t>(size));
        }
    }

  private:
    // A file removed while open reads as empty.
    const std::string& current() const {
        // Static, because a reference is returned and must outlive the call.
        static const std::string none;
        auto it = state_->files.find(path_);
        return it == state_->files.end() ? none : it->second;
    }

    std::shared_ptr<MemoryFileStore::State> state_;
    std::string path_;
};

// Asks about the folder that holds `path`, not about `path` itself: "a/b.dat" needs "a" in the
// set. The top folder needs no entry.
bool MemoryFileStore::folderExists(const std::string& path) const {
    std::string folder = folderOf(path);
    return folder.empty() || state_->folders.count(folder) != 0;
}

std::unique_ptr<StoredFile> MemoryFileStore::open(const std::string& path) {
    state_->look(Look::Open, path);
    if (!exists(path)) {
        // Held only while the new entry is made; the handle returned below does not keep the
        // folder locked. Opening a file that exists takes no lock at all.
        auto lock = lockFolderOf(path); // a new file is a write
        if (!folderExists(path)) {
            throw RuntimeError(err::PathNotFound, "cannot open " + path + ": no such folder");
        }
        state_->step(Step::Create, path);
        state_->files[path];
    }
    return std::make_unique<MemoryStoredFile>(state_, path);
}

// Null means absent, and nothing is created, unlike open. A folder at the path is an error and not
// an absence.
std::unique_ptr<StoredFile> MemoryFileStore::openExisting(const std::string& path) {
    state_->look(Look::Open, path);
    if (state_->folders.count(path) != 0) {
        throw RuntimeError(err::PathFileAccess, "cannot open " + path + ": a folder");
    }
    return exists(path) ? std::make_unique<MemoryStoredFile>(state_, path) : nullptr;
}

std::vector<std::string> MemoryFileStore::paths() const {
    std::vector<std::string> out;
    for (const auto& [path, bytes] : state_->files) {
        out.push_back(path);
    }
    return out;
}

bool MemoryFileStore::present(const std::string& path) {
    state_->look(Look::Open, path);
    if (state_->folders.count(path) != 0) {
        throw RuntimeError(err::PathFileAccess, "cannot read " + path + ": a folder");
    }
    return state_->files.count(path) != 0;
}

void MemoryFileStore::remove(const std::string& path) {
    if (!exists(path)) {
        if (!folderExists(path)) {
            throw RuntimeError(err::PathNotFound, "cannot remove " + path + ": no such folder");
        }
        throw RuntimeError(err::FileNotFound, "cannot remove " + path + ": no such file");
    }
    // A removal is a write to the folder: it fails as a refused write does, and the file stays.
    state_->step(Step::Remove, path);
    if (state_->failsNow(false)) {
        state_->fail(path);
    }
    // From here the file is gone: a fault at the folder sync step below is reported although the
    // removal has taken place.
    state_->files.erase(path);
    state_->step(Step::FolderSync, path);
}

void MemoryFileStore::replace(const std::string& path, const std::string& bytes) {
    // Held until the function returns or throws. Under a caller's own lock this is a nested one,
    // which only raises the count.
    auto lock = lockFolderOf(path);
    if (!folderExists(path)) {
        throw RuntimeError(err::PathNotFound, "cannot write " + path + ": no such folder");
    }
    // Written aside, synced and renamed: a failure at any of them leaves the old file.
    std::string asideName(1, '.');
    // The running number keeps aside names apart: "seasons/A.DAT" with number 3 is written as
    // "seasons/.A.DAT.new-3".
    asideName.append(nameOf(path)).append(".new-").append(std::to_string(++state_->asideNumber));
    const std::string aside = inFolder(folderOf(path), asideName);
    auto undo = [&] { state_->files.erase(aside); };
    try {
        if (state_->step(Step::Write, aside)) {
            throw RuntimeError(state_->faultError,
                               "cannot write " + aside + " (injected failure, part written)");
        }
        state_->files[aside] = bytes;
        state_->step(Step::Sync, aside);
        // The call that does not match the armed kind returns false without counting, so a replace
        // uses up one of the countdown whether writes or syncs are set to fail.
        if (state_->failsNow(false) || state_->failsNow(true)) {
            state_->fail(path);
        }
        state_->step(Step::Rename, path);
    } catch (const RuntimeError&) {
        // Takes the aside file away after a RuntimeError. One left by any other exception waits
        // for removeReplaceLeftovers at the folder's next first lock.
        undo();
        throw;
    }
    // These two lines stand for the rename. No step lies between them, so no fault can show the
    // new file and the aside file together; a fault at the folder sync after them leaves the new
    // file in place.
    state_->files[path] = bytes;
    state_->files.erase(aside);
    state_->step(Step::FolderSync, path);
}

// Writes straight over the file, without an aside copy and without taking the folder lock. A
// partial fault therefore loses the old bytes: of 7 new bytes the file holds the first 3. A failed
// sync leaves all the new bytes in the file but throws.
void MemoryFileStore::writeFile(const std::string& path, const std::string& bytes) {
    if (!folderExists(path)) {
        throw RuntimeError(err::PathNotFound, "cannot write " + path + ": no such folder");
    }
    const bool half = state_->step(Step::Write, path);
    if (state_->failsNow(false)) {
        state_->fail(path);
    }
    state_->files[path] = half ? bytes.substr(0, bytes.size() / 2) : bytes;
    if (half) {
        throw RuntimeError(state_->faultError,
                           "cannot write " + path + " (injected, part written)");
    }
    state_->step(Step::Sync, path);
    if (state_->failsNow(true)) {
        state_->fail(path);
    }
    ++state_->syncs[path];
}

void MemoryFileStore::link(const std::string& from, const std::string& to) {
    if (!exists(from)) {
        throw RuntimeError(err::FileNotFound, "cannot link " + from + ": no such file");
    }
    state_->step(Step::Link, to);
    if (state_->failsNow(false)) {
        state_->fail(to);
    }
    // The second name gets a copy of the bytes as they are now; a later write through one name
    // does not show under the other.
    state_->files[to] = state_->files.at(from);
}

void MemoryFileStore::rename(const std::string& from, const std::string& to) {
    if (!exists(from) && state_->folders.count(from) != 0) {
        state_->step(Step::Rename, to);
        if (state_->failsNow(false)) {
            state_->fail(to);
        }
        // The slash keeps neighbours out: renaming "a" to "b" moves "a/x.dat" to "b/x.dat" but
        // leaves "ab/x.dat" alone. Map and set keys cannot be changed in place, so both are
        // rebuilt.
        const std::string inside = from + "/";
        auto moved = [&](const std::string& path) { return to + path.substr(from.size()); };
        std::map<std::string, std::string> files;
        for (auto& [path, bytes] : state_->files) {
            files[path.rfind(inside, 0) == 0 ? moved(path) : path] = std::move(bytes);
        }
        state_->files = std::move(files);
        std::set<std::string> folders;
        for (const std::string& folder : state_->folders) {
            folders.insert(folder == from || folder.rfind(inside, 0) == 0 ? moved(folder) : folder);
        }
        state_->folders = std::move(folders);
        return;
    }
    if (!exists(from)) {
        throw RuntimeError(err::FileNotFound, "cannot rename " + from + ": no such file");
    }
    state_->step(Step::Rename, to);
    if (state_->failsNow(false)) {
        state_->fail(to);
    }
    // The bytes are taken out and the old entry erased before the new one is set, so renaming a
    // file to its own name keeps it. A file already at `to` is replaced.
    std::string bytes = std::move(state_->files[from]);
    state_->files.erase(from);
    state_->files[to] = std::move(bytes);
}

void MemoryFileStore::syncFolder(const std::string& path) {
    state_->step(Step::FolderSync, path);
    // Counts against an armed FailedSync, unlike the folder syncs inside remove, replace and
    // makeFolder, which only pass step.
    if (state_->failsNow(true)) {
        state_->fail(path);
    }
}

void MemoryFileStore::makeFolder(const std::string& path) {
    // A folder already there is a success and records no step, so repeated calls do not shift the
    // numbers of later steps. Just one level is made; the parent must exist.
    if (state_->folders.count(path) != 0) {
        return;
    }
    if (!folderExists(path)) {
        throw RuntimeError(err::PathNotFound, "cannot make " + path + ": no such folder");
    }
    if (exists(path)) {
        throw RuntimeError(err::PathFileAccess, "cannot make " + path + ": a file is there");
    }
    state_->step(Step::Create, path);
    if (state_->failsNow(false)) {
        state_->fail(path);
    }
    state_->folders.insert(path);
    state_->step(Step::FolderSync, path);
}

// An absent file passes, since a replace may create it; only a folder in its place is refused.
void MemoryFileStore::checkReplaceable(const std::string& path) {
    state_->look(Look::Stat, path);
    if (state_->folders.count(path) != 0) {
        throw RuntimeError(err::PathFileAccess, "cannot replace " + path + ": a folder");
    }
}

std::string MemoryFileStore::read(const std::string& path, std::size_t limit) {
    state_->look(Look::Open, path);
    auto it = state_->files.find(path);
    if (it == state_->files.end()) {
        if (state_->folders.count(path) != 0) {
            throw RuntimeError(err::PathFileAccess, "cannot read " + path + ": a folder");
        }
        throw RuntimeError(err::FileNotFound, "file not found: " + path);
    }
    // The limit itself is allowed: with a limit of 10, a file of 10 bytes is returned and one of
    // 11 is refused.
    if (it->second.size() > limit) {
        throw RuntimeError(err::BadRecordNumber,
                           "file " + path + " is too long: " + std::to_string(it->second.size()) +
                               " bytes, at most " + std::to_string(limit) + " expected");
    }
    return it->second;
}

bool MemoryFileStore::hasEntry(const std::string& path) {
    state_->look(Look::Stat, path);
    return state_->files.count(path) != 0 || state_->folders.count(path) != 0;
}

std::vector<std::string> MemoryFileStore::entryNames(const std::string& folder) {
    state_->look(Look::Stat, folder);
    // A set, so the names come out sorted and without duplicates.
    std::set<std::string> names;
    auto take = [&](const std::string& path) {
        // Takes direct entries only: for "a", the file "a/x.dat" gives "x.dat", and "a/b/y.dat" is
        // passed over, though "b" is listed if "a/b" is a known folder. The extra 1 skips the
        // slash, which names in the top folder do not have. An unknown folder gives an empty list.
        if (folderOf(path) == folder) {
            names.insert(path.substr(folder.empty() ? 0 : folder.size() + 1));
        }
    };
    for (const auto& [path, bytes] : state_->files) {
        take(path);
    }
    for (const std::string& path : state_->folders) {
        take(path);
    }
    return {names.begin(), names.end()};
}

// Counts itself in and out of the store's locks on its folder; the first lock of a folder
// clears what a killed copy left there.
class MemoryFolderLock final : public FolderLock {
  public:
    MemoryFolderLock(std::shared_ptr<MemoryFileStore::State> state, std::string folder)
        : state_(std::move(state)), folder_(std::move(folder)) {
        // Nested locks raise the count past 1 and skip the sweep, so an inner lock cannot remove
        // aside files of the change around it. After a kill nothing is swept, which keeps the
        // files as the kill left them until clearFaults.
        if (++state_->locks[folder_] == 1 && !state_->killed) {
            state_->removeReplaceLeftovers(folder_);
        }
    }
    // A copy would count the folder down a second time when destroyed.
    MemoryFolderLock(const MemoryFolderLock&) = delete;
    MemoryFolderLock& operator=(const MemoryFolderLock&) = delete;
    ~MemoryFolderLock() override {
        if (--state_->locks[folder_] == 0) {
            // The entry must go at zero, because lockFolderOf takes its mere presence as a sign
            // that the folder is held here.
            state_->locks.erase(folder_);
        }
    }

  private:
    std::shared_ptr<MemoryFileStore::State> state_; // the store's, kept alive
    std::string folder_;
};

std::unique_ptr<FolderLock> MemoryFileStore::lockFolderOf(const std::string& path) {
    std::string folder = folderOf(path);
    // A folder marked as locked elsewhere is refused at once, without waiting, unless this store
    // already holds it; then a nested lock still succeeds, so a change under way can finish.
    if (state_->lockedElsewhere.count(folder) != 0 && state_->locks.count(folder) == 0) {
        throw RuntimeError(err::PermissionDenied,
                           "file in use: " + path +
                               " is being changed by another copy of Inningledger; try again");
    }
    return std::make_unique<MemoryFolderLock>(state_, folder);
}

void MemoryFileStore::setLockedElsewhere(const std::string& folder, bool locked) {
    if (locked) {
        state_->lockedElsewhere.insert(folder);
    } else {
        state_->lockedElsewhere.erase(folder);
    }
}

// Arms the failsNow countdown: 0 fails the very next matching operation, a negative number turns
// it off. It works beside the numbered faults and does not clear them.
void MemoryFileStore::failWritesAfter(int okWrites, int errorNumber, Failure kind) {
    state_->okWrites = okWrites;
    state_->failError = errorNumber;
    state_->failure = kind;
}

void MemoryFileStore::failStep(int at, int errorNumber, bool partial) {
    // Clearing also empties the record of steps, so `at` counts from this call and 0 is the next
    // step.
    clearFaults();
    state_->faultAt = at;
    state_->faultError = errorNumber;
    state_->faultPartial = partial;
}

void MemoryFileStore::killAtStep(int at) {
    clearFaults();
    // The error number stays 0 from clearFaults, and that is what makes step kill instead of
    // throwing an error.
    state_->faultAt = at;
}

void MemoryFileStore::failLook(Look look, int at, int errorNumber) {
    // Disarms any step fault as well, so a look fault and a step fault are not armed together;
    // whichever is set last holds.
    clearFaults();
    state_->lookFault = look;
    state_->lookFaultAt = at;
    state_->lookFaultError = errorNumber;
}

// Also forgets the recorded steps and looks, so they must be read before this is called. It lets a
// killed store work again with its files as they were left, and does not touch the failWritesAfter
// countdown.
void MemoryFileStore::clearFaults() {
    state_->taken.clear();
    state_->looked.clear();
    state_->lookFaultAt = -1;
    state_->lookFaultError = 0;
    state_->faultAt = -1;
    state_->faultError = 0;
    state_->faultPartial = false;
    state_->killed = false;
}

} // namespace il
