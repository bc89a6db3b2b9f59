#pragma once

#include "services/Services.h"

namespace il {

// The launcher: two splash screens over a background tune, then the main menu.
void runLauncher(ProgramContext& ctx);

} // namespace il
