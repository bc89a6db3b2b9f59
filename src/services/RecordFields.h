#pragma once

#include <string>
#include <string_view>

namespace il {

// How a text is set into a field: left-aligned or right-aligned, blank-padded; longer text is
// cut to the field, keeping its leftmost characters.
enum class Align { Left, Right };

// What a field holds: text, a whole number (a count), or a decimal number. Numbers are stored
// as their text and read by the number-reading rule (services/NumberReading.h).
enum class FieldKind { Text, Count, Decimal };

// One fixed-width field of a record: where it lies, how a text is set into it and what it
// holds. The record views of the files (RecordView, and the named fields of the team file's
// records) are lists of these.
struct FieldSpec {
    int offset = 0;
    int width = 0;
    Align align = Align::Left;
    FieldKind kind = FieldKind::Text;

    // The field's bytes in `record`, full width; a short record reads as if blank-padded.
    std::string get(std::string_view record) const;
    // Sets `text` into the field by its alignment, blank-extending a short record to hold it.
    void put(std::string& record, std::string_view text) const;

    // `text` as this field stores it: aligned, padded or cut to the width.
    std::string fit(std::string_view text) const;
    // The same written over the `width` bytes at `out`, where a record is built in place.
    void fitInto(char* out, std::string_view text) const;

    // The field's value by the number-reading rule: a count rounded to a whole number.
    int count(std::string_view record) const;
    double decimal(std::string_view record) const;
    // A count stored as its digits; a decimal as its number text without the blank before it,
    // cut (not rounded) to the field's width. Both by the field's alignment.
    void putCount(std::string& record, long value) const;
    void putDecimal(std::string& record, double value) const;
};

// A decimal as a decimal field stores it: the number text without the blank before a value
// >= 0 (".5", "3.857143"), cut to `width` characters.
std::string decimalText(double value, int width);

} // namespace il
