// refused_target.cpp: the sign on a refused target: the middle of the empty cell flipped in colour, flashed
// on and off by the jump timer's ticks and taken away by flipping it back.
#include "presentation/refused_target.h"

#include "engine/game_state.h"
#include "engine/seams.h"
#include "presentation/board_cursor.h"
#include "presentation/drawing_seam.h"

namespace {

// What the view shows of the sign. Like the cursor's frame it is a flip of the pixels under it, so it is
// taken away by flipping the same square again while nothing else has drawn over it.
struct RefusedTargetView {
    int32_t shown;  // the sign runs (drawn or between two flashes)
    int32_t col;
    int32_t row;
    int32_t ticksLeft;
    int32_t drawn;
    int32_t x;
    int32_t y;
    int32_t size;
};

RefusedTargetView refusedView;

void FlipSign()
{
    RefusedTargetView& v = refusedView;
    XorRectangle(v.x, v.y, v.size, v.size);
    v.drawn = !v.drawn;
}

void EndSign()
{
    if (refusedView.drawn) {
        FlipSign();
    }
    refusedView.shown = 0;
    refusedView.drawn = 0;
}

}  // namespace

int32_t RefusedTargetSquare(int32_t col, int32_t row, int32_t* x, int32_t* y, int32_t* size)
{
    int32_t frameX = 0;
    int32_t frameY = 0;
    int32_t frameSize = 0;
    if (!CursorFrameSquare(col, row, &frameX, &frameY, &frameSize)) {
        return 0;
    }
    // Two frame widths in from the cursor's frame: inside it, with a gap that keeps the two apart.
    int32_t inset = 2 * CursorFrameThickness(frameSize);
    if (frameSize - 2 * inset < 2) {
        return 0;
    }
    *x = frameX + inset;
    *y = frameY + inset;
    *size = frameSize - 2 * inset;
    return 1;
}

void ShowRefusedTarget(int32_t col, int32_t row)
{
    EndSign();
    RefusedTargetView& v = refusedView;
    // A replay computing a position shows nothing; a cell off the board or too small has no sign.
    if (game.quiet || !RefusedTargetSquare(col, row, &v.x, &v.y, &v.size)) {
        return;
    }
    v.shown = 1;
    v.col = col;
    v.row = row;
    v.ticksLeft = RefusedTargetTicks;
    FlipSign();
}

void AdvanceRefusedTarget()
{
    RefusedTargetView& v = refusedView;
    if (!v.shown) {
        return;
    }
    if (--v.ticksLeft <= 0) {
        EndSign();
        return;
    }
    FlipSign();
}

int32_t RefusedTargetShowing() { return refusedView.shown; }

void ForgetRefusedTargetOverCell(int32_t col, int32_t row)
{
    if (refusedView.shown && refusedView.col == col && refusedView.row == row) {
        refusedView.shown = 0;
        refusedView.drawn = 0;
    }
}

void ForgetRefusedTargetOverBackground()
{
    refusedView.shown = 0;
    refusedView.drawn = 0;
}
