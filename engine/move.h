// move.h: selecting a ball, its jump, finding its way and moving it.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

constexpr int32_t JumpFrameCount = 12;
extern const int32_t JumpFrames[JumpFrameCount];

constexpr int32_t MovePathCapacity = 100;
struct MovePathRecord {
    int32_t col[MovePathCapacity];
    int32_t row[MovePathCapacity];
    int32_t length;
};

// x and y are client-area pixels of a left-button press; a press on the board is HandleCellClick of its cell.
void ClickCellAtPixel(uint32_t x, uint32_t y);
// A click on the cell (col, row): select, select another ball, move the selected ball there or "cantmove".
// The one click path of the mouse and the keyboard's cursor; a cell off the board does nothing.
void HandleCellClick(int32_t col, int32_t row);
void AdvanceJump();
void StartJump(int32_t col, int32_t row);
// 0 = a path exists and path holds it; 1 = no move (path then holds nothing of use).
int32_t FindPath(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow, MovePathRecord& path);
// The moves of the path rule on a board (CellCount cells) from the cell startIndex: every empty cell a ball
// there can reach gets its path's length (2 or more) in distanceGrid, every other cell keeps DistanceOpen
// (an empty cell out of reach) or DistanceBall; the start holds DistanceStart.
void FloodReachableCells(const int32_t* board, int32_t startIndex, int32_t* distanceGrid);
// Moves the ball at the path's first cell to its last, one step of moveDelay per cell.
void AnimateMove(const MovePathRecord& path);

// DistanceGrid entries: a ball, an empty cell not reached, the target not reached, the start; reached
// cells hold the number of cells of the shortest path from the start to them, both ends counted.
constexpr int32_t DistanceBall = 0;
constexpr int32_t DistanceOpen = 100;
constexpr int32_t DistanceTarget = 1000;
constexpr int32_t DistanceStart = 1;

// The board cell under a client-area pixel of the current skin: 1 and the cell when the pixel is on the
// board, 0 when it is not (also for a skin whose cell pitch is 0 or less).
int32_t CellAtPixel(uint32_t x, uint32_t y, int32_t* col, int32_t* row);
