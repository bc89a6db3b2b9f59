#include "site/NumberStyle.h"

#include <cstdio>

#include "domain/stats/Statistics.h"

namespace il::site {

std::string thousandthsShown(int thousandths) {
    // The three places after the point, written digit by digit: every average of every page
    // goes through here.
    const long magnitude = thousandths < 0 ? -static_cast<long>(thousandths) : thousandths;
    const auto places = static_cast<int>(magnitude % 1000);
    std::string text;
    if (thousandths >= 1000 || thousandths < 0) {
        text = std::to_string(thousandths / 1000);
    }
    text += '.';
    text += static_cast<char>('0' + places / 100);
    text += static_cast<char>('0' + places / 10 % 10);
    text += static_cast<char>('0' + places % 10);
    return text;
}

std::string percentageShown(long won, long lost) {
    const long decisions = won + lost;
    if (decisions <= 0) {
        return thousandthsShown(0);
    }
    return thousandthsShown(static_cast<int>((won * 2000 + decisions) / (2 * decisions)));
}

std::string eraShown(const std::string& eraText, Innings innings) {
    if (outsOf(innings) == 0) {
        return "-";
    }
    return !eraText.empty() && eraText.front() == '.' ? "0" + eraText : eraText;
}

std::string eraRoundedWhereItDiffers(const std::string& eraText, int earnedRuns, int eraInnings,
                                     Innings innings) {
    const std::size_t point = eraText.find('.');
    if (outsOf(innings) == 0 || point == std::string::npos || eraText.size() < 2) {
        return {};
    }
    const float era = domain::earnedRunAverage(earnedRuns, eraInnings, trueInnings(innings));
    const int places = static_cast<int>(eraText.size() - point - 1);
    char rounded[32];
    std::snprintf(rounded, sizeof rounded, "%.*f", places, static_cast<double>(era));
    std::string shown = rounded;
    if (point == 0 && shown.rfind("0.", 0) == 0) {
        shown.erase(0, 1); // ".500" is compared as the team file writes it
    }
    return shown == eraText ? std::string() : eraShown(shown, innings);
}

std::string recordShown(int won, int lost, int tied) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a short literal added
    // between two strings here.
    std::string text = std::to_string(won);
    text += '-';
    text += std::to_string(lost);
    if (tied > 0) {
        text += '-';
        text += std::to_string(tied);
    }
    return text;
}

} // namespace il::site
