// game_over_dialogs.h: the game-over dialogs and the leaders table (GameOver is in engine/turn_seam.h).
#pragma once

#include <cstdint>

#include "records/high_scores.h"

// Called by GameOver (game/game_over_flow) and by the High Scores command. Supplied by the front end.

// Shows dialog 123 ("Play again?") or 124 (the name), modal and owned by the main window, and waits until
// it closes. The name dialog leaves the typed name in name (HighScoreNameSize bytes: 9 characters and a
// NUL); "Play again?" has no name (nullptr), and its "No" runs Shutdown. 1 = a new game may follow, 0 = the
// finished board stays as it is (a page's Close: the run goes on, and the player starts the next game).
int32_t ShowScoreDialog(int32_t templateId, char* name);
// Shows the leaders table of the current game type; within a game's end (flow.endingGame) it waits until
// the table is closed.
void ShowHighScores();
