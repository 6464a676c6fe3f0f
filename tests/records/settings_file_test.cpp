// settings_file_test.cpp: reading and writing "orvanta.ini": defaults, the tamper test, ranges and safe writes.
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/game_state.h"
#include "records/file_layer.h"
#include "records/high_scores.h"
#include "records/saved_game.h"
#include "records/settings_file.h"
#include "records/settings_format.h"
#include "records/settings_merge.h"
#include "tests/records/records_fixture.h"
#include "tests/records/scripted_record_services.h"

using SettingsFile = RecordsTest;

namespace {
// Eight letters and two NULs fill the ten stored name bytes, so comparing all ten with memcmp
// checks the padding as well as the text.
constexpr char DefaultName[HighScoreNameSize] = {'b', 'r', 'i', 'm', 'l', 'o', 'd', 'e', 0, 0};

// Each table takes 180 bytes from offset 365: ten rows of 18, holding a 4-byte score, ten name
// bytes and 4 bytes of seconds. RowAt(2, 9) is 365 + 360 + 162 = 887, so the last row ends at 905,
// where the delays begin.
int32_t RowAt(int32_t table, int32_t row) { return 365 + 180 * table + 18 * row; }

// The tamper sum worked out from the file's bytes alone.
int32_t SumOfBytes(const Bytes& bytes)
{
    // The words are added as stored, still masked, beginning with the slot score at offset 13.
    // Unsigned arithmetic lets the sum wrap, where a signed sum could overflow. The rows' seconds
    // are left out.
    uint32_t sum = static_cast<uint32_t>(GetLe32(bytes, 13));
    for (int32_t t = 0; t < 3; t++) {
        for (int32_t r = 0; r < 10; r++) {
            sum += static_cast<uint32_t>(GetLe32(bytes, RowAt(t, r)));
            // Each name byte is sign-extended before it is added, so a stored 0xF0 counts as -16
            // and not as 240. Bytes behind a name's NUL count too.
            for (int32_t i = 0; i < 10; i++)
                sum += static_cast<uint32_t>(
                    static_cast<int32_t>(static_cast<int8_t>(bytes[static_cast<size_t>(RowAt(t, r) + 4 + i)])));
        }
    }
    return static_cast<int32_t>(sum);
}

// Needed after an edit to a score or a name that the read should still accept. It must come after
// the last such edit, because the sum is worked out from the bytes as they are now.
void Seal(Bytes& bytes) { PutLe32(bytes, 913, SumOfBytes(bytes)); }

// The file a first run writes, made again by the program.
Bytes WrittenDefaultFile()
{
    // The defaults come from the file being missing. A valid file already at this path would be
    // read and written back instead, which is why a test that loops over this helper removes the
    // file first.
    ReadSettings(settingsFile.c_str());
    WriteSettingsFileAtEnd(settingsFile.c_str());
    return ReadFileBytes(settingsFile);
}
}  // namespace

