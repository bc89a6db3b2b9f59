#pragma once

#include <string>
#include <string_view>

namespace il {

class Environment;
class FileStore;

// The old file names as the programs spell them ("B:\ddd\TIGERS  .TEM", "tlx01.dat") and the
// host paths they stand for. A drive letter A-G maps to the folder named by
// INNINGLEDGER_DRIVE_A ... INNINGLEDGER_DRIVE_G (an unmapped drive is not ready, error 71);
// no drive is the data folder; "\" separates folders; blanks at the end of a base name before
// its extension are dropped; a leading "\" is the root of the drive (or of the data folder).
// A name that starts with "/" begins with a host folder (a folder of PATH): everything up to
// its last "/" is used as it stands and the rest is an old-style name inside it. Otherwise a
// name holding "/", a part made only of dots, an empty part or a NUL byte is refused
// (error 52) so that no name escapes its folder. A name ending in "\" names a folder.
class Files {
  public:
    Files(FileStore& store, const Environment& env, std::string dataFolder = ".");

    std::string hostPath(std::string_view name) const;
    // Opens the file for reading and closes it again; false on any failure.
    bool probe(std::string_view name) const noexcept;
    void remove(std::string_view name);

    // The whole file's bytes; RuntimeError 53 when it is absent.
    std::string readWhole(std::string_view name) const;
    // The atomic replace for files the system rewrites whole: the bytes are written aside,
    // flushed and renamed over the old file, so a failure at any point leaves either the old
    // file or the new one, never a mix. RuntimeError on failure.
    void replaceWhole(std::string_view name, const std::string& bytes);

    FileStore& store() const { return store_; }
    const std::string& dataFolder() const { return dataFolder_; }

  private:
    FileStore& store_;
    const Environment& env_;
    std::string dataFolder_;
};

} // namespace il
