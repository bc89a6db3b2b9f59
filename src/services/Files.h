#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace il {

class Environment;
class FileStore;
class FolderLock;

// The old file names as the programs spell them ("B:\ddd\TIGERS  .TEM", "tlx01.dat") and the
// host paths they stand for. A drive letter A-G maps to the folder named by
// INNINGLEDGER_DRIVE_A ... INNINGLEDGER_DRIVE_G (an unmapped drive is not ready, error 71);
// no drive is the data folder; "\" separates folders; blanks at the end of a base name before
// its extension are dropped; a leading "\" is the root of the drive (or of the data folder).
// A name that starts with "/" begins with a host folder (a folder of PATH): everything up to
// its last "/" is used as it stands and the rest is an old-style name inside it. Otherwise a
// name holding "/", a part made only of dots, an empty part or a NUL byte is refused
// (error 52) so that no name escapes its folder. A name ending in "\" names a folder. Each
// folder and file name below the drive's folder is found on the host without regard to letter
// case, the exact spelling first; a name not found keeps its spelling (a file to be made).
class Files {
  public:
    Files(FileStore& store, const Environment& env, std::string dataFolder = ".");

    std::string hostPath(std::string_view name) const;
    // Opens the file for reading and closes it again; false on any failure.
    bool probe(std::string_view name) const noexcept;
    void remove(std::string_view name);

    // Larger than any file of the system: what a reader takes in at most by default.
    static constexpr std::size_t ReadLimit = std::size_t{64} << 20;

    // The whole file's bytes; RuntimeError 53 when it is absent, 70 when it may not be read,
    // 75 when it is not a regular file, 63 when it is longer than `limit`.
    std::string readWhole(std::string_view name, std::size_t limit = ReadLimit) const;
    // The atomic replace for files the system rewrites whole: the bytes are written aside,
    // flushed and renamed over the old file, so a failure at any point leaves either the old
    // file or the new one, never a mix. RuntimeError on failure. Made under the folder's
    // lock.
    void replaceWhole(std::string_view name, const std::string& bytes);
    // The replace of a file read some time ago (a team file held while the user edits it):
    // refused with RuntimeError 70, and nothing written, when the file is no longer `readBytes`
    // because another copy of the system has changed it meanwhile.
    void replaceIfUnchanged(std::string_view name, const std::string& readBytes,
                            const std::string& bytes);
    // The folder lock of the file's folder (FileStore::lockFolderOf), held by a change from
    // its first read to its last write.
    [[nodiscard]] std::unique_ptr<FolderLock> lock(std::string_view name);

    FileStore& store() const { return store_; }
    const std::string& dataFolder() const { return dataFolder_; }

  private:
    FileStore& store_;
    const Environment& env_;
    std::string dataFolder_;
};

} // namespace il