TEST_F(SettingsFile, WithoutAFileTheDefaultsStayAndA937ByteFileIsWritten)
{
    // Fills the settings with junk first, so the defaults checked below can only have been put
    // there by ReadSettings.
    std::memset(&settings, 0x5B, sizeof settings);
    // A missing file counts as a first run and returns 0; an empty file, tested further down,
    // returns 1.
    ASSERT_EQ(ReadSettings(settingsFile.c_str()), 0);
    EXPECT_EQ(settings.hintMode, 3);
    EXPECT_EQ(settings.defaultGameType, GameLines);
    EXPECT_EQ(settings.autoSave, 0);
    EXPECT_EQ(settings.autoLoad, 0);
    EXPECT_EQ(settings.idleSeconds, 0);
    EXPECT_EQ(settings.jumpDelay, -60);
    EXPECT_EQ(settings.appearDelay, 20);
    EXPECT_EQ(settings.moveDelay, 10);
    EXPECT_EQ(settings.explodeDelay, 30);
    EXPECT_EQ(settings.windowX, DefaultWindowPosition);
    EXPECT_STREQ(settings.skinPath, "orvanta.skn");
    // Comes from the scripted date word that ResetRecordServices sets.
    EXPECT_EQ(settings.reservedWord, 1218);
    for (auto& table : highScoreTables) {
        for (const HighScoreEntry& entry : table) {
            EXPECT_EQ(entry.score, 100);
            EXPECT_EQ(entry.seconds, 60);
            EXPECT_EQ(std::memcmp(entry.name, DefaultName, 10), 0);
        }
    }

    WriteSettingsFileAtEnd(settingsFile.c_str());
    Bytes bytes = ReadFileBytes(settingsFile);
    ASSERT_EQ(bytes.size(), 937u);
    EXPECT_EQ(bytes[0], 10);
    // The write asks for the window's current position, scripted as 40 and 30; the settings held
    // DefaultWindowPosition after the read.
    EXPECT_EQ(GetLe32(bytes, 1), 40);
    EXPECT_EQ(GetLe32(bytes, 5), 30);
    // One word holds both options as 1000 * game type + hint mode, here 1000 * 0 + 3.
    EXPECT_EQ(GetLe32(bytes, 9), 3);
    // Scores are stored XORed with ScoreWordMask, so even a zero score does not appear as zero in
    // the file.
    EXPECT_EQ(static_cast<uint32_t>(GetLe32(bytes, 13)), 0u ^ ScoreWordMask);
    EXPECT_EQ(GetLe32(bytes, 17), 0);
    EXPECT_EQ(GetLe32(bytes, 21), 0);
    EXPECT_EQ(GetLe32(bytes, 25), 0);
    EXPECT_EQ(GetLe32(bytes, 29), 0);
    // A next ball is packed as first value + 10 * second + 90 * third, so this 30 is {0, 3, 0} and
    // the 40 after it is {0, 4, 0}.
    EXPECT_EQ(GetLe32(bytes, 33), 30);
    EXPECT_EQ(GetLe32(bytes, 37), 40);
    // The board is 81 words from offset 41, ending at 365 where the tables start. Zero is a ball
    // here and EmptyCell marks a free cell, so counting nonzero cells as balls would give the
    // wrong answer.
    int32_t balls = 0;
    for (int32_t i = 0; i < 81; i++) {
        int32_t cell = GetLe32(bytes, 41 + 4 * i);
        EXPECT_TRUE(cell == 0 || cell == EmptyCell) << i;
        if (cell == 0) balls++;
    }
    EXPECT_EQ(balls, 28);
    for (int32_t cell : {0, 3, 4}) EXPECT_EQ(GetLe32(bytes, 41 + 4 * cell), EmptyCell) << cell;
    for (int32_t t = 0; t < 3; t++) {
        for (int32_t r = 0; r < 10; r++) {
            EXPECT_EQ(static_cast<uint32_t>(GetLe32(bytes, RowAt(t, r))), 100u ^ ScoreWordMask);
            // The padding NULs are masked like the letters, so all ten bytes are compared.
            for (int32_t i = 0; i < 10; i++)
                EXPECT_EQ(bytes[static_cast<size_t>(RowAt(t, r) + 4 + i)],
                          static_cast<uint8_t>(DefaultName[i]) ^ ScoreByteMask);
            EXPECT_EQ(GetLe32(bytes, RowAt(t, r) + 14), 60);
        }
    }
    // The four delays are signed 16-bit values, two bytes apart, which lets -60 survive the round
    // trip.
    EXPECT_EQ(GetLe16(bytes, 905), -60);
    EXPECT_EQ(GetLe16(bytes, 907), 20);
    EXPECT_EQ(GetLe16(bytes, 909), 10);
    EXPECT_EQ(GetLe16(bytes, 911), 30);
    EXPECT_EQ(GetLe32(bytes, 913), SumOfBytes(bytes));
    EXPECT_EQ(GetLe32(bytes, 917), 1218);
    EXPECT_EQ(GetLe32(bytes, 921), 0);
    // Twelve bytes are compared to take in the closing NUL: 925 + 12 gives the file size of 937.
    EXPECT_EQ(std::memcmp(bytes.data() + 925, "orvanta.skn", 12), 0);
    // Memory holds plain values again after the write.
    EXPECT_EQ(highScoreTables[1][4].score, 100);
    EXPECT_EQ(quickSaveSlot.score, 0);
}

