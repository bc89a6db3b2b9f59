/*
 * Sets console colours from two roles, through the scheme in use.
 */
#include "programs/teambase/TeamBaseColours.h"

#include "services/Console.h"

namespace il {

void ColourScheme::use(Console& con, Role fg, Role bg) const {
    con.setColour(ink(fg), colour(bg));
}

} // namespace il
