// recorded_view.cpp: the view operations of the test double, recorded and otherwise doing nothing.
#include "engine/seams.h"
#include "tests/support/outward_recorder.h"

// Turns the engine's view calls into entries of the shared record, with cell, colour and frame as
// arguments, and draws nothing. A test can then count the redraws that the engine asked for.
void DrawBall(int32_t col, int32_t row, int32_t color, int32_t frame)
{
    RecordCall(OpDrawBall, col, row, color, frame);
}
void DrawCellBall(int32_t col, int32_t row) { RecordCall(OpDrawCellBall, col, row); }
void EraseCell(int32_t col, int32_t row) { RecordCall(OpEraseCell, col, row); }
void DrawBoard() { RecordCall(OpDrawBoard); }
void DrawBackground() { RecordCall(OpDrawBackground); }
void DrawScore() { RecordCall(OpDrawScore); }
void DrawBestScore() { RecordCall(OpDrawBestScore); }
void DrawClock() { RecordCall(OpDrawClock); }
void DrawNextPreview() { RecordCall(OpDrawNextPreview); }
void DrawNextHints() { RecordCall(OpDrawNextHints); }
void DrawGameType() { RecordCall(OpDrawGameType); }
void ShowBoardCursor(int32_t col, int32_t row) { RecordCall(OpShowBoardCursor, col, row); }
void HideBoardCursor() { RecordCall(OpHideBoardCursor); }
void ShowRefusedTarget(int32_t col, int32_t row) { RecordCall(OpShowRefusedTarget, col, row); }
void AdvanceRefusedTarget() { RecordCall(OpAdvanceRefusedTarget); }
// A query, so it adds no entry, and it answers 0 even after ShowRefusedTarget: code that asks
// takes its path for nothing showing.
int32_t RefusedTargetShowing() { return 0; }
