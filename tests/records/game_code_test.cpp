// game_code_test.cpp: game codes (their check against every typo of one character and every swap of
// neighbours) and the daily game's seed of a date.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/game_random.h"
#include "engine/game_state.h"
#include "records/game_code.h"

namespace {

// The string is built up to the terminating NUL, so the length checked in the tests also shows
// where FormatGameCode ended its text.
std::string Code(uint8_t type, uint64_t seed)
{
    char code[GameCodeSize];
    FormatGameCode(type, seed, code);
    return code;
}

// Seeds at the edges of the range and spread over it.
const uint64_t SampleSeeds[] = {
    0, 1, 30, 31, 961, 123456789, OrdinarySeedCount - 1, OrdinarySeedCount, SeedCount - 1, 9876543210ULL};

}  // namespace

TEST(GameCode, ReadsBackTheTypeAndSeedItWasWrittenFrom)
{
    for (uint8_t type = 0; type < GameTypeCount; type++) {
        for (uint64_t seed : SampleSeeds) {
            std::string code = Code(type, seed);
            SCOPED_TRACE(code);
            // The length is settled before single characters are indexed: letter, '1', hyphen,
            // four characters, hyphen, four characters make 12.
            ASSERT_EQ(code.size(), 12u);
            EXPECT_EQ(code[0], GameTypeLetters[type]);
            EXPECT_EQ(code[1], '1');
            EXPECT_EQ(code[2], '-');
            EXPECT_EQ(code[7], '-');
            // 9 is no game type, so a parse that returned 0 without writing the type would be
            // noticed.
            uint8_t readType = 9;
            uint64_t readSeed = 0;
            ASSERT_EQ(ParseGameCode(code.c_str(), &readType, &readSeed), 0);
            EXPECT_EQ(readType, type);
            EXPECT_EQ(readSeed, seed);
        }
    }
}

TEST(GameCode, IsReadInEitherCaseWithOrWithoutItsHyphens)
{
    std::string code = Code(GameBlocks, 123456789);
    std::string lower;
    std::string plain;
    for (char c : code) {
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (c != '-') plain += c;
    }
    // The last form breaks the code where no hyphen belongs: "L1ZZYWHJ6A" would become "L1ZZ
    // YWHJ6A". Spaces are skipped wherever they stand, not just at the group ends.
    const std::string forms[] = {lower, plain, " " + code + " ", plain.substr(0, 4) + " " + plain.substr(4)};
    for (const std::string& form : forms) {
        uint8_t type = 0;
        uint64_t seed = 0;
        EXPECT_EQ(ParseGameCode(form.c_str(), &type, &seed), 0) << form;
        EXPECT_EQ(seed, 123456789u) << form;
        EXPECT_EQ(type, GameBlocks) << form;
    }
}

TEST(GameCode, ItsCheckCatchesEveryChangeOfOneCharacterAndEverySwapOfNeighbours)
{
    // Every character a player could type in place of another: the alphabet, the type letters, the digits
    // and the look-alikes the alphabet leaves out.
    const std::string typed = std::string(GameCodeAlphabet) + "LSB0123456789IO";
    for (uint8_t type = 0; type < GameTypeCount; type++) {
        for (uint64_t seed : SampleSeeds) {
            const std::string code = Code(type, seed);
            for (size_t at = 0; at < code.size(); at++) {
                if (code[at] == '-') continue;
                for (char c : typed) {
                    // Putting the same character back is no change, and the code would rightly be
                    // read. Lower case is not tried for the same reason: it names the same game.
                    if (c == code[at]) continue;
                    std::string changed = code;
                    changed[at] = c;
                    uint8_t t = 0;
                    uint64_t s = 0;
                    EXPECT_EQ(ParseGameCode(changed.c_str(), &t, &s), 1) << code << " -> " << changed;
                }
            }
            for (size_t at = 0; at + 1 < code.size(); at++) {
                // Swapping two equal neighbours, such as the ZZ in "L1-ZZYW-HJ6A", gives the same
                // code again, which has to be accepted.
                if (code[at] == code[at + 1]) continue;
                std::string swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                uint8_t t = 0;
                uint64_t s = 0;
                // A hyphen moved names the same game; any other swap is refused.
                if (ParseGameCode(swapped.c_str(), &t, &s) == 0) {
                    EXPECT_TRUE(code[at] == '-' || code[at + 1] == '-') << code << " -> " << swapped;
                    EXPECT_EQ(s, seed);
                    EXPECT_EQ(t, type);
                }
            }
        }
    }
}

