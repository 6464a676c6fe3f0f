// board_view.h: drawing the board's cells and balls (the rest of the view calls are in engine/seams.h).
#pragma once

#include <cstdint>

// Draws the sprite of `color` in `frame` with its top-left pixel at (x, y); nothing for EmptyCell
// or any colour or frame outside the ball sheet.
void DrawBallAt(int32_t x, int32_t y, int32_t color, int32_t frame);
