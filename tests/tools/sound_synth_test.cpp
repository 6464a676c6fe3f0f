// sound_synth_test.cpp: the synthesised effects' lengths, silent ends and levels, and the wave file header.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/soundgen/sound_synth.h"

// Checks the sound effects by number, in pairs, and as wave file bytes. The first test walks a
// table of expected names and durations and looks at the samples' ends and peak. The second
// compares the samples of different effects, and the third sets a four-sample file against a
// header written out by hand.
TEST(SoundSynth, EachEffectHasItsLengthSilentEndsAndNoClipping)
{
    struct Case {
        const char* name;
        int32_t shortestMs;
        int32_t longestMs;
    };
    // A row's position is the effect's number, so a new effect needs its row at the matching
    // index.
    const Case cases[SoundEffectCount] = {
        {"move", 40, 60},
        {"destroy", 300, 400},
        {"jump", 100, 140},
        {"cantmove", 130, 170},
    };
    for (int32_t effect = 0; effect < SoundEffectCount; ++effect) {
        const Case& c = cases[effect];
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(SoundEffectName(effect), c.name);
        std::vector<int16_t> samples = SynthesizeSound(effect);
        // Multiplying first keeps the precision: at 22050 samples a second, 1103 samples give 50
        // ms, rounded down.
        int32_t ms = static_cast<int32_t>(samples.size() * 1000 / SoundRate);
        EXPECT_GE(ms, c.shortestMs);
        EXPECT_LE(ms, c.longestMs);
        // ASSERT leaves the test here, because the reads below need samples to exist.
        ASSERT_GT(samples.size(), 8u);
        // Restarted at every step of a path, an effect must begin at silence and rise gently: no click.
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        EXPECT_LT(std::abs(samples[1]), 200);
        EXPECT_LT(std::abs(samples[samples.size() - 2]), 200);
        int32_t peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
        EXPECT_GT(peak, 32767 / 5);
        EXPECT_LT(peak, 32767 / 2);
    }
    // The count is one past the last effect, so it tests the upper bound as -1 tests the lower.
    EXPECT_TRUE(SynthesizeSound(SoundEffectCount).empty());
    EXPECT_EQ(SoundEffectName(-1), nullptr);
}

TEST(SoundSynth, EffectsDifferFromOneAnother)
{
    for (int32_t a = 0; a < SoundEffectCount; ++a) {
        for (int32_t b = a + 1; b < SoundEffectCount; ++b) {
            EXPECT_NE(SynthesizeSound(a), SynthesizeSound(b)) << a << " " << b;
        }
    }
}

TEST(SoundSynth, WaveFileIsMonoSixteenBitPcm)
{
    std::vector<int16_t> samples = {0, 1000, -1000, 0};
    std::vector<uint8_t> bytes = WaveFileBytes(samples);
    // 44 is the 52-byte file less its first 8 bytes; 0xAC44 is 44100 bytes a second, twice the
    // rate 0x5622 (22050).
    const uint8_t expected[WaveHeaderSize] = {
        'R', 'I', 'F',  'F',  44, 0, 0,    0,    'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16,  0,   0, 0, 1, 0,
        1,   0,   0x22, 0x56, 0,  0, 0x44, 0xAC, 0,   0,   2,   0,   16,  0,   'd', 'a', 't', 'a', 8, 0, 0, 0,
    };
    ASSERT_EQ(bytes.size(), WaveHeaderSize + 8u);
    EXPECT_EQ(std::memcmp(bytes.data(), expected, WaveHeaderSize), 0);
    EXPECT_EQ(bytes[46], 0xE8);  // 1000, little-endian
    EXPECT_EQ(bytes[47], 0x03);
    EXPECT_EQ(bytes[48], 0x18);  // -1000
    EXPECT_EQ(bytes[49], 0xFC);
}
