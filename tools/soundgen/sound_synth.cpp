// sound_synth.cpp: synthesising the move, destroy, jump and cantmove effects and writing wave files.
#include "tools/soundgen/sound_synth.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double FullScale = 32767.0;

struct EffectShape {
    const char* name;
    double seconds;
    double peak;  // of full scale, after the effect is normalised
};

const EffectShape effectShapes[SoundEffectCount] = {
    {"move", 0.050, 0.30},
    {"destroy", 0.350, 0.45},
    {"jump", 0.120, 0.40},
    {"cantmove", 0.150, 0.35},
};

// Rises from 0 to 1 over attack seconds with half a cosine, so that the first sample is silent and the
// slope starts flat.
double Attack(double t, double attack) { return t >= attack ? 1.0 : 0.5 - 0.5 * std::cos(Pi * t / attack); }

// Falls from 1 to 0 over the last release seconds before length.
double Release(double t, double length, double release)
{
    double left = length - t;
    return left >= release ? 1.0 : (left <= 0.0 ? 0.0 : 0.5 - 0.5 * std::cos(Pi * left / release));
}

// A soft wooden tick: two sines an octave and a fifth apart under a quick exponential decay.
double MoveSample(double t, double length)
{
    double body = std::sin(2.0 * Pi * 880.0 * t) + 0.45 * std::sin(2.0 * Pi * 1320.0 * t);
    return body * Attack(t, 0.003) * std::exp(-t / 0.012) * Release(t, length, 0.010);
}

// A small generator of its own, so the sparkles come out the same on every build.
uint32_t NextSparkle(uint32_t* state)
{
    *state = *state * 1664525u + 1013904223u;
    return *state >> 8;
}

// A burst of glassy pings at rising pitches over a short falling chime.
std::vector<double> DestroyWave(int32_t count, double length)
{
    std::vector<double> wave(static_cast<size_t>(count), 0.0);
    uint32_t state = 2024;
    constexpr int32_t Sparkles = 18;
    for (int32_t i = 0; i < Sparkles; ++i) {
        double start = 0.015 * i + 0.004 * (NextSparkle(&state) % 100) / 100.0;
        double frequency = 1800.0 + 120.0 * i + 900.0 * (NextSparkle(&state) % 100) / 100.0;
        double weight = 0.55 + 0.45 * (NextSparkle(&state) % 100) / 100.0;
        for (int32_t n = 0; n < count; ++n) {
            double t = static_cast<double>(n) / SoundRate - start;
            if (t < 0.0) {
                continue;
            }
            wave[static_cast<size_t>(n)] +=
                weight * std::sin(2.0 * Pi * frequency * t) * Attack(t, 0.002) * std::exp(-t / 0.035);
        }
    }
    double phase = 0.0;
    for (int32_t n = 0; n < count; ++n) {
        double t = static_cast<double>(n) / SoundRate;
        double frequency = 1200.0 - 500.0 * t / length;
        phase += 2.0 * Pi * frequency / SoundRate;
        wave[static_cast<size_t>(n)] += 1.2 * std::sin(phase) * Attack(t, 0.004) * std::exp(-t / 0.12);
        wave[static_cast<size_t>(n)] *= Release(t, length, 0.060);
    }
    return wave;
}

// A rubbery boing: a sine that swoops down in pitch with a little wobble.
double JumpFrequency(double t) { return 260.0 + 420.0 * std::exp(-t / 0.030) + 18.0 * std::sin(2.0 * Pi * 28.0 * t); }

// A low muted buzz: odd harmonics of a low note, thinned out towards the top so it does not rasp.
double CantMoveSample(double t, double length)
{
    constexpr double Root = 98.0;
    double body = std::sin(2.0 * Pi * Root * t) + 0.33 * std::sin(2.0 * Pi * 3.0 * Root * t) +
                  0.12 * std::sin(2.0 * Pi * 5.0 * Root * t) + 0.05 * std::sin(2.0 * Pi * 7.0 * Root * t);
    double flutter = 1.0 - 0.25 * (0.5 - 0.5 * std::cos(2.0 * Pi * 24.0 * t));
    return body * flutter * Attack(t, 0.008) * Release(t, length, 0.045);
}

