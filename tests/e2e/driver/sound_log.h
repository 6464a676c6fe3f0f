// sound_log.h: reading the sound requests out of Wine's winmm trace of the game (WINEDEBUG=+timestamp,+winmm).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One sound file the game asked the platform to play: its path as the game built it, and the trace's
// time stamp in milliseconds (-1 when the line carries none).
struct SoundRequest {
    std::string path;
    int64_t ms;
};

// The requests in the trace text, in order. Only complete lines count: the game may be writing the last.
std::vector<SoundRequest> ParseSoundRequests(const std::string& log);

// The effect name when path is "<folder>\<name>.wav" (letter case and doubled separators aside), else "".
std::string SoundEffectOf(const std::string& path, const std::string& folder);
