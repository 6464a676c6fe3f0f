// recorded_sound.cpp: PlaySoundEffect of the test double.
#include "engine/seams.h"
#include "tests/support/outward_recorder.h"

int32_t PlaySoundEffect(const char* name, int32_t flags)
{
    RecordCall(OpPlaySound, flags, 0, 0, 0, name);
    return 1;
}
