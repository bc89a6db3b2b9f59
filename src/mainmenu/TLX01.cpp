// Placeholder until the main menu lands: keeps the build linking. Replace this whole file.
#include "mainmenu/TLX01.h"

#include "services/Errors.h"

namespace il {

void runTLX01(ProgramContext&) { throw RuntimeError(err::UnmatchedChoice, "main menu not built"); }

} // namespace il
