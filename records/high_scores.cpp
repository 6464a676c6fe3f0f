// high_scores.cpp: the high-score tables, entering a new score, and bounded names and times.
#include "records/high_scores.h"

#include <cstdio>
#include <cstring>

#include "engine/game_state.h"

HighScoreEntry highScoreTables[3][HighScoreRows];
int32_t finalSeconds;
int32_t insertRow;

namespace {
constexpr const char* DefaultName = "brimlode";
constexpr int32_t DefaultSeconds = 60;
}

void ResetHighScores()
{
    for (auto& table : highScoreTables) {
        for (HighScoreEntry& entry : table) {
            entry.score = DefaultHighScore;
            std::memset(entry.name, 0, sizeof entry.name);
            std::memcpy(entry.name, DefaultName, std::strlen(DefaultName));
            entry.seconds = DefaultSeconds;
        }
    }
}

int32_t InsertHighScore()
{
    // A type beyond the tables has nowhere to go.
    if (game.gameType >= GameTypeCount) return 0;
    HighScoreEntry* table = highScoreTables[game.gameType];
    int32_t score = game.score;
    if (table[HighScoreRows - 1].score >= score) return 0;
    int32_t row = 0;
    while (table[row].score >= score) row++;
    for (int32_t r = HighScoreRows - 1; r > row; r--) table[r] = table[r - 1];
    table[row].score = score;
    table[row].seconds = finalSeconds;
    insertRow = row;
    return 1;
}

void FormatLeaderTime(int32_t seconds, char* text, int32_t size)
{
    if (!text || size <= 0) return;
    if (seconds < 0) seconds = 0;
    std::snprintf(text, static_cast<size_t>(size), "%d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

void CopyHighScoreName(const HighScoreEntry& entry, char* text, int32_t size)
{
    if (!text || size <= 0) return;
    int32_t length = 0;
    while (length < HighScoreNameSize && length < size - 1 && entry.name[length] != 0) length++;
    std::memcpy(text, entry.name, static_cast<size_t>(length));
    text[length] = 0;
}

void StoreHighScoreName(HighScoreEntry* entry, const char* text)
{
    int32_t length = 0;
    while (text && length < HighScoreNameSize - 1 && text[length] != 0) length++;
    if (length > 0) std::memcpy(entry->name, text, static_cast<size_t>(length));
    entry->name[length] = 0;
}

void TerminateHighScoreName(HighScoreEntry* entry)
{
    if (!std::memchr(entry->name, 0, HighScoreNameSize)) entry->name[HighScoreNameSize - 1] = 0;
}
