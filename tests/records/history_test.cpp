// history_test.cpp: the history's bytes and their check, the merge of two copies, the cap, the damaged file
// set aside, the statistics of a fixture history and the CSV.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "records/calendar.h"
#include "records/file_layer.h"
#include "records/game_history.h"
#include "records/history_statistics.h"
#include "tests/records/records_fixture.h"

namespace {

// 2026-12-18 12:00 UTC.
constexpr int64_t Noon = 1797595200;
constexpr int64_t Day = 86400;

// Run and serial together identify a game when histories are merged. Moves are derived from the
// score by integer division, so a score of 30 gives 15 moves.
HistoryEntry Game(int64_t endedAt, uint32_t run, uint32_t serial, int32_t type, int32_t score,
                  int32_t daily = NoDailyDay)
{
    // Starts from zeros, so the hints are 0 and the code is empty unless a test sets them.
    HistoryEntry entry{};
    entry.endedAt = endedAt;
    entry.run = run;
    entry.serial = serial;
    entry.gameType = type;
    entry.score = score;
    entry.moves = score / 2;
    entry.seconds = 60;
    entry.dailyDay = daily;
    return entry;
}

// Folds run and serial into one readable number: run 2, serial 1 becomes 201. This stays
// unambiguous while serials are below 100.
std::vector<uint32_t> Serials(const std::vector<HistoryEntry>& entries)
{
    std::vector<uint32_t> serials;
    for (const HistoryEntry& entry : entries) serials.push_back(entry.run * 100 + entry.serial);
    return serials;
}

// The bytes with their check word made right again, so that only the change under test is wrong.
Bytes Rechecked(Bytes bytes)
{
    // The check word is a 32-bit FNV-1a hash of the bytes before it, and the multiplication is
    // meant to wrap in unsigned arithmetic.
    uint32_t hash = 2166136261u;
    // The check size is added on the left rather than subtracted on the right, which would wrap
    // for bytes shorter than the check word.
    for (size_t i = 0; i + HistoryCheckSize < bytes.size(); ++i) hash = (hash ^ bytes[i]) * 16777619u;
    PutLe32(bytes, static_cast<int32_t>(bytes.size()) - HistoryCheckSize, static_cast<int32_t>(hash));
    return bytes;
}

using History = RecordsTest;

TEST_F(History, EveryFieldComesBackFromTheBytes)
{
    // The run has its top bit set and the seconds are the largest int32_t, so a field cut short or
    // read with the wrong sign would not come back equal.
    HistoryEntry entry = Game(Noon, 0xCAFEF00Du, 7, 2, 1234, 20261218);
    entry.hints = 3;
    entry.seconds = 0x7FFFFFFF;
    std::strcpy(entry.code, "L-7Q2X");
    std::vector<HistoryEntry> back;
    Bytes bytes = EncodeHistory({entry});
    ASSERT_EQ(bytes.size(), static_cast<size_t>(HistoryHeaderSize + HistoryEntrySize + HistoryCheckSize));
    ASSERT_EQ(DecodeHistory(bytes.data(), static_cast<int32_t>(bytes.size()), &back), 0);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(std::memcmp(&back[0], &entry, sizeof entry), 0);
}

TEST_F(History, BytesThatFailTheirCheckAreRefusedWhole)
{
    const Bytes good = EncodeHistory({Game(Noon, 1, 1, 0, 10), Game(Noon + 5, 1, 2, 1, 20)});
    // Offset of the second game in the bytes. The numbers added to it below are places within one
    // entry.
    const int32_t second = HistoryHeaderSize + HistoryEntrySize;
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The cases without Rechecked have to be caught by the length or the check word. The others
    // carry a correct check word, so a refusal can come only from the rule for the changed field.
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"cut short", Bytes(good.begin(), good.end() - 1)});
    cases.push_back({"a byte more", [&] {
                         Bytes b = good;
                         b.push_back(0);
                         return b;
                     }()});
    cases.push_back({"a changed score", [&] {
                         Bytes b = good;
                         // Turns the score 20 into 21, which is a possible score, so just the
                         // check word can give the change away.
                         b[second + 20] ^= 1;
                         return b;
                     }()});
    cases.push_back({"another magic", Rechecked([&] {
                         Bytes b = good;
                         b[0] = 'X';
                         return b;
                     }())});
    cases.push_back({"another version", Rechecked([&] {
                         Bytes b = good;
                         b[4] = 2;
                         return b;
                     }())});
    cases.push_back({"a count beyond the bytes", Rechecked([&] {
                         Bytes b = good;
                         // The count now says three games while the bytes hold two. Trusting it
                         // would read beyond the end.
                         b[8] = 3;
                         return b;
                     }())});
    cases.push_back({"a count beyond the cap", Rechecked([&] {
                         Bytes b = good;
                         PutLe32(b, 8, HistoryMaxGames + 1);
                         return b;
                     }())});
    cases.push_back({"a type beyond the types", Rechecked([&] {
                         Bytes b = good;
                         b[second + 16] = 3;
                         return b;
                     }())});
    cases.push_back({"a negative score", Rechecked([&] {
                         Bytes b = good;
                         PutLe32(b, second + 20, -1);
                         return b;
                     }())});
    cases.push_back({"a month 13", Rechecked([&] {
                         Bytes b = good;
                         // The daily day is a number of the form yyyymmdd, here with 13 in the
                         // place of the month.
                         PutLe32(b, second + 36, 20261318);
                         return b;
                     }())});
    cases.push_back({"a control byte in the code", Rechecked([&] {
                         Bytes b = good;
                         b[second + 40] = '\n';
                         return b;
                     }())});
    cases.push_back({"bytes behind the code's end", Rechecked([&] {
                         Bytes b = good;
                         // The games here have an empty code, so its first byte stays NUL and the
                         // A stands behind the end of the text.
                         b[second + 41] = 'A';
                         return b;
                     }())});
    cases.push_back({"games out of order", Rechecked([&] {
                         Bytes b = good;
                         // Five seconds before the first game ended. The time still fits in 31
                         // bits, so changing the low four bytes is enough.
                         PutLe32(b, second, static_cast<int32_t>(Noon - 5));
                         return b;
                     }())});
    for (const Case& c : cases) {
        // Starts with one entry, so the list is empty afterwards only if the refusal cleared it.
        std::vector<HistoryEntry> back(1);
        EXPECT_EQ(DecodeHistory(c.bytes.data(), static_cast<int32_t>(c.bytes.size()), &back), 1) << c.what;
        EXPECT_TRUE(back.empty()) << c.what;
    }
}

