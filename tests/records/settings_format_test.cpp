// settings_format_test.cpp: every offset of the settings file against hand-placed bytes, cut and hostile files.
#include <algorithm>
#include <cstring>

#include "records/settings_format.h"
#include "tests/records/records_fixture.h"

namespace {
// Distinct values in every field, so a field at a wrong offset shows.
SettingsImage SampleImage()
{
    SettingsImage image;
    std::memset(&image, 0, sizeof image);
    image.formatByte = 0x9A;
    image.windowX = -5;
    image.windowY = 0x01020304;
    image.hintWord = 2003;
    image.slotScore = 0x11223344;
    image.autoSave = 1;
    image.autoLoad = 7;
    image.slotSeconds = 0xF0000001u;
    image.slotNext[0] = 1254;
    image.slotNext[1] = 30;
    image.slotNext[2] = 806;
    for (int32_t i = 0; i < CellCount; i++) image.slotBoard[i] = i % 8 - 1;
    for (int32_t t = 0; t < GameTypeCount; t++) {
        for (int32_t r = 0; r < HighScoreRows; r++) {
            HighScoreEntry& entry = image.tables[t][r];
            entry.score = 1000 * t + r;
            for (int32_t i = 0; i < HighScoreNameSize; i++) entry.name[i] = static_cast<char>(0x41 + t * 10 + i + r);
            entry.seconds = -100 * t - r;
        }
    }
    image.jumpDelay = -60;
    image.appearDelay = 20;
    image.moveDelay = 10;
    image.explodeDelay = -32768;
    image.storedSum = -123456;
    image.reservedWord = 1218;
    image.idleSeconds = 45;
    std::strcpy(image.skinPath, "skins/blue.skn");
    return image;
}

Bytes SampleBytes()
{
    Bytes bytes(925 + 15, 0);
    bytes[0] = 0x9A;
    PutLe32(bytes, 1, -5);
    PutLe32(bytes, 5, 0x01020304);
    PutLe32(bytes, 9, 2003);
    PutLe32(bytes, 13, 0x11223344);
    PutLe32(bytes, 17, 1);
    PutLe32(bytes, 21, 7);
    PutLe32(bytes, 25, static_cast<int32_t>(0xF0000001u));
    PutLe32(bytes, 29, 1254);
    PutLe32(bytes, 33, 30);
    PutLe32(bytes, 37, 806);
    for (int32_t i = 0; i < 81; i++) PutLe32(bytes, 41 + 4 * i, i % 8 - 1);
    for (int32_t t = 0; t < 3; t++) {
        for (int32_t r = 0; r < 10; r++) {
            int32_t at = 365 + 180 * t + 18 * r;
            PutLe32(bytes, at, 1000 * t + r);
            for (int32_t i = 0; i < 10; i++)
                bytes[static_cast<size_t>(at + 4 + i)] = static_cast<uint8_t>(0x41 + t * 10 + i + r);
            PutLe32(bytes, at + 14, -100 * t - r);
        }
    }
    PutLe16(bytes, 905, -60);
    PutLe16(bytes, 907, 20);
    PutLe16(bytes, 909, 10);
    PutLe16(bytes, 911, -32768);
    PutLe32(bytes, 913, -123456);
    PutLe32(bytes, 917, 1218);
    PutLe32(bytes, 921, 45);
    std::memcpy(bytes.data() + 925, "skins/blue.skn", 15);
    return bytes;
}

bool SameFixedPart(const SettingsImage& a, const SettingsImage& b)
{
    return a.formatByte == b.formatByte && a.windowX == b.windowX && a.windowY == b.windowY &&
           a.hintWord == b.hintWord && a.slotScore == b.slotScore && a.autoSave == b.autoSave &&
           a.autoLoad == b.autoLoad && a.slotSeconds == b.slotSeconds &&
           std::memcmp(a.slotNext, b.slotNext, sizeof a.slotNext) == 0 &&
           std::memcmp(a.slotBoard, b.slotBoard, sizeof a.slotBoard) == 0 &&
           std::memcmp(a.tables, b.tables, sizeof a.tables) == 0 && a.jumpDelay == b.jumpDelay &&
           a.appearDelay == b.appearDelay && a.moveDelay == b.moveDelay && a.explodeDelay == b.explodeDelay &&
           a.storedSum == b.storedSum && a.reservedWord == b.reservedWord && a.idleSeconds == b.idleSeconds;
}
}  // namespace

