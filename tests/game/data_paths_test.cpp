// data_paths_test.cpp: the sound, help and zoom paths, and the refusal of a path that does not fit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/data_paths.h"

// Checks three path builders by passing a start directory and a buffer size, then comparing the
// result, 0 for built and 1 for refused, and the text left in the buffer. The cases go from
// ordinary directories through the longest one to buffers that are too small. Each test fills its
// own local buffer, so the tests share no state.
TEST(SoundPath, FollowsTheStartDirectoryWithOneBackslashAlwaysAdded)
{
    struct Case {
        const char* directory;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\Games\\Orvanta", "jump", "C:\\Games\\Orvanta\\sound\\jump.wav"},
        {"C:\\", "move", "C:\\\\sound\\move.wav"},
        {"Z:\\tmp\\o", "cantmove", "Z:\\tmp\\o\\sound\\cantmove.wav"},
    };
    for (const Case& c : cases) {
        char path[DataPathSize];
        EXPECT_EQ(BuildSoundPath(path, sizeof path, c.directory, c.name), 0) << c.directory;
        EXPECT_STREQ(path, c.expected);
    }
}

TEST(SoundPath, LongestStartDirectoryStillFits)
{
    // PathSize - 1 characters and a NUL fill PathSize bytes. The longest suffix here,
    // \sound\cantmove.wav, adds 19 characters, so DataPathSize must be at least PathSize + 19.
    std::string directory(PathSize - 1, 'd');
    char path[DataPathSize];
    ASSERT_EQ(BuildSoundPath(path, sizeof path, directory.c_str(), "cantmove"), 0);
    EXPECT_EQ(std::string(path), directory + "\\sound\\cantmove.wav");
    ASSERT_EQ(BuildHelpPath(path, sizeof path, directory.c_str()), 0);
    EXPECT_EQ(std::string(path), directory + "\\orvanta.hlp");
    ASSERT_EQ(BuildZoomFilePath(path, sizeof path, directory.c_str()), 0);
    EXPECT_EQ(std::string(path), directory + "\\orvanta-zoom.txt");
}

TEST(SoundPath, APathOneCharacterTooLongIsRefusedNotCut)
{
    // "D:\ab" + "\sound\move.wav" is 20 characters; with its NUL it needs 21.
    char path[32];
    std::memset(path, 'x', sizeof path);
    EXPECT_EQ(BuildSoundPath(path, 21, "D:\\ab", "move"), 0);
    EXPECT_STREQ(path, "D:\\ab\\sound\\move.wav");

    // Refilled because the successful call above left its NUL at index 20, the very byte checked
    // below.
    std::memset(path, 'x', sizeof path);
    EXPECT_EQ(BuildSoundPath(path, 20, "D:\\ab", "move"), 1);
    EXPECT_STREQ(path, "");
    EXPECT_EQ(path[20], 'x');  // nothing written past the given size

    EXPECT_EQ(BuildHelpPath(path, 16, "D:\\ab"), 1);  // "D:\ab\orvanta.hlp" needs 18
    EXPECT_STREQ(path, "");
    // Size 0 leaves no room even for a NUL, so only the result is checked.
    EXPECT_EQ(BuildHelpPath(path, 0, "D:\\ab"), 1);
}

TEST(HelpPath, NamesTheHelpFileInTheStartDirectory)
{
    char path[DataPathSize];
    ASSERT_EQ(BuildHelpPath(path, sizeof path, "C:\\Games\\Orvanta"), 0);
    EXPECT_STREQ(path, "C:\\Games\\Orvanta\\orvanta.hlp");
}
