#include "services/NumberReading.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "services/Errors.h"
#include "services/NumberFormat.h"

namespace il {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

double readNumber(std::string_view field) {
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
    if (!seenPoint && number.size() <= 15) {
        // A whole number of up to 15 digits is exact in a double: the digits give its value
        // as the decimal reading would, without the reading's cost (most fields are counts).
        std::int64_t whole = 0;
        for (char digit : number) {
            whole = whole * 10 + (digit - '0');
        }
        value = static_cast<double>(whole);
    } else if (std::from_chars(number.data(), number.data() + number.size(), value).ec ==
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
