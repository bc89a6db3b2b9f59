#include "services/NumberReading.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "services/Errors.h"
#include "services/NumberFormat.h"

namespace il {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The reading below for a field that holds a whole number of up to 15 digits (exact in a
// double), made without gathering its text: most fields are counts. Nothing for any other
// field, which takes the full reading.
std::optional<double> wholeNumber(std::string_view field) {
    std::int64_t value = 0;
    int digits = 0;
    bool negative = false;
    bool seenSign = false;
    for (char c : field) {
        if (c == ' ') {
            continue;
        }
        if ((c == '-' || c == '+') && !seenSign && digits == 0) {
            seenSign = true;
            negative = c == '-';
        } else if (c == '.') {
            return std::nullopt;
        } else if (isDigit(c)) {
            if (++digits > 15) {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        } else {
            break;
        }
    }
    if (digits == 0) {
        return 0.0;
    }
    const auto whole = static_cast<double>(value);
    return negative ? -whole : whole;
}

} // namespace

double readNumber(std::string_view field) {
    if (std::optional<double> whole = wholeNumber(field)) {
        return *whole;
    }
    // Gather sign, digits and one point, skipping blanks, into a plain decimal text.
    std::string number;
    bool negative = false;
    bool seenSign = false;
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : field) {
        if (c == ' ') {
            continue;
        }
        if ((c == '-' || c == '+') && !seenSign && !seenDigit && !seenPoint) {
            seenSign = true;
            negative = c == '-';
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            number += c;
        } else if (isDigit(c)) {
            seenDigit = true;
            number += c;
        } else {
            break;
        }
    }
    if (!seenDigit) {
        return 0.0;
    }
    if (number.front() == '.') {
        number.insert(number.begin(), '0');
    }
    double value = 0.0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec ==
        std::errc::result_out_of_range) {
        // Too small for a double is as good as 0; too large is an overflow, as the old
        // run-time raised it.
        if (number.substr(0, number.find('.')).find_first_not_of('0') != std::string::npos) {
            throw RuntimeError(err::Overflow, "overflow: a number of " +
                                                  std::to_string(number.size()) + " digits");
        }
        value = 0.0;
    }
    return negative ? -value : value;
}

int readCount(std::string_view field) {
    return roundToInt(readNumber(field));
}

} // namespace il
