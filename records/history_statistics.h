// history_statistics.h: the figures of one game type over the history, for the Statistics dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "records/game_history.h"

// The game types' names, as the dialogs' tabs and the CSV file write them.
constexpr const char* HistoryTypeNames[GameTypeCount] = {"Lines", "Squares", "Blocks"};
// The histogram has at most this many bins (the number suits the count of games; the width, 1, 2 or 5
// times a power of ten, the spread of their scores).
constexpr int32_t StatisticsMostBins = 14;
// The line shows this many of the latest games.
constexpr int32_t StatisticsRecentGames = 100;

struct TypeStatistics {
    int32_t games;
    double meanScore;
    double medianScore;
    // bestScore is -1 without a game; bestEndedAt is when the first game of that score ended.
    int32_t bestScore;
    int64_t bestEndedAt;
    int64_t totalSeconds;
    double movesPerGame;
    // Bin i holds the games scoring binStart + i * binWidth up to one less than the next bin's start.
    int32_t binStart;
    int32_t binWidth;
    int32_t binCount;
    int32_t binGames[StatisticsMostBins];
    // The latest games' scores, oldest first, and the mean of those shown up to each.
    int32_t recentCount;
    int32_t recentScores[StatisticsRecentGames];
    double recentMeans[StatisticsRecentGames];
    // The daily games: the days played, the streaks of days in a row (the current one still holds when
    // its last day is today or yesterday) and the best daily score (-1 without one).
    int32_t dailyDays;
    int32_t currentStreak;
    int32_t longestStreak;
    int32_t bestDailyScore;
};

// The figures of gameType's games in history (oldest first); today is the date the current streak
// is counted to (year * 10000 + month * 100 + day).
TypeStatistics ComputeStatistics(const std::vector<HistoryEntry>& history, int32_t gameType, int32_t today);

// The history as CSV: a header row, then one game a line, oldest first, CR LF line ends.
std::string HistoryCsv(const std::vector<HistoryEntry>& history);
