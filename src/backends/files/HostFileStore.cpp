#include "backends/files/HostFileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backends/UniqueFd.h"
#include "services/Errors.h"
#include "services/FileStore.h"

namespace il {

namespace {

[[noreturn]] void fail(int errorNumber, const std::string& what, const std::string& path, int e) {
    throw RuntimeError(errorNumber, what + " " + path + ": " + std::strerror(e));
}

[[noreturn]] void failErrno(const std::string& what, const std::string& path, int e) {
    fail(errorNumberFromErrno(e), what, path, e);
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool folderExists(const std::string& path) {
    struct stat st {};
    return ::stat(folderOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// ENOENT on an open that creates, or on a file whose folder is gone, means the path is wrong
// rather than the file missing.
[[noreturn]] void failMissing(const std::string& what, const std::string& path, int e) {
    if (e == ENOENT && !folderExists(path)) {
        fail(err::PathNotFound, what, path, e);
    }
    failErrno(what, path, e);
}

bool isRegularFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Opens without waiting: opening a named pipe waits until another program opens its other
// end, and a device may wait for its hardware, so the open itself must not block. The caller
// looks at what it got before reading; for a regular file the flag changes nothing, and it is
// taken off again.
// What the open got is left in `seen` (all zero when it got nothing), so that the caller need
// not ask again; a file whose stat fails is not opened, and errno says why.
UniqueFd openWithoutWaiting(const std::string& path, int flags, struct stat& seen,
                            mode_t mode = 0) {
    seen = {};
    UniqueFd fd(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode));
    if (fd && ::fstat(fd.get(), &seen) != 0) {
        // What could not be looked at is not used: the caller sees the stat's error.
        const int failed = errno;
        seen = {};
        fd.close();
        errno = failed;
        return UniqueFd();
    }
    if (fd && S_ISREG(seen.st_mode)) {
        int status = ::fcntl(fd.get(), F_GETFL);
        if (status != -1) {
            ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK);
        }
    }
    return fd;
}

std::string realPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// The file a path stands for: the path itself, or for a symbolic link the file it leads to,
// which must lie in the link's own folder (a league folder must not reach into others).
std::string followInsideFolder(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return path;
    }
    std::string target = realPath(path);
    if (target.empty()) {
        throw RuntimeError(err::PathFileAccess,
                           "cannot use " + path + ": a symbolic link to nothing");
    }
    if (folderOf(target) != realPath(folderOf(path))) {
        throw RuntimeError(err::PathFileAccess, "cannot use " + path +
                                                    ": a symbolic link out of its folder (to " +
                                                    target + ")");
    }
    return target;
}

// Opens the file `linkedPath` stands for (followInsideFolder) with one open where it is no
// symbolic link: the open refuses to follow one (ELOOP), and only then is the link looked at.
// `file` is the path opened.
UniqueFd openFollowingInside(const std::string& linkedPath, int flags, struct stat& seen,
                             std::string& file) {
    file = linkedPath;
    UniqueFd fd = openWithoutWaiting(linkedPath, flags | O_NOFOLLOW, seen);
    if (fd || errno != ELOOP) {
        return fd;
    }
    file = followInsideFolder(linkedPath);
    return openWithoutWaiting(file, flags, seen);
}

// One look at a name that a rename is to replace: a link followed to its file (in its own
// folder), anything but a regular file refused (RuntimeError 75), what is there left in `seen`
// (all zero when nothing is). Returns the path the rename goes to.
std::string lookAtReplaced(const std::string& linkedPath, struct stat& seen) {
    std::string path = linkedPath;
    seen = {};
    bool there = ::lstat(path.c_str(), &seen) == 0;
    if (there && S_ISLNK(seen.st_mode)) {
        path = followInsideFolder(linkedPath);
        there = ::lstat(path.c_str(), &seen) == 0;
    }
    if (!there) {
        const int failed = errno;
        seen = {};
        if (failed == ENOENT) {
            return path;
        }
        failErrno("cannot look at", path, failed);
    }
    if (!S_ISREG(seen.st_mode)) {
        throw RuntimeError(err::PathFileAccess,
                           "cannot replace " + path + ": not a regular file (" +
                               (S_ISDIR(seen.st_mode) ? "a folder" : "a pipe or a device") + ")");
    }
    return path;
}

void syncData(int fd, const std::string& path) {
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR) {
            failErrno("cannot write", path, errno);
        }
    }
}

