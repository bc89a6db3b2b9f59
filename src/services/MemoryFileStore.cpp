#include <algorithm>
#include <string_view>

#include "services/Errors.h"
#include "services/FileStore.h"

namespace il {

namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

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

// One open file: it reaches the bytes through the shared state by name, so that every handle
// on the same file sees the others' writes.
class MemoryStoredFile final : public StoredFile {
  public:
    MemoryStoredFile(std::shared_ptr<MemoryFileStore::State> state, std::string path)
        : state_(std::move(state)), path_(std::move(path)) {}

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
        bool failing = state_->failsNow(false);
        bool shortWrite = failing && state_->failure == MemoryFileStore::Failure::ShortWrite;
        if (failing && !shortWrite) {
            state_->fail(path_);
        }
        std::string_view written(data);
        if (shortWrite) {
            written = written.substr(0, written.size() / 2);
        }
        std::string& bytes = state_->files[path_];
        auto start = static_cast<std::size_t>(offset);
        if (bytes.size() < start + written.size()) {
            bytes.resize(start + written.size(), '\0');
        }
        std::copy(written.begin(), written.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(start));
        if (shortWrite) {
            state_->fail(path_);
        }
    }

    std::int64_t size() override { return static_cast<std::int64_t>(current().size()); }

    void sync() override {
        if (state_->failsNow(true)) {
            state_->fail(path_);
        }
        ++state_->syncs[path_];
    }

  private:
    // A file removed while open reads as empty.
    const std::string& current() const {
        static const std::string none;
        auto it = state_->files.find(path_);
        return it == state_->files.end() ? none : it->second;
    }

    std::shared_ptr<MemoryFileStore::State> state_;
    std::string path_;
};

bool MemoryFileStore::folderExists(const std::string& path) const {
    std::string folder = folderOf(path);
    return folder.empty() || state_->folders.count(folder) != 0;
}

std::unique_ptr<StoredFile> MemoryFileStore::open(const std::string& path) {
    if (!exists(path)) {
        if (!folderExists(path)) {
            throw RuntimeError(err::PathNotFound, "cannot open " + path + ": no such folder");
        }
        state_->files[path];
    }
    return std::make_unique<MemoryStoredFile>(state_, path);
}

std::vector<std::string> MemoryFileStore::paths() const {
    std::vector<std::string> out;
    for (const auto& [path, bytes] : state_->files) {
        out.push_back(path);
    }
    return out;
}

bool MemoryFileStore::canRead(const std::string& path) {
    return exists(path);
}

void MemoryFileStore::remove(const std::string& path) {
    if (!exists(path)) {
        if (!folderExists(path)) {
            throw RuntimeError(err::PathNotFound, "cannot remove " + path + ": no such folder");
        }
        throw RuntimeError(err::FileNotFound, "cannot remove " + path + ": no such file");
    }
    state_->files.erase(path);
}

void MemoryFileStore::replace(const std::string& path, const std::string& bytes) {
    if (!folderExists(path)) {
        throw RuntimeError(err::PathNotFound, "cannot write " + path + ": no such folder");
    }
    // Written aside, synced and renamed: a failure at any of them leaves the old file.
    if (state_->failsNow(false) || state_->failsNow(true)) {
        state_->fail(path);
    }
    state_->files[path] = bytes;
}

void MemoryFileStore::failWritesAfter(int okWrites, int errorNumber, Failure kind) {
    state_->okWrites = okWrites;
    state_->failError = errorNumber;
    state_->failure = kind;
}

} // namespace il
