// sound.cpp: playing the game's sound effects from the sound folder of the start directory.
#include <windows.h>
#include <mmsystem.h>

#include "engine/seams.h"
#include "game/data_paths.h"
#include "windows/late_functions.h"
#include "windows/front_end.h"

namespace {

// The sound library is loaded on the first sound, not at start, where it cost about 20 ms before the
// first frame under Wine. Loaded late it holds the first sound's move for 11-17 ms once, too little
// to notice; the audio device itself is opened by the library's own thread, as before.

}  // namespace

int32_t PlaySoundEffect(const char* name, int32_t flags)
{
    char path[DataPathSize];
    // A path that does not fit is not played at all: a shortened one could name another file.
    if (BuildSoundPath(path, sizeof path, frontEnd.startDirectory, name) != 0) {
        return 0;
    }
    // Without the sound library the game goes on silent.
    FARPROC found = FindLateFunction(&frontEnd.playFunction);
    if (found == nullptr) {
        return 0;
    }
    return LateCast<decltype(&sndPlaySoundA)>(found)(path, static_cast<UINT>(flags) | SND_ASYNC);
}
