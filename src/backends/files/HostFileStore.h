#pragma once

#include <chrono>
#include <memory>

#include "services/FileStore.h"

namespace il {

// The host file system: paths as the name mapping gives them. A symbolic link is followed
// only to a file in its own folder. A folder's lock is an advisory lock (flock) on the folder
// itself, so that it leaves no file behind and every copy on the host sees it. Taking a folder's
// lock removes what a killed copy's whole-file replace left there (isReplaceLeftover), and the
// names it finds there answer entryNames while the lock is held and this store changes none.
class HostFileStore final : public FileStore {
  public:
    explicit HostFileStore(std::chrono::milliseconds lockWait = FolderLockWait);
    ~HostFileStore() override;
    HostFileStore(const HostFileStore&) = delete;
    HostFileStore& operator=(const HostFileStore&) = delete;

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
    void makeFolder(const std::string& path) override;
    std::string read(const std::string& path, std::size_t limit) override;
    bool hasEntry(const std::string& path) override;
    std::vector<std::string> entryNames(const std::string& folder) override;
    std::unique_ptr<FolderLock> lockFolderOf(const std::string& path) override;

    struct LockTable; // the folders this store holds locked, shared with its locks

  private:
    // open() and openExisting(): the file made when absent only when `create`.
    std::unique_ptr<StoredFile> openFile(const std::string& path, bool create);
    // A name in the folder of `path` is made, renamed or removed: the names its lock found
    // there are read again when next asked for.
    void namesChangeIn(const std::string& path);
    std::chrono::milliseconds lockWait_;
    std::shared_ptr<LockTable> locks_;
};

} // namespace il
