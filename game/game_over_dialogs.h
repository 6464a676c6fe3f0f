// game_over_dialogs.h: the game-over dialogs and the leaders table (GameOver is in engine/turn_seam.h).
#pragma once

#include <cstdint>

#include "records/high_scores.h"

// Called by GameOver (game/game_over_flow) and by the High Scores command. Supplied by the front end.

// The typed name: 9 characters and a NUL. Owned by the game-over flow; the name dialog writes it.
extern char nameBuffer[HighScoreNameSize];

// Shows dialog 123 ("Play again?"), 124 (the name) or 126 (the leaders table), modal and owned by the
// main window, and waits until it closes. The name dialog leaves the typed name in nameBuffer; "No" in
// "Play again?" runs Shutdown.
void ShowScoreDialog(int32_t templateId);
// Shows the leaders table of the current game type and waits until it is closed.
void ShowHighScores();
