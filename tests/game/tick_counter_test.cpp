// tick_counter_test.cpp: milliseconds from a counter and its frequency: rounding, the 2^32 wrap, no overflow.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/tick_counter.h"

namespace {

constexpr uint64_t TenMegahertz = 10000000;  // what current Windows and Wine report
constexpr uint64_t PowerTimerHertz = 3579545;  // the ACPI power-management timer: not a multiple of 1000
constexpr uint64_t ProcessorHertz = 2800000000;  // a processor clock, as older Windows reports it
constexpr uint64_t CountLimit = UINT64_MAX;

}  // namespace

TEST(TickCounter, WholeMillisecondsRoundedDownAndWrappedAt2To32)
{
    struct Case {
        uint64_t count;
        uint64_t frequency;
        uint32_t expected;
    };
    const Case cases[] = {
        {0, TenMegahertz, 0},
        {9999, TenMegahertz, 0},  // 0.9999 ms is not yet a millisecond
        {10000, TenMegahertz, 1},
        {123456789, TenMegahertz, 12345},
        {3579, PowerTimerHertz, 0},
        {3580, PowerTimerHertz, 1},
        {1789773, PowerTimerHertz, 500},
        {PowerTimerHertz, PowerTimerHertz, 1000},
        // The last millisecond before the wrap and the first after it.
        {42949672950000, TenMegahertz, 4294967295u},
        {42949672969999, TenMegahertz, 0},
        {4294967295000, 1000000, 4294967295u},
        {4294967296000, 1000000, 0},
        // Counts whose product with 1000 leaves 64 bits far behind.
        {CountLimit, TenMegahertz, 3133608139u},
        {CountLimit, PowerTimerHertz, 136928483u},
        {CountLimit, ProcessorHertz, 3938018699u},
        // Frequencies so high that even the rest of a second times 1000 does not fit.
        {CountLimit - 1, CountLimit, 999},
        {uint64_t{1} << 62, uint64_t{1} << 63, 500},
        {(uint64_t{1} << 63) - 1, uint64_t{1} << 63, 999},
        {CountLimit, CountLimit / 1000 + 1, 999999},
        {12345, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MillisecondsFromCounter(c.count, c.frequency), c.expected)
            << "count " << c.count << " at " << c.frequency << " per second";
    }
}

// What the engine relies on: across the 2^32 wrap the unsigned difference of two ticks is the time
// between them, and tick by tick of the counter the milliseconds never step back or skip one.
TEST(TickCounter, DifferencesHoldAcrossTheWrap)
{
    const uint64_t frequencies[] = {TenMegahertz, PowerTimerHertz, ProcessorHertz, 1000, 1};
    const uint64_t wrapMs = uint64_t{1} << 32;
    for (uint64_t frequency : frequencies) {
        // Two seconds before the wrap to three seconds after it.
        uint64_t before = (wrapMs - 2000) * frequency / 1000;
        uint64_t after = before + 5 * frequency;
        EXPECT_EQ(MillisecondsFromCounter(after, frequency) - MillisecondsFromCounter(before, frequency), 5000u)
            << frequency;

        uint64_t atWrap = wrapMs * frequency / 1000;
        uint32_t previous = MillisecondsFromCounter(atWrap - 20000, frequency);
        for (uint64_t count = atWrap - 20000 + 1; count < atWrap + 20000; ++count) {
            uint32_t now = MillisecondsFromCounter(count, frequency);
            uint32_t step = now - previous;
            ASSERT_LE(step, frequency >= 1000 ? 1u : 1000u) << "count " << count << " at " << frequency;
            previous = now;
        }
    }
}