TEST_F(SettingsFile, WhatIsWrittenIsReadBackWithTheCarriedWords)
{
    // Puts known defaults in place first, so the fields this test leaves alone, such as autoSave,
    // have a value to be checked after the second read.
    ReadSettings(settingsFile.c_str());
    settings.hintMode = 1;
    settings.defaultGameType = GameSquares;
    settings.autoLoad = 1;
    settings.jumpDelay = 75;
    settings.appearDelay = -5;
    settings.moveDelay = -1;
    settings.explodeDelay = 1000;
    settings.idleSeconds = 12;
    std::strcpy(settings.skinPath, "C:\\skins\\green.skn");
    // autoSave is still 0, so the write at the end does not quick-save over these slot values and
    // they reach the file as set here.
    quickSaveSlot.score = 4321;
    quickSaveSlot.seconds = 99;
    // Read with the same packing, 2806 is game type 2 and 6 + 10 * 8 + 90 * 8 = 806.
    quickSaveSlot.next[0] = 2806;
    quickSaveSlot.board[44] = 6;
    highScoreTables[2][0].score = 900;
    // Bytes behind the NUL of a name are carried too.
    std::memcpy(highScoreTables[2][0].name, "ann\0tail\xF0\x81", 10);
    highScoreTables[2][0].seconds = 3725;
    settings.formatByte = 77;
    settings.reservedWord = -9;
    // The position has to be set through the script, since the write takes it from the window and
    // not from settings.windowX and windowY.
    scriptedWindowX = -8;
    scriptedWindowY = 700;
    WriteSettingsFileAtEnd(settingsFile.c_str());

    // Memory goes back to defaults between the write and the read, so the values checked below
    // must have come from the file.
    ResetSettings();
    ResetQuickSaveSlot();
    ResetHighScores();
    // Cleared separately so that the 77 expected below can only come from the file.
    settings.formatByte = 0;
    ASSERT_EQ(ReadSettings(settingsFile.c_str()), 0);
    EXPECT_EQ(settings.hintMode, 1);
    EXPECT_EQ(settings.defaultGameType, GameSquares);
    EXPECT_EQ(settings.autoSave, 0);
    EXPECT_EQ(settings.autoLoad, 1);
    EXPECT_EQ(settings.jumpDelay, 75);
    EXPECT_EQ(settings.appearDelay, -5);
    EXPECT_EQ(settings.moveDelay, -1);
    EXPECT_EQ(settings.explodeDelay, 1000);
    EXPECT_EQ(settings.idleSeconds, 12);
    EXPECT_EQ(settings.windowX, -8);
    EXPECT_EQ(settings.windowY, 700);
    EXPECT_STREQ(settings.skinPath, "C:\\skins\\green.skn");
    EXPECT_EQ(quickSaveSlot.score, 4321);
    EXPECT_EQ(quickSaveSlot.seconds, 99u);
    EXPECT_EQ(quickSaveSlot.next[0], 2806);
    EXPECT_EQ(quickSaveSlot.board[44], 6);
    EXPECT_EQ(highScoreTables[2][0].score, 900);
    // Compares all ten bytes, because a string comparison would stop at the NUL after "ann" and
    // miss the six bytes behind it.
    EXPECT_EQ(std::memcmp(highScoreTables[2][0].name, "ann\0tail\xF0\x81", 10), 0);
    EXPECT_EQ(highScoreTables[2][0].seconds, 3725);
    EXPECT_EQ(highScoreTables[2][1].score, 100);
    EXPECT_EQ(settings.formatByte, 77);
    EXPECT_EQ(settings.reservedWord, -9);
}

TEST_F(SettingsFile, AutoSaveQuickSavesTheRunningGameIntoTheFile)
{
    ReadSettings(settingsFile.c_str());
    settings.autoSave = 1;
    ClearGameBoard();
    // Cell 80 is the last of the board, stored at 41 + 320 = 361. Cell 0 stays empty, so both ends
    // of the board are checked.
    game.board[80] = 3;
    game.score = 55;
    game.gameType = GameBlocks;
    game.next[0] = NextBall{1, 2, 3};
    game.next[1] = NextBall{4, 5, 6};
    game.next[2] = NextBall{0, 8, 0};
    EXPECT_EQ(WriteSettingsFileAtEnd(settingsFile.c_str()), 0);
    Bytes bytes = ReadFileBytes(settingsFile);
    ASSERT_EQ(bytes.size(), 937u);
    EXPECT_EQ(static_cast<uint32_t>(GetLe32(bytes, 13)), 55u ^ ScoreWordMask);
    // The first next word also carries the game type: GameBlocks gives 2000, and {1, 2, 3} adds 1
    // + 20 + 270, in all 2291. The second word has no game type, so {4, 5, 6} is just 594.
    EXPECT_EQ(GetLe32(bytes, 29), 2000 + 1 + 20 + 270);
    EXPECT_EQ(GetLe32(bytes, 33), 4 + 50 + 540);
    EXPECT_EQ(GetLe32(bytes, 41 + 4 * 80), 3);
    EXPECT_EQ(GetLe32(bytes, 41), EmptyCell);
}

// Each case flips the lowest bit of one byte in a fresh copy of a good file, which shows what the
// sum covers: the slot score, the table scores and all ten bytes of each name. Seconds, delays,
// board and skin path lie outside it.
TEST_F(SettingsFile, EditedScoresAndNamesFailTheTamperTestOtherEditsDoNot)
{
    struct Case {
        const char* what;
        int32_t offset;
        int32_t fails;
    };
    const Case cases[] = {
        {"slot score", 13, 1},
        {"a table score", RowAt(0, 0), 1},
        {"the last table's last score", RowAt(2, 9) + 3, 1},
        {"a name byte", RowAt(1, 5) + 4, 1},
        {"a byte behind a name's NUL", RowAt(2, 3) + 13, 1},
        {"a row's seconds", RowAt(0, 0) + 14, 0},
        {"a delay", 905, 0},
        {"the slot board", 41 + 4 * 10, 0},
        {"the slot next balls", 29, 0},
        {"the window position", 1, 0},
        {"the skin path", 926, 0},
    };
    Bytes original = WrittenDefaultFile();
    ASSERT_EQ(original.size(), 937u);
    for (const Case& c : cases) {
        Bytes bytes = original;
        // A single flipped bit always changes the sum when its byte is covered. At RowAt(2, 9) + 3
        // it is the score's highest byte, so the sum moves by 2 to the power 24.
        bytes[static_cast<size_t>(c.offset)] ^= 0x01;
        WriteFileBytes(settingsFile, bytes);
        EXPECT_EQ(ReadSettings(settingsFile.c_str()), c.fails) << c.what;
        // A refused file is left as it was.
        EXPECT_EQ(ReadFileBytes(settingsFile), bytes) << c.what;
    }
}

