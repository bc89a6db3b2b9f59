#include "backends/printer/PdfPrinterSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "backends/UniqueFd.h"
#include "backends/printer/PdfPages.h"
#include "services/Errors.h"

namespace il {

namespace {

// Enough for every run a second could end, many times over.
constexpr int MostNamesTried = 1000;
constexpr mode_t FileMode = 0644;

[[noreturn]] void fail(const std::string& what, const std::string& path, int e) {
    throw RuntimeError(errorNumberFromErrno(e), what + " " + path + ": " + std::strerror(e));
}

// The half-written file goes unless the run gets as far as placing it.
class PartFile {
  public:
    explicit PartFile(const std::string& folder) : path_(folder + "/.inningledger-XXXXXX.part") {
        fd_.reset(::mkostemps(path_.data(), 5, O_CLOEXEC));
        if (!fd_) {
            fail("cannot print to", folder, errno);
        }
    }
    ~PartFile() {
        if (!placed_) {
            ::unlink(path_.c_str());
        }
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    int fd() const { return fd_.get(); }
    const std::string& path() const { return path_; }
    // Makes sure the bytes are on the disk before the file gets its name.
    void complete() {
        if (::fchmod(fd_.get(), FileMode) != 0 || ::fsync(fd_.get()) != 0 || fd_.close() != 0) {
            fail("cannot finish", path_, errno);
        }
    }
    void placed() { placed_ = true; }

  private:
    std::string path_;
    UniqueFd fd_;
    bool placed_ = false;
};

enum class Moved { Done, NameTaken };

// Renames without ever replacing a file; where the file system cannot promise that, a hard
// link does, and where it has no links either, a look before the rename.
Moved moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return Moved::Done;
    }
    if (errno == EEXIST) {
        return Moved::NameTaken;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        fail("cannot name", to, errno);
    }
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return Moved::Done;
    }
    if (errno == EEXIST) {
        return Moved::NameTaken;
    }
    std::error_code ignored;
    if (std::filesystem::exists(to, ignored)) {
        return Moved::NameTaken;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        fail("cannot name", to, errno);
    }
    return Moved::Done;
}

// The folder's entry for the new file reaches the disk too.
void syncFolder(const std::string& folder) {
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) {
        ::fsync(dir.get());
    }
}

std::string timeStem(const Clock::LocalTime& t) {
    char stem[32];
    std::snprintf(stem, sizeof stem, "%04d-%02d-%02d_%02d-%02d-%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return stem;
}

} // namespace

PdfPrinterSink::PdfPrinterSink(std::string folder, TimeSource now)
    : folder_(std::move(folder)), now_(std::move(now)) {
    if (folder_.empty()) {
        throw RuntimeError(err::BadFileName, "no folder to print PDF files into");
    }
    if (!now_) {
        now_ = [] { return SystemClock().localTime(); };
    }
}

void PdfPrinterSink::begin() {
    // A folder that cannot be made is a printer that is not ready: say so before printing.
    makeFolder();
    stream_ = PrinterStream();
    lastFile_.clear();
}

void PdfPrinterSink::send(const std::string& bytes) {
    stream_.feed(bytes);
}

void PdfPrinterSink::end() {
    std::vector<PrintedPage> pages = stream_.finish();
    lastFile_.clear();
    if (pages.empty()) {
        return;
    }
    makeFolder();
    PartFile part(folder_);
    writePdfPages(pages, part.fd());
    part.complete();
    lastFile_ = placeFile(part.path(), timeStem(now_()));
    part.placed();
    syncFolder(folder_);
}

std::string PdfPrinterSink::destination() const {
    return folder_.back() == '/' ? folder_ : folder_ + "/";
}

void PdfPrinterSink::makeFolder() const {
    std::error_code e;
    std::filesystem::create_directories(folder_, e);
    if (std::filesystem::is_directory(folder_)) {
        return;
    }
    if (std::filesystem::exists(folder_)) {
        throw RuntimeError(err::PathFileAccess,
                           "cannot print to " + folder_ + ": it is a file, not a folder");
    }
    fail("cannot make the print folder", folder_, e ? e.value() : ENOENT);
}

std::string PdfPrinterSink::placeFile(const std::string& written, const std::string& stem) const {
    for (int attempt = 1; attempt <= MostNamesTried; ++attempt) {
        std::string target = folder_ + "/" + stem;
        if (attempt > 1) {
            target += '-';
            target += std::to_string(attempt);
        }
        target += ".pdf";
        if (moveWithoutReplacing(written, target) == Moved::Done) {
            return target;
        }
    }
    throw RuntimeError(err::PathFileAccess,
                       "cannot print to " + folder_ + ": every name for " + stem + " is taken");
}

} // namespace il
