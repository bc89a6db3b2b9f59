#include "domain/journal/JournalLineFormat.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "services/CodePage437.h"

namespace il::domain {

namespace {

constexpr const char* EncodingKey = "encoding";
constexpr const char* Utf8Name = "UTF-8";
// A code of the code page takes at most three bytes in UTF-8.
constexpr std::size_t MostUtf8BytesACode = 3;

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool markedUtf8(const Json& line) {
    if (!line.is_object()) {
        return false;
    }
    auto mark = line.find(EncodingKey);
    if (mark == line.end()) {
        return false;
    }
    if (*mark != Utf8Name) {
        throw std::runtime_error("an encoding other than UTF-8: " + mark->dump());
    }
    return true;
}

} // namespace

void markUtf8(Json& line) {
    line[EncodingKey] = Utf8Name;
}

Json readJournalLine(std::string_view line) {
    if (isAscii(line)) {
        Json read = readJson(line, JournalLineLimits); // the same text in either encoding
        (void)markedUtf8(read);
        return read;
    }
    if (line.size() > JournalLineLimits.bytes) {
        throw std::runtime_error("longer than " + std::to_string(JournalLineLimits.bytes) +
                                 " bytes");
    }
    std::string utf8Problem;
    try {
        Json read = readJson(line, JournalLineLimits);
        if (markedUtf8(read)) {
            return read;
        }
    } catch (const std::runtime_error& e) {
        utf8Problem = e.what();
    }
    // Bytes outside ASCII only stand inside the texts of a line, so the line taken through
    // the code page as a whole reads as the same JSON with its texts in UTF-8.
    const JsonLimits widened{JournalLineLimits.bytes * MostUtf8BytesACode, JournalLineLimits.depth};
    Json old = readJson(cp437::toUtf8(line), widened);
    if (markedUtf8(old)) {
        throw std::runtime_error(utf8Problem); // marked as UTF-8 but not UTF-8
    }
    return old;
}

} // namespace il::domain
