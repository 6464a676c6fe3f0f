// tick_counter.cpp: the millisecond tick computed from a high-resolution counter and its frequency.
#include "game/tick_counter.h"

namespace {

constexpr uint64_t MillisecondsPerSecond = 1000;
constexpr uint64_t DecimalBase = 10;
constexpr int32_t MillisecondDigits = 3;

// floor(rest * 1000 / frequency) for rest < frequency when rest * 1000 would not fit in 64 bits (only a
// frequency above 1.8e16 per second gets here): one decimal digit at a time, each step multiplying
// the remainder by ten through additions that never leave [0, frequency).
uint64_t SubSecondByDigits(uint64_t rest, uint64_t frequency)
{
    uint64_t milliseconds = 0;
    for (int32_t digit = 0; digit < MillisecondDigits; ++digit) {
        uint64_t product = 0;
        uint64_t carried = 0;
        for (uint64_t step = 0; step < DecimalBase; ++step) {
            // product + rest, reduced below frequency: both are below it, so compare with the room left.
            if (product >= frequency - rest) {
                product -= frequency - rest;
                ++carried;
            } else {
                product += rest;
            }
        }
        milliseconds = milliseconds * DecimalBase + carried;
        rest = product;
    }
    return milliseconds;
}

}  // namespace

uint32_t MillisecondsFromCounter(uint64_t count, uint64_t frequency)
{
    if (frequency == 0) {
        return 0;
    }
    // count * 1000 overflows after a few days of a GHz counter, so whole seconds and the rest are
    // turned into milliseconds apart. The seconds' product may wrap past 2^64: only its low 32 bits
    // are kept, and unsigned wrapping leaves those right.
    uint64_t seconds = count / frequency;
    uint64_t rest = count % frequency;
    uint64_t subSecond = rest <= UINT64_MAX / MillisecondsPerSecond ? rest * MillisecondsPerSecond / frequency
                                                                    : SubSecondByDigits(rest, frequency);
    return static_cast<uint32_t>(seconds * MillisecondsPerSecond + subSecond);
}
