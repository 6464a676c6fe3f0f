// position.h: the position the player works on (its own copy of the board and the next balls), a move, and
// one turn of the rules played on that copy.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

struct PlayerPosition {
    int32_t board[CellCount];
    NextBall next[NextBallCount];
    // 1 when the game shows the next balls' cells (the hint option's markers), so the player may use them.
    int32_t nextCellsShown;
    uint8_t gameType;
};

struct PlayerMove {
    int32_t from;
    int32_t to;
};

// The player's own generator (xorshift64*): nothing it draws comes from or changes the game's numbers.
struct PlayerRandom {
    uint64_t state;
};

// The position a game shows: its board, next balls and type; the cells only when they are shown.
void CapturePosition(const GameState& running, int32_t nextCellsShown, PlayerPosition& position);
// A seed from every value of the position, so the same position always draws the same numbers.
uint64_t SeedOfPosition(const PlayerPosition& position);
void SeedPlayerRandom(PlayerRandom& random, uint64_t seed);
// 0..n-1 (n > 0).
int32_t DrawBelow(PlayerRandom& random, int32_t n);

// Labels the empty cells of the board by the region of empty cells a ball can travel through (the path
// rule's own flood): region[i] is 0 for a ball, 1.. for the region of an empty cell. Returns the count.
int32_t LabelEmptyRegions(const int32_t* board, int32_t* region);
// Marks (bit r) the regions a ball on cell can move into: those of its empty neighbours.
uint32_t RegionsNextTo(const int32_t* region, int32_t cell);

// Whether one of the eight cells around cell holds the colour: a ball without one completes no shape.
bool HasNeighbourOfColor(const int32_t* board, int32_t cell, int32_t color);
// Removes the colour's exploding shapes from the board; returns the points they score.
int32_t ExplodeColor(int32_t* board, uint8_t gameType, int32_t color);

struct TurnOutcome {
    int32_t points;
    // 1 when the move's ball completed a shape, so no next balls came.
    int32_t scored;
    // 1 when the game ended with this turn.
    int32_t over;
};
// Plays the move and the end of the turn on the position's board: the shape, or else the next balls on
// their cells (a taken or unknown cell chosen by the cell rule with the player's generator) and their shapes.
TurnOutcome PlayTurn(PlayerPosition& position, PlayerMove move, PlayerRandom& random);
int32_t CountEmptyCells(const int32_t* board);
