// high_scores_test.cpp: entering a score into its table, and names and times kept inside their buffers.
#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "records/high_scores.h"
#include "tests/records/records_fixture.h"

using HighScores = RecordsTest;
using namespace std::string_literals;

namespace {
// One table row as a test writes it down. The name is a std::string so that it can carry bytes
// behind a NUL, which a plain C string would lose.
struct Row {
    int32_t score;
    std::string name;  // up to 10 bytes, NULs and bytes behind them included
    int32_t seconds;
};

// The listed rows, then "brimlode" rows of a first start up to ten.
void FillTable(HighScoreEntry (&table)[HighScoreRows], const std::vector<Row>& rows)
{
    for (int32_t r = 0; r < HighScoreRows; r++) {
        Row row = r < static_cast<int32_t>(rows.size()) ? rows[static_cast<size_t>(r)] : Row{100, "brimlode", 60};
        table[r].score = row.score;
        // Clearing the field first gives the bytes behind a short name a known value, which the
        // merge tests rely on when they compare whole name fields.
        std::memset(table[r].name, 0, HighScoreNameSize);
        // Copies by length, not up to a NUL, so "ann\0x" arrives with its x. The name must not be
        // longer than the field, or the copy would run into the seconds.
        std::memcpy(table[r].name, row.name.data(), row.name.size());
        table[r].seconds = row.seconds;
    }
}

void SetRow(int32_t type, int32_t row, int32_t score, const char* name)
{
    highScoreTables[type][row].score = score;
    std::memset(highScoreTables[type][row].name, 0, HighScoreNameSize);
    std::strcpy(highScoreTables[type][row].name, name);
    // The seconds record the row's starting place, so a test can tell afterwards where a moved row
    // came from.
    highScoreTables[type][row].seconds = row;
}
}  // namespace

TEST_F(HighScores, AScoreEntersOnlyWhenItBeatsTheTenthRow)
{
    game.gameType = GameSquares;
    game.score = 100;
    // The table holds ten rows of 100, and a score equal to the tenth does not enter.
    EXPECT_EQ(InsertHighScore(5), -1);
    for (const HighScoreEntry& entry : highScoreTables[GameSquares]) EXPECT_EQ(entry.score, 100);

    // With the last row lowered to 90, a score of 101 beats the nine rows of 100 as well and goes
    // to row 0. The row of 90 falls out, which leaves 100 in rows 1 to 9.
    SetRow(GameSquares, 9, 90, "last");
    game.score = 101;
    ASSERT_EQ(InsertHighScore(5), 0);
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
    // 300 goes behind the two rows that already hold it, at row 3. The old rows 3 to 8 move to 4
    // to 9, and the 103 at the end is lost.
    ASSERT_EQ(InsertHighScore(999), 3);
    const int32_t after[HighScoreRows] = {500, 300, 300, 300, 200, 150, 120, 110, 105, 104};
    // "d" stands twice: once in the moved row, and once in row 3, where the name has yet to be
    // entered for the new score.
    const char* namesAfter[HighScoreRows] = {"a", "b", "c", "d", "d", "e", "f", "g", "h", "i"};
    // The seconds are the old row numbers, so 3 to 8 behind the 999 prove that whole rows moved,
    // not just the scores.
    const int32_t secondsAfter[HighScoreRows] = {0, 1, 2, 999, 3, 4, 5, 6, 7, 8};
    for (int32_t r = 0; r < HighScoreRows; r++) {
        EXPECT_EQ(highScoreTables[GameBlocks][r].score, after[r]) << r;
        EXPECT_STREQ(highScoreTables[GameBlocks][r].name, namesAfter[r]) << r;
        EXPECT_EQ(highScoreTables[GameBlocks][r].seconds, secondsAfter[r]) << r;
    }
}

TEST_F(HighScores, AGameTypeBeyondTheTablesEntersNothing)
{
    // 3 is the first value past the game types. The score would beat the default rows, so the
    // refusal can come only from the type.
    game.gameType = 3;
    game.score = 1000000;
    EXPECT_EQ(InsertHighScore(0), -1);
}

