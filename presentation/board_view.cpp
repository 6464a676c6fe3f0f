// board_view.cpp: the board drawn through the sheet seam: background, cells, balls, and the board geometry.
#include "presentation/board_view.h"

#include "engine/game_state.h"
#include "engine/seams.h"
#include "presentation/board_cursor.h"
#include "presentation/refused_target.h"
#include "presentation/skin_format.h"
#include "presentation/skin_layout.h"
#include "presentation/drawing_seam.h"

namespace {

int32_t CellX(int32_t col) { return skinLayout.boardX + col * skinLayout.cellPitch; }
int32_t CellY(int32_t row) { return skinLayout.boardY + row * skinLayout.cellPitch; }

// 1 when the sprite was copied, 0 for a colour or frame off the sheet (nothing drawn).
int32_t BlitBall(int32_t x, int32_t y, int32_t color, int32_t frame)
{
    // Colours and frames come from saved files too: anything off the sheet draws nothing.
    if (color < 0 || color >= ColorCount || frame < 0 || frame >= BallSheetFrames) {
        return 0;
    }
    SelectSheet(RoleBalls);
    Blit(x, y, skinLayout.tileSize, skinLayout.tileSize, frame * skinLayout.tileSize, color * skinLayout.tileSize);
    return 1;
}

}  // namespace

// Every drawing of a whole cell, and of the background, ends by handing the cell to the refused target's sign
// (which ends under it) and to the keyboard's cursor: this is the one place that keeps the cursor's frame
// over its cell, whatever drew there.
void DrawBackground()
{
    // A replay computing a position shows only where it arrives.
    if (game.quiet) {
        return;
    }
    SelectSheet(RoleBackground);
    Blit(0, 0, skinLayout.backgroundWidth, skinLayout.backgroundHeight, 0, 0);
    ForgetRefusedTargetOverBackground();
    KeepCursorOverBackground();
}

// The source is always the board's top-left cell, not the background under the erased cell: a skin's
// board cells are expected to look alike.
void EraseCell(int32_t col, int32_t row)
{
    if (game.quiet) {
        return;
    }
    if (!IsInsideBoard(col, row)) {
        return;
    }
    SelectSheet(RoleBackground);
    Blit(CellX(col), CellY(row), skinLayout.tileSize, skinLayout.tileSize, skinLayout.boardX, skinLayout.boardY);
    ForgetRefusedTargetOverCell(col, row);
    KeepCursorOverCell(col, row);
}

void DrawBallAt(int32_t x, int32_t y, int32_t color, int32_t frame) { BlitBall(x, y, color, frame); }

void DrawBall(int32_t col, int32_t row, int32_t color, int32_t frame)
{
    if (game.quiet) {
        return;
    }
    if (!IsInsideBoard(col, row)) {
        return;
    }
    // Nothing drawn (an empty cell) leaves the cell, and a frame on it, as they are.
    if (BlitBall(CellX(col), CellY(row), color, frame)) {
        ForgetRefusedTargetOverCell(col, row);
        KeepCursorOverCell(col, row);
    }
}

void DrawCellBall(int32_t col, int32_t row)
{
    if (!IsInsideBoard(col, row)) {
        return;
    }
    DrawBall(col, row, game.board[CellIndex(col, row)], FrameRest);
}

void DrawBoard()
{
    for (int32_t row = 0; row < BoardSize; ++row) {
        for (int32_t col = 0; col < BoardSize; ++col) {
            DrawBall(col, row, game.board[CellIndex(col, row)], FrameRest);
        }
    }
}

void GetBoardGeometry(int32_t* boardX, int32_t* boardY, int32_t* cellPitch, int32_t* tileSize)
{
    *boardX = skinLayout.boardX;
    *boardY = skinLayout.boardY;
    *cellPitch = skinLayout.cellPitch;
    *tileSize = skinLayout.tileSize;
}
