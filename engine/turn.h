// turn.h: the shape rules, the explosion, the end of a turn and a new game.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

// 1 = nothing was removed; 0 = at least one removal took place.
int32_t FindShapes();
// Explodes the cells marked MarkRemove in marks (CellCount entries), each scoring pointsPerCell.
void ExplodeMarked(const int32_t* marks, int32_t pointsPerCell);
// 1 = the game is over; 0 = play on.
int32_t EndTurn();
// typeCode 0..2 is that game type; DefaultTypeCode (111) the default game type of the settings. The game
// draws from a generator of its own, started from an ordinary seed that the program-wide generator picks.
void NewGame(int32_t typeCode);
// NewGame of the game a code names: its type (as NewGame's typeCode) and its seed (below SeedCount).
void StartGame(int32_t typeCode, uint64_t seed);
// The idle drop: the position is kept for Step back, the drop is noted in the record and the turn ends as
// after a move. 1 = the game is over.
int32_t DropNextBalls();

// Mark entries: 0 not marked, 1 marked for removal, -1 visited by CountGroup without being marked.
constexpr int32_t MarkNone = 0;
constexpr int32_t MarkRemove = 1;
constexpr int32_t MarkVisited = -1;
// One colour's pass of a shape rule: the colour under test and the cells it marks. Each pass has its own,
// since an explosion that empties the board runs a nested end of turn, which scans too.
struct ShapeScan {
    int32_t marks[CellCount];
    const int32_t* board;
    int32_t color;
};

// The shape rule of the game type for one colour on a board (CellCount cells), a pure function the rules and
// the player share: marks the cells that explode in scan and returns how many they are (0 = none explode).
int32_t MarkColorShapes(const int32_t* board, uint8_t gameType, int32_t color, ShapeScan& scan);
// The points each exploding cell scores when count cells of one colour explode together.
int32_t ShapePointsPerCell(uint8_t gameType, int32_t count);

// Marks one cell of a complete line, counting it once, and closes the line's direction.
void MarkCell(ShapeScan& scan, int32_t col, int32_t row, int32_t& count, int32_t& directionOpen);
// Size of the scan colour's group joined to this cell, not counting cells already visited.
int32_t CountGroup(ShapeScan& scan, int32_t col, int32_t row);
// Marks the whole scan colour's group joined to this cell.
void MarkGroup(ShapeScan& scan, int32_t col, int32_t row);
