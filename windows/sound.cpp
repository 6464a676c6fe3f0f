// sound.cpp: playing the game's sound effects from the sound folder of the start directory.
#include <windows.h>
#include <mmsystem.h>

#include "engine/outward.h"
#include "game/data_paths.h"
#include "windows/shell_items.h"

int32_t PlaySoundEffect(const char* name, int32_t flags)
{
    char path[DataPathSize];
    // A path that does not fit is not played at all: a shortened one could name another file.
    if (BuildSoundPath(path, sizeof path, shellItems.startDirectory, name) != 0) {
        return 0;
    }
    return sndPlaySoundA(path, static_cast<UINT>(flags) | SND_ASYNC);
}
