// history_fuzzer.cpp: libFuzzer target: any bytes as a history file, as they are and with their check word
// made right. Refused bytes give no game; read ones encode back to the same bytes, merge with themselves
// and with a running history keeping every game once in order, and give sound statistics of every type
// and a CSV line per game.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "records/game_history.h"
#include "records/history_statistics.h"
#include "tests/fuzz/record_fuzz_checks.h"

namespace {

// The running copy's games: one before any file's, one in the middle of the range, one after.
std::vector<HistoryEntry> RunningGames()
{
    std::vector<HistoryEntry> games(3);
    const int64_t ends[3] = {0, int64_t{1} << 31, (int64_t{1} << 40) - 1};
    for (int32_t i = 0; i < 3; ++i) {
        games[i].endedAt = ends[i];
        games[i].run = 0xFFFFFFFFu;
        games[i].serial = static_cast<uint32_t>(i + 1);
        games[i].gameType = i;
        games[i].score = 100 * i;
    }
    return games;
}

bool InOrder(const std::vector<HistoryEntry>& games)
{
    for (size_t i = 1; i < games.size(); ++i) {
        const HistoryEntry& a = games[i - 1];
        const HistoryEntry& b = games[i];
        bool before = a.endedAt != b.endedAt ? a.endedAt < b.endedAt
                      : a.run != b.run       ? a.run < b.run
                                             : a.serial < b.serial;
        if (!before) return false;
    }
    return true;
}

void RequireSoundStatistics(const std::vector<HistoryEntry>& games)
{
    int32_t counted = 0;
    for (int32_t type = 0; type < GameTypeCount; ++type) {
        TypeStatistics figures = ComputeStatistics(games, type, 20261219);
        counted += figures.games;
        Require(figures.binCount >= 0 && figures.binCount <= StatisticsMostBins);
        Require(figures.recentCount >= 0 && figures.recentCount <= StatisticsRecentGames);
        Require(figures.longestStreak <= figures.dailyDays && figures.currentStreak <= figures.longestStreak);
        int32_t inBins = 0;
        for (int32_t bin = 0; bin < figures.binCount; ++bin) inBins += figures.binGames[bin];
        Require(inBins == figures.games);
        Require(figures.games == 0 || (figures.medianScore >= 0 && figures.meanScore <= figures.bestScore));
    }
    Require(counted == static_cast<int32_t>(games.size()));
    std::string csv = HistoryCsv(games);
    Require(static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n')) == games.size() + 1);
}

// The bytes with a check word that matches them (FNV-1a, as a writer puts it), so that the fuzzer reaches
// the checks of the fields behind it as well as that of the word.
std::vector<uint8_t> Rechecked(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    if (size < static_cast<size_t>(HistoryCheckSize)) return bytes;
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i + HistoryCheckSize < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    for (int32_t i = 0; i < HistoryCheckSize; ++i)
        bytes[size - HistoryCheckSize + i] = static_cast<uint8_t>(hash >> (8 * i));
    return bytes;
}

void CheckBytes(const uint8_t* data, size_t size)
{
    int32_t length = size > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(size);
    std::vector<HistoryEntry> games(1);
    if (DecodeHistory(data, length, &games) != 0) {
        Require(games.empty());
        return;
    }
    Require(games.size() <= static_cast<size_t>(HistoryMaxGames) && InOrder(games));
    std::vector<uint8_t> bytes = EncodeHistory(games);
    Require(bytes.size() == size && std::equal(bytes.begin(), bytes.end(), data));
    Require(MergeHistories(games, games).size() == games.size());
    std::vector<HistoryEntry> merged = MergeHistories(games, RunningGames());
    Require(InOrder(merged) && merged.size() == games.size() + 3);
    RequireSoundStatistics(merged);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckBytes(data, size);
    std::vector<uint8_t> rechecked = Rechecked(data, size);
    CheckBytes(rechecked.data(), rechecked.size());
    return 0;
}
