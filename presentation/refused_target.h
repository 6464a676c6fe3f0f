// refused_target.h: the sign on a refused target as the board view keeps it over its cell
// (ShowRefusedTarget, AdvanceRefusedTarget and RefusedTargetShowing, the view operations, are in
// engine/view_seam.h).
#pragma once

#include <cstdint>

// The sign's flashes: it shows at the refusal and turns over on each jump tick, so it is seen three times
// and gone after this many ticks.
constexpr int32_t RefusedTargetTicks = 5;

// Called by the board view once it has drawn over the whole tile of a cell: the sign went with the old
// pixels, so a sign on that cell ends there (whatever drew there is what the cell shows now).
void ForgetRefusedTargetOverCell(int32_t col, int32_t row);
// Called by the board view once it has drawn the whole background, which drew over every cell.
void ForgetRefusedTargetOverBackground();

// Where the sign lies in a cell of the current skin: a square inside the keyboard cursor's frame, so the two
// never cover each other. 1 and the square, or 0 when the cell has no room for one.
int32_t RefusedTargetSquare(int32_t col, int32_t row, int32_t* x, int32_t* y, int32_t* size);
