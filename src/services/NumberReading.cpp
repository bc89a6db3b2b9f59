#include "services/NumberReading.h"

#include <charconv>
#include <string>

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
    std::from_chars(number.data(), number.data() + number.size(), value);
    return negative ? -value : value;
}

int readCount(std::string_view field) {
    return roundToInt(readNumber(field));
}

} // namespace il
