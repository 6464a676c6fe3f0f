// zoom_file_test.cpp: the kept zoom level's text, hand-written and hostile files, and a failed write.
#include <string>

#include "records/file_layer.h"
#include "records/zoom_file.h"
#include "tests/records/records_fixture.h"

using ZoomFile = RecordsTest;

TEST(ZoomFileText, NamesALevelOnlyByItsWholeText)
{
    // Blanks around the number and a single % behind it are accepted, a sign is not. "100200"
    // holds two valid levels yet names none, and the 20 digits exceed 64 bits, so they must not
    // wrap round to a valid number.
    const struct {
        const char* text;
        int32_t level;
    } cases[] = {{"100\r\n", 1},
                 {"200\r\n", 2},
                 {"300\r\n", 3},
                 {"200", 2},
                 {"  300 %\n\n", 3},
                 {"\t100%", 1},
                 {"0200\r\n", 2},  // a leading zero is still the number
                 {"", 0},
                 {"\r\n", 0},
                 {"%", 0},
                 {"400", 0},
                 {"0", 0},
                 {"150", 0},
                 {"-200", 0},
                 {"+200", 0},
                 {"20 0", 0},
                 {"200x", 0},
                 {"2OO", 0},
                 {"200%%", 0},
                 {"3000", 0},
                 {"30000", 0},
                 {"100200", 0},
                 {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(DecodeZoomFile(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int32_t>(text.size())),
                  c.level)
            << "\"" << c.text << "\"";
    }
    // A NUL inside the text is other text.
    const uint8_t withNul[] = {'2', '0', '0', 0};
    // The length 4 counts the NUL; the same text with length 3 would be a plain "200".
    EXPECT_EQ(DecodeZoomFile(withNul, 4), 0);
    // Longer than a kept level's file may be, blanks or not.
    std::string padded = "200" + std::string(ZoomFileMaxSize, ' ');
    EXPECT_EQ(DecodeZoomFile(reinterpret_cast<const uint8_t*>(padded.data()), static_cast<int32_t>(padded.size())), 0);
    std::string longest = "200" + std::string(ZoomFileMaxSize - 3, ' ');
    // The limit is inclusive: exactly ZoomFileMaxSize bytes still give level 2, while the three
    // more above give none.
    EXPECT_EQ(DecodeZoomFile(reinterpret_cast<const uint8_t*>(longest.data()), ZoomFileMaxSize), 2);
    EXPECT_EQ(DecodeZoomFile(nullptr, 3), 0);
    EXPECT_EQ(DecodeZoomFile(withNul, -1), 0);
}

TEST(ZoomFileText, WritesEachLevelAsItsPercentage)
{
    char text[ZoomFileMaxSize];
    for (int32_t level = 1; level <= 3; ++level) {
        int32_t length = EncodeZoomFile(level, text);
        ASSERT_EQ(length, 5);
        // The string is built from the returned length, so nothing here relies on a NUL behind the
        // five characters.
        EXPECT_EQ(std::string(text, 5), std::to_string(level * 100) + "\r\n");
        EXPECT_EQ(DecodeZoomFile(reinterpret_cast<const uint8_t*>(text), length), level);
    }
    // Levels outside 1 to 3 have no text, which shows as length 0.
    EXPECT_EQ(EncodeZoomFile(0, text), 0);
    EXPECT_EQ(EncodeZoomFile(4, text), 0);
}

TEST_F(ZoomFile, KeptBetweenRunsAndMissingOrHostileFilesKeepNone)
{
    std::string path = ScratchPath("orvanta-zoom.txt");
    EXPECT_EQ(ReadZoomFile(path.c_str()), 0) << "missing";
    // The two calls report in opposite senses: WriteZoomFile returns 0 for success and 1 for
    // failure, while ReadZoomFile returns the level and 0 for none.
    ASSERT_EQ(WriteZoomFile(path.c_str(), 3), 0);
    EXPECT_EQ(ReadFileBytes(path), (Bytes{'3', '0', '0', '\r', '\n'}));
    EXPECT_EQ(ReadZoomFile(path.c_str()), 3);
    EXPECT_EQ(WriteZoomFile(path.c_str(), 7), 1);
    EXPECT_EQ(ReadZoomFile(path.c_str()), 3) << "a level that does not exist is not written";

    WriteFileBytes(path, Bytes(100000, '2'));
    EXPECT_EQ(ReadZoomFile(path.c_str()), 0) << "huge";
    // The byte order mark FF FE and then "200" with a zero byte after each digit. It would show as
    // 200 in an editor, but the bytes are not the plain text a level needs.
    WriteFileBytes(path, Bytes{0xFF, 0xFE, '2', 0, '0', 0, '0', 0});
    EXPECT_EQ(ReadZoomFile(path.c_str()), 0) << "UTF-16";
    WriteFileBytes(path, Bytes{});
    EXPECT_EQ(ReadZoomFile(path.c_str()), 0) << "empty";
    EXPECT_EQ(ReadZoomFile(nullptr), 0);
    EXPECT_EQ(WriteZoomFile(nullptr, 2), 1);
}

TEST_F(ZoomFile, AFailedWriteKeepsTheOldLevel)
{
    std::string path = ScratchPath("orvanta-zoom.txt");
    ASSERT_EQ(WriteZoomFile(path.c_str(), 2), 0);
    // Failure is switched on only once level 2 is on disk, so there is an old level to lose. The
    // failed write must leave that file as it was and no ".new" file beside it.
    SetFailingWrite(1);
    EXPECT_EQ(WriteZoomFile(path.c_str(), 3), 1);
    SetFailingWrite(0);
    EXPECT_EQ(ReadZoomFile(path.c_str()), 2);
    EXPECT_FALSE(FileExists(path + ".new"));
}
