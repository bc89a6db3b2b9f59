/*
 * Works batting, fielding and pitching figures out of plain counts and turns them into the short
 * texts that are stored or shown. The functions keep no state, so a result depends on the
 * arguments alone. The thousandths figures share one helper that guards the divisor, while ERA and
 * PCT guard their own. The stored ERA and the player form's PCT are cut to width, not rounded, so
 * their last digit can be one lower than a rounded figure would show.
 */
#include "domain/stats/Statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/TeamRecords.h"
#include "services/NumberFormat.h"
#include "services/NumberReading.h"

namespace il::domain {

namespace {

constexpr int AverageWidth = 4;
constexpr int EraWidth = 4;
constexpr int PercentageTextLength = 4;
constexpr float OneOut = 0.33f;
constexpr float TwoOuts = 0.67f;

// numerator / denominator x 1000, rounded, the quotient a single; 0 unless the denominator is
// above zero.
int thousandths(long numerator, long denominator) {
    if (denominator <= 0) {
        return 0;
    }
    // 2 hits in 3 at bats give 0.6666667, then 666.6667, which rounds to 667.
    float quotient = static_cast<float>(numerator) / static_cast<float>(denominator);
    return roundToInt(static_cast<double>(quotient * 1000.0f));
}

} // namespace

int battingAverage(long hits, long atBats) {
    return hits > 0 ? thousandths(hits, atBats) : 0;
}

int onBasePercentage(long hits, long walks, long atBats, long sacrificeFlies) {
    return thousandths(walks + hits, sacrificeFlies + atBats + walks);
}

long totalBases(long hits, long doubles, long triples, long homeRuns) {
    // Every hit is already in `hits` for one base, so only the extra bases are added: 10 hits with
    // 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
    return hits + doubles + 2 * triples + 3 * homeRuns;
}

int sluggingAverage(long bases, long atBats) {
    return thousandths(bases, atBats);
}

int fieldingAverage(long errors, long putOuts, long assists) {
    return thousandths(assists + putOuts, assists + putOuts + errors);
}

float earnedRunAverage(double earnedRuns, double eraInnings, float innings) {
    // Written as a negated comparison so that a NaN is turned away along with zero and negative
    // innings.
    if (!(innings > 0)) {
        return 0;
    }
    return static_cast<float>(earnedRuns * eraInnings / static_cast<double>(innings));
}

float winningPercentage(long wins, long losses) {
    long decisions = wins + losses;
    if (decisions <= 0) {
        return 0;
    }
    return static_cast<float>(wins) / static_cast<float>(decisions) * 100.0f;
}

std::optional<float> inningsValue(std::string_view text) {
    auto point = text.find('.');
    if (point == std::string_view::npos) {
        // Without a point the text is whole innings only: "7" is 7.
        return static_cast<float>(readNumber(text));
    }
    // Only the first character after the point counts, so "6.2" is 6.67. A text that ends in its
    // point yields '\0' here and is refused by the default case.
    char outs = point + 1 < text.size() ? text[point + 1] : '\0';
    float part = 0;
    switch (outs) {
    case '0':
        break;
    case '1':
        part = OneOut;
        break;
    case '2':
        part = TwoOuts;
        break;
    default:
        return std::nullopt;
    }
    return static_cast<float>(readNumber(text.substr(0, point + 1))) + part;
}

std::string averageText(int thousandths) {
    return fitRight(std::to_string(thousandths), AverageWidth);
}

std::string pctText(int wins, int losses) {
    if (wins <= 0) {
        return "000";
    }
    // Three digits at least, zeros in front ("%03d").
    const int pct = roundToInt(winningPercentage(wins, losses));
    std::string digits = std::to_string(pct < 0 ? -pct : pct);
    // 2 wins and 1 loss come to 67, which gets one zero in front and becomes "067".
    if (digits.size() < (pct < 0 ? 2u : 3u)) {
        digits.insert(0, (pct < 0 ? 2u : 3u) - digits.size(), '0');
    }
    return pct < 0 ? "-" + digits : digits;
}

std::string percentageText(float pct) {
    // The text is cut, so 66.66667 is kept as "66.6"; a shorter text such as "50" stays as it is.
    return decimalText(pct).substr(0, PercentageTextLength);
}

std::string eraText(int standardInnings, int earnedRuns, Innings innings) {
    float ip = trueInnings(innings);
    if (!(ip > 0.0f)) {
        return "0.00";
    }
    // 3 earned runs in 7 innings of a nine-inning standard give 27 / 7 = 3.857143, kept as "3.85".
    float era = earnedRunAverage(earnedRuns, standardInnings, ip);
    if (era >= 100.0f) {
        // Too wide for the cut form: the whole part, as much of it as the field holds, so
        // that the field still reads as 100 or more.
        return std::to_string(std::min(static_cast<long>(era), widestCount(EraWidth)));
    }
    std::string t = decimalText(era);
    if (t.find('E') != std::string::npos) {
        return ".000"; // below 0.0001: the number form turns to an exponent
    }
    // The zeros make the text long enough to fill the field before the cut: ".5" becomes ".500",
    // "4" becomes "4.00" and "12.5" stays "12.5".
    t += t.find('.') != std::string::npos ? "00" : ".00";
    return t.substr(0, EraWidth);
}

std::string decimalText(float value) {
    std::string text = numberText(value);
    // The number text has a blank where a minus sign would stand; a negative value keeps its sign.
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    return text;
}

std::string_view eraMask(float era) {
    return era >= 100 ? "###.#" : "##.##";
}

std::string_view teamFigureMask(float value, bool percentage) {
    // The blank in front must stay, because the positions below count it: " .5" has its point at
    // 2, " 4.05" at 3 and " 12.5" at 4. Position 0 means a whole number without a point.
    std::string text = numberText(value);
    std::size_t point = text.find('.');
    int position = point == std::string::npos ? 0 : static_cast<int>(point) + 1;
    switch (position) {
    case 2:
        return " .###";
    case 3:
        return " #.##";
    case 4:
        return " ##.#";
    case 0:
    case 5:
        return percentage ? "  ###" : " #.##";
    default:
        return " #.##";
    }
}

std::string averagePointText(int thousandths) {
    struct Form {
        int low, high;
        std::string_view lead, mask;
    };
    // Each mask has as many places as the numbers in its range have digits, so no blank can fall
    // between the lead and the digits: 45 is ".0" and "45", giving ".045".
    constexpr std::array<Form, 3> Forms = {
        {{1, 9, ".00", "#"}, {10, 99, ".0", "##"}, {100, 999, ".", "###"}}};
    for (const Form& f : Forms) {
        if (thousandths >= f.low && thousandths <= f.high) {
            std::string text(f.lead);
            text += formatUsing(f.mask, thousandths);
            return text;
        }
    }
    if (thousandths >= 1000 && thousandths <= 2000) {
        return "1000";
    }
    return ".000";
}

std::string averageDecimal(int thousandths) {
    // As "%.3f" prints thousandths / 1000.0, whose three places are the thousandths exactly,
    // written digit by digit: the exports write three of these for every player.
    const long magnitude = std::labs(static_cast<long>(thousandths));
    const auto places = static_cast<int>(magnitude % 1000);
    // The sign is written on its own because the whole part of a small negative value is 0 and
    // would lose it: -45 becomes "-0.045".
    std::string text = thousandths < 0 ? "-" : "";
    text += std::to_string(magnitude / 1000);
    text += '.';
    text += static_cast<char>('0' + places / 100);
    text += static_cast<char>('0' + places / 10 % 10);
    text += static_cast<char>('0' + places % 10);
    return text;
}

} // namespace il::domain