TEST_F(SettingsFile, AnEmptyFileFailsAndOneEndingAfterTheFixedPartKeepsTheDefaultSkin)
{
    WriteFileBytes(settingsFile, Bytes());
    EXPECT_EQ(ReadSettings(settingsFile.c_str()), 1);

    // The read inside this helper refuses the empty file just written; the write after it then
    // puts a full file in its place.
    Bytes bytes = WrittenDefaultFile();
    // Cuts the file right where the skin path starts, leaving the fixed part whole, so the sum
    // still holds and the read succeeds.
    bytes.resize(925);
    WriteFileBytes(settingsFile, bytes);
    // A different path in memory shows that the read puts the default back and does not just leave
    // the old value.
    std::strcpy(settings.skinPath, "other.skn");
    EXPECT_EQ(ReadSettings(settingsFile.c_str()), 0);
    EXPECT_STREQ(settings.skinPath, "orvanta.skn");
}

TEST_F(SettingsFile, AHugeFileReadsAPathBoundedToItsBuffer)
{
    Bytes bytes = WrittenDefaultFile();
    bytes.resize(925);
    // The path has no NUL in the file, so the read has to stop by itself: it keeps 1023 characters
    // and ends the string behind them.
    bytes.insert(bytes.end(), 200000, 'p');
    WriteFileBytes(settingsFile, bytes);
    EXPECT_EQ(ReadSettings(settingsFile.c_str()), 0);
    EXPECT_EQ(std::strlen(settings.skinPath), 1023u);
}

// A newer build's file may hold more behind the skin path: a file of a newer format gets those bytes
// back at every write, after a change of skin too; this build's own format keeps nothing there.
TEST_F(SettingsFile, BytesOfANewerFormatBehindThePathAreWrittenBack)
{
    // The explicit length of 12 takes in the NUL inside the text and the literal's own closing
    // NUL: 11 written bytes plus one. Without it the string would end after "NEWER".
    const std::string tail("\x01NEWER\0data", 12);
    struct Case {
        uint8_t format;
        bool kept;
    };
    // Tries this build's own format, the next one up and 255, the highest value a byte can hold.
    for (const Case c : {Case{DefaultFormatByte, false}, Case{DefaultFormatByte + 1, true}, Case{255, true}}) {
        // The file from the previous turn would otherwise be read back by WrittenDefaultFile, with
        // its changed format byte and skin path.
        std::remove(settingsFile.c_str());
        Bytes bytes = WrittenDefaultFile();
        // The format byte and the bytes behind the path are outside the tamper sum, so the file
        // passes without a new Seal.
        bytes[SettingsFormatByteOffset] = c.format;
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        WriteFileBytes(settingsFile, bytes);
        ASSERT_EQ(ReadSettings(settingsFile.c_str()), 0);
        ASSERT_EQ(WriteSettingsFile(settingsFile.c_str()), 0);
        EXPECT_EQ(ReadFileBytes(settingsFile), c.kept ? bytes : Bytes(bytes.begin(), bytes.end() - 12))
            << int(c.format);
        // The longer path moves the tail: 22 characters and a NUL make 925 + 23 = 948 bytes, or
        // 960 with the tail kept. A tail written at its old offset would land inside the path.
        std::strcpy(settings.skinPath, "a-longer-skin-name.skn");
        ASSERT_EQ(WriteSettingsFile(settingsFile.c_str()), 0);
        Bytes again = ReadFileBytes(settingsFile);
        ASSERT_EQ(again.size(), 925 + std::strlen("a-longer-skin-name.skn") + 1 + (c.kept ? 12 : 0));
        // When nothing is kept, the last twelve bytes are the end of the skin path and must differ
        // from the tail.
        EXPECT_EQ(Bytes(again.end() - 12, again.end()) == Bytes(tail.begin(), tail.end()), c.kept) << int(c.format);
    }
    // A path of the longest kind leaves the bytes only the room a read takes in.
    std::remove(settingsFile.c_str());
    Bytes bytes = WrittenDefaultFile();
    bytes[SettingsFormatByteOffset] = DefaultFormatByte + 1;
    bytes.resize(925);
    bytes.insert(bytes.end(), 1000, 'p');
    bytes.push_back(0);
    bytes.insert(bytes.end(), 100, 't');
    WriteFileBytes(settingsFile, bytes);
    ASSERT_EQ(ReadSettings(settingsFile.c_str()), 0);
    ASSERT_EQ(WriteSettingsFile(settingsFile.c_str()), 0);
    // A read takes in at most 1023 bytes from offset 925. The path and its NUL use 1001 of them,
    // so 22 of the 100 tail bytes come back.
    EXPECT_EQ(ReadFileBytes(settingsFile), Bytes(bytes.begin(), bytes.begin() + 925 + 1023));
}