TEST(LeaderTime, HoursAreNotLimitedAndTheTextStaysInItsBuffer)
{
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // 3725 is 3600 + 2 * 60 + 5. INT32_MAX is 596523 hours and 847 seconds, which are 14 minutes
    // and 7 seconds. Negative times are shown as zero.
    const Case cases[] = {
        {3725, "1:02:05"},           {60, "0:01:00"}, {36000, "10:00:00"},    {0, "0:00:00"},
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
    // The size passed is 5, less than the real 8: four characters and the NUL fit, and the x at
    // index 5 has to survive.
    FormatLeaderTime(36000, small, 5);
    EXPECT_STREQ(small, "10:0");
    EXPECT_EQ(small[5], 'x');
}

TEST(HighScoreName, NamesAreShownAndStoredInsideTheirTenBytes)
{
    HighScoreEntry entry;
    // Ten bytes without a NUL, followed in memory by the seconds.
    std::memcpy(entry.name, "abcdefghij", 10);
    // Four bytes of 'A', so a copy that ran past the name would show them behind the j.
    entry.seconds = 0x41414141;
    char shown[32];
    CopyHighScoreName(entry, shown, sizeof shown);
    EXPECT_STREQ(shown, "abcdefghij");
    // Ten bytes hold nine characters and the NUL, so the j is dropped.
    char tight[10];
    CopyHighScoreName(entry, tight, sizeof tight);
    EXPECT_STREQ(tight, "abcdefghi");

    // No NUL lies in the ten bytes, so the last one is overwritten and the j is lost. The
    // comparison of ten bytes includes the literal's own NUL.
    TerminateHighScoreName(&entry);
    EXPECT_EQ(std::memcmp(entry.name, "abcdefghi", 10), 0);
    // A name that ends inside its field keeps the bytes behind its NUL.
    std::memcpy(entry.name, "ab\0defghij", 10);
    TerminateHighScoreName(&entry);
    EXPECT_EQ(std::memcmp(entry.name, "ab\0defghij", 10), 0);

    // Nine characters of the long name are kept, and the tenth byte is the NUL.
    StoreHighScoreName(&entry, "a very long name");
    EXPECT_EQ(std::memcmp(entry.name, "a very lo", 10), 0);
    std::memcpy(entry.name, "xxxxxxxxxx", 10);
    // An empty name writes its NUL and leaves the rest of the field as it was, so the old x at
    // index 1 stays.
    StoreHighScoreName(&entry, "");
    EXPECT_EQ(entry.name[0], 0);
    EXPECT_EQ(entry.name[1], 'x');
}

TEST(MergeHighScores, TwoCopiesOfATableKeepEveryRowOnceBestFirst)
{
    struct Case {
        const char* what;
        std::vector<Row> stored;
        std::vector<Row> running;
        std::vector<Row> merged;
    };
    const std::vector<Row> tenOnFile = {{1000, "s0", 1}, {900, "s1", 2}, {800, "s2", 3}, {700, "s3", 4},
                                        {600, "s4", 5},  {500, "s5", 6}, {400, "s6", 7}, {300, "s7", 8},
                                        {200, "s8", 9},  {100, "s9", 10}};
    // The running table took a 550 between 600 and 500 and so lost its 100, while the file still
    // holds that row. Together they have eleven different rows, and the 100 has to go again.
    std::vector<Row> eleventh = tenOnFile;
    eleventh.insert(eleventh.begin() + 5, Row{550, "new", 11});
    eleventh.pop_back();
    // Rows are the same when score, seconds and the full name field agree. A row is kept as often
    // as the copy that holds it more often has it: once in the file and twice in the running table
    // gives two, not three.
    const Case cases[] = {
        {"the same row in both", {{500, "ann", 5}}, {{500, "ann", 5}}, {{500, "ann", 5}}},
        {"ten equal rows in both stay ten", {}, {}, {}},
        {"a score of each copy", {{300, "bob", 7}}, {{200, "ann", 5}}, {{300, "bob", 7}, {200, "ann", 5}}},
        {"a row only the file holds", {{500, "ann", 5}}, {}, {{500, "ann", 5}}},
        {"equal scores: the file's row first",
         {{300, "bob", 7}},
         {{300, "ann", 5}},
         {{300, "bob", 7}, {300, "ann", 5}}},
        {"same name and score, other seconds",
         {{300, "ann", 10}},
         {{300, "ann", 11}},
         {{300, "ann", 10}, {300, "ann", 11}}},
        {"other bytes behind the NUL",
         {{300, "ann\0x"s, 10}},
         {{300, "ann\0y"s, 10}},
         {{300, "ann\0x"s, 10}, {300, "ann\0y"s, 10}}},
        {"a row held twice stays twice",
         {{500, "ann", 5}},
         {{500, "ann", 5}, {500, "ann", 5}},
         {{500, "ann", 5}, {500, "ann", 5}}},
        {"eleven rows: the lowest goes", tenOnFile, eleventh, eleventh},
        {"both tables full",
         {{1000, "s", 1},
          {800, "s", 2},
          {600, "s", 3},
          {400, "s", 4},
          {200, "s", 5},
          {180, "s", 6},
          {160, "s", 7},
          {140, "s", 8},
          {120, "s", 9},
          {110, "s", 10}},
         {{900, "r", 1},
          {700, "r", 2},
          {500, "r", 3},
          {300, "r", 4},
          {150, "r", 5},
          {140, "r", 8},
          {130, "r", 7},
          {120, "r", 6},
          {105, "r", 9},
          {101, "r", 10}},
         {{1000, "s", 1},
          {900, "r", 1},
          {800, "s", 2},
          {700, "r", 2},
          {600, "s", 3},
          {500, "r", 3},
          {400, "s", 4},
          {300, "r", 4},
          {200, "s", 5},
          {180, "s", 6}}},
    };
    for (const Case& c : cases) {
        HighScoreEntry stored[HighScoreRows];
        // This table is both an input and the output, so the merge must not overwrite a row that
        // it still has to read.
        HighScoreEntry running[HighScoreRows];
        HighScoreEntry expected[HighScoreRows];
        FillTable(stored, c.stored);
        FillTable(running, c.running);
        FillTable(expected, c.merged);
        // Into the running table itself, as the settings write does.
        MergeHighScoreTables(stored, running, running);
        for (int32_t r = 0; r < HighScoreRows; r++) {
            EXPECT_EQ(running[r].score, expected[r].score) << c.what << ", row " << r;
            // The full field is compared, since names that differ just behind their NUL count as
            // different rows.
            EXPECT_EQ(std::memcmp(running[r].name, expected[r].name, HighScoreNameSize), 0) << c.what << ", row " << r;
            EXPECT_EQ(running[r].seconds, expected[r].seconds) << c.what << ", row " << r;
        }
    }
}

TEST(MergeHighScores, TheOrderOfTheCopiesOnlyDecidesAmongEqualScores)
{
    HighScoreEntry a[HighScoreRows];
    HighScoreEntry b[HighScoreRows];
    FillTable(a, {{700, "ann", 1}, {300, "ann", 2}, {300, "cy", 3}});
    FillTable(b, {{500, "bob", 4}, {300, "bob", 5}});
    HighScoreEntry ab[HighScoreRows];
    HighScoreEntry ba[HighScoreRows];
    MergeHighScoreTables(a, b, ab);
    MergeHighScoreTables(b, a, ba);
    // The five named rows come first. The filler rows of 100 are alike, seven in one table and
    // eight in the other, so they merge to eight, of which five fit.
    const int32_t scores[HighScoreRows] = {700, 500, 300, 300, 300, 100, 100, 100, 100, 100};
    // Among the scores of 300 the first argument's rows come first and keep their own order: ann,
    // cy, then bob, or bob, then ann, cy with the arguments turned round.
    const char* namesAb[5] = {"ann", "bob", "ann", "cy", "bob"};
    const char* namesBa[5] = {"ann", "bob", "bob", "ann", "cy"};
    for (int32_t r = 0; r < HighScoreRows; r++) {
        EXPECT_EQ(ab[r].score, scores[r]) << r;
        EXPECT_EQ(ba[r].score, scores[r]) << r;
    }
    for (int32_t r = 0; r < 5; r++) {
        EXPECT_STREQ(ab[r].name, namesAb[r]) << r;
        EXPECT_STREQ(ba[r].name, namesBa[r]) << r;
    }
}
