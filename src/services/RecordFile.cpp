/*
 * Maps record numbers counted from 1 onto byte ranges of one stored file. Reads, writes, the
 * length query and sync() first check that the file is open, so a closed or moved-from object
 * raises an error instead of using a null pointer. Records are brought to the fixed length with
 * blanks in both directions.
 */
#include "services/RecordFile.h"

#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il {

RecordFile::RecordFile(Files& files, std::string_view name, int recordLength)
    : name_(name), recordLength_(recordLength) {
    // Checked before the open, so a bad length fails without touching the file.
    if (recordLength < 1) {
        throw RuntimeError(err::IllegalFunctionCall, "bad record length for " + name_);
    }
    file_ = files.store().open(files.hostPath(name));
}

// Defaulted here because the unique_ptr needs the complete StoredFile, which the header only
// declares.
RecordFile::~RecordFile() = default;
RecordFile::RecordFile(RecordFile&&) noexcept = default;
RecordFile& RecordFile::operator=(RecordFile&&) noexcept = default;

namespace {

void checkOpen(const std::unique_ptr<StoredFile>& file, const std::string& name) {
    if (!file) {
        throw RuntimeError(err::BadFileName, "file " + name + " is not open");
    }
}

} // namespace

std::int64_t RecordFile::offsetOf(int n) const {
    checkOpen(file_, name_);
    if (n < 1) {
        throw RuntimeError(err::BadRecordNumber,
                           "bad record number " + std::to_string(n) + " in " + name_);
    }
    // Widened before multiplying, so large offsets do not overflow an int. With 128-byte records,
    // record 3 starts at 256.
    return static_cast<std::int64_t>(n - 1) * recordLength_;
}

std::string RecordFile::read(int n) {
    std::int64_t offset = offsetOf(n);
    auto length = static_cast<std::size_t>(recordLength_);
    std::string record = file_->readAt(offset, length);
    record.resize(length, ' '); // past the end, or a short last record
    return record;
}

void RecordFile::write(int n, std::string_view record) {
    std::int64_t offset = offsetOf(n);
    std::string bytes(static_cast<std::size_t>(recordLength_), ' ');
    setLeft(bytes, record);
    // A record beyond the end extends the file; the records between come out blank.
    std::int64_t size = file_->size();
    // With 10-byte records and a 25-byte file, record 5 starts at 40: 15 blanks go before it and
    // 25 bytes are written at 25.
    if (offset > size) {
        bytes.insert(0, static_cast<std::size_t>(offset - size), ' ');
        offset = size;
    }
    file_->writeAt(offset, bytes);
}

std::int64_t RecordFile::length() {
    checkOpen(file_, name_);
    return file_->size();
}

void RecordFile::sync() {
    checkOpen(file_, name_);
    file_->sync();
}

void RecordFile::close() {
    // The local takes ownership first, so file_ is null even when sync() throws. A second close()
    // does nothing.
    if (std::unique_ptr<StoredFile> file = std::move(file_)) {
        file->sync();
    }
}

} // namespace il
