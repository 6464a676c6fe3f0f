// outward.h: every call the engine makes outwards, and the two services it takes from the platform.
#pragma once

#include <cstdint>

// View operations, supplied by the drawing code; each shows its effect on the screen at once.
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

// Sound, supplied by the shell: starts the named effect and returns at once.
int32_t PlaySoundEffect(const char* name, int32_t flags);

// Step back and the end of a game, supplied by the records.
void TakeUndoSnapshot();
void SetStepBackAvailable(int32_t available);
void GameOver();

// Services from the platform: a millisecond counter that wraps at 2^32, and a uniform
// generator of non-negative integers.
uint32_t TickCount();
uint32_t RandomNumber();

// The board geometry of the current skin, read by the click hit test; all 0 until a skin is loaded.
void GetBoardGeometry(int32_t* boardX, int32_t* boardY, int32_t* cellPitch, int32_t* tileSize);
