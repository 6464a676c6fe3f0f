// no_turns.cpp: the rules' outward calls besides the view's, doing nothing, for binaries that draw
// positions but never play a turn (the presentation tests, the render tool, the skin benchmark).
#include "engine/sound_seam.h"
#include "engine/turn_seam.h"

int32_t PlaySoundEffect(const char*, int32_t) { return 0; }
void TakeUndoSnapshot() {}
void SetStepBackAvailable(int32_t) {}
void GameOver() {}