TEST_F(History, TwoCopiesWrittenApartMergeEachGameOnceInTheOrderPlayed)
{
    // Runs 1 and 2 share their first game (both copies read it); each then played its own, two of them
    // ending in the same second with the same score: both are kept.
    std::vector<HistoryEntry> first = {Game(Noon, 1, 1, 0, 10), Game(Noon + 20, 1, 2, 0, 50),
                                       Game(Noon + 40, 1, 3, 0, 30)};
    std::vector<HistoryEntry> second = {Game(Noon, 1, 1, 0, 10), Game(Noon + 20, 2, 1, 0, 50),
                                        Game(Noon + 30, 2, 2, 0, 70)};
    // Games are ordered by the time they ended. 102 and 201 ended in the same second, and the
    // lower run goes first.
    EXPECT_EQ(Serials(MergeHistories(first, second)), (std::vector<uint32_t>{101, 102, 201, 202, 103}));
    // Exchanging the arguments changes nothing, unlike the high score merge, where the first table
    // leads among equal scores.
    EXPECT_EQ(Serials(MergeHistories(second, first)), (std::vector<uint32_t>{101, 102, 201, 202, 103}));
    // Merging a history with itself adds nothing, as the games are known by run and serial.
    EXPECT_EQ(Serials(MergeHistories(first, first)), Serials(first));
}