TEST(SettingsFormat, EncodesEveryFieldAtItsOffset)
{
    uint8_t bytes[SettingsFileMaxSize];
    std::memset(bytes, 0xCC, sizeof bytes);
    int32_t length = EncodeSettings(SampleImage(), bytes);
    ASSERT_EQ(length, 940);
    EXPECT_EQ(Bytes(bytes, bytes + length), SampleBytes());
}

TEST(SettingsFormat, DecodesAHandMadeFile)
{
    Bytes bytes = SampleBytes();
    SettingsImage image;
    std::memset(&image, 0, sizeof image);
    DecodeSettingsFixed(bytes.data(), static_cast<int32_t>(bytes.size()), &image);
    DecodeSettingsSkinPath(bytes.data(), static_cast<int32_t>(bytes.size()), &image);
    EXPECT_TRUE(SameFixedPart(image, SampleImage()));
    EXPECT_STREQ(image.skinPath, "skins/blue.skn");
}

TEST(SettingsFormat, AFileCutShortKeepsEveryFieldBehindItsEnd)
{
    // Each case ends the file inside or right after a field; a field not wholly inside keeps the preset.
    struct Case {
        int32_t length;
        int16_t jumpDelay;  // 905..906
        int32_t windowY;  // 5..8
        int32_t storedSum;  // 913..916
        int32_t idleSeconds;  // 921..924
    };
    const Case cases[] = {
        {0, 1, 2, 3, 4},
        {7, 1, 2, 3, 4},
        {9, 1, 0x01020304, 3, 4},
        {906, 1, 0x01020304, 3, 4},
        {907, -60, 0x01020304, 3, 4},
        {916, -60, 0x01020304, 3, 4},
        {924, -60, 0x01020304, -123456, 4},
        {925, -60, 0x01020304, -123456, 45},
    };
    Bytes bytes = SampleBytes();
    for (const Case& c : cases) {
        SettingsImage image;
        std::memset(&image, 0, sizeof image);
        image.jumpDelay = 1;
        image.windowY = 2;
        image.storedSum = 3;
        image.idleSeconds = 4;
        std::strcpy(image.skinPath, "orvanta.skn");
        DecodeSettingsFixed(bytes.data(), c.length, &image);
        DecodeSettingsSkinPath(bytes.data(), c.length, &image);
        EXPECT_EQ(image.jumpDelay, c.jumpDelay) << c.length;
        EXPECT_EQ(image.windowY, c.windowY) << c.length;
        EXPECT_EQ(image.storedSum, c.storedSum) << c.length;
        EXPECT_EQ(image.idleSeconds, c.idleSeconds) << c.length;
        EXPECT_STREQ(image.skinPath, "orvanta.skn") << c.length;
    }
}

TEST(SettingsFormat, TheSkinPathEndsInsideItsBuffer)
{
    // A path without a NUL as long as the buffer or longer: the first 1023 bytes, then the NUL.
    Bytes bytes;
    SettingsImage image = SampleImage();
    for (int32_t rest : {1023, 1024, 5000}) {
        bytes = SampleBytes();
        bytes.resize(925);
        bytes.insert(bytes.end(), static_cast<size_t>(rest), 'k');
        DecodeSettingsSkinPath(bytes.data(), static_cast<int32_t>(bytes.size()), &image);
        EXPECT_EQ(std::strlen(image.skinPath), 1023u) << rest;
    }

    // A NUL inside what was read ends the path there.
    bytes = SampleBytes();
    bytes.resize(925);
    for (char c : std::string("a.skn")) bytes.push_back(static_cast<uint8_t>(c));
    bytes.push_back(0);
    bytes.push_back('x');
    DecodeSettingsSkinPath(bytes.data(), static_cast<int32_t>(bytes.size()), &image);
    EXPECT_STREQ(image.skinPath, "a.skn");

    // A path whose buffer lost its NUL is written bounded, 1023 bytes and the NUL.
    std::memset(image.skinPath, 'q', sizeof image.skinPath);
    uint8_t out[SettingsFileMaxSize];
    EXPECT_EQ(EncodeSettings(image, out), 925 + 1024);
    EXPECT_EQ(out[925 + 1023], 0);
}