// Each case puts a hint word and an idle time into a good file. A bad value falls back by itself:
// the read still returns 0 and the other half of the word keeps its own value.
TEST_F(SettingsFile, TheHintWordSplitsAndOutOfRangeOptionsFallBackOneByOne)
{
    struct Case {
        int32_t hintWord;
        int32_t idleSeconds;
        uint8_t gameType;
        int32_t hintMode;
        int32_t idleAfter;
    };
    const Case cases[] = {
        {2003, 30, GameBlocks, 3, 30},
        {1000, 0, GameSquares, 0, 0},
        {2, 5, GameLines, 2, 5},
        {3002, 5, GameLines, 2, 5},  // game type 3: Lines, the hint mode stays
        {1004, 5, GameSquares, 3, 5},  // hint mode 4: 3, the game type stays
        {-1, -7, GameLines, 3, 0},  // negative words and a negative idle time
        {INT32_MIN, INT32_MIN, GameLines, 3, 0},
    };
    Bytes original = WrittenDefaultFile();
    for (const Case& c : cases) {
        Bytes bytes = original;
        // Both words lie outside the tamper sum, so these edits need no Seal.
        PutLe32(bytes, 9, c.hintWord);
        PutLe32(bytes, 921, c.idleSeconds);
        WriteFileBytes(settingsFile, bytes);
        ASSERT_EQ(ReadSettings(settingsFile.c_str()), 0) << c.hintWord;
        EXPECT_EQ(settings.defaultGameType, c.gameType) << c.hintWord;
        EXPECT_EQ(settings.hintMode, c.hintMode) << c.hintWord;
        EXPECT_EQ(settings.idleSeconds, c.idleAfter) << c.hintWord;
    }
}

// The limits are inclusive, so 1024 and 768 are kept while 1025 or 769 is not. Negative positions
// are kept, down to INT32_MIN. One coordinate out of range resets both: {1025, 0} loses its good y
// as well.
TEST_F(SettingsFile, AWindowBeyondTheFullScreenClientAreaIsPlacedByTheSystem)
{
    struct Case {
        int32_t x, y;
        int32_t keeps;
    };
    // The scripted full-screen client area is 1024 x 768.
    const Case cases[] = {
        {1024, 768, 1}, {1025, 0, 0}, {0, 769, 0}, {-50, -20, 1}, {INT32_MIN, 5, 1}, {2000, -1, 0},
    };
    Bytes original = WrittenDefaultFile();
    for (const Case& c : cases) {
        Bytes bytes = original;
        PutLe32(bytes, 1, c.x);
        PutLe32(bytes, 5, c.y);
        WriteFileBytes(settingsFile, bytes);
        ASSERT_EQ(ReadSettings(settingsFile.c_str()), 0);
        EXPECT_EQ(settings.windowX, c.keeps ? c.x : DefaultWindowPosition) << c.x << "," << c.y;
        EXPECT_EQ(settings.windowY, c.keeps ? c.y : DefaultWindowPosition) << c.x << "," << c.y;
    }
}

