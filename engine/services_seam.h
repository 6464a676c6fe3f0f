// services_seam.h: the clock and the random numbers the rules run on.
#pragma once

#include <cstdint>

// Called by the engine, the records and the shared flow. TickCount is supplied by the front end: a
// millisecond counter that wraps at 2^32 (tick differences are always uint32_t now - start).
// RandomNumber is supplied by the shared flow (game/random_numbers), seeded once by the front end: a
// uniform generator of non-negative integers. In tests both come from the recording double.
uint32_t TickCount();
uint32_t RandomNumber();

// Called by Delay (engine/game_state) while an animation step waits, with the milliseconds still to go;
// Delay reads TickCount again after each call. Supplied by the front end: the Windows program returns at
// once, so Delay spins and the message loop stands still for the step, as it always has; the browser
// sleeps there, since a frame reaches the screen only while the page's event loop runs. The recording
// double and the tools return at once.
void WaitInDelay(uint32_t remaining);
