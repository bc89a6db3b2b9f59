#pragma once

#include "common/ScreenText.h"
#include "services/Colour.h"

namespace il {

class Console;

// Double-line box with its inside blanked; the cursor's visibility is not changed. The colours
// stay set for the caller's text.
void drawMenuBox(Console& con, Ink foreground, Colour background, int topRow, int leftColumn,
                 int bottomRow, int rightColumn);
inline void drawMenuBox(Console& con, ColourPair colours, const Box& box) {
    drawMenuBox(con, colours.foreground, colours.background, box.top, box.left, box.bottom,
                box.right);
}

} // namespace il
