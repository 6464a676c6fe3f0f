// evaluate.h: how good a board is for the game type, the player's judgement between the rules' turns.
#pragma once

#include <cstdint>

#include "player/position.h"

// What one empty cell is worth in the judgement: room for the balls to come.
constexpr int32_t EmptyWorth = 300;

// Hundredths of a point: the higher, the longer the board is expected to live and score.
int32_t EvaluateBoard(const int32_t* board, uint8_t gameType);
// The judgement of after, the board before with only the move's ball moved (nothing removed), whose
// judgement was worthBefore: for Lines only the windows through the move's two cells are judged again.
int32_t EvaluateAfterMove(const int32_t* before, int32_t worthBefore, const int32_t* after, PlayerMove move,
                          uint8_t gameType);
