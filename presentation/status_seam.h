// status_seam.h: what the status displays show but the drawing code does not own.
#pragma once

#include <cstdint>

// Called by DrawBestScore. Supplied by the shared flow (game/best_score.cpp) from the records'
// high-score tables; by the render tool and the presentation tests with a number of their own.
// The best score of a game type 0..2 (row 0 of its table).
int32_t BestScoreOfType(int32_t gameType);
