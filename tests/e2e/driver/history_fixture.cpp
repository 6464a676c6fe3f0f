// history_fixture.cpp: a deterministic history of many games, for the Statistics dialog's cases.
#include "tests/e2e/driver/history_fixture.h"

#include "records/calendar.h"
#include "records/game_history.h"

namespace {

// 2026-01-01 00:00 UTC.
constexpr int64_t FirstEnd = 1767225600;
constexpr int64_t SecondsPerHour = 3600;
constexpr int32_t DailyDays = 40;

}  // namespace

std::vector<uint8_t> BuildHistoryFixture(int32_t games)
{
    std::vector<HistoryEntry> history;
    // A fixed start value makes each run produce the same games.
    uint32_t spread = 12345;
    for (int32_t i = 0; i < games && i < HistoryMaxGames; ++i) {
        // Unsigned arithmetic wraps at 32 bits, which this sequence relies on.
        spread = spread * 1103515245u + 12345u;
        HistoryEntry entry{};
        entry.endedAt = FirstEnd + SecondsPerHour * i;
        entry.run = 77;
        entry.serial = static_cast<uint32_t>(i + 1);
        entry.gameType = i % 3 == 2 ? 1 : 0;
        // The shift leaves at most 65535, so the cast stays non-negative; i / 4 adds the slow
        // rise: game 400 scores 100 to 699.
        entry.score = static_cast<int32_t>(spread >> 16) % 600 + i / 4;
        entry.moves = 20 + entry.score / 10;
        entry.seconds = 120 + entry.score;
        int32_t day = UtcDateOfTime(entry.endedAt);
        // Picks the midnight game of each day: i = 0, 24, up to 936.
        if (entry.gameType == 0 && i < DailyDays * 24 && i % 24 == 0) entry.dailyDay = day;
        history.push_back(entry);
    }
    return EncodeHistory(history);
}
