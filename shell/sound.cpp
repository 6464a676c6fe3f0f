// sound.cpp: placeholder until the sound effects are built.
#include "engine/outward.h"

int32_t PlaySoundEffect(const char*, int32_t) { return 0; }
