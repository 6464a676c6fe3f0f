// evaluate.h: how good a board is for the game type, the player's judgement between the rules' turns.
#pragma once

#include <cstdint>

#include "player/position.h"

// What one empty cell is worth in the judgement: room for the balls to come.
constexpr int32_t EmptyWorth = 300;

// Hundredths of a point: the higher, the longer the board is expected to live and score.
int32_t EvaluateBoard(const int32_t* board, uint8_t gameType);
