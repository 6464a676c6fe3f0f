// shutdown.h: the end of a run, and the flags that keep it to once per run.
#pragma once

#include <cstdint>

// Set once the skin is loaded at start-up: from then on a run ends through Shutdown.
extern int32_t startupComplete;
// Set by the first Shutdown; afterwards nothing may draw, play or start a game.
extern int32_t shutdownDone;

// Releases the skin pictures, writes the settings (a failed write shows its message), releases the
// drawing surface, closes the help viewer and ends the message loop. Runs once; later calls (a window destroyed afterwards) do nothing,
// and before the skin is loaded a run ends without writing anything.
void Shutdown();
