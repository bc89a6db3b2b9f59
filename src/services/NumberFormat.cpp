#include "services/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "services/Errors.h"

namespace il {

std::string numberText(double value) {
    float v = static_cast<float>(value);
    if (v == 0.0f) {
        return " 0";
    }
    char buf[48];
    // Seven significant digits as printf's %.7G writes them (the standard defines this form of
    // to_chars so), without printf's slower way there: a team's season update formats hundreds.
    auto written = std::to_chars(buf, buf + sizeof buf, static_cast<double>(std::fabs(v)),
                                 std::chars_format::general, 7);
    std::string digits(buf, written.ptr);
    if (auto e = digits.find('e'); e != std::string::npos) {
        digits[e] = 'E';
    }
    // Exponent form keeps the old run-time's look: 1E+07.
    if (auto e = digits.find('E'); e != std::string::npos) {
        std::string mant = digits.substr(0, e);
        std::string exp = digits.substr(e + 1);
        if (mant.find('.') != std::string::npos) {
            while (!mant.empty() && mant.back() == '0') {
                mant.pop_back();
            }
            if (!mant.empty() && mant.back() == '.') {
                mant.pop_back();
            }
        }
        char sign = exp[0];
        int ev = std::abs(std::atoi(exp.c_str() + 1));
        std::snprintf(buf, sizeof buf, "E%c%02d", sign, ev);
        digits = mant + buf;
    } else if (digits.find('.') != std::string::npos) {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        if (!digits.empty() && digits.back() == '.') {
            digits.pop_back();
        }
        if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') {
            digits.erase(0, 1);
        }
    }
    return (v < 0 ? "-" : " ") + digits;
}

std::string numberItemText(double value) {
    return numberText(value) + " ";
}

int roundToInt(double value) {
    double rounded = std::nearbyint(value);
    // Beyond the int range (or not a number) the conversion is undefined: the old run-time
    // raised an overflow there.
    if (!(rounded >= static_cast<double>(std::numeric_limits<int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<int>::max()))) {
        throw RuntimeError(err::Overflow, "overflow: " + std::to_string(value));
    }
    return static_cast<int>(rounded);
}

namespace {

bool startsField(std::string_view mask, std::size_t i) {
    if (mask[i] == '#') {
        return true;
    }
    return mask[i] == '.' && i + 1 < mask.size() && mask[i + 1] == '#';
}

// `value` with `decimals` digits after the point, however long that is: the printf form,
// made without printf's cost (every cell of every grid row goes through here).
std::string fixedText(double value, int decimals) {
    char buf[64];
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec == std::errc{}) {
        return std::string(buf, end);
    }
    int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    return text;
}

std::string formatField(std::string_view field, double value) {
    std::size_t point = field.find('.');
    int decimals = point == std::string_view::npos
                       ? 0
                       : static_cast<int>(field.size() - point - 1); // '#'s after the point
    // A value halfway between two printed forms goes away from zero, as the old run-time's
    // masks did (printf alone would take the even neighbour of an exact half).
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    double rounded = std::fabs(scaled) < 1e15 ? std::round(scaled) / scale : value;
    std::string text = fixedText(rounded, decimals);
    if (point != std::string_view::npos && decimals == 0) {
        text += '.'; // "##." prints its point
    }
    // The 0 before the point of a value below 1 is printed only where the field has room for
    // it: never in ".##", and not beside a minus sign in "#.##".
    if (text.size() > field.size()) {
        if (text.rfind("0.", 0) == 0) {
            text.erase(0, 1);
        } else if (text.rfind("-0.", 0) == 0) {
            text.erase(1, 1);
        }
    }
    if (text.size() > field.size()) {
        return "%" + text;
    }
    return std::string(field.size() - text.size(), ' ') + text;
}

} // namespace

std::string formatUsing(std::string_view mask, double value) {
    std::string out;
    std::size_t i = 0;
    while (i < mask.size() && !startsField(mask, i)) {
        out += mask[i++];
    }
    if (i == mask.size()) {
        return out;
    }
    std::size_t start = i;
    bool seenPoint = false;
    while (i < mask.size() && (mask[i] == '#' || (mask[i] == '.' && !seenPoint))) {
        seenPoint = seenPoint || mask[i] == '.';
        ++i;
    }
    out += formatField(mask.substr(start, i - start), value);
    // Literal text after the field, up to a following field, is copied too.
    while (i < mask.size() && !startsField(mask, i)) {
        out += mask[i++];
    }
    return out;
}

} // namespace il
