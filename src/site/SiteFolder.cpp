#include "site/SiteFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace il::site {

namespace fs = std::filesystem;

namespace {

constexpr const char* PageFolders[] = {"teams", "games", "players"};

[[noreturn]] void fail(const fs::path& path, const std::string& why) {
    throw SiteFolderError("cannot write " + path.string() + ": " + why);
}

[[noreturn]] void failFolder(const fs::path& path, const std::string& why) {
    throw SiteFolderError("cannot make the folder " + path.string() + ": " + why);
}

// A file of the site as a manifest may name it: at the top or in a page folder, with a name
// of its own (no folder part, not hidden); anything else a manifest holds is not ours.
bool isSitePath(const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name.front() == '.' || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    if (slash == std::string::npos) {
        return true;
    }
    const std::string folder = path.substr(0, slash);
    for (const char* f : PageFolders) {
        if (folder == f) {
            return true;
        }
    }
    return false;
}

// Whether the regular file at `path` holds exactly `bytes` (its size known to be theirs).
bool holds(const fs::path& path, const std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    std::string old(bytes.size(), '\0');
    return in.read(old.data(), static_cast<std::streamsize>(old.size())) && old == bytes;
}

constexpr int NewFile = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// Writes `bytes` into the new file `fd` at `path` and closes it, returning its status as
// written; the file is taken away again when that fails. It is not flushed to the disk one by
// one: an interrupted run or a full disk fails before the rename, and a page a machine crash
// leaves torn differs from what the next run makes, which then writes it again (a flush a
// page cost a first run of the largest league six times the time).
struct stat writeInto(int fd, const fs::path& path, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int why = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(path.c_str());
            fail(path, std::strerror(why));
        }
        done += static_cast<std::size_t>(n);
    }
    // Its time stamp and inode are the page's from here on: a close and a rename keep them.
    struct stat written {};
    const bool known = ::fstat(fd, &written) == 0;
    const int why = errno;
    if (::close(fd) != 0 || !known) {
        ::unlink(path.c_str());
        fail(path, std::strerror(known ? errno : why));
    }
    return written;
}

// Writes `bytes` to a new file at `path` (a file of that name left by an interrupted run is
// taken away first; O_EXCL and O_NOFOLLOW make sure that the write never goes through a
// link) and returns its status as written.
struct stat writeNew(const fs::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), NewFile, 0644);
    if (fd < 0 && errno == EEXIST) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            fail(path, std::strerror(errno));
        }
        fd = ::open(path.c_str(), NewFile, 0644);
    }
    if (fd < 0) {
        fail(path, std::strerror(errno));
    }
    return writeInto(fd, path, bytes);
}

// The paths of the earlier run's manifest that name files of the site.
std::set<std::string> manifestPaths(const fs::path& manifest) {
    std::set<std::string> paths;
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(manifest, error))) {
        return paths;
    }
    std::ifstream in(manifest, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (isSitePath(line)) {
            paths.insert(line);
        }
    }
    return paths;
}

// `bytes` written beside `target` and renamed over it; the new file's status.
struct stat replace(const fs::path& target, const std::string& bytes) {
    std::string asideName(1, '.');
    asideName += target.filename().string();
    asideName += ".part";
    const fs::path aside = target.parent_path() / asideName;
    const struct stat written = writeNew(aside, bytes);
    if (::rename(aside.c_str(), target.c_str()) != 0) {
        const int why = errno;
        ::unlink(aside.c_str());
        fail(target, std::strerror(why));
    }
    return written;
}

long long nanoseconds(const struct timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

constexpr std::string_view InputsHeading = "inningledger site inputs 1";

} // namespace

