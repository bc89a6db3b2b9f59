#pragma once

#include "services/Colour.h"
#include "services/Console.h"

namespace il::teamupdate {

// A foreground and a background, set together: the colour roles of the team update screen
// and its line score are tables of these.
struct Paint {
    Ink foreground;
    Colour background;
};

inline void usePaint(Console& con, Paint paint) {
    con.setColour(paint.foreground, paint.background);
}

} // namespace il::teamupdate
