#include "backends/printer/PdfPrinterSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "backends/UniqueFd.h"
#include "backends/printer/PdfPages.h"
#include "backends/printer/RunTitle.h"
#include "services/Errors.h"

namespace il {

namespace {

// The numbers after the time of a second that named a file already: two digits, so that the
// names sort as the runs ended.
constexpr int MostRunsInASecond = 99;
// Tries when another copy of the system takes the name meanwhile.
constexpr int MostNamesTried = 10;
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

PdfPrinterSink::PdfPrinterSink(std::string folder, PdfPageSetup setup, TimeSource now)
    : folder_(std::move(folder)), setup_(std::move(setup)), now_(std::move(now)) {
    if (folder_.empty()) {
        throw RuntimeError(err::BadFileName, "no folder to print PDF files into");
    }
    if (!now_) {
        now_ = [] { return SystemClock().localTime(); };
    }
}

void PdfPrinterSink::begin(const std::string& title) {
    // A folder that cannot be made is a printer that is not ready: say so before printing.
    makeFolder();
    stream_ = PrinterStream();
    title_ = title;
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
    writePdfPages(pages, setup_, runTitleText(title_), part.fd());
    part.complete();
    lastFile_ = placeFile(part.path(), timeStem(now_()), runTitleFileNamePart(title_));
    part.placed();
    syncFolder(folder_);
}

void PdfPrinterSink::abandon() noexcept {
    // Nothing of the run is kept; the next run starts afresh.
    stream_ = PrinterStream();
    title_.clear();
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

int PdfPrinterSink::lastNumberOfTheSecond(const std::string& stem) const {
    int last = 0;
    std::error_code e;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, e)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(stem, 0) != 0) {
            continue;
        }
        std::string_view rest = std::string_view(name).substr(stem.size());
        int number = 0;
        if (rest.starts_with(" ") || rest.starts_with(".pdf")) {
            number = 1;
        } else if (rest.starts_with("-")) {
            auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), number);
            std::string_view after(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
            if (error != std::errc() || !(after.starts_with(" ") || after.starts_with(".pdf"))) {
                number = 0;
            }
        }
        last = std::max(last, number);
    }
    return last;
}

std::string PdfPrinterSink::placeFile(const std::string& written, const std::string& stem,
                                      const std::string& title) const {
    for (int attempt = 1; attempt <= MostNamesTried; ++attempt) {
        int number = lastNumberOfTheSecond(stem) + 1;
        if (number > MostRunsInASecond) {
            break;
        }
        std::string target = folder_ + "/" + stem;
        if (number > 1) {
            char suffix[8];
            std::snprintf(suffix, sizeof suffix, "-%02d", number);
            target += suffix;
        }
        if (!title.empty()) {
            target += " " + title;
        }
        target += ".pdf";
        if (moveWithoutReplacing(written, target) == Moved::Done) {
            return target;
        }
    }
    throw RuntimeError(err::PathFileAccess,
                       "cannot print to " + folder_ + ": every name for " + stem + " is taken");
}

std::string PdfPrinterSink::whyNotReady() const {
    std::string missing = whyPdfRendererIsMissing();
    if (!missing.empty()) {
        return missing;
    }
    // The folder, or the nearest folder above it that is there, must take new files.
    std::filesystem::path folder = std::filesystem::absolute(folder_);
    std::error_code e;
    while (!std::filesystem::exists(folder, e) && folder.has_parent_path() &&
           folder.parent_path() != folder) {
        folder = folder.parent_path();
    }
    if (!std::filesystem::is_directory(folder, e)) {
        return folder.string() + " is not a folder";
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return "the folder " + folder.string() + " cannot be written to (" + std::strerror(errno) +
               ")";
    }
    return {};
}

} // namespace il
