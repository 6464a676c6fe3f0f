// history_statistics.cpp: the figures of a game type, its histogram's bins, its streaks, and the CSV.
#include "records/history_statistics.h"

#include <algorithm>

#include "records/calendar.h"

namespace {

// Boils one game type's entries down to a TypeStatistics and writes the whole history as CSV.
// ComputeStatistics collects scores, sums and daily day numbers in one pass, then hands the days
// to FillStreaks and the scores to FillBins. The recent scores are taken while the list is still
// in history order; the sort for the median has to come after them. Both helpers build on zeroed
// fields, so the figures must be fresh.
constexpr int32_t NiceSteps[3] = {1, 2, 5};

// Bins for the scores: about log2(n) + 1 of them (Sturges), as wide as the smallest of 1, 2 and 5 times
// a power of ten that spans the scores in that many, starting at a multiple of the width.
void FillBins(const std::vector<int32_t>& scores, TypeStatistics* figures)
{
    // scores must not be empty, as the iterators are dereferenced at once; ComputeStatistics
    // returns before this for a type without games.
    int32_t lowest = *std::min_element(scores.begin(), scores.end());
    int32_t highest = *std::max_element(scores.begin(), scores.end());
    int32_t wanted = 1;
    // 100 scores want 8 bins, as 2^7 = 128 is the first power to reach 100. The cap stays below
    // the array's size because rounding the start down can add one bin.
    while ((int64_t{1} << (wanted - 1)) < static_cast<int64_t>(scores.size()) && wanted < StatisticsMostBins - 2) {
        ++wanted;
    }
    int64_t spread = static_cast<int64_t>(highest) - lowest + 1;
    int64_t width = 1;
    // Scores 130 to 990 in 8 bins: the spread is 861, a width of 100 spans only 800, so 200 is
    // taken. The start becomes 0 and the bins number 990 / 200 + 1 = 5.
    for (int64_t power = 1; width * wanted < spread; power *= 10) {
        for (int32_t step : NiceSteps) {
            width = step * power;
            if (width * wanted >= spread) break;
        }
    }
    int64_t start = lowest / width * width;
    figures->binStart = static_cast<int32_t>(start);
    figures->binWidth = static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX));
    figures->binCount = static_cast<int32_t>(std::min<int64_t>((highest - start) / width + 1, StatisticsMostBins));
    for (int32_t score : scores) {
        int64_t bin = std::min<int64_t>((score - start) / width, figures->binCount - 1);
        ++figures->binGames[bin];
    }
}

void FillStreaks(std::vector<int32_t> days, int32_t today, TypeStatistics* figures)
{
    std::sort(days.begin(), days.end());
    // Several daily games on one day count once; unique drops only neighbours, hence the sort
    // before it.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    figures->dailyDays = static_cast<int32_t>(days.size());
    int32_t run = 0;
    for (size_t i = 0; i < days.size(); ++i) {
        // Days 10, 11 and 13 give runs of 1, 2 and 1. These are day numbers, not dates, so + 1
        // also holds across a month's end.
        run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
        figures->longestStreak = std::max(figures->longestStreak, run);
    }
    int32_t todayNumber = DayNumberOfDate(today);
    if (!days.empty() && (days.back() == todayNumber || days.back() == todayNumber - 1)) {
        // After the loop run is the length of the streak ending on the last day played; otherwise
        // the current streak stays 0.
        figures->currentStreak = run;
    }
}

void AppendCsvText(std::string* line, const char* text)
{
    std::string field(text);
    // Text holding a comma, a quote or a line break is wrapped in quotes with its own quotes
    // doubled: a"b becomes "a""b".
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        *line += field;
        return;
    }
    *line += '"';
    for (char c : field) {
        *line += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    *line += '"';
}

}  // namespace

TypeStatistics ComputeStatistics(const std::vector<HistoryEntry>& history, int32_t gameType, int32_t today)
{
    TypeStatistics figures{};
    // Below any real score, so a game that scored 0 still becomes the best.
    figures.bestScore = -1;
    figures.bestDailyScore = -1;
    std::vector<int32_t> scores;
    std::vector<int32_t> dailyDays;
    int64_t scoreSum = 0;
    int64_t moveSum = 0;
    for (const HistoryEntry& entry : history) {
        if (entry.gameType != gameType) continue;
        scores.push_back(entry.score);
        scoreSum += entry.score;
        moveSum += entry.moves;
        figures.totalSeconds += entry.seconds;
        // Strictly greater, so a later game with an equal score leaves the earlier end time in
        // place.
        if (entry.score > figures.bestScore) {
            figures.bestScore = entry.score;
            figures.bestEndedAt = entry.endedAt;
        }
        if (entry.dailyDay != NoDailyDay) {
            dailyDays.push_back(DayNumberOfDate(entry.dailyDay));
            figures.bestDailyScore = std::max(figures.bestDailyScore, entry.score);
        }
    }
    figures.games = static_cast<int32_t>(scores.size());
    FillStreaks(dailyDays, today, &figures);
    // Leaves before the divisions by games, with the -1 marks kept.
    if (scores.empty()) return figures;

    figures.meanScore = static_cast<double>(scoreSum) / figures.games;
    figures.movesPerGame = static_cast<double>(moveSum) / figures.games;
    size_t first =
        scores.size() > static_cast<size_t>(StatisticsRecentGames) ? scores.size() - StatisticsRecentGames : 0;
    int64_t recentSum = 0;
    for (size_t i = first; i < scores.size(); ++i) {
        int32_t at = figures.recentCount++;
        figures.recentScores[at] = scores[i];
        recentSum += scores[i];
        // recentCount already includes this score: 10, 20, 60 give means of 10, 15 and 30.
        figures.recentMeans[at] = static_cast<double>(recentSum) / figures.recentCount;
    }
    FillBins(scores, &figures);
    std::sort(scores.begin(), scores.end());
    size_t middle = scores.size() / 2;
    // An even count takes the mean of the middle two: 1, 3, 5, 9 gives 4. Adding as double avoids
    // both int32_t overflow and a lost half.
    figures.medianScore =
        scores.size() % 2 == 1 ? scores[middle] : (static_cast<double>(scores[middle - 1]) + scores[middle]) / 2;
    return figures;
}

std::string HistoryCsv(const std::vector<HistoryEntry>& history)
{
    std::string text = "ended_utc,type,score,moves,seconds,hints,daily_day,code\r\n";
    for (const HistoryEntry& entry : history) {
        // An unknown type gets an empty field instead of an index outside the names.
        bool known = entry.gameType >= 0 && entry.gameType < GameTypeCount;
        std::string line = UtcTimeText(entry.endedAt) + ',' + (known ? HistoryTypeNames[entry.gameType] : "") + ',' +
                           std::to_string(entry.score) + ',' + std::to_string(entry.moves) + ',' +
                           std::to_string(entry.seconds) + ',' + std::to_string(entry.hints) + ',' +
                           (entry.dailyDay == NoDailyDay ? std::string() : DateText(entry.dailyDay)) + ',';
        // The code is text of the game's own; quoted in case a later code holds a comma.
        char code[HistoryCodeSize + 1] = {};
        std::copy(entry.code, entry.code + HistoryCodeSize, code);
        AppendCsvText(&line, code);
        text += line + "\r\n";
    }
    return text;
}
