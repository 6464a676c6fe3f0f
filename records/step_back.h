// step_back.h: the one-level step back.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

// The position before the last move or idle drop; neither game type nor clock (no turn changes them).
struct UndoSnapshot {
    int32_t board[CellCount];
    int32_t score;
    int32_t next[NextBallCount];  // PackedNextBall
    // The game generator's turn then: stepping back draws nothing new, the same move brings the same balls.
    uint32_t turn;
    int32_t available;
};

extern UndoSnapshot undoSnapshot;

// 1 while a snapshot can be restored; it always matches the enabled state of the Step back item.
int32_t StepBackAvailable();
void StepBack();