TEST_F(SettingsFile, ATableThatPassesButIsDamagedIsMadeSafe)
{
    Bytes bytes = WrittenDefaultFile();
    // A name with no NUL in its ten bytes, and rows out of order, in a file whose sum was fixed up.
    for (int32_t i = 0; i < 10; i++)
        bytes[static_cast<size_t>(RowAt(0, 0) + 4 + i)] = static_cast<uint8_t>('z' ^ ScoreByteMask);
    // Rows 4 and 7 get equal scores above the 100s around them. Their different seconds, 4 and 7,
    // tell them apart after the sort.
    PutLe32(bytes, RowAt(1, 4), static_cast<int32_t>(500u ^ ScoreWordMask));
    PutLe32(bytes, RowAt(1, 4) + 14, 4);
    PutLe32(bytes, RowAt(1, 7), static_cast<int32_t>(500u ^ ScoreWordMask));
    PutLe32(bytes, RowAt(1, 7) + 14, 7);
    // Scores and a name were edited, so without a new sum the read would refuse the file before
    // the repairs could be seen.
    Seal(bytes);
    WriteFileBytes(settingsFile, bytes);
    ASSERT_EQ(ReadSettings(settingsFile.c_str()), 0);
    // The literal is nine letters and its NUL, ten bytes in all: the tenth 'z' gives way to a NUL
    // so that the name ends inside its buffer.
    EXPECT_EQ(std::memcmp(highScoreTables[0][0].name, "zzzzzzzzz", 10), 0);
    // Sorted best first, the two 500s in their stored order.
    EXPECT_EQ(highScoreTables[1][0].score, 500);
    EXPECT_EQ(highScoreTables[1][0].seconds, 4);
    EXPECT_EQ(highScoreTables[1][1].score, 500);
    EXPECT_EQ(highScoreTables[1][1].seconds, 7);
    for (int32_t r = 2; r < HighScoreRows; r++) EXPECT_EQ(highScoreTables[1][r].score, 100) << r;
    // The slot is carried even when it could not be restored.
    EXPECT_EQ(quickSaveSlot.next[1], 30);
}

