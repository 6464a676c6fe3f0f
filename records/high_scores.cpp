// high_scores.cpp: the high-score tables, entering a new score, and bounded names and times.
#include "records/high_scores.h"

#include <cstdio>
#include <cstring>

#include "engine/game_state.h"

// Keeps a table of scores for each game type, best first, and enters, formats and merges its rows.
// A new score takes two steps: InsertHighScore opens a row and returns its index, then the caller
// puts the name there with StoreHighScoreName. InsertHighScore relies on the tables being sorted;
// TidyHighScoreTable restores that order and ends unterminated names.
HighScoreEntry highScoreTables[GameTypeCount][HighScoreRows];

namespace {
constexpr const char* DefaultName = "brimlode";
constexpr int32_t DefaultSeconds = 60;

bool IsSameRow(const HighScoreEntry& a, const HighScoreEntry& b)
{
    return a.score == b.score && a.seconds == b.seconds && std::memcmp(a.name, b.name, HighScoreNameSize) == 0;
}

// Best first; stable (an insertion sort), so rows of equal score keep their order.
void SortBestFirst(HighScoreEntry* rows, int32_t count)
{
    for (int32_t i = 1; i < count; i++) {
        HighScoreEntry moving = rows[i];
        int32_t j = i;
        // The strict comparison is what keeps the sort stable: a row never moves past one of equal
        // score.
        while (j > 0 && rows[j - 1].score < moving.score) {
            rows[j] = rows[j - 1];
            j--;
        }
        rows[j] = moving;
    }
}
}  // namespace

void ResetHighScores() { FillDefaultHighScores(highScoreTables); }

void FillDefaultHighScores(HighScoreEntry (&tables)[GameTypeCount][HighScoreRows])
{
    for (auto& table : tables) {
        for (HighScoreEntry& entry : table) {
            entry.score = DefaultHighScore;
            std::memset(entry.name, 0, sizeof entry.name);
            std::memcpy(entry.name, DefaultName, std::strlen(DefaultName));
            entry.seconds = DefaultSeconds;
        }
    }
}

int32_t InsertHighScore(int32_t seconds)
{
    // A type beyond the tables has nowhere to go.
    if (game.gameType >= GameTypeCount) return -1;
    HighScoreEntry* table = highScoreTables[game.gameType];
    int32_t score = game.score;
    // A score equal to the last row's does not enter. Past this test the last row is lower than
    // score, so the scan below stops there at the latest.
    if (table[HighScoreRows - 1].score >= score) return -1;
    int32_t row = 0;
    while (table[row].score >= score) row++;
    // Shifts from the bottom up so no row is overwritten before it is copied. Against 500, 300,
    // 100 a new 300 takes row 2, below the earlier 300. The opened row keeps its old name until
    // the caller stores one.
    for (int32_t r = HighScoreRows - 1; r > row; r--) table[r] = table[r - 1];
    table[row].score = score;
    table[row].seconds = seconds;
    return row;
}

void FormatLeaderTime(int32_t seconds, char* text, int32_t size)
{
    if (!text || size <= 0) return;
    if (seconds < 0) seconds = 0;
    // 3725 seconds give 1:02:05.
    std::snprintf(text, static_cast<size_t>(size), "%d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

void CopyHighScoreName(const HighScoreEntry& entry, char* text, int32_t size)
{
    if (!text || size <= 0) return;
    // Stops at the array's end as well as at a NUL, so an unterminated name is not read past its
    // field.
    int32_t length = 0;
    while (length < HighScoreNameSize && length < size - 1 && entry.name[length] != 0) length++;
    std::memcpy(text, entry.name, static_cast<size_t>(length));
    text[length] = 0;
}

void StoreHighScoreName(HighScoreEntry* entry, const char* text)
{
    // A null text has length 0 and leaves an empty name.
    int32_t length = 0;
    while (text && length < HighScoreNameSize - 1 && text[length] != 0) length++;
    if (length > 0) std::memcpy(entry->name, text, static_cast<size_t>(length));
    entry->name[length] = 0;
}

void TerminateHighScoreName(HighScoreEntry* entry)
{
    if (!std::memchr(entry->name, 0, HighScoreNameSize)) entry->name[HighScoreNameSize - 1] = 0;
}

void TidyHighScoreTable(HighScoreEntry (&table)[HighScoreRows])
{
    for (HighScoreEntry& entry : table) TerminateHighScoreName(&entry);
    SortBestFirst(table, HighScoreRows);
}

void MergeHighScoreTables(const HighScoreEntry (&stored)[HighScoreRows], const HighScoreEntry (&running)[HighScoreRows],
                          HighScoreEntry (&merged)[HighScoreRows])
{
    // Room for the case where no running row matches a stored one.
    HighScoreEntry rows[2 * HighScoreRows];
    int32_t count = 0;
    for (const HighScoreEntry& entry : stored) rows[count++] = entry;
    // Each stored row stands for one running row that is the same; only running's unmatched rows join.
    bool matched[HighScoreRows] = {};
    for (const HighScoreEntry& entry : running) {
        bool found = false;
        for (int32_t r = 0; r < HighScoreRows && !found; r++) {
            // A stored row can be matched once: if it appears twice in running, the second copy
            // joins as a row of its own.
            if (matched[r] || !IsSameRow(stored[r], entry)) continue;
            matched[r] = true;
            found = true;
        }
        if (!found) rows[count++] = entry;
    }
    // Stored rows were put in first and the sort is stable, so at equal scores they stay ahead of
    // running's.
    SortBestFirst(rows, count);
    for (int32_t r = 0; r < HighScoreRows; r++) merged[r] = rows[r];
}
