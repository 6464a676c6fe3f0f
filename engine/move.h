// move.h: selecting a ball, its jump, finding its way and moving it.
#pragma once

#include <cstdint>

constexpr int32_t JumpFrameCount = 12;
extern const int32_t JumpFrames[JumpFrameCount];

constexpr int32_t MovePathCapacity = 100;
struct MovePathRecord {
    int32_t col[MovePathCapacity];
    int32_t row[MovePathCapacity];
    int32_t length;
};
extern MovePathRecord movePath;

// x and y are client-area pixels of a left-button press.
void HandleBoardClick(uint32_t x, uint32_t y);
void AdvanceJump();
void StartJump(int32_t col, int32_t row);
// 0 = a path exists and movePath holds it; 1 = no move.
int32_t FindPath(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow);
void AnimateMove();