TEST(GameCode, RefusesWhatIsNoCode)
{
    const std::string good = Code(GameLines, 4242);
    // In order: nothing at all, one character short, one too many, another digit after the letter,
    // an unknown type letter, far more leading spaces than the single one accepted above, bytes
    // outside ASCII, and a tab and newline, which are not skipped as spaces are.
    const std::string cases[] = {
        "",
        good.substr(0, 11),
        good + "2",
        "L2" + good.substr(2),
        "X" + good.substr(1),
        std::string(200, ' ') + good,
        "L1-7K3Q-M9X\xC3\xA9",
        good.substr(0, 3) + "\t" + good.substr(3) + "\n",
    };
    for (const std::string& text : cases) {
        // Both results start at 7, which is neither a type nor the seed of the good code, so a
        // refused parse that wrote part of its result would show.
        uint8_t type = 7;
        uint64_t seed = 7;
        EXPECT_EQ(ParseGameCode(text.c_str(), &type, &seed), 1) << text;
        EXPECT_EQ(type, 7) << "nothing written";
        EXPECT_EQ(seed, 7u);
    }
    uint8_t type = 0;
    uint64_t seed = 0;
    EXPECT_EQ(ParseGameCode(nullptr, &type, &seed), 1);
}

TEST(DailyGame, EachDateHasItsOwnSeedAboveTheOrdinaryOnes)
{
    // The daily code of a fixed date: the same for every player, every build.
    uint64_t seed = DailySeed(2026, 12, 19);
    // A day's seed is the count of ordinary seeds plus the days since 1970-01-01. 19 December 2026
    // is day 20806, so daily seeds lie above the ordinary range and rise by one a day.
    EXPECT_EQ(seed, OrdinarySeedCount + 20806);
    EXPECT_EQ(Code(GameLines, seed), "L1-ZZYW-HJ6A");
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    ASSERT_EQ(DailyDate(seed, &year, &month, &day), 1);
    // Packing the date into one number checks its three parts at once: 2026 * 10000 + 12 * 100 +
    // 19 = 20261219.
    EXPECT_EQ(year * 10000 + month * 100 + day, 20261219);
    EXPECT_EQ(DailySeed(2026, 12, 20), seed + 1);
    // Twelve days remain in December after the 19th, and one more reaches 1 January.
    EXPECT_EQ(DailySeed(2027, 1, 1), seed + 13);
    EXPECT_EQ(DailyDate(OrdinarySeedCount - 1, &year, &month, &day), 0) << "an ordinary game is no day's";
}

TEST(DailyGame, DatesAndDaysAgreeAcrossLeapYearsAndCenturies)
{
    // The pairs to watch: 2000 is a leap year, so 29 February and 1 March are neighbours, while
    // 2100 is not one. The day before the epoch is -1, so the division into years must also work
    // below zero.
    const struct {
        int32_t year, month, day;
        int64_t days;
    } cases[] = {{1970, 1, 1, 0},     {2000, 2, 29, 11016}, {2000, 3, 1, 11017},
                 {2100, 3, 1, 47541}, {1969, 12, 31, -1},   {2024, 12, 31, 20088}};
    for (const auto& c : cases) {
        EXPECT_EQ(DaysFromDate(c.year, c.month, c.day), c.days) << c.year << "-" << c.month << "-" << c.day;
        int32_t year = 0;
        int32_t month = 0;
        int32_t day = 0;
        DateFromDays(c.days, &year, &month, &day);
        EXPECT_EQ(year * 10000 + month * 100 + day, c.year * 10000 + c.month * 100 + c.day);
    }
    // Covers about 2190 years on either side of 1970 in weekly steps. The first mismatch ends the
    // test, as some 228,000 dates are tried.
    for (int64_t days = -800000; days < 800000; days += 7) {
        int32_t year = 0;
        int32_t month = 0;
        int32_t day = 0;
        DateFromDays(days, &year, &month, &day);
        ASSERT_EQ(DaysFromDate(year, month, day), days);
    }
}
