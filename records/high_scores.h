// high_scores.h: the three ten-row high-score tables and entering a new score.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

constexpr int32_t HighScoreRows = 10;
constexpr int32_t HighScoreNameSize = 10;
// The score of every row of a first run's tables.
constexpr int32_t DefaultHighScore = 100;

struct HighScoreEntry {
    int32_t score;
    char name[HighScoreNameSize];
    int32_t seconds;
};

// Indexed by game type, best row first; rows with equal scores oldest first.
extern HighScoreEntry highScoreTables[GameTypeCount][HighScoreRows];

// Every row of every table: "brimlode", 100 points, 60 seconds.
void ResetHighScores();
void FillDefaultHighScores(HighScoreEntry (&tables)[GameTypeCount][HighScoreRows]);
// Enters the running game's score and seconds into its type's table when it beats row 9: the row it took
// (0..9), or -1 when the score is not among the ten best (or the type has no table).
int32_t InsertHighScore(int32_t seconds);

// Room for the longest leaders-table time: an eleven-character hour count, ":MM:SS" and the NUL.
constexpr int32_t LeaderTimeTextSize = 18;
// Writes seconds as "H:MM:SS" (hours not limited) into text, cut to size bytes and always terminated;
// a negative time, which only a hand-edited file can hold, shows as 0:00:00.
void FormatLeaderTime(int32_t seconds, char* text, int32_t size);
// Copies a row's name into text: at most its 10 bytes, up to its first NUL, always terminated.
void CopyHighScoreName(const HighScoreEntry& entry, char* text, int32_t size);
// Stores typed text as a row's name: at most 9 characters and a NUL; the bytes behind the NUL stay.
void StoreHighScoreName(HighScoreEntry* entry, const char* text);
// Makes sure a name field read from a file ends inside its 10 bytes (byte 9 becomes the NUL when it has
// none; a name that has one is left byte for byte as it is).
void TerminateHighScoreName(HighScoreEntry* entry);

// Makes a table read from a file safe to enter scores into: every name ends inside its field and the rows
// stand best first, rows of equal score in the order they had.
void TidyHighScoreTable(HighScoreEntry (&table)[HighScoreRows]);
// Brings together two copies of one game type's table, so that two copies of the game sharing a settings
// file keep both players' scores: every row of either, best first, cut to ten rows. A row both hold (the
// same score, name bytes and seconds) counts once; a row one of them holds twice stays twice. Among equal
// scores stored's rows (the file's, written before this write) come first, then running's own, each in
// its table's order. merged may be running itself.
void MergeHighScoreTables(const HighScoreEntry (&stored)[HighScoreRows], const HighScoreEntry (&running)[HighScoreRows],
                          HighScoreEntry (&merged)[HighScoreRows]);