TEST(SettingsFormat, TheSumTakesNameBytesAsSigned8BitValuesAndWraps)
{
    HighScoreEntry tables[GameTypeCount][HighScoreRows];
    std::memset(tables, 0, sizeof tables);
    EXPECT_EQ(SettingsScoreSum(0, tables), 0);
    tables[0][0].name[0] = static_cast<char>(0xFF);
    tables[2][9].name[9] = static_cast<char>(0x80);
    tables[1][3].name[4] = 0x7F;
    EXPECT_EQ(SettingsScoreSum(5, tables), 5 - 1 - 128 + 127);
    tables[1][0].score = INT32_MAX;
    EXPECT_EQ(SettingsScoreSum(6, tables), static_cast<int32_t>(static_cast<uint32_t>(INT32_MAX) + 6u - 2u));
}

TEST(SettingsFormat, AnyLengthOfAnyBytesDecodesInsideTheRecord)
{
    uint32_t state = 88172645u;
    Bytes bytes(SettingsFileMaxSize + 64);
    for (int32_t length = 0; length <= static_cast<int32_t>(bytes.size()); length += 37) {
        for (uint8_t& byte : bytes) {
            state = state * 1664525u + 1013904223u;
            byte = static_cast<uint8_t>(state >> 24 | 1);
        }
        SettingsImage image = SampleImage();
        DecodeSettingsFixed(bytes.data(), length, &image);
        DecodeSettingsSkinPath(bytes.data(), length, &image);
        size_t pathLength = std::strlen(image.skinPath);
        EXPECT_LT(pathLength, static_cast<size_t>(SkinPathSize)) << length;
        if (length > 925) {
            EXPECT_EQ(pathLength, static_cast<size_t>(std::min(length - 925, 1023))) << length;
        }
        uint8_t out[SettingsFileMaxSize];
        EXPECT_LE(EncodeSettings(image, out), SettingsFileMaxSize) << length;
    }
}

namespace {

// The language tag behind the skin path's NUL, in a file of this format: written when there is room,
// read back only as a tag, and never in a newer format's file, whose bytes there are its own.
TEST(SettingsFormat, KeepsTheLanguageTagBehindThePath)
{
    SettingsImage image = SampleImage();
    image.formatByte = 10;
    std::strcpy(image.language, "pt-BR");
    uint8_t bytes[SettingsFileMaxSize];
    const int32_t length = EncodeSettings(image, bytes);
    ASSERT_EQ(length, 925 + 15 + 6);
    EXPECT_EQ(std::memcmp(bytes + 925 + 15, "pt-BR", 6), 0);
    SettingsImage read = SampleImage();
    read.formatByte = 10;
    DecodeSettingsSkinPath(bytes, length, &read);
    EXPECT_STREQ(read.skinPath, "skins/blue.skn");
    EXPECT_STREQ(read.language, "pt-BR");

    // What follows the path: the tag read from it ("?" = none).
    const struct {
        const char* behind;
        int32_t size;
        uint8_t formatByte;
        const char* tag;
    } cases[] = {
        {"ru", 3, 10, "ru"},
        {"ru", 2, 10, "ru"},  // cut before its NUL: what is there
        {"", 0, 10, ""},  // an older file: no tag
        {"r\xFFu", 4, 10, ""},  // a byte no tag holds
        {"abcdefghijklmnop", 17, 10, ""},  // longer than a tag
        {"ru", 3, 11, ""},  // a newer format's bytes
    };
    for (const auto& c : cases) {
        Bytes file = SampleBytes();
        file.insert(file.end(), c.behind, c.behind + c.size);
        SettingsImage decoded = SampleImage();
        decoded.formatByte = c.formatByte;
        std::strcpy(decoded.language, "?");
        DecodeSettingsSkinPath(file.data(), static_cast<int32_t>(file.size()), &decoded);
        EXPECT_STREQ(decoded.language, c.tag) << c.behind;
    }

    // A path that fills its room leaves none for the tag: the file is as an older program writes it.
    std::memset(image.skinPath, 'p', SkinPathSize - 1);
    image.skinPath[SkinPathSize - 1] = 0;
    EXPECT_EQ(EncodeSettings(image, bytes), SettingsFixedSize + SkinPathSize);
}

}  // namespace