TEST_F(History, TheCapDropsTheOldestGamesFirst)
{
    std::vector<HistoryEntry> stored;
    for (uint32_t i = 0; i < static_cast<uint32_t>(HistoryMaxGames); ++i)
        stored.push_back(Game(Noon + i, 1, i + 1, 0, 1));
    // The stored history is exactly full, so two newer games push out serials 1 and 2, and the
    // front becomes serial 3.
    std::vector<HistoryEntry> merged = MergeHistories(
        stored, {Game(Noon + HistoryMaxGames, 2, 1, 0, 2), Game(Noon + HistoryMaxGames + 1, 2, 2, 0, 3)});
    ASSERT_EQ(merged.size(), static_cast<size_t>(HistoryMaxGames));
    EXPECT_EQ(merged.front().serial, 3u);
    EXPECT_EQ(merged.back().score, 3);
    Bytes bytes = EncodeHistory(merged);
    // A full history makes the largest file there can be, the limit that a later test goes beyond.
    EXPECT_EQ(bytes.size(), static_cast<size_t>(HistoryFileMaxSize));
    std::vector<HistoryEntry> back;
    EXPECT_EQ(DecodeHistory(bytes.data(), static_cast<int32_t>(bytes.size()), &back), 0);
    EXPECT_EQ(back.size(), static_cast<size_t>(HistoryMaxGames));
}

TEST_F(History, AWriteMergesTheFileAnotherCopyWroteAndKeepsTheGameWhenItFails)
{
    std::string path = ScratchPath("orvanta-history.dat");
    Bytes other = EncodeHistory({Game(Noon, 2, 1, 1, 99)});
    WriteFileBytes(path, other);
    HistoryEntry mine = Game(Noon + 60, 1, 1, 0, 40);
    char aside[HistoryAsidePathSize] = {};
    // The first write fails, so the other copy's file has to stay byte for byte as it was.
    SetFailingWrite(1);
    EXPECT_EQ(WriteHistoryFile(path.c_str(), &mine, aside, sizeof aside), HistoryWriteFailed);
    EXPECT_EQ(ReadFileBytes(path), other);
    SetFailingWrite(0);
    // No game is passed this time, yet run 1's game must reach the file: the failed call has to
    // have kept it in memory for the next write.
    EXPECT_EQ(WriteHistoryFile(path.c_str(), nullptr, aside, sizeof aside), 0);
    std::vector<HistoryEntry> back;
    Bytes bytes = ReadFileBytes(path);
    ASSERT_EQ(DecodeHistory(bytes.data(), static_cast<int32_t>(bytes.size()), &back), 0);
    // The other copy's game ended at noon and this one a minute later, hence 201 before 101.
    EXPECT_EQ(Serials(back), (std::vector<uint32_t>{201, 101}));
}

TEST_F(History, ADamagedFileIsSetAsideUnderAFreeNameAndANewHistoryBegins)
{
    std::string path = ScratchPath("orvanta-history.dat");
    const Bytes junk = {'O', 'R', 'V', 'H', 9, 9, 9};
    // The first name for a damaged file is already taken, so the next number is used, and the
    // earlier file keeps its bytes.
    WriteFileBytes(path + ".damaged-1", {1, 2, 3});
    WriteFileBytes(path, junk);
    HistoryEntry mine = Game(Noon, 1, 1, 0, 40);
    char aside[HistoryAsidePathSize] = {};
    EXPECT_EQ(WriteHistoryFile(path.c_str(), &mine, aside, sizeof aside), HistorySetAside);
    EXPECT_EQ(std::string(aside), path + ".damaged-2");
    EXPECT_EQ(ReadFileBytes(path + ".damaged-2"), junk);
    EXPECT_EQ(ReadFileBytes(path + ".damaged-1"), (Bytes{1, 2, 3}));
    // The new history holds just the game passed in. Nothing from the damaged file is carried
    // over.
    EXPECT_EQ(ReadFileBytes(path), EncodeHistory({mine}));
}

TEST_F(History, AFileLargerThanAnyHistoryIsSetAsideUnread)
{
    std::string path = ScratchPath("orvanta-history.dat");
    // A hundred bytes more than a full history can take, so the size alone is enough to reject it.
    WriteFileBytes(path, Bytes(static_cast<size_t>(HistoryFileMaxSize) + 100, 0));
    char aside[HistoryAsidePathSize] = {};
    EXPECT_EQ(MergeHistoryFile(path.c_str(), aside, sizeof aside), HistorySetAside);
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(gameHistory.empty());
}

