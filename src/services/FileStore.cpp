/*
 * Fallbacks for stores, built on the calls each must supply: read() goes through present() and
 * open(), and link() through read() and writeFile(). Folder, listing and lock calls have no such
 * base, so they refuse, answer empty or hand out a lock that excludes nobody.
 */
#include "services/FileStore.h"

#include <string_view>

#include "services/Errors.h"

namespace il {

namespace {

class NoLock final : public FolderLock {};

} // namespace

std::string FileStore::read(const std::string& path, std::size_t limit) {
    // open() would create an absent file, so absence is caught first.
    if (!present(path)) {
        throw RuntimeError(err::FileNotFound, "file not found: " + path);
    }
    auto file = open(path);
    const auto size = static_cast<std::size_t>(file->size());
    // Checked before any byte is read; exactly `limit` bytes still pass.
    if (size > limit) {
        throw RuntimeError(err::BadRecordNumber,
                           "file " + path + " is too long: " + std::to_string(size) +
                               " bytes, at most " + std::to_string(limit) + " expected");
    }
    return file->readAt(0, size);
}

std::unique_ptr<StoredFile> FileStore::openExisting(const std::string& path) {
    return present(path) ? open(path) : nullptr;
}

void FileStore::link(const std::string& from, const std::string& to) {
    // The content passes through memory: a source over 2^30 bytes raises error 63 before `to` is
    // written.
    writeFile(to, read(from, std::size_t{1} << 30));
}

bool isReplaceLeftover(const std::string& name) {
    constexpr std::string_view Mark = ".new-";
    auto mark = name.rfind(Mark);
    // ".A.new-7" passes with the mark at 2; ".new-7" (mark at 0) has no file name before it, and
    // ".A.new-7.x" fails on the later dot.
    return name.size() > 1 && name.front() == '.' && mark != std::string::npos && mark > 1 &&
           mark + Mark.size() < name.size() &&
           name.find_first_of("./", mark + Mark.size()) == std::string::npos;
}

void FileStore::makeFolder(const std::string& path) {
    throw RuntimeError(err::PathFileAccess, "cannot make the folder " + path + " here");
}

bool FileStore::hasEntry(const std::string&) {
    return false;
}

std::vector<std::string> FileStore::entryNames(const std::string&) {
    return {};
}

std::unique_ptr<FolderLock> FileStore::lockFolderOf(const std::string&) {
    return std::make_unique<NoLock>();
}

} // namespace il
