#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace il {

class Environment;
class FileStore;
class FolderLock;
class StoredFile;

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
    // Whether the file is there (FileStore::present): true when it is and opens for reading,
    // false when it is absent; RuntimeError when that cannot be told (a file that may not be
    // read, a failing disk, a folder or a pipe in its place, a bad name, a drive not ready), so
    // that no command takes a file it could not read for one that is not there.
    bool probe(std::string_view name) const;
    // The file check's question, which any failure answers: true only when the file is there
    // and opens for reading.
    bool opensForReading(std::string_view name) const noexcept;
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

    // The single steps of a change of several files (FileStore::writeFile and the rest), by
    // the old names.
    std::unique_ptr<StoredFile> open(std::string_view name);
    // The file opened when it is there, nothing when it is absent (probe's "no"): one look.
    std::unique_ptr<StoredFile> openIfPresent(std::string_view name);
    void writeFile(std::string_view name, const std::string& bytes);
    void link(std::string_view from, std::string_view to);
    void rename(std::string_view from, std::string_view to);
    void syncFolder(std::string_view name);
    void checkReplaceable(std::string_view name);
    // A folder made by its old name ("seasons\2026"), and whether anything (a file or a
    // folder) stands at a name.
    void makeFolder(std::string_view name);
    bool hasEntry(std::string_view name) const;
    // The names of the files in the folder of `name`, each as a name beside it
    // (nameBeside(name, entry)).
    std::vector<std::string> namesBeside(std::string_view name);

    FileStore& store() const { return store_; }
    const Environment& environment() const { return env_; }
    const std::string& dataFolder() const { return dataFolder_; }

  private:
    // hostPath, with the last part of the name found as hostPath finds it or, for a caller
    // that tries its spelling first (a reader), taken as it is spelled.
    std::string hostPathOf(std::string_view name, bool findLast) const;

    FileStore& store_;
    const Environment& env_;
    std::string dataFolder_;
};

// The name of the file `sibling` in the folder of the old-style name `name`: its drive and
// folders kept ("B:\TEAMS\EAGLES  .TEM" and ".EAGLES.TEM.staged" give
// "B:\TEAMS\.EAGLES.TEM.staged").
std::string nameBeside(std::string_view name, std::string_view sibling);
// The last part of an old-style name, without its drive and folders.
std::string_view lastNamePart(std::string_view name);
// The last part of an old-style name as the file is called in its folder: blanks at the end
// of its base and of the whole name dropped ("TIGERS  .TEM" is "TIGERS.TEM").
std::string plainFileName(std::string_view name);

} // namespace il
