// board_cursor.h: the keyboard cursor's frame as the board view keeps it over its cell (ShowBoardCursor and
// HideBoardCursor, the view operations, are in engine/view_seam.h).
#pragma once

#include <cstdint>

// Called by the board view once it has drawn over the whole tile of a cell (a ball, an erased cell): the
// frame went with the old pixels, so it is drawn again when the cursor stands on that cell.
void KeepCursorOverCell(int32_t col, int32_t row);
// Called by the board view once it has drawn the whole background, which drew over every cell.
void KeepCursorOverBackground();

// Where the frame lies for a cell of the current skin: the part of the cell's tile that no neighbouring
// tile covers (the whole tile unless the skin's tiles overlap), so drawing a neighbour never cuts into it.
// 1 and the square, or 0 when the cell has no such part (a cell pitch of 0, or tiles twice the pitch).
int32_t CursorFrameSquare(int32_t col, int32_t row, int32_t* x, int32_t* y, int32_t* size);
// The frame's thickness on a square of that size: 2 pixels, more on the tiles of large skins.
int32_t CursorFrameThickness(int32_t size);