TEST_F(SettingsFile, AFailedSettingsWriteKeepsTheOldFile)
{
    Bytes old = WrittenDefaultFile();
    ASSERT_EQ(old.size(), 937u);
    // Changes a score and an option in memory, so a write that reached the old file would alter
    // its bytes.
    highScoreTables[0][0].score = 12345;
    settings.hintMode = 0;
    // 937 bytes take two write calls; the second fails as a full disk would.
    SetFailingWrite(2);
    EXPECT_EQ(WriteSettingsFileAtEnd(settingsFile.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(settingsFile), old);
    // The new contents go to a ".new" file first, and a failed write has to remove it as well as
    // leave the real file alone.
    EXPECT_FALSE(FileExists(settingsFile + ".new"));
    // Clears the 12345 from memory, so the 100 checked below is what the read brought in from the
    // old file.
    ResetHighScores();
    ASSERT_EQ(ReadSettings(settingsFile.c_str()), 0);
    EXPECT_EQ(highScoreTables[0][0].score, 100);
}

TEST_F(SettingsFile, AWriteThatCannotBeMadeSaysSoAndLeavesNoTempFile)
{
    struct Case {
        const char* what;
        const char* name;  // the settings file, in the scratch folder
        int32_t folderAtPath;  // a folder stands where the file would go
        int32_t folderAtTemp;  // a folder stands where the temp file would go
    };
    const Case cases[] = {
        {"a folder named like the file", "folder.ini", 1, 0},
        {"a folder named like the temp file", "blocked.ini", 0, 1},
        {"a folder that does not exist", "no-such-folder/orvanta.ini", 0, 0},
    };
    for (const Case& c : cases) {
        std::string path = ScratchPath(c.name);
        if (c.folderAtPath) mkdir(path.c_str(), 0700);
        if (c.folderAtTemp) mkdir((path + ".new").c_str(), 0700);
        // Both ways of writing have to report the failure with 1, with or without the quick save
        // step at the end of a run.
        EXPECT_EQ(WriteSettingsFileAtEnd(path.c_str()), 1) << c.what;
        EXPECT_EQ(WriteSettingsFile(path.c_str()), 1) << c.what;
        // Left out for the blocked temp name, because the test's own folder stands there. The
        // check on the file itself is left out in the same way when a folder holds its name.
        if (!c.folderAtTemp) {
            EXPECT_FALSE(FileExists(path + ".new")) << c.what;
        }
        if (!c.folderAtPath) {
            EXPECT_FALSE(FileExists(path)) << c.what;
        }
        // The results are ignored: rmdir simply fails where the case made no folder.
        rmdir(path.c_str());
        rmdir((path + ".new").c_str());
    }
    // An old file beside a blocked temp name stays byte for byte.
    Bytes old = WrittenDefaultFile();
    // With a folder in the temp file's place the new contents cannot be prepared, so the write
    // must fail before it touches the old file.
    mkdir((settingsFile + ".new").c_str(), 0700);
    highScoreTables[2][0].score = 900;
    EXPECT_EQ(WriteSettingsFileAtEnd(settingsFile.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(settingsFile), old);
    rmdir((settingsFile + ".new").c_str());
}

TEST_F(SettingsFile, TwoCopiesSharingTheFileKeepBothScoresAndTheLastOptions)
{
    // Both copies start from the same file.
    WrittenDefaultFile();
    // Copy B enters a score and ends first.
    ReadSettings(settingsFile.c_str());
    highScoreTables[GameSquares][0] = HighScoreEntry{700, "bob", 42};
    settings.idleSeconds = 5;
    ASSERT_EQ(WriteSettingsFileAtEnd(settingsFile.c_str()), 0);

    // Copy A, which read the file before B wrote it, entered a score of its own and changed an option.
    ResetHighScores();
    // The resets put memory back to what copy A had read before B wrote. Reading the file here
    // would bring in B's score and hide whether the write merges it.
    ResetSettings();
    ResetQuickSaveSlot();
    highScoreTables[GameSquares][0] = HighScoreEntry{300, "ann", 17};
    highScoreTables[GameLines][0] = HighScoreEntry{250, "ann", 9};
    settings.hintMode = 1;
    quickSaveSlot.score = 66;
    // This write takes the scores on disk into the running tables before it stores them: B's 700
    // goes first and A's 300 second.
    ASSERT_EQ(WriteSettingsFileAtEnd(settingsFile.c_str()), 0);
    // The running tables now hold B's score too, so the window's best score is right at once.
    EXPECT_EQ(highScoreTables[GameSquares][0].score, 700);

    ResetHighScores();
    ASSERT_EQ(ReadSettings(settingsFile.c_str()), 0);
    EXPECT_EQ(highScoreTables[GameSquares][0].score, 700);
    EXPECT_STREQ(highScoreTables[GameSquares][0].name, "bob");
    EXPECT_EQ(highScoreTables[GameSquares][1].score, 300);
    EXPECT_STREQ(highScoreTables[GameSquares][1].name, "ann");
    EXPECT_EQ(highScoreTables[GameSquares][1].seconds, 17);
    // The remaining rows are still defaults, so the merge has not entered either score twice.
    for (int32_t r = 2; r < HighScoreRows; r++) EXPECT_EQ(highScoreTables[GameSquares][r].score, 100) << r;
    EXPECT_EQ(highScoreTables[GameLines][0].score, 250);
    EXPECT_EQ(highScoreTables[GameLines][1].score, 100);
    EXPECT_EQ(highScoreTables[GameBlocks][0].score, 100);
    // Options and the slot are the last writer's: A's.
    EXPECT_EQ(settings.hintMode, 1);
    // B's idle time of 5 is gone, because options are not merged the way scores are.
    EXPECT_EQ(settings.idleSeconds, 0);
    EXPECT_EQ(quickSaveSlot.score, 66);

    // Writing again without a new score changes no byte.
    Bytes once = ReadFileBytes(settingsFile);
    // The tables in memory and on disk now hold the same entries, so a merge that added them again
    // would show up as changed bytes.
    ASSERT_EQ(WriteSettingsFileAtEnd(settingsFile.c_str()), 0);
    EXPECT_EQ(ReadFileBytes(settingsFile), once);
}

TEST_F(SettingsFile, AFileOnDiskThatFailsItsTestBringsNoScores)
{
    Bytes bytes = WrittenDefaultFile();
    // Changes the score without a new Seal, so the stored sum no longer matches and the file fails
    // its test.
    PutLe32(bytes, RowAt(0, 0), static_cast<int32_t>(5000u ^ ScoreWordMask));
    WriteFileBytes(settingsFile, bytes);
    ResetHighScores();
    // A refused file on disk does not stop the write: it still returns 0 and stores the tables
    // from memory, with a sum that the next read accepts.
    ASSERT_EQ(WriteSettingsFileAtEnd(settingsFile.c_str()), 0);
    ASSERT_EQ(ReadSettings(settingsFile.c_str()), 0);
    for (const HighScoreEntry& entry : highScoreTables[0]) EXPECT_EQ(entry.score, 100);
}

TEST_F(SettingsFile, AStoreDuringTheRunKeepsTheSlotThePlayerSaved)
{
    ReadSettings(settingsFile.c_str());
    // Turned on to show that WriteSettingsFile does not quick-save even then;
    // WriteSettingsFileAtEnd is the one that acts on it.
    settings.autoSave = 1;
    ClearGameBoard();
    game.score = 55;
    game.next[1] = NextBall{0, 3, 0};
    game.next[2] = NextBall{0, 4, 0};
    ASSERT_EQ(WriteSettingsFile(settingsFile.c_str()), 0);
    Bytes bytes = ReadFileBytes(settingsFile);
    ASSERT_EQ(bytes.size(), 937u);
    // The first-run slot, not the running game.
    EXPECT_EQ(static_cast<uint32_t>(GetLe32(bytes, 13)), 0u ^ ScoreWordMask);
    // Cell 10 holds a ball in the first-run slot but is empty on the cleared running board, so it
    // shows which of the two was stored.
    EXPECT_EQ(GetLe32(bytes, 41 + 4 * 10), 0);
    EXPECT_EQ(GetLe32(bytes, 1), 40);
    // The end of the run quick-saves first.
    ASSERT_EQ(WriteSettingsFileAtEnd(settingsFile.c_str()), 0);
    bytes = ReadFileBytes(settingsFile);
    EXPECT_EQ(static_cast<uint32_t>(GetLe32(bytes, 13)), 55u ^ ScoreWordMask);
    EXPECT_EQ(GetLe32(bytes, 41 + 4 * 10), EmptyCell);
}

TEST_F(SettingsFile, AnotherCopysFileIsTakenInWithItsPartsOnlyWhenAsked)
{
    // The other copy's file: a Squares score, other options, a slot and skin of its own.
    ReadSettings(settingsFile.c_str());
    highScoreTables[GameSquares][0] = HighScoreEntry{700, "bob", 42};
    // These options, the slot score and the skin differ from what this copy will hold, so each
    // part taken or left alone can be told from its value.
    settings.hintMode = 1;
    settings.defaultGameType = GameBlocks;
    settings.jumpDelay = 200;
    settings.idleSeconds = 7;
    settings.autoLoad = 1;
    quickSaveSlot.score = 66;
    std::snprintf(settings.skinPath, SkinPathSize, "%s", "theirs.skn");
    ASSERT_EQ(WriteSettingsFile(settingsFile.c_str()), 0);
    const std::string other = ScratchPath("other.ini");
    WriteFileBytes(other, ReadFileBytes(settingsFile));

    // This copy: a score of its own, first-start options.
    for (int32_t parts = 0; parts <= (SettingsPartOptions | SettingsPartSlot | SettingsPartSkin); parts++) {
        const int32_t takeOptions = parts & SettingsPartOptions;
        // Reading a file that does not exist restores the first-start state; otherwise parts taken
        // in one turn would still be in memory in the next.
        ReadSettings(ScratchPath("none.ini").c_str());
        highScoreTables[GameSquares][0] = HighScoreEntry{300, "ann", 17};
        std::snprintf(settings.skinPath, SkinPathSize, "%s", "mine.skn");
        ASSERT_EQ(SettingsFileRefused(other.c_str()), 0);
        ASSERT_EQ(TakeSettingsOnDisk(other.c_str(), parts), 0);
        // Scores are merged whatever parts are asked for, even with 0: the other copy's 700 goes
        // above this copy's 300.
        EXPECT_EQ(highScoreTables[GameSquares][0].score, 700);
        EXPECT_EQ(highScoreTables[GameSquares][1].score, 300);
        EXPECT_STREQ(highScoreTables[GameSquares][1].name, "ann");
        EXPECT_EQ(highScoreTables[GameSquares][2].score, 100);
        EXPECT_EQ(settings.hintMode, takeOptions ? 1 : 3) << takeOptions;
        EXPECT_EQ(settings.defaultGameType, takeOptions ? GameBlocks : GameLines) << takeOptions;
        EXPECT_EQ(settings.jumpDelay, takeOptions ? 200 : -60) << takeOptions;
        EXPECT_EQ(settings.idleSeconds, takeOptions ? 7 : 0) << takeOptions;
        EXPECT_EQ(settings.autoLoad, takeOptions ? 1 : 0) << takeOptions;
        // The slot and the skin stay this copy's unless their parts are asked for.
        EXPECT_EQ(quickSaveSlot.score, (parts & SettingsPartSlot) ? 66 : 0) << parts;
        EXPECT_STREQ(settings.skinPath, (parts & SettingsPartSkin) ? "theirs.skn" : "mine.skn") << parts;
    }
}

TEST_F(SettingsFile, AFileThatFailsItsTestOrIsMissingIsRefusedAndChangesNothing)
{
    Bytes bytes = WrittenDefaultFile();
    // The score is raised and a name byte changed without a new Seal, so the stored sum no longer
    // fits the file.
    PutLe32(bytes, RowAt(1, 0), static_cast<int32_t>(5000u ^ ScoreWordMask));
    bytes[RowAt(1, 0) + 4] ^= 1;
    const std::string tampered = ScratchPath("tampered.ini");
    WriteFileBytes(tampered, bytes);
    const std::string empty = ScratchPath("empty.ini");
    WriteFileBytes(empty, Bytes{});
    // A missing file is refused here, although ReadSettings accepts one as a first run: there is
    // nothing to take in from it.
    for (const std::string& path : {tampered, empty, ScratchPath("missing.ini")}) {
        ReadSettings(settingsFile.c_str());
        // Differs from the default of 3, so a refused file that still changed or reset the options
        // would show.
        settings.hintMode = 2;
        EXPECT_EQ(SettingsFileRefused(path.c_str()), 1) << path;
        EXPECT_EQ(TakeSettingsOnDisk(path.c_str(), 1), 1) << path;
        EXPECT_EQ(settings.hintMode, 2) << path;
        // Table 1 is the one given the 5000 in the tampered file, so a score taken in before the
        // test failed would appear here.
        for (const HighScoreEntry& entry : highScoreTables[1]) EXPECT_EQ(entry.score, 100) << path;
    }
}
