// game_code.h: a game's code (type, generator version, seed and a check character) and the daily game's seed.
#pragma once

#include <cstdint>

// A code reads "L1-7K3Q-M9XF": the type's letter (L, S, B), the generator's version (a digit), then seven
// characters of the seed in base 31 and one check character, in two groups of four. The alphabet leaves
// out 0, 1, I, L and O, which look alike, and has one case; a code is read in either case, with or without
// its hyphens and blanks. The check makes the weighted sum 1*type + 2*version + 3*s0 + ... + 9*s6 +
// 10*check a multiple of 31: as 31 is prime, every change of one character and every swap of two
// different neighbours breaks it.
constexpr const char* GameCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr int32_t GameCodeBase = 31;
constexpr int32_t GameCodeSeedDigits = 7;
constexpr const char* GameTypeLetters = "LSB";
// The 12 characters and the terminating zero.
constexpr int32_t GameCodeSize = 13;

// type 0..2, seed below SeedCount (engine/game_random.h); out receives the code.
void FormatGameCode(uint8_t gameType, uint64_t seed, char out[GameCodeSize]);
// 0 = text is a code of this program's generator and *gameType, *seed hold what it names; 1 = it is not
// (too long or short, a character outside the alphabet, another version, a failed check), nothing written.
int32_t ParseGameCode(const char* text, uint8_t* gameType, uint64_t* seed);

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
int64_t DaysFromDate(int32_t year, int32_t month, int32_t day);
void DateFromDays(int64_t days, int32_t* year, int32_t* month, int32_t* day);

// The day's game: Lines, of a seed given by the UTC date alone, the same for every player. Dates from
// 1970-01-01 for DailySeedCount days have one; an earlier or later date is taken as the nearest one.
uint64_t DailySeed(int32_t year, int32_t month, int32_t day);
// 1 and the date when seed is a daily game's, else 0.
int32_t DailyDate(uint64_t seed, int32_t* year, int32_t* month, int32_t* day);
