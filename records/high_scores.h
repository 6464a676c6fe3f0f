// high_scores.h: the three ten-row high-score tables and entering a new score.
#pragma once

#include <cstdint>

constexpr int32_t HighScoreRows = 10;
constexpr int32_t HighScoreNameSize = 10;

struct HighScoreEntry {
    int32_t score;
    char name[HighScoreNameSize];
    int32_t seconds;
};

// Indexed by game type, best row first; rows with equal scores oldest first.
extern HighScoreEntry highScoreTables[3][HighScoreRows];
extern int32_t finalSeconds;
extern int32_t insertRow;

// Every row of every table: "brimlode", 100 points, 60 seconds.
void ResetHighScores();
// Enters the running game's score and finalSeconds into its type's table when it beats row 9.
int32_t InsertHighScore();
