// sound_seam.h: the sound effects the rules ask for.
#pragma once

#include <cstdint>

// Called by the engine (move, explosion, jump, "can't move"). Supplied by the front end: it starts the
// named effect ("move", "destroy", "jump", "cantmove") and returns at once. flags is SoundCutOff or
// SoundNoStop (engine/game_state.h).
int32_t PlaySoundEffect(const char* name, int32_t flags);