TEST_F(History, DatesCountAcrossMonthsYearsAndLeapDays)
{
    struct Case {
        int32_t date;
        int32_t number;
    };
    // 31 December 2026 and 1 January 2027 are numbers 20818 and 20819. The gap of one across the
    // year is what the streaks count on, as the dates themselves differ by far more.
    for (Case c :
         {Case{19700101, 0}, Case{19691231, -1}, Case{20000229, 11016}, Case{20261231, 20818}, Case{20270101, 20819}}) {
        EXPECT_EQ(DayNumberOfDate(c.date), c.number) << c.date;
        EXPECT_EQ(DateOfDayNumber(c.number), c.date) << c.number;
    }
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds past noon.
    EXPECT_EQ(UtcTimeText(Noon + 3723), "2026-12-18T13:02:03Z");
    // Twelve hours after noon is exactly midnight, which already belongs to the 19th.
    EXPECT_EQ(UtcDateOfTime(Noon + 12 * 3600), 20261219);
}

// A fixture history: Lines games of six scores, one Squares game, and daily Lines games on 30 and 31
// December, 1 and 2 January, a missed 3 January, then 4 and 5 January.
std::vector<HistoryEntry> FixtureHistory()
{
    std::vector<HistoryEntry> history;
    auto add = [&history](int32_t type, int32_t score, int32_t daily) {
        // The serial comes from the games added so far, and each game ends a day after the one
        // before it. The fourth game therefore ends at Noon + 3 * Day.
        uint32_t serial = static_cast<uint32_t>(history.size());
        history.push_back(Game(Noon + Day * serial, 1, serial + 1, type, score, daily));
    };
    for (int32_t score : {10, 40, 20, 200, 40, 90}) add(GameLines, score, NoDailyDay);
    add(GameSquares, 5000, NoDailyDay);
    for (int32_t daily : {20261230, 20261231, 20270101, 20270102, 20270104, 20270105})
        add(GameLines, 100 + daily % 100, daily);
    return history;
}

TEST_F(History, TheStatisticsOfAFixtureHistoryKeepTheTypesApart)
{
    TypeStatistics lines = ComputeStatistics(FixtureHistory(), GameLines, 20270105);
    EXPECT_EQ(lines.games, 12);
    // 10 40 20 200 40 90 and the dailies 130 131 101 102 104 105: 1073 in all.
    EXPECT_DOUBLE_EQ(lines.meanScore, 1073.0 / 12);
    // Sorted, the scores are 10 20 40 40 90 101 102 104 105 130 131 200. With an even count the
    // median is the mean of the sixth and seventh.
    EXPECT_DOUBLE_EQ(lines.medianScore, (101.0 + 102.0) / 2);
    EXPECT_EQ(lines.bestScore, 200);
    EXPECT_EQ(lines.bestEndedAt, Noon + 3 * Day);
    EXPECT_EQ(lines.totalSeconds, 12 * 60);
    EXPECT_EQ(lines.dailyDays, 6);
    // 30 December to 2 January makes four days in a row. The missed 3 January ends that streak,
    // and 4 and 5 January make the current one of two.
    EXPECT_EQ(lines.longestStreak, 4);
    EXPECT_EQ(lines.currentStreak, 2);
    EXPECT_EQ(lines.bestDailyScore, 131);
    EXPECT_EQ(lines.recentCount, 12);
    // The mean of the first two scores, (10 + 40) / 2.
    EXPECT_DOUBLE_EQ(lines.recentMeans[1], 25.0);

    TypeStatistics squares = ComputeStatistics(FixtureHistory(), GameSquares, 20270105);
    EXPECT_EQ(squares.games, 1);
    EXPECT_DOUBLE_EQ(squares.medianScore, 5000);
    EXPECT_EQ(squares.dailyDays, 0);
    // -1 means that there was no daily game. It cannot be mistaken for a score, as negative scores
    // are refused when a history is read.
    EXPECT_EQ(squares.bestDailyScore, -1);
    EXPECT_EQ(squares.binCount, 1);
    EXPECT_EQ(squares.binGames[0], 1);

    TypeStatistics blocks = ComputeStatistics(FixtureHistory(), GameBlocks, 20270105);
    EXPECT_EQ(blocks.games, 0);
    EXPECT_EQ(blocks.bestScore, -1);
    EXPECT_EQ(blocks.binCount, 0);
}

