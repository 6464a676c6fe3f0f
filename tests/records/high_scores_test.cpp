// high_scores_test.cpp: entering a score into its table, and names and times kept inside their buffers.
#include <cstring>

#include "engine/game_state.h"
#include "records/high_scores.h"
#include "tests/records/records_fixture.h"

using HighScores = RecordsTest;

namespace {
void SetRow(int32_t type, int32_t row, int32_t score, const char* name)
{
    highScoreTables[type][row].score = score;
    std::memset(highScoreTables[type][row].name, 0, HighScoreNameSize);
    std::strcpy(highScoreTables[type][row].name, name);
    highScoreTables[type][row].seconds = row;
}
}

TEST_F(HighScores, AScoreEntersOnlyWhenItBeatsTheTenthRow)
{
    game.gameType = GameSquares;
    game.score = 100;
    finalSeconds = 5;
    insertRow = -1;
    EXPECT_EQ(InsertHighScore(), 0);
    EXPECT_EQ(insertRow, -1);
    for (const HighScoreEntry& entry : highScoreTables[GameSquares]) EXPECT_EQ(entry.score, 100);

    SetRow(GameSquares, 9, 90, "last");
    game.score = 101;
    ASSERT_EQ(InsertHighScore(), 1);
    EXPECT_EQ(insertRow, 0);
    EXPECT_EQ(highScoreTables[GameSquares][0].score, 101);
    EXPECT_EQ(highScoreTables[GameSquares][0].seconds, 5);
    // The name is not touched: it still holds the copy of the row that moved down.
    EXPECT_STREQ(highScoreTables[GameSquares][0].name, "brimlode");
    for (int32_t r = 1; r < HighScoreRows; r++) EXPECT_EQ(highScoreTables[GameSquares][r].score, 100) << r;
    // The other tables are not touched.
    EXPECT_EQ(highScoreTables[GameLines][0].score, 100);
    EXPECT_EQ(highScoreTables[GameBlocks][0].score, 100);
}

TEST_F(HighScores, ANewScoreGoesBehindEqualScoresAndWholeRowsMoveDown)
{
    game.gameType = GameBlocks;
    const int32_t scores[HighScoreRows] = {500, 300, 300, 200, 150, 120, 110, 105, 104, 103};
    const char* names[HighScoreRows] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (int32_t r = 0; r < HighScoreRows; r++) SetRow(GameBlocks, r, scores[r], names[r]);
    game.score = 300;
    finalSeconds = 999;
    ASSERT_EQ(InsertHighScore(), 1);
    EXPECT_EQ(insertRow, 3);
    const int32_t after[HighScoreRows] = {500, 300, 300, 300, 200, 150, 120, 110, 105, 104};
    const char* namesAfter[HighScoreRows] = {"a", "b", "c", "d", "d", "e", "f", "g", "h", "i"};
    const int32_t secondsAfter[HighScoreRows] = {0, 1, 2, 999, 3, 4, 5, 6, 7, 8};
    for (int32_t r = 0; r < HighScoreRows; r++) {
        EXPECT_EQ(highScoreTables[GameBlocks][r].score, after[r]) << r;
        EXPECT_STREQ(highScoreTables[GameBlocks][r].name, namesAfter[r]) << r;
        EXPECT_EQ(highScoreTables[GameBlocks][r].seconds, secondsAfter[r]) << r;
    }
}

TEST_F(HighScores, AGameTypeBeyondTheTablesEntersNothing)
{
    game.gameType = 3;
    game.score = 1000000;
    EXPECT_EQ(InsertHighScore(), 0);
}

TEST(LeaderTime, HoursAreNotLimitedAndTheTextStaysInItsBuffer)
{
    struct Case {
        int32_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {3725, "1:02:05"}, {60, "0:01:00"}, {36000, "10:00:00"}, {0, "0:00:00"},
        {INT32_MAX, "596523:14:07"}, {-1, "0:00:00"}, {INT32_MIN, "0:00:00"},
    };
    for (const Case& c : cases) {
        char text[LeaderTimeTextSize];
        FormatLeaderTime(c.seconds, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.seconds;
    }
    // A buffer too small for the text gets it cut and terminated, and nothing behind it is written.
    char small[8];
    std::memset(small, 'x', sizeof small);
    FormatLeaderTime(36000, small, 5);
    EXPECT_STREQ(small, "10:0");
    EXPECT_EQ(small[5], 'x');
}

TEST(HighScoreName, NamesAreShownAndStoredInsideTheirTenBytes)
{
    HighScoreEntry entry;
    // Ten bytes without a NUL, followed in memory by the seconds.
    std::memcpy(entry.name, "abcdefghij", 10);
    entry.seconds = 0x41414141;
    char shown[32];
    CopyHighScoreName(entry, shown, sizeof shown);
    EXPECT_STREQ(shown, "abcdefghij");
    char tight[10];
    CopyHighScoreName(entry, tight, sizeof tight);
    EXPECT_STREQ(tight, "abcdefghi");

    TerminateHighScoreName(&entry);
    EXPECT_EQ(std::memcmp(entry.name, "abcdefghi", 10), 0);
    // A name that ends inside its field keeps the bytes behind its NUL.
    std::memcpy(entry.name, "ab\0defghij", 10);
    TerminateHighScoreName(&entry);
    EXPECT_EQ(std::memcmp(entry.name, "ab\0defghij", 10), 0);

    StoreHighScoreName(&entry, "a very long name");
    EXPECT_EQ(std::memcmp(entry.name, "a very lo", 10), 0);
    std::memcpy(entry.name, "xxxxxxxxxx", 10);
    StoreHighScoreName(&entry, "");
    EXPECT_EQ(entry.name[0], 0);
    EXPECT_EQ(entry.name[1], 'x');
}
