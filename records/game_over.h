// game_over.h: the game-over dialogs and the leaders table (GameOver itself is declared in engine/outward.h).
#pragma once

#include <cstdint>

#include "records/high_scores.h"

// The typed name (9 characters and a NUL) and, as scratch, a leaders-table time text.
constexpr int32_t NameBufferSize = LeaderTimeTextSize > HighScoreNameSize ? LeaderTimeTextSize : HighScoreNameSize;
extern char nameBuffer[NameBufferSize];

// Shows dialog 123 ("Play again?"), 124 (the name) or 126 (the leaders table), modal and owned by the
// main window, and waits until it closes. The name dialog leaves the typed name in nameBuffer.
void ShowScoreDialog(int32_t templateId);
// Shows the leaders table of the current game type and waits until it is closed.
void ShowHighScores();