TEST_F(History, TheCurrentStreakHoldsUntilADayIsMissed)
{
    struct Case {
        int32_t today;
        int32_t current;
    };
    // On 6 January the day's game may still be played, so the streak up to the 5th holds. On the
    // 7th the 6th has been missed, and the streak is 0.
    for (Case c : {Case{20270105, 2}, Case{20270106, 2}, Case{20270107, 0}}) {
        EXPECT_EQ(ComputeStatistics(FixtureHistory(), GameLines, c.today).currentStreak, c.current) << c.today;
    }
    // Two games on 31 December count as one day, and 1 January continues the streak over the end
    // of the year.
    std::vector<HistoryEntry> twiceADay = {Game(Noon, 1, 1, 0, 5, 20261231), Game(Noon + 1, 1, 2, 0, 6, 20261231),
                                           Game(Noon + 2, 1, 3, 0, 7, 20270101)};
    TypeStatistics figures = ComputeStatistics(twiceADay, GameLines, 20270101);
    EXPECT_EQ(figures.dailyDays, 2);
    EXPECT_EQ(figures.longestStreak, 2);
}

TEST_F(History, TheBinsSuitTheSpreadAndHoldEveryGame)
{
    struct Case {
        std::vector<int32_t> scores;
        int32_t start;
        int32_t width;
        int32_t count;
    };
    // With start 0 and width 50 the 200 falls into the fifth bin, so there are five bins even
    // though two are empty. Scores that are all 7 make one bin of width 1. From 1000 to 1010 in
    // steps of 5, the 1010 needs a third bin of its own.
    std::vector<Case> cases = {
        {{10, 40, 20, 200, 40, 90}, 0, 50, 5},
        {{7, 7, 7, 7}, 7, 1, 1},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0, 5, 4},
        {{1000, 1002, 1004, 1010}, 1000, 5, 3},
    };
    for (const Case& c : cases) {
        std::vector<HistoryEntry> history;
        for (int32_t score : c.scores) {
            uint32_t serial = static_cast<uint32_t>(history.size());
            history.push_back(Game(Noon + serial, 1, serial + 1, GameBlocks, score));
        }
        TypeStatistics figures = ComputeStatistics(history, GameBlocks, 20261218);
        EXPECT_EQ(figures.binStart, c.start) << c.scores.size();
        EXPECT_EQ(figures.binWidth, c.width) << c.scores.size();
        // Checked with ASSERT because the count limits the loop over the bins below.
        ASSERT_EQ(figures.binCount, c.count) << c.scores.size();
        int32_t counted = 0;
        for (int32_t bin = 0; bin < figures.binCount; ++bin) counted += figures.binGames[bin];
        // A score on the edge of a bin must be counted once, so the bins add up to the number of
        // games.
        EXPECT_EQ(counted, static_cast<int32_t>(c.scores.size()));
    }
}

TEST_F(History, TheLineShowsTheLatestHundredGamesWithTheirRunningMean)
{
    std::vector<HistoryEntry> history;
    // The scores equal the order of play, 0 to 149, so the latest hundred are 50 to 149.
    for (uint32_t i = 0; i < 150; ++i) history.push_back(Game(Noon + i, 1, i + 1, 0, static_cast<int32_t>(i)));
    TypeStatistics figures = ComputeStatistics(history, GameLines, 20261218);
    ASSERT_EQ(figures.recentCount, StatisticsRecentGames);
    EXPECT_EQ(figures.recentScores[0], 50);
    EXPECT_EQ(figures.recentScores[99], 149);
    // The mean of 50 to 149. It runs over the games shown; over the full history it would be 74.5.
    EXPECT_DOUBLE_EQ(figures.recentMeans[99], 99.5);
    EXPECT_EQ(figures.games, 150);
}

TEST_F(History, TheCsvHasAHeaderAndOneGameALine)
{
    HistoryEntry daily = Game(Noon, 1, 1, GameSquares, 120, 20261218);
    daily.hints = 2;
    std::strcpy(daily.code, "S,\"7\"");
    // A game without a daily day or code leaves both fields empty. The code S,"7" contains a comma
    // and quotes, so the field is put in quotes and its own quotes are doubled.
    EXPECT_EQ(HistoryCsv({Game(Noon - Day, 1, 1, GameLines, 30), daily}),
              "ended_utc,type,score,moves,seconds,hints,daily_day,code\r\n"
              "2026-12-17T12:00:00Z,Lines,30,15,60,0,,\r\n"
              "2026-12-18T12:00:00Z,Squares,120,60,60,2,2026-12-18,\"S,\"\"7\"\"\"\r\n");
}

}  // namespace
