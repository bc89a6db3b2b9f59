#pragma once

#include <string>

namespace il {

// Loads one of the system's own modules: a shared library built beside the executable and
// installed into the package's library folder (../lib/TRIPLET/inningledger from the binary's
// folder, INNINGLEDGER_MODULE_DIR), for the parts whose libraries only some runs need (the PDF
// renderer and cairo, the audio output and its sound libraries). The module stays loaded
// until unloaded. Returns its handle, or nullptr with the reasons in `why`.
void* loadOwnModule(const char* name, std::string& why);

// A symbol of a loaded module; nullptr with the reason in `why` when it has none.
void* moduleSymbol(void* module, const char* symbol, std::string& why);

} // namespace il
