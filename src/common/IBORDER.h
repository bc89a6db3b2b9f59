#pragma once

namespace il {

class Console;

// Double-line frame round the whole screen; the inside is left as it is and the cursor is made
// visible. The colours stay set for the caller's text.
void IBORDER(Console& con, int foreground, int background);

} // namespace il
