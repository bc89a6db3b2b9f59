#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/RecordFields.h"

namespace il {

class Files;
class StoredFile;

// Stores `text` left-aligned in `field`, blank-padded; longer text is cut on the right.
void setLeft(std::string& field, std::string_view text);
// Stores `text` right-aligned in `field`, blank-padded; longer text is cut on the right.
void setRight(std::string& field, std::string_view text);
// 2 bytes, little-endian, two's complement.
std::string packInt(std::int16_t value);
std::int16_t unpackInt(std::string_view bytes);
// The old run-time's 4-byte single: byte 3 the exponent biased by 128 (0 means zero), bytes
// 2..0 the mantissa with the sign in bit 7 of byte 2 and an implied leading 1.
std::string packSingle(float value);
float unpackSingle(std::string_view bytes);

// An ordered list of fixed-width fields (FieldSpec, the one description of a record field).
// Built from widths, the fields lie end to end from byte 0 of a record, as the old run-time's
// views did, and hold text; built from field specs, they lie and hold what those say. Fields
// are counted from 0.
class RecordView {
  public:
    explicit RecordView(const std::vector<int>& widths);
    explicit RecordView(std::vector<FieldSpec> fields);
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    const FieldSpec& field(int field) const { return fields_.at(static_cast<std::size_t>(field)); }
    int offset(int f) const { return field(f).offset; }
    int width(int f) const { return field(f).width; }
    // The field's bytes in `record`.
    std::string get(std::string_view record, int field) const;
    void putLeft(std::string& record, int field, std::string_view text) const;
    void putRight(std::string& record, int field, std::string_view text) const;
    // A numeric field's value, and a number stored into it (see FieldSpec).
    int count(std::string_view record, int field) const;
    double decimal(std::string_view record, int field) const;
    void putCount(std::string& record, int field, long value) const;
    void putDecimal(std::string& record, int field, double value) const;

  private:
    std::vector<FieldSpec> fields_;
};

// A file of fixed-length records numbered from 1, created when absent. Reading past the end
// gives a blank record; writing past the end extends the file. Several RecordFiles may be
// open on the same file at once, each with its own buffer. Failures raise RuntimeError.
// Writes reach the disk at the save points: sync() and close() (and, without a report of a
// failure, the end of the RecordFile).
class RecordFile {
  public:
    RecordFile(Files& files, std::string_view name, int recordLength);
    ~RecordFile();
    RecordFile(RecordFile&&) noexcept;
    RecordFile& operator=(RecordFile&&) noexcept;

    int recordLength() const { return recordLength_; }
    // Record n (from 1), blank-padded to the record length.
    std::string read(int n);
    // Writes record n; `record` is blank-padded or cut to the record length.
    void write(int n, std::string_view record);
    // Length of the file in bytes.
    std::int64_t length();
    // A save point: every record written so far is on the disk when it returns.
    void sync();
    // A save point, then the file is closed (also when the save point fails and raises).
    void close();
    bool isOpen() const { return file_ != nullptr; }
    const std::string& name() const { return name_; }

  private:
    // Where record n starts; refuses a closed file and a record number below 1.
    std::int64_t offsetOf(int n) const;

    std::string name_;
    int recordLength_;
    std::unique_ptr<StoredFile> file_;
};

} // namespace il