void syncFolderOf(const std::string& path) {
    UniqueFd dir(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir && ::fsync(dir.get()) != 0 && errno != EINVAL) {
        failErrno("cannot sync the folder of", path, errno);
    }
}

// What a killed copy's replace left in the folder open as `dir`: removed while this copy
// holds the folder's lock, when no other copy can be writing one. The folder's entries are
// read on the lock's own descriptor (opened just now, so at its start), with no second one
// opened for a listing. Returns the names the folder holds then (nothing where it could not
// be read to its end).
std::optional<std::vector<std::string>> removeReplaceLeftovers(int dir) {
    std::vector<std::string> names;
    std::vector<std::string> leftovers;
    alignas(8) char buffer[8192];
    bool whole = false;
    for (;;) {
        const ssize_t got = ::getdents64(dir, buffer, sizeof buffer);
        if (got <= 0) {
            whole = got == 0; // the end, or a folder that cannot be listed: nothing to clear
            break;
        }
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            const std::string_view name = entry->d_name;
            if (isReplaceLeftover(entry->d_name)) {
                leftovers.emplace_back(name);
            } else if (name != "." && name != "..") {
                names.emplace_back(name);
            }
            at += entry->d_reclen;
        }
    }
    for (const std::string& name : leftovers) {
        if (::unlinkat(dir, name.c_str(), 0) != 0) {
            whole = false; // still there: the names are read again when asked for
        }
    }
    return whole ? std::optional<std::vector<std::string>>(std::move(names)) : std::nullopt;
}

