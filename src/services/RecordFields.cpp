/*
 * Reads and writes fixed-width text fields inside a record held as a string. Everything stored
 * passes through fitInto: fit calls it on a blank buffer, put places that result in the record,
 * and the number setters first turn their value into text. Reading goes the other way, with get
 * cutting out the full width and the number readers parsing it.
 */
#include "services/RecordFields.h"

#include <algorithm>
#include <string>

#include "services/NumberFormat.h"
#include "services/NumberReading.h"
#include "services/RecordFile.h"

namespace il {

std::string FieldSpec::get(std::string_view record) const {
    auto off = static_cast<std::size_t>(offset);
    if (off + static_cast<std::size_t>(width) <= record.size()) {
        return std::string(record.substr(off, static_cast<std::size_t>(width)));
    }
    std::string out(static_cast<std::size_t>(width), ' ');
    if (off < record.size()) {
        std::string_view have = record.substr(off, out.size());
        out.replace(0, have.size(), have);
    }
    return out;
}

std::string FieldSpec::fit(std::string_view text) const {
    std::string field(static_cast<std::size_t>(width), ' ');
    fitInto(field.data(), text);
    return field;
}

void FieldSpec::fitInto(char* out, std::string_view text) const {
    // As setLeft / setRight store it: a text at least as wide as the field keeps its leftmost
    // characters either way.
    const auto w = static_cast<std::size_t>(width);
    const std::size_t n = std::min(w, text.size());
    const std::size_t pad = align == Align::Left ? 0 : w - n;
    // Right-aligned "42" in a width of 5 gives n = 2 and pad = 3. The text is moved before the
    // blanks are filled, and with a move that allows overlap, so it may already lie inside the
    // output bytes.
    std::char_traits<char>::move(out + pad, text.data(), n);
    std::fill(out, out + pad, ' ');
    std::fill(out + pad + n, out + w, ' ');
}

void FieldSpec::put(std::string& record, std::string_view text) const {
    auto off = static_cast<std::size_t>(offset);
    auto w = static_cast<std::size_t>(width);
    if (record.size() < off + w) {
        record.resize(off + w, ' ');
    }
    // Exactly w bytes replace w bytes, so the fields behind this one keep their offsets.
    record.replace(off, w, fit(text));
}

int FieldSpec::count(std::string_view record) const {
    return readCount(get(record));
}

double FieldSpec::decimal(std::string_view record) const {
    return readNumber(get(record));
}

void FieldSpec::putCount(std::string& record, long value) const {
    put(record, std::to_string(value));
}

void FieldSpec::putDecimal(std::string& record, double value) const {
    put(record, decimalText(value, width));
}

std::string decimalText(double value, int width) {
    std::string text = numberText(value);
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    // A negative width leaves the text uncut.
    if (width >= 0 && text.size() > static_cast<std::size_t>(width)) {
        text.resize(static_cast<std::size_t>(width));
    }
    return text;
}

} // namespace il
