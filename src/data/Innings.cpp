#include "data/Innings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "services/NumberFormat.h"
#include "services/NumberReading.h"

namespace il {

namespace {

constexpr std::size_t InningsWidth = 5;
constexpr int OutsPerInning = 3;

} // namespace

Innings readInnings(std::string_view text) {
    // A text as the season update writes one (blanks, whole innings, a point and the outs:
    // "  6.2", "  .10", "100.0") read at once; any other by the number-reading rule.
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    int whole = 0;
    for (int digits = 0; at < text.size() && digits < 9 && text[at] >= '0' && text[at] <= '9';
         ++digits, ++at) {
        whole = whole * 10 + (text[at] - '0');
    }
    int outs = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            outs = text[at++] - '0';
            while (at < text.size() && text[at] == '0') {
                ++at;
            }
        }
    }
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    if (at == text.size()) {
        return {whole, outs};
    }
    return inningsOf(readNumber(text));
}

Innings inningsOf(double value) {
    double whole = std::trunc(value);
    // roundToInt for the whole innings too: beyond the int range it is an overflow, not an
    // undefined conversion.
    return {roundToInt(whole), roundToInt((value - whole) * 10)};
}

Innings inningsFromOuts(long outs) {
    return {static_cast<int>(outs / OutsPerInning), static_cast<int>(outs % OutsPerInning)};
}

Innings addInnings(Innings a, Innings b) {
    // Counted in outs, so that taking innings away (b negative) borrows as adding carries.
    int outs = std::max(0, (a.whole + b.whole) * OutsPerInning + a.outs + b.outs);
    return {outs / OutsPerInning, outs % OutsPerInning};
}

long outsOf(Innings innings) {
    return static_cast<long>(innings.whole) * OutsPerInning + innings.outs;
}

float trueInnings(Innings innings) {
    return static_cast<float>(innings.whole) +
           static_cast<float>(innings.outs) / static_cast<float>(OutsPerInning);
}

double inningsNumber(Innings innings) {
    return innings.whole + innings.outs / 10.0;
}

std::string inningsText(Innings innings) {
    float v = static_cast<float>(innings.whole) + static_cast<float>(innings.outs) * 0.1f;
    std::string t = numberText(v).substr(1);
    bool hasPoint = t.find('.') != std::string::npos;
    if (v >= 0.1f && v <= 9.9f) {
        return hasPoint ? (t + "0").substr(0, 3) : t + ".0";
    }
    if (v >= 10.0f && v <= 99.9f) {
        return hasPoint ? (t + "0").substr(0, 4) : t + ".0";
    }
    if (hasPoint) {
        return (t + "0").substr(0, InningsWidth);
    }
    // No innings at all is written 00.0; a whole hundred or more keeps all its digits (100.0),
    // as far as the field reaches.
    return v == 0.0f ? "00.0" : (t + ".0").substr(0, InningsWidth);
}

std::string inningsNotation(Innings innings) {
    const bool negative = innings.whole < 0 || innings.outs < 0;
    const long whole = std::labs(innings.whole);
    const long outs = std::labs(innings.outs);
    // Appended, not `(negative ? "-" : "") + ...`: GCC 12 warns falsely (-Wrestrict) on a
    // literal put before a temporary string.
    std::string text = negative ? "-" : "";
    return text.append(std::to_string(whole)).append(".").append(std::to_string(outs));
}

} // namespace il
