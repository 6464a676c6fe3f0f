// view_seam.h: the view operations: what the rules, the records and the shared flow ask the screen to show.
#pragma once

#include <cstdint>

// Called by the engine, the records (resuming and stepping back) and the shared flow. Supplied by the
// drawing code in presentation/ (board_view, status_displays), which draws over the drawing seam;
// in the engine's tests by the recording double. Each shows its effect on the screen at once.
void DrawBall(int32_t col, int32_t row, int32_t color, int32_t frame);
void DrawCellBall(int32_t col, int32_t row);
void EraseCell(int32_t col, int32_t row);
void DrawBoard();
void DrawBackground();
void DrawScore();
void DrawBestScore();
void DrawClock();
void DrawNextPreview();
void DrawNextHints();
void DrawGameType();

// The keyboard's cursor, asked for by the shared flow's key handling: ShowBoardCursor puts a frame over the
// cell (moving it from where it was), and every later drawing of that cell keeps it there, whatever the
// drawing (a move, an explosion, new balls, a new skin); HideBoardCursor takes it away.
void ShowBoardCursor(int32_t col, int32_t row);
void HideBoardCursor();

// The sign of a refused target: a click asked the selected ball to go to the empty cell (col, row), which no
// path reaches. ShowRefusedTarget flashes the cell at once; AdvanceRefusedTarget, called by the shared flow on
// every tick of the jump timer, flashes it on and off at the player's jump delay until the sign ends by itself
// (or anything draws over the cell). RefusedTargetShowing is 1 while the sign runs, so a front end that stops
// its jump timer when no ball jumps keeps it running for the sign.
void ShowRefusedTarget(int32_t col, int32_t row);
void AdvanceRefusedTarget();
int32_t RefusedTargetShowing();

// The board geometry of the current skin, read by the click hit test; all 0 until a skin is loaded.
void GetBoardGeometry(int32_t* boardX, int32_t* boardY, int32_t* cellPitch, int32_t* tileSize);
