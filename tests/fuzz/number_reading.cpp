// Fuzzes the number-reading rule with what the rule itself promises: blanks anywhere do not
// count, reading stops at the first other character, a leading minus negates, a field without
// digits reads as 0, a field of blanks and digits reads as the whole number they spell, a
// value beyond a double is an overflow, and a count is the value rounded or an overflow.
//
// The input's first byte picks where a character that stops the reading is put into the rest,
// which is the field.

#include <cmath>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "services/Errors.h"
#include "services/NumberReading.h"

namespace {

using namespace il;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string withoutBlanks(std::string_view field) {
    std::string kept;
    for (char c : field) {
        if (c != ' ') {
            kept += c;
        }
    }
    return kept;
}

// A field of blanks and digits only, with the whole number they spell while it stays exact in
// a double (below 2^53).
struct Digits {
    bool onlyDigits = false;
    bool nonZero = false;
    bool exact = true;
    double whole = 0;
};

Digits digitsOf(std::string_view field) {
    Digits d;
    for (char c : field) {
        if (c == ' ') {
            continue;
        }
        if (!isDigit(c)) {
            return {};
        }
        d.onlyDigits = true;
        d.nonZero = d.nonZero || c != '0';
        d.exact = d.exact && d.whole < 1e14;
        d.whole = d.whole * 10 + (c - '0');
    }
    return d;
}

// The value, or nothing where it lies beyond a double (an overflow), which takes a field of at
// least 309 digits.
std::optional<double> valueOf(std::string_view field) {
    try {
        return readNumber(field);
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == err::Overflow);
        FUZZ_CHECK(withoutBlanks(field).size() > 308);
        return std::nullopt;
    }
}

void checkCount(std::string_view field, double value) {
    try {
        int count = readCount(field);
        FUZZ_CHECK(std::fabs(count - value) <= 0.5);
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == err::Overflow);
        FUZZ_CHECK(std::fabs(value) > 2147483647.0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string field(fuzz::bytesOf(data + 1, size - 1));
    const std::optional<double> value = valueOf(field);
    FUZZ_CHECK(valueOf(withoutBlanks(field)) == value);

    const std::size_t cut = data[0] % (field.size() + 1);
    const std::string front = field.substr(0, cut);
    FUZZ_CHECK(valueOf(front + "x" + field.substr(cut)) == valueOf(front));

    const std::size_t first = field.find_first_not_of(' ');
    if (value && (first == std::string::npos || (field[first] != '-' && field[first] != '+'))) {
        FUZZ_CHECK(valueOf("-" + field) == -*value);
    }
    if (!value) {
        return 0;
    }
    FUZZ_CHECK(std::isfinite(*value));
    if (field.find_first_of("0123456789") == std::string::npos) {
        FUZZ_CHECK(*value == 0.0);
    }
    if (Digits d = digitsOf(field); d.onlyDigits) {
        FUZZ_CHECK(d.exact ? *value == d.whole : *value >= 1e15);
        FUZZ_CHECK(d.nonZero == (*value >= 1));
    }
    checkCount(field, *value);
    return 0;
}
