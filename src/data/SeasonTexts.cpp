#include "data/SeasonTexts.h"

#include <cstdio>

#include "data/TeamRecords.h"
#include "services/NumberFormat.h"

namespace il {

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
    std::string t = numberText(era).substr(1);
    if (era < 100.0f) {
        t += t.find('.') != std::string::npos ? "00" : ".00";
    }
    return t.substr(0, 4);
}

} // namespace il