void writeAll(int fd, std::int64_t offset, const std::string& bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                             offset + static_cast<std::int64_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            failErrno("cannot write", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

class HostStoredFile final : public StoredFile {
  public:
    HostStoredFile(UniqueFd fd, std::string path, bool readOnly)
        : fd_(std::move(fd)), path_(std::move(path)), readOnly_(readOnly) {}
    HostStoredFile(const HostStoredFile&) = delete;
    HostStoredFile& operator=(const HostStoredFile&) = delete;

    // The end of the handle is a save point too; a failure here has no one to go to (the
    // program has already gone on), so only an explicit sync() reports one.
    ~HostStoredFile() override {
        if (unsynced_) {
            ::fdatasync(fd_.get());
        }
    }

    std::string readAt(std::int64_t offset, std::size_t count) override {
        std::string out(count, '\0');
        std::size_t done = 0;
        while (done < count) {
            ssize_t n = ::pread(fd_.get(), out.data() + done, count - done,
                                offset + static_cast<std::int64_t>(done));
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                failErrno("cannot read", path_, errno);
            }
            if (n == 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        out.resize(done);
        return out;
    }

    void writeAt(std::int64_t offset, const std::string& bytes) override {
        if (readOnly_) {
            fail(err::PermissionDenied, "cannot write", path_, EACCES);
        }
        unsynced_ = true;
        writeAll(fd_.get(), offset, bytes, path_);
    }

    void sync() override {
        if (unsynced_) {
            syncData(fd_.get(), path_);
            unsynced_ = false;
        }
    }

    std::int64_t size() override {
        struct stat st {};
        if (::fstat(fd_.get(), &st) != 0) {
            failErrno("cannot read", path_, errno);
        }
        return st.st_size;
    }

    void truncate(std::int64_t size) override {
        if (readOnly_) {
            fail(err::PermissionDenied, "cannot write", path_, EACCES);
        }
        unsynced_ = true;
        while (::ftruncate(fd_.get(), size) != 0) {
            if (errno != EINTR) {
                failErrno("cannot write", path_, errno);
            }
        }
    }

  private:
    UniqueFd fd_;
    std::string path_;
    bool readOnly_;
    bool unsynced_ = false; // written since the last save point
};

} // namespace

struct HostFileStore::LockTable {
    struct Held {
        UniqueFd folder;
        int count = 0;
        // The folder's names as the lock found them, while this store has changed none of
        // them: no other copy changes them while the lock is held, so the change that took it
        // looks for what a killed copy left without listing the folder again.
        std::optional<std::vector<std::string>> names;
    };
    std::mutex mutex;
    // By the folder's device and inode (its real path where it cannot be opened).
    std::map<std::string, Held> held;
    // The key of each folder held, by the path it was asked for with, so that taking a held
    // lock again needs no look at its path.
    std::map<std::string, std::string> realOf;
};

namespace {

class HostFolderLock final : public FolderLock {
  public:
    HostFolderLock(std::shared_ptr<HostFileStore::LockTable> table, std::string key)
        : table_(std::move(table)), key_(std::move(key)) {}
    HostFolderLock(const HostFolderLock&) = delete;
    HostFolderLock& operator=(const HostFolderLock&) = delete;
    // Closing the folder's descriptor gives the lock up.
    ~HostFolderLock() override {
        std::lock_guard guard(table_->mutex);
        auto it = table_->held.find(key_);
        if (it != table_->held.end() && --it->second.count == 0) {
            table_->held.erase(it);
            std::erase_if(table_->realOf, [&](const auto& alias) { return alias.second == key_; });
        }
    }

  private:
    std::shared_ptr<HostFileStore::LockTable> table_;
    std::string key_;
};

bool lockUnsupported(int e) {
    return e == ENOLCK || e == EINVAL || e == EOPNOTSUPP || e == ENOSYS;
}

} // namespace

HostFileStore::HostFileStore(std::chrono::milliseconds lockWait)
    : lockWait_(lockWait), locks_(std::make_shared<LockTable>()) {}

HostFileStore::~HostFileStore() = default;

std::unique_ptr<FolderLock> HostFileStore::lockFolderOf(const std::string& path) {
    const std::string folder = folderOf(path);
    {
        std::lock_guard guard(locks_->mutex);
        auto alias = locks_->realOf.find(folder);
        if (alias != locks_->realOf.end()) {
            ++locks_->held.at(alias->second).count;
            return std::make_unique<HostFolderLock>(locks_, alias->second);
        }
    }
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) {
        if (errno == EACCES) {
            // A folder that may not be listed cannot be locked; its writes say for themselves
            // whether they may be made.
            std::string key = realPath(folder);
            key = key.empty() ? folder : key;
            std::lock_guard guard(locks_->mutex);
            ++locks_->held[key].count;
            locks_->realOf[folder] = key;
            return std::make_unique<HostFolderLock>(locks_, key);
        }
        failMissing("cannot lock the folder of", path, errno);
    }
    // The folder by its device and inode: every path to it (a link, "." and "..") is the one
    // lock, which a second descriptor of this copy could not take again.
    struct stat st {};
    if (::fstat(dir.get(), &st) != 0) {
        failErrno("cannot lock the folder of", path, errno);
    }
    const std::string key = std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    std::lock_guard guard(locks_->mutex);
    auto it = locks_->held.find(key);
    if (it != locks_->held.end()) {
        ++it->second.count;
        locks_->realOf[folder] = key;
        return std::make_unique<HostFolderLock>(locks_, key);
    }
    const auto deadline = std::chrono::steady_clock::now() + lockWait_;
    bool locked = true;
    while (::flock(dir.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (lockUnsupported(errno)) {
            locked = false; // a file system without locks: writes go on as before
            break;
        }
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            throw RuntimeError(err::PermissionDenied,
                               "file in use: " + path +
                                   " is being changed by another copy of Inningledger; try again");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::optional<std::vector<std::string>> names;
    if (locked) {
        names = removeReplaceLeftovers(dir.get());
    }
    auto& held = locks_->held[key];
    held.folder = std::move(dir);
    held.count = 1;
    held.names = std::move(names);
    locks_->realOf[folder] = key;
    return std::make_unique<HostFolderLock>(locks_, key);
}

std::string HostFileStore::read(const std::string& path, std::size_t limit) {
    std::string file;
    struct stat seen {};
    UniqueFd fd = openFollowingInside(path, O_RDONLY, seen, file);
    if (!fd) {
        if (errno == ENOENT) {
            throw RuntimeError(err::FileNotFound, "file not found: " + path);
        }
        failMissing("cannot read", path, errno);
    }
    if (S_ISDIR(seen.st_mode)) {
        fail(err::PathFileAccess, "cannot read", path, EISDIR);
    }
    if (!S_ISREG(seen.st_mode)) {
        throw RuntimeError(err::PathFileAccess,
                           "cannot read " + path + ": not a regular file (a pipe or a device)");
    }
    HostStoredFile reader(std::move(fd), file, true);
    const auto size = static_cast<std::size_t>(seen.st_size);
    if (size > limit) {
        throw RuntimeError(err::BadRecordNumber,
                           "file " + path + " is too long: " + std::to_string(size) +
                               " bytes, at most " + std::to_string(limit) + " expected");
    }
    return reader.readAt(0, size);
}

std::unique_ptr<StoredFile> HostFileStore::open(const std::string& path) {
    return openFile(path, true);
}

std::unique_ptr<StoredFile> HostFileStore::openExisting(const std::string& path) {
    return openFile(path, false);
}

std::unique_ptr<StoredFile> HostFileStore::openFile(const std::string& linkedPath, bool create) {
    std::string path;
    constexpr int flags = O_RDWR;
    struct stat seen {};
    UniqueFd fd = openFollowingInside(linkedPath, flags, seen, path);
    bool created = false;
    bool readOnly = false;
    if (!fd && errno == ENOENT && !create) {
        return nullptr; // no such file, or no such folder: absent, as present() tells it
    }
    if (!fd && errno == ENOENT) {
        namesChangeIn(path);
        fd = openWithoutWaiting(path, flags | O_CREAT | O_EXCL, seen, 0644);
        created = static_cast<bool>(fd);
        if (!fd && errno == EEXIST) { // made by someone else meanwhile
            fd = openWithoutWaiting(path, flags, seen);
        }
    }
    if (!fd && (errno == EACCES || errno == EROFS)) {
        // A file that may only be read can still be read; its writes fail.
        const int denied = errno;
        fd = openWithoutWaiting(path, O_RDONLY, seen);
        readOnly = static_cast<bool>(fd);
        if (!fd && errno == ENOENT) {
            if (!create) {
                return nullptr;
            }
            errno = denied; // absent, and its folder may not be written: it cannot be made
        }
    }
    if (!fd) {
        failMissing("cannot open", path, errno);
    }
    if (S_ISDIR(seen.st_mode)) {
        fail(err::PathFileAccess, "cannot open", path, EISDIR);
    }
    if (!S_ISREG(seen.st_mode)) {
        throw RuntimeError(err::PathFileAccess,
                           "cannot open " + path + ": not a regular file (a pipe or a device)");
    }
    if (created) {
        syncFolderOf(path); // the new name must survive a crash too
    }
    return std::make_unique<HostStoredFile>(std::move(fd), path, readOnly);
}

bool HostFileStore::present(const std::string& path) {
    std::string file;
    struct stat seen {};
    UniqueFd fd = openFollowingInside(path, O_RDONLY, seen, file);
    if (!fd) {
        if (errno == ENOENT) {
            return false; // no such file, or no such folder
        }
        failErrno("cannot read", path, errno);
    }
    if (S_ISDIR(seen.st_mode)) {
        fail(err::PathFileAccess, "cannot read", path, EISDIR);
    }
    if (!S_ISREG(seen.st_mode)) {
        throw RuntimeError(err::PathFileAccess,
                           "cannot read " + path + ": not a regular file (a pipe or a device)");
    }
    return true;
}

bool HostFileStore::hasEntry(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        return true;
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        return false;
    }
    failErrno("cannot look at", path, errno);
}

void HostFileStore::namesChangeIn(const std::string& path) {
    std::lock_guard guard(locks_->mutex);
    auto alias = locks_->realOf.find(folderOf(path));
    if (alias != locks_->realOf.end()) {
        locks_->held.at(alias->second).names.reset();
    }
}

std::vector<std::string> HostFileStore::entryNames(const std::string& folder) {
    std::vector<std::string> names;
    const std::string shown = folder.empty() ? "." : folder;
    {
        std::lock_guard guard(locks_->mutex);
        auto alias = locks_->realOf.find(shown);
        if (alias != locks_->realOf.end()) {
            if (const auto& held = locks_->held.at(alias->second).names) {
                return *held;
            }
        }
    }
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(shown.c_str()), ::closedir);
    if (!dir) {
        // Absent, or a folder that may be searched but not listed: its names are taken as
        // they are spelled.
        if (errno == ENOENT || errno == ENOTDIR || errno == EACCES) {
            return names;
        }
        failErrno("cannot list the folder", shown, errno);
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (!entry) {
            if (errno != 0) {
                failErrno("cannot list the folder", shown, errno);
            }
            break;
        }
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    return names;
}

void HostFileStore::remove(const std::string& path) {
    namesChangeIn(path);
    if (::unlink(path.c_str()) != 0) {
        failMissing("cannot remove", path, errno);
    }
    syncFolderOf(path);
}

void HostFileStore::replace(const std::string& linkedPath, const std::string& bytes) {
    auto lock = lockFolderOf(linkedPath);
    namesChangeIn(linkedPath);
    const std::string path = followInsideFolder(linkedPath);
    struct stat present {};
    if (::lstat(path.c_str(), &present) == 0 && !S_ISREG(present.st_mode)) {
        // Renaming over a folder, a pipe or a device would put a file where something else is.
        throw RuntimeError(err::PathFileAccess,
                           "cannot replace " + path + ": not a regular file (" +
                               (S_ISDIR(present.st_mode) ? "a folder" : "a pipe or a device") +
                               ")");
    }
    // The new content is written aside in the same folder, so that the rename is atomic.
    auto slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string pattern = folder + "." + base + ".new-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    UniqueFd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd) {
        failMissing("cannot write", path, errno);
    }
    std::string temp(name.data());
    try {
        struct stat old {};
        mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
        if (::fchmod(fd.get(), mode) != 0) {
            failErrno("cannot write", path, errno);
        }
        writeAll(fd.get(), 0, bytes, path);
        // The whole file, its permissions too, is on the disk before its name is.
        if (::fsync(fd.get()) != 0 || fd.close() != 0) {
            failErrno("cannot write", path, errno);
        }
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            failErrno("cannot replace", path, errno);
        }
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    syncFolderOf(path);
}

void HostFileStore::checkReplaceable(const std::string& linkedPath) {
    struct stat present {};
    lookAtReplaced(linkedPath, present);
}

void HostFileStore::writeFile(const std::string& path, const std::string& bytes) {
    namesChangeIn(path);
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd) {
        failMissing("cannot write", path, errno);
    }
    if (!isRegularFile(fd.get())) {
        throw RuntimeError(err::PathFileAccess, "cannot write " + path + ": not a regular file");
    }
    writeAll(fd.get(), 0, bytes, path);
    syncData(fd.get(), path);
    if (fd.close() != 0) {
        failErrno("cannot write", path, errno);
    }
}

