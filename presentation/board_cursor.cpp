// board_cursor.cpp: the keyboard cursor's frame: flipped colours just inside its cell's tile, kept over the
// cell by every drawing of it, and taken away by flipping them back.
#include "presentation/board_cursor.h"

#include <algorithm>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "presentation/drawing_seam.h"
#include "presentation/skin_layout.h"

namespace {

constexpr int32_t MinFrameThickness = 2;
// One pixel of thickness for every this many pixels of tile: 2 on the default skin's 42-pixel tiles, 4 and
// 6 on tiles drawn at twice and three times that size.
constexpr int32_t TilePixelsPerFrameLine = 20;

// What the view shows of the cursor. The frame is a flip of the pixels under it, so it is taken away by
// flipping the same square again while nothing else has drawn over it; `drawn` says the square shows it.
struct CursorView {
    int32_t shown;
    int32_t col;
    int32_t row;
    int32_t drawn;
    int32_t x;
    int32_t y;
    int32_t size;
};

CursorView cursorView;

// Four strips that never overlap, so no pixel is flipped twice.
void FlipFrame(int32_t x, int32_t y, int32_t size)
{
    int32_t t = CursorFrameThickness(size);
    if (2 * t >= size) {
        XorRectangle(x, y, size, size);
        return;
    }
    XorRectangle(x, y, size, t);
    XorRectangle(x, y + size - t, size, t);
    XorRectangle(x, y + t, t, size - 2 * t);
    XorRectangle(x + size - t, y + t, t, size - 2 * t);
}

// Draws the frame over the cursor's cell, whose pixels show no frame now.
void DrawFrame()
{
    CursorView& v = cursorView;
    v.drawn = 0;
    if (!v.shown || !CursorFrameSquare(v.col, v.row, &v.x, &v.y, &v.size)) {
        return;
    }
    FlipFrame(v.x, v.y, v.size);
    v.drawn = 1;
}

void RemoveFrame()
{
    CursorView& v = cursorView;
    if (v.drawn) {
        FlipFrame(v.x, v.y, v.size);
    }
    v.drawn = 0;
}

}  // namespace

int32_t CursorFrameSquare(int32_t col, int32_t row, int32_t* x, int32_t* y, int32_t* size)
{
    // 64-bit sums: the skin's numbers come from a file and may be anything it holds.
    int64_t tile = skinLayout.tileSize;
    int64_t pitch = skinLayout.cellPitch;
    int64_t inset = std::max<int64_t>(tile - pitch, 0);
    int64_t side = std::min(tile, pitch) - inset;
    if (!IsInsideBoard(col, row) || side <= 0) {
        return 0;
    }
    *x = static_cast<int32_t>(skinLayout.boardX + col * pitch + inset);
    *y = static_cast<int32_t>(skinLayout.boardY + row * pitch + inset);
    *size = static_cast<int32_t>(side);
    return 1;
}

int32_t CursorFrameThickness(int32_t size)
{
    int32_t t = std::max(MinFrameThickness, size / TilePixelsPerFrameLine);
    // On a tiny square the strips meet in the middle, never overlap.
    return std::max(std::min(t, size / 2), 1);
}

void ShowBoardCursor(int32_t col, int32_t row)
{
    if (!IsInsideBoard(col, row)) {
        HideBoardCursor();
        return;
    }
    CursorView& v = cursorView;
    if (v.shown && v.col == col && v.row == row) {
        return;
    }
    RemoveFrame();
    v.shown = 1;
    v.col = col;
    v.row = row;
    DrawFrame();
}

void HideBoardCursor()
{
    RemoveFrame();
    cursorView.shown = 0;
}

void KeepCursorOverCell(int32_t col, int32_t row)
{
    if (cursorView.shown && cursorView.col == col && cursorView.row == row) {
        DrawFrame();
    }
}

void KeepCursorOverBackground() { DrawFrame(); }
