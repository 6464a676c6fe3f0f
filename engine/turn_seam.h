// turn_seam.h: the calls a turn makes to the layers above the rules: step back and the end of a game.
#pragma once

#include <cstdint>

// Called by the engine before a move or an idle drop and when the board is full.
// TakeUndoSnapshot and SetStepBackAvailable are supplied by the records (records/step_back), which own
// the snapshot; GameOver is supplied by the shared flow (game/game_over_flow), which runs the score
// entry, the leaders table and "Play again?". In the engine's tests: the recording double.
void TakeUndoSnapshot();
void SetStepBackAvailable(int32_t available);
void GameOver();
