/*
 * Clamps the innings to 1 to 40 and takes the first layout long enough, relying on the table's
 * ascending order: 13 innings passes the 12 limit and gets the 15 layout.
 */
#include "programs/entry/LineScoreLayout.h"

#include <algorithm>

namespace il::teamupdate {

LineScoreLayout::LineScoreLayout(int innings)
    : innings_(std::clamp(innings, 1, LineScoreLayouts.back().upToInnings)),
      kind_(&LineScoreLayouts.back()) {
    for (const LineScoreLayoutKind& kind : LineScoreLayouts) {
        if (innings_ <= kind.upToInnings) {
            kind_ = &kind;
            break;
        }
    }
}

} // namespace il::teamupdate
