// random_numbers.h: the program's one pseudo-random generator and its seed from the time of day.
#pragma once

#include <cstdint>

// wMilliseconds + wSecond + wMinute * wHour of the UTC time, in unsigned 32-bit arithmetic (0..2415).
uint32_t RandomSeedFromTime(uint16_t milliseconds, uint16_t second, uint16_t minute, uint16_t hour);
// Seeds the generator once at start-up; RandomNumber (engine/seams.h) draws from it.
void SeedRandomNumbers(uint32_t seed);