void HostFileStore::link(const std::string& linkedFrom, const std::string& to) {
    namesChangeIn(to);
    const std::string from = followInsideFolder(linkedFrom);
    for (bool again = true;; again = false) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            return;
        }
        if (errno == EEXIST && again && ::unlink(to.c_str()) == 0) {
            continue; // a file of an earlier change that was not cleared: it is replaced
        }
        if (errno == EPERM || errno == EXDEV || errno == EOPNOTSUPP || errno == EMLINK ||
            errno == ENOSYS) {
            // A file system without second names (a drive formatted for another system).
            FileStore::link(from, to);
            return;
        }
        failMissing("cannot link " + from + " to", to, errno);
    }
}

void HostFileStore::rename(const std::string& from, const std::string& linkedTo) {
    namesChangeIn(from);
    namesChangeIn(linkedTo);
    struct stat old {};
    const std::string to = lookAtReplaced(linkedTo, old);
    if (old.st_mode != 0) {
        struct stat made {};
        if (::stat(from.c_str(), &made) == 0 && (made.st_mode & 07777) != (old.st_mode & 07777)) {
            ::chmod(from.c_str(), old.st_mode & 07777);
        }
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        failMissing("cannot rename " + from + " to", to, errno);
    }
}

void HostFileStore::makeFolder(const std::string& path) {
    namesChangeIn(path);
    if (::mkdir(path.c_str(), 0755) != 0) {
        const int e = errno;
        struct stat present {};
        if (e == EEXIST && ::stat(path.c_str(), &present) == 0 && S_ISDIR(present.st_mode)) {
            return;
        }
        failMissing("cannot make the folder", path, e);
    }
    syncFolderOf(path); // the new folder's name must survive a crash too
}

void HostFileStore::syncFolder(const std::string& path) {
    syncFolderOf(path);
}

} // namespace il