SiteFolder::SiteFolder(fs::path root) : root_(std::move(root)) {
    std::error_code error;
    fs::create_directories(root_, error);
    if (error) {
        failFolder(root_, error.message());
    }
    for (const char* folder : PageFolders) {
        const fs::path path = root_ / folder;
        if (!fs::create_directory(path, error) && error) {
            failFolder(path, error.message());
        }
        const fs::file_status status = fs::symlink_status(path, error);
        if (fs::is_symlink(status) || !fs::is_directory(status)) {
            throw SiteFolderError(path.string() +
                                  " is not a folder of the site's own (a link or a file); no "
                                  "page is written or removed through it");
        }
    }
}

void SiteFolder::put(const std::string& path, const std::string& bytes) {
    written_.insert(path);
    const fs::path target = root_ / path;
    struct stat st {};
    // A new page (the common case of a first run): there is no old one to keep whole, so it is
    // written in its place (a page an interrupted run leaves torn is not what the next run
    // makes, which writes it again).
    const int fd = ::open(target.c_str(), NewFile, 0644);
    if (fd >= 0) {
        st = writeInto(fd, target, bytes);
    } else if (errno != EEXIST || ::lstat(target.c_str(), &st) != 0) {
        fail(target, std::strerror(errno));
    } else if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) != bytes.size() ||
               !holds(target, bytes)) {
        st = replace(target, bytes);
    }
    stamps_[path] = {static_cast<std::uintmax_t>(st.st_size), nanoseconds(st.st_mtim), st.st_ino};
}

bool SiteFolder::upToDate(const std::string& inputs, std::vector<std::string>& notes) const {
    notes.clear();
    const fs::path file = root_ / InputsName;
    std::error_code error;
    if (inputs.empty() || !fs::is_regular_file(fs::symlink_status(file, error))) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != InputsHeading || !std::getline(in, line) ||
        line != "inputs " + inputs) {
        return false;
    }
    bool manifest = false;
    while (std::getline(in, line)) {
        if (line.starts_with("note ")) {
            notes.push_back(line.substr(5));
            continue;
        }
        std::istringstream fields(line);
        std::string kind;
        Stamp kept;
        std::string path;
        if (!(fields >> kind >> kept.size >> kept.modified >> kept.inode) || kind != "file" ||
            fields.get() != ' ' || !std::getline(fields, path) ||
            (path != ManifestName && !isSitePath(path))) {
            return false;
        }
        struct stat st {};
        if (::lstat((root_ / path).c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            static_cast<std::uintmax_t>(st.st_size) != kept.size ||
            nanoseconds(st.st_mtim) != kept.modified || st.st_ino != kept.inode) {
            return false;
        }
        manifest = manifest || path == ManifestName;
    }
    return manifest && in.eof();
}

std::size_t SiteFolder::finish(const std::string& inputs, const std::vector<std::string>& notes) {
    const fs::path manifest = root_ / ManifestName;
    std::size_t removed = 0;
    for (const std::string& old : manifestPaths(manifest)) {
        std::error_code error;
        const fs::path path = root_ / old;
        if (!written_.count(old) && fs::is_regular_file(fs::symlink_status(path, error)) &&
            fs::remove(path, error)) {
            ++removed;
        }
    }
    std::string text;
    for (const std::string& path : written_) {
        text += path;
        text += '\n';
    }
    put(ManifestName, text);
    written_.erase(ManifestName);
    const fs::path record = root_ / InputsName;
    if (inputs.empty()) {
        std::error_code ignored;
        fs::remove(record, ignored);
        return removed;
    }
    std::string kept = std::string(InputsHeading) + "\ninputs " + inputs + "\n";
    for (const std::string& note : notes) {
        kept += "note ";
        for (char c : note) {
            kept += c == '\n' || c == '\r' ? ' ' : c;
        }
        kept += '\n';
    }
    for (const auto& [path, s] : stamps_) {
        kept += "file " + std::to_string(s.size) + " " + std::to_string(s.modified) + " " +
                std::to_string(s.inode) + " " + path + "\n";
    }
    replace(record, kept);
    return removed;
}

} // namespace il::site
