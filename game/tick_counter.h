// tick_counter.h: the millisecond tick computed from a high-resolution counter and its frequency.
#pragma once

#include <cstdint>

// The whole milliseconds in count ticks of a counter that runs at frequency ticks per second, wrapped at
// 2^32 like the system's millisecond counter (so tick differences stay uint32_t now - start). Exact,
// with no overflow, for every count and every frequency; 0 for a frequency of 0.
uint32_t MillisecondsFromCounter(uint64_t count, uint64_t frequency);
