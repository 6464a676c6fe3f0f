// sound_synth.h: the four sound effects of the game, synthesised from code, and the wave file they go into.
#pragma once

#include <cstdint>
#include <vector>

constexpr int32_t SoundRate = 22050;
constexpr int32_t SoundBits = 16;
constexpr int32_t WaveHeaderSize = 44;

enum SoundEffectId : int32_t { SoundMove, SoundDestroy, SoundJump, SoundCantMove, SoundEffectCount };

// The file name of each effect without folder and extension, as the game asks for it.
const char* SoundEffectName(int32_t effect);

// Mono samples at SoundRate. Every effect starts and ends on a zero sample, so that cutting one off
// with the next gives no click.
std::vector<int16_t> SynthesizeSound(int32_t effect);

// A RIFF/WAVE file: PCM, one channel, SoundRate, 16 bits.
std::vector<uint8_t> WaveFileBytes(const std::vector<int16_t>& samples);