std::vector<double> RawWave(int32_t effect, int32_t count, double length)
{
    if (effect == SoundDestroy) {
        return DestroyWave(count, length);
    }
    std::vector<double> wave(static_cast<size_t>(count), 0.0);
    double phase = 0.0;
    for (int32_t n = 0; n < count; ++n) {
        double t = static_cast<double>(n) / SoundRate;
        double value = 0.0;
        if (effect == SoundMove) {
            value = MoveSample(t, length);
        } else if (effect == SoundJump) {
            value = std::sin(phase) * Attack(t, 0.004) * Release(t, length, 0.040);
            phase += 2.0 * Pi * JumpFrequency(t) / SoundRate;
        } else {
            value = CantMoveSample(t, length);
        }
        wave[static_cast<size_t>(n)] = value;
    }
    return wave;
}

void PutU16(std::vector<uint8_t>* bytes, uint32_t value)
{
    bytes->push_back(static_cast<uint8_t>(value & 0xFF));
    bytes->push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>* bytes, uint32_t value)
{
    PutU16(bytes, value & 0xFFFF);
    PutU16(bytes, value >> 16);
}

void PutTag(std::vector<uint8_t>* bytes, const char* tag)
{
    for (int32_t i = 0; i < 4; ++i) {
        bytes->push_back(static_cast<uint8_t>(tag[i]));
    }
}

}  // namespace

const char* SoundEffectName(int32_t effect)
{
    return effect >= 0 && effect < SoundEffectCount ? effectShapes[effect].name : nullptr;
}

std::vector<int16_t> SynthesizeSound(int32_t effect)
{
    if (effect < 0 || effect >= SoundEffectCount) {
        return {};
    }
    const EffectShape& shape = effectShapes[effect];
    int32_t count = static_cast<int32_t>(std::lround(shape.seconds * SoundRate));
    std::vector<double> wave = RawWave(effect, count, shape.seconds);
    double loudest = 0.0;
    for (double value : wave) {
        loudest = std::fmax(loudest, std::fabs(value));
    }
    double gain = loudest > 0.0 ? shape.peak * FullScale / loudest : 0.0;
    std::vector<int16_t> samples(wave.size());
    for (size_t n = 0; n < wave.size(); ++n) {
        samples[n] = static_cast<int16_t>(std::lround(wave[n] * gain));
    }
    // The envelopes reach zero at both ends; rounding must not leave a step there either.
    if (!samples.empty()) {
        samples.front() = 0;
        samples.back() = 0;
    }
    return samples;
}

std::vector<uint8_t> WaveFileBytes(const std::vector<int16_t>& samples)
{
    constexpr uint32_t BlockAlign = SoundBits / 8;
    uint32_t dataSize = static_cast<uint32_t>(samples.size()) * BlockAlign;
    std::vector<uint8_t> bytes;
    bytes.reserve(WaveHeaderSize + dataSize);
    PutTag(&bytes, "RIFF");
    PutU32(&bytes, WaveHeaderSize - 8 + dataSize);
    PutTag(&bytes, "WAVE");
    PutTag(&bytes, "fmt ");
    PutU32(&bytes, 16);
    PutU16(&bytes, 1);  // PCM
    PutU16(&bytes, 1);  // mono
    PutU32(&bytes, SoundRate);
    PutU32(&bytes, SoundRate * BlockAlign);
    PutU16(&bytes, BlockAlign);
    PutU16(&bytes, SoundBits);
    PutTag(&bytes, "data");
    PutU32(&bytes, dataSize);
    for (int16_t sample : samples) {
        PutU16(&bytes, static_cast<uint16_t>(sample));
    }
    return bytes;
}
