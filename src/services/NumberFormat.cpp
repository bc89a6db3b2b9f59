#include "services/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace il {

std::string numberText(double value) {
    float v = static_cast<float>(value);
    if (v == 0.0f) {
        return " 0";
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(std::fabs(v)));
    std::string digits = buf;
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

int roundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

namespace {

bool startsField(std::string_view mask, std::size_t i) {
    if (mask[i] == '#') {
        return true;
    }
    return mask[i] == '.' && i + 1 < mask.size() && mask[i + 1] == '#';
}

std::string formatField(std::string_view field, double value) {
    std::size_t point = field.find('.');
    int decimals = 0;
    int intDigits = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '#') {
            continue;
        }
        if (point != std::string_view::npos && i > point) {
            ++decimals;
        } else {
            ++intDigits;
        }
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string text = buf;
    // No digit position before the point: drop the leading zero of a value below 1.
    if (intDigits == 0) {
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
