// shutdown.h: the end of a run, once per run (the flags that keep it so are in game/flow_state.h).
#pragma once

#include <cstdint>

#include "game/flow_state.h"

// Releases the skin pictures, writes the settings (a failed write shows its message), releases the
// drawing surface, closes the help viewer and ends the message loop. Runs once; later calls (a window destroyed afterwards) do nothing,
// and before the skin is loaded a run ends without writing anything.
void Shutdown();
