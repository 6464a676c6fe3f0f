// game_code.cpp: writing and reading game codes with their check, and the dates of the daily games.
#include "records/game_code.h"

#include <cstring>

#include "engine/game_random.h"

namespace {

// Turns a game type and a seed into a short checked text and back, and maps calendar dates to the
// seeds that start at OrdinarySeedCount. Formatting writes the seed as base-31 digits, then solves
// for the check value that brings the weighted sum to a multiple of 31; parsing turns characters
// back into values and accepts them only when that same sum is 0. The daily functions go through a
// day count from 1970-01-01, so a date's seed is that count plus a fixed start. No state is kept
// between calls.
constexpr int32_t CheckModulus = 31;
// 10 * 28 = 280 = 9 * 31 + 1: the inverse of the check character's weight.
constexpr int32_t InverseCheckWeight = 28;
// type, version, seven seed digits, check.
constexpr int32_t CodeValues = 2 + GameCodeSeedDigits + 1;
// Where the hyphens stand in a written code.
constexpr int32_t FirstHyphen = 2;
constexpr int32_t SecondHyphen = 7;

int32_t WeightedSum(const int32_t values[CodeValues], int32_t count)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < count; i++) sum = (sum + (i + 1) * values[i]) % CheckModulus;
    return sum;
}

int32_t AlphabetValue(char c)
{
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const char* at = std::strchr(GameCodeAlphabet, c);
    // strchr also finds the string's closing NUL, so '\0' is ruled out here; it would otherwise
    // get the value 31, one past the last digit.
    return c != '\0' && at ? static_cast<int32_t>(at - GameCodeAlphabet) : -1;
}

int32_t TypeValue(char c)
{
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const char* at = std::strchr(GameTypeLetters, c);
    return c != '\0' && at ? static_cast<int32_t>(at - GameTypeLetters) : -1;
}

}  // namespace

void FormatGameCode(uint8_t gameType, uint64_t seed, char out[GameCodeSize])
{
    int32_t values[CodeValues];
    // A type past 2 is written as type 0, which keeps the index into GameTypeLetters in range.
    values[0] = gameType < 3 ? gameType : 0;
    values[1] = GeneratorVersion;
    uint64_t rest = seed % SeedCount;
    // Filled from the last digit back, so values[2] holds the most significant digit, the order
    // ParseGameCode reads them in.
    for (int32_t i = GameCodeSeedDigits - 1; i >= 0; i--) {
        values[2 + i] = static_cast<int32_t>(rest % GameCodeBase);
        rest /= GameCodeBase;
    }
    int32_t sum = WeightedSum(values, CodeValues - 1);
    // Solves sum + 10 * check = 0 modulo 31. With sum 5: 26 * 28 = 728, which leaves 15, and 5 +
    // 10 * 15 = 155 = 5 * 31. The inner remainder turns 31 into 0 when sum is 0.
    values[CodeValues - 1] = ((CheckModulus - sum) % CheckModulus) * InverseCheckWeight % CheckModulus;

    int32_t at = 0;
    out[at++] = GameTypeLetters[values[0]];
    out[at++] = static_cast<char>('0' + values[1]);
    for (int32_t i = 2; i < CodeValues; i++) {
        if (at == FirstHyphen || at == SecondHyphen) out[at++] = '-';
        out[at++] = GameCodeAlphabet[values[i]];
    }
    out[at] = '\0';
}

int32_t ParseGameCode(const char* text, uint8_t* gameType, uint64_t* seed)
{
    if (!text) return 1;
    int32_t values[CodeValues];
    int32_t count = 0;
    // A code is short: a text many times longer is not one, however many blanks it holds.
    constexpr int32_t LongestText = 64;
    for (int32_t i = 0; text[i] != '\0'; i++) {
        if (i >= LongestText) return 1;
        char c = text[i];
        if (c == '-' || c == ' ' || c == '\t') continue;
        if (count >= CodeValues) return 1;
        int32_t value = -1;
        if (count == 0)
            value = TypeValue(c);
        else if (count == 1)
            value = c == '0' + GeneratorVersion ? GeneratorVersion : -1;
        else
            value = AlphabetValue(c);
        if (value < 0) return 1;
        values[count++] = value;
    }
    // The count is tested first, since WeightedSum reads all ten values and a short text leaves
    // some unset.
    if (count != CodeValues || WeightedSum(values, CodeValues) != 0) return 1;
    uint64_t value = 0;
    for (int32_t i = 0; i < GameCodeSeedDigits; i++)
        value = value * GameCodeBase + static_cast<uint64_t>(values[2 + i]);
    *gameType = static_cast<uint8_t>(values[0]);
    *seed = value;
    return 0;
}

// Civil dates by the days-from-civil method of the proleptic Gregorian calendar: eras of 400 years (146097
// days) from 0000-03-01, so the leap day closes each year.
int64_t DaysFromDate(int32_t year, int32_t month, int32_t day)
{
    int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are shifted to round down: year -1 gives
    // era -1 and yearOfEra 399.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yearOfEra = y - era * 400;
    int64_t m = month > 2 ? month - 3 : month + 9;
    // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m: 31
    // for April, 61 for May.
    int64_t dayOfYear = (153 * m + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void DateFromDays(int64_t days, int32_t* year, int32_t* month, int32_t* day)
{
    int64_t z = days + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365: day 1460, the leap day closing the era's
    // fourth year, gives 1459 / 365 = 3, not 4.
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t m = (5 * dayOfYear + 2) / 153;
    *day = static_cast<int32_t>(dayOfYear - (153 * m + 2) / 5 + 1);
    *month = static_cast<int32_t>(m < 10 ? m + 3 : m - 9);
    *year = static_cast<int32_t>(yearOfEra + era * 400 + (*month <= 2 ? 1 : 0));
}

uint64_t DailySeed(int32_t year, int32_t month, int32_t day)
{
    int64_t days = DaysFromDate(year, month, day);
    if (days < 0) days = 0;
    if (days >= static_cast<int64_t>(DailySeedCount)) days = static_cast<int64_t>(DailySeedCount) - 1;
    return OrdinarySeedCount + static_cast<uint64_t>(days);
}

int32_t DailyDate(uint64_t seed, int32_t* year, int32_t* month, int32_t* day)
{
    if (seed < OrdinarySeedCount || seed >= SeedCount) return 0;
    DateFromDays(static_cast<int64_t>(seed - OrdinarySeedCount), year, month, day);
    return 1;
}
