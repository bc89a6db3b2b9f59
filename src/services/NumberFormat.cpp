#include "services/NumberFormat.h"

#include <array>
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

// 10 to the power of a field's decimals, for the few a mask can have without a table miss.
double tenToThe(int decimals) {
    static constexpr std::array<double, 16> Powers = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return decimals < static_cast<int>(Powers.size()) ? Powers[static_cast<std::size_t>(decimals)]
                                                      : std::pow(10.0, decimals);
}

// The field's text is made in place and appended once: every cell of every grid row comes
// through here, so the printf form is made without printf's cost and without a string of its
// own on the way.
void appendField(std::string& out, std::string_view field, double value) {
    std::size_t point = field.find('.');
    int decimals = point == std::string_view::npos
                       ? 0
                       : static_cast<int>(field.size() - point - 1); // '#'s after the point
    // A value halfway between two printed forms goes away from zero, as the old run-time's
    // masks did (printf alone would take the even neighbour of an exact half).
    double scale = tenToThe(decimals);
    double scaled = value * scale;
    double rounded = std::fabs(scaled) < 1e15 ? std::round(scaled) / scale : value;

    // `value` with `decimals` digits after the point, however long that is; one byte is kept
    // free for the point of "##.".
    std::array<char, 64> buffer{};
    std::string longer;
    char* text = buffer.data();
    std::size_t length = 0;
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, rounded,
                                   std::chars_format::fixed, decimals);
    if (ec == std::errc{}) {
        length = static_cast<std::size_t>(end - buffer.data());
    } else {
        int printed = std::snprintf(nullptr, 0, "%.*f", decimals, rounded);
        longer.assign(static_cast<std::size_t>(printed) + 1, '\0');
        std::snprintf(longer.data(), longer.size(), "%.*f", decimals, rounded);
        text = longer.data();
        length = static_cast<std::size_t>(printed);
    }
    if (point != std::string_view::npos && decimals == 0) {
        text[length++] = '.'; // "##." prints its point
    }
    // The 0 before the point of a value below 1 is printed only where the field has room for
    // it: never in ".##", and not beside a minus sign in "#.##".
    const std::string_view shown(text, length);
    if (length > field.size()) {
        if (shown.starts_with("0.")) {
            ++text;
            --length;
        } else if (shown.starts_with("-0.")) {
            text[1] = '-';
            ++text;
            --length;
        }
    }
    if (length > field.size()) {
        out += '%';
    } else {
        out.append(field.size() - length, ' ');
    }
    out.append(text, length);
}

} // namespace

void appendFormatted(std::string& out, std::string_view mask, double value) {
    std::size_t i = 0;
    while (i < mask.size() && !startsField(mask, i)) {
        ++i;
    }
    out.append(mask.substr(0, i));
    if (i == mask.size()) {
        return;
    }
    std::size_t start = i;
    bool seenPoint = false;
    while (i < mask.size() && (mask[i] == '#' || (mask[i] == '.' && !seenPoint))) {
        seenPoint = seenPoint || mask[i] == '.';
        ++i;
    }
    appendField(out, mask.substr(start, i - start), value);
    // Literal text after the field, up to a following field, is copied too.
    std::size_t literal = i;
    while (i < mask.size() && !startsField(mask, i)) {
        ++i;
    }
    out.append(mask.substr(literal, i - literal));
}

std::string formatUsing(std::string_view mask, double value) {
    std::string out;
    appendFormatted(out, mask, value);
    return out;
}

} // namespace il
