#pragma once

#include "services/Colour.h"

namespace il {

class Console;

// Double-line frame round the whole screen; the inside is left as it is and the cursor is made
// visible. The colours stay set for the caller's text.
void drawScreenFrame(Console& con, Ink foreground, Colour background);
inline void drawScreenFrame(Console& con, ColourPair colours) {
    drawScreenFrame(con, colours.foreground, colours.background);
}

} // namespace il
