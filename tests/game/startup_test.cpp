// startup_test.cpp: the random seed from the time of day, the generator, the skin path of the command line and
// the skins a start tries in their order.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "game/command_line.h"
#include "game/random_numbers.h"
#include "game/start_up.h"
#include "tests/game/game_fakes.h"

namespace {

struct SeedCase {
    uint16_t milliseconds, second, minute, hour;
    uint32_t seed;
};

TEST(RandomSeed, MillisecondsPlusSecondsPlusMinutesTimesHours)
{
    const SeedCase cases[] = {
        {0, 0, 0, 0, 0},
        {999, 59, 59, 23, 2415},
        {500, 30, 59, 0, 530},  // minutes count for nothing at hour 0
        {0, 0, 10, 12, 120},
        // The fields are unsigned 16-bit; the sum is taken in 32 bits and does not wrap at 65535.
        {65535, 65535, 65535, 65535, 65535u + 65535u + 65535u * 65535u},
    };
    for (const SeedCase& c : cases) {
        EXPECT_EQ(RandomSeedFromTime(c.milliseconds, c.second, c.minute, c.hour), c.seed);
    }
}

TEST(RandomNumbers, EachSeedGivesItsOwnRepeatableSequence)
{
    std::set<std::string> sequences;
    for (uint32_t seed = 0; seed <= 2415; ++seed) {
        SeedRandomNumbers(seed);
        std::string first;
        for (int i = 0; i < 4; ++i) {
            first += std::to_string(RandomNumber()) + ",";
        }
        sequences.insert(first);
    }
    EXPECT_EQ(sequences.size(), 2416u);

    SeedRandomNumbers(1234);
    uint32_t a = RandomNumber();
    uint32_t b = RandomNumber();
    SeedRandomNumbers(1234);
    EXPECT_EQ(RandomNumber(), a);
    EXPECT_EQ(RandomNumber(), b);
}

TEST(RandomNumbers, ModuloDrawsAreEvenlySpread)
{
    // The engine takes colours mod 7 and cells mod 9; both must come out evenly for every start seed,
    // including the small seeds of the early morning.
    for (uint32_t seed : {0u, 1u, 2415u}) {
        SeedRandomNumbers(seed);
        for (uint32_t modulus : {7u, 9u}) {
            constexpr int32_t Draws = 90000;
            int32_t counts[9] = {};
            for (int32_t i = 0; i < Draws; ++i) {
                ++counts[RandomNumber() % modulus];
            }
            double expected = static_cast<double>(Draws) / modulus;
            double chiSquare = 0;
            for (uint32_t v = 0; v < modulus; ++v) {
                double d = counts[v] - expected;
                chiSquare += d * d / expected;
            }
            // 8 degrees of freedom at most: 26.1 is the 0.1 % tail.
            EXPECT_LT(chiSquare, 26.1) << "seed " << seed << " mod " << modulus;
        }
        // Successive colour draws are not tied to each other (pairs mod 7 spread over 49 cells).
        int32_t pairs[49] = {};
        for (int32_t i = 0; i < 49000; ++i) {
            uint32_t x = RandomNumber() % 7;
            uint32_t y = RandomNumber() % 7;
            ++pairs[x * 7 + y];
        }
        for (int32_t count : pairs) {
            EXPECT_GT(count, 800);
            EXPECT_LT(count, 1200);
        }
    }
}

struct CommandLineCase {
    const char* commandLine;
    const char* path;
};

TEST(CommandLine, OnlyAWhollyQuotedLineLosesItsQuotes)
{
    const CommandLineCase cases[] = {
        {"skins\\dark.skn", "skins\\dark.skn"},
        {"\"C:\\My Skins\\dark.skn\"", "C:\\My Skins\\dark.skn"},
        {"\"C:\\My Skins\\dark.skn\" ", "\"C:\\My Skins\\dark.skn\" "},  // not wholly quoted: unchanged
        {" \"a.skn\"", " \"a.skn\""},
        {"\"a.skn\" \"b.skn\"", "\"a.skn\" \"b.skn\""},  // two quoted pieces
        {"\"", "\""},
        {"\"\"", ""},
        {"a \"b\"", "a \"b\""},
        {"my skin.skn", "my skin.skn"},  // spaces without quotes stay
    };
    for (const CommandLineCase& c : cases) {
        char buffer[64];
        EXPECT_STREQ(SkinPathFromCommandLine(c.commandLine, buffer, sizeof buffer), c.path) << c.commandLine;
    }
}

TEST(CommandLine, AQuotedPathThatDoesNotFitIsLeftAsItIs)
{
    char small[4];
    std::memset(small, 'x', sizeof small);
    const char* line = "\"abcd\"";
    EXPECT_EQ(SkinPathFromCommandLine(line, small, sizeof small), line);
    EXPECT_EQ(small[3], 'x');
    EXPECT_STREQ(SkinPathFromCommandLine("\"abc\"", small, sizeof small), "abc");
}

struct StartSkinCase {
    const char* commandLine;
    const char* storedSkin;
    const char* startFolder;
    std::vector<std::string> loadable;
    int32_t result;
    std::vector<std::string> loads;  // the paths LoadSkinOnItsOwn is given, in order
};

TEST(StartSkin, AStoredSkinThatFailsFallsBackOnTheSkinInTheStartFolder)
{
    const std::string longFolder = "C:\\" + std::string(1010, 'd');
    const StartSkinCase cases[] = {
        {"", "dark.skn", "C:\\games", {"dark.skn"}, 0, {"LoadSkinOnItsOwn dark.skn"}},
        {"",
         "gone.skn",
         "C:\\games",
         {"C:\\games\\orvanta.skn"},
         0,
         {"LoadSkinOnItsOwn gone.skn", "LoadSkinOnItsOwn C:\\games\\orvanta.skn"}},
        // Only when the skin of the start folder fails too does the start fail.
        {"", "gone.skn", "C:\\games", {}, 1, {"LoadSkinOnItsOwn gone.skn", "LoadSkinOnItsOwn C:\\games\\orvanta.skn"}},
        // A drive root keeps its doubled backslash, as the settings path does.
        {"",
         "gone.skn",
         "R:\\",
         {"R:\\\\orvanta.skn"},
         0,
         {"LoadSkinOnItsOwn gone.skn", "LoadSkinOnItsOwn R:\\\\orvanta.skn"}},
        // The stored skin already was that file, by either name: trying it again would only repeat the message.
        {"", "orvanta.skn", "C:\\games", {}, 1, {"LoadSkinOnItsOwn orvanta.skn"}},
        {"", "C:\\games\\orvanta.skn", "C:\\games", {}, 1, {"LoadSkinOnItsOwn C:\\games\\orvanta.skn"}},
        // A start folder too long for a skin path: the plain name, which the current directory resolves.
        {"",
         "gone.skn",
         longFolder.c_str(),
         {"orvanta.skn"},
         0,
         {"LoadSkinOnItsOwn gone.skn", "LoadSkinOnItsOwn orvanta.skn"}},
        // A skin named on the command line has no stand-in, and the stored one is not tried either.
        {"missing.skn",
         "dark.skn",
         "C:\\games",
         {"dark.skn", "C:\\games\\orvanta.skn"},
         1,
         {"LoadSkinOnItsOwn missing.skn"}},
        {"\"my skin.skn\"", "dark.skn", "C:\\games", {"my skin.skn"}, 0, {"LoadSkinOnItsOwn my skin.skn"}},
    };
    for (const StartSkinCase& c : cases) {
        ResetShellFakes();
        std::strcpy(settings.skinPath, c.storedSkin);
        fakeLoadableSkins = c.loadable;
        EXPECT_EQ(LoadStartSkin(c.commandLine, c.startFolder), c.result) << c.storedSkin << " / " << c.commandLine;
        EXPECT_EQ(fakeCalls, c.loads) << c.storedSkin << " / " << c.commandLine;
    }
}

}  // namespace
