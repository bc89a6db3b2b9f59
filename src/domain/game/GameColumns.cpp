// Compiled on its own so that the column table stays a self-contained header.
#include "domain/game/GameColumns.h"
