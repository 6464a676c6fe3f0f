// choose_move.h: the move the player would make in a position, and the two yardsticks it is measured against.
#pragma once

#include <cstdint>

#include "player/position.h"

constexpr int32_t PlayerFoundMove = 0;
constexpr int32_t PlayerNoMove = 1;
// The most moves a position can have: b balls each to every one of the 81 - b empty cells, at most 40 x 41.
constexpr int32_t MoveCapacity = 1640;

// Every legal move of the position (a ball to an empty cell it can reach), in board order; returns how many.
int32_t ListMoves(const int32_t* board, PlayerMove* moves);
// The player's move: the best by a search of every move, the next balls on their cells and a second move
// after them, within budgetMs milliseconds (the first answer, one move deep, comes whatever the budget).
// The same position always gets the same move when the budget lets the search finish.
// PlayerFoundMove and the move, or PlayerNoMove when no ball can move. *deepened (when given) tells how many
// of the leading first moves the second move was searched for before the budget ran out.
int32_t ChooseMove(const PlayerPosition& position, int32_t budgetMs, PlayerMove& move, int32_t* deepened = nullptr);
// The move that scores the most at once, a random one among equals (the generator seeded from the position).
int32_t ChooseGreedyMove(const PlayerPosition& position, PlayerMove& move);
// Any legal move, at random from the position's seed.
int32_t ChooseRandomMove(const PlayerPosition& position, PlayerMove& move);
