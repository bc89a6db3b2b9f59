#include "data/SeasonTexts.h"

#include <algorithm>
#include <cstdio>

#include "data/TeamRecords.h"
#include "services/NumberFormat.h"

namespace il {

namespace {

constexpr int EraWidth = 4;

} // namespace

std::string averageText(int thousandths) {
    return fitRight(std::to_string(thousandths), 4);
}

int battingAverage(int hits, int atBats) {
    if (atBats <= 0 || hits <= 0) {
        return 0;
    }
    return roundToInt(static_cast<float>(hits) / static_cast<float>(atBats) * 1000.0f);
}

std::string pctText(int wins, int losses) {
    if (wins <= 0) {
        return "000";
    }
    float pct = static_cast<float>(wins) / static_cast<float>(wins + losses) * 100.0f;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", roundToInt(pct));
    return digits;
}

std::string eraText(int standardInnings, int earnedRuns, Innings innings) {
    float ip = static_cast<float>(innings.whole) + static_cast<float>(innings.outs) / 3.0f;
    if (!(ip > 0.0f)) {
        return "0.00";
    }
    float era = static_cast<float>(standardInnings * earnedRuns) / ip;
    if (era >= 100.0f) {
        // Too wide for the cut form: the whole part, as much of it as the field holds, so
        // that the field still reads as 100 or more.
        return std::to_string(std::min(static_cast<long>(era), widestCount(EraWidth)));
    }
    std::string t = numberText(era).substr(1);
    if (t.find('E') != std::string::npos) {
        return ".000"; // below 0.0001: the number form turns to an exponent
    }
    t += t.find('.') != std::string::npos ? "00" : ".00";
    return t.substr(0, EraWidth);
}

} // namespace il
