// game_over.h: the leaders table shown from the menu bar (GameOver itself is in engine/outward.h).
#pragma once

// Shows the leaders table of the current game type and waits until it is closed.
void ShowHighScores();
