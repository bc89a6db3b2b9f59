/*
 * Builds the emblem as a list of horizontal runs, each one character repeated in one colour. Ten
 * rows or more need not be stored as text this way: the wedge rows are computed in mirrored pairs
 * and the middle rows come from a small table. The list is made on the first request and shared
 * afterwards.
 */
#include "programs/launcher/SplashScreens.h"

namespace il::splash {

namespace {

constexpr unsigned char Diamond = 4;
constexpr unsigned char RightTriangle = 16;
constexpr unsigned char LeftTriangle = 17;
constexpr Colour Blue = Colour::Blue;
constexpr Colour Cyan = Colour::Cyan;
constexpr Colour LightCyan = Colour::LightCyan;

// A pennant: a widening wedge above and below the bands, a straight mast between them.
std::vector<EmblemRun> buildEmblem() {
    std::vector<EmblemRun> runs;
    auto wedgeRow = [&](int row, int k) {
        // Each step of k moves the start one column left and lengthens the last run by two, so the
        // row grows by one on both sides: columns 9 to 36 for k = 0, 4 to 41 for k = 5.
        int start = 9 - k;
        runs.push_back({row, start, 8, Diamond, Blue});
        runs.push_back({row, start + 8, 14, RightTriangle, Cyan});
        runs.push_back({row, start + 22, 6 + 2 * k, LeftTriangle, LightCyan});
        // The closing blank falls in column 37 + k, so only the widest row, k = 5, goes without
        // it.
        if (int after = start + 28 + 2 * k; after <= 41) {
            runs.push_back({row, after, 1, ' ', Colour::Black}); // a black blank closing the row
        }
    };
    // Pairs rows 3 and 22 for k = 0, up to rows 8 and 17 for k = 5.
    for (int k = 0; k < 6; ++k) {
        wedgeRow(3 + k, k);
        wedgeRow(22 - k, k);
    }
    constexpr int TriangleStarts[6] = {16, 17, 18, 20, 18, 17};
    for (int i = 0; i < 6; ++i) {
        int row = 10 + i;
        int start = 4 + i % 2;
        int t = TriangleStarts[i];
        // For i = 0 the diamonds fill columns 4 to 14, the blank is 15 and the triangles run from
        // 16 to 30.
        runs.push_back({row, start, t - 1 - start, Diamond, Blue});
        runs.push_back({row, t - 1, 1, ' ', Colour::Black});
        runs.push_back({row, t, 31 - t, RightTriangle, Cyan});
        runs.push_back({row, 31, 1, ' ', Colour::Black});
        runs.push_back({row, 32, 6, LeftTriangle, LightCyan});
    }
    return runs;
}

} // namespace

const std::vector<EmblemRun>& emblem() {
    // Initialised once, on the first call, so the returned reference stays valid for later
    // callers.
    static const std::vector<EmblemRun> runs = buildEmblem();
    return runs;
}

} // namespace il::splash
