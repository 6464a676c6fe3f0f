// rules_without_screen.cpp: the outward calls of the rules and the records for a tool with no window: nothing
// is drawn or played, no time passes, and a game ends by clearing `running`.
#include <cstdint>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "records/records_seam.h"

void DrawBall(int32_t, int32_t, int32_t, int32_t) {}
void DrawCellBall(int32_t, int32_t) {}
void EraseCell(int32_t, int32_t) {}
void DrawBoard() {}
void DrawBackground() {}
void DrawScore() {}
void DrawBestScore() {}
void DrawClock() {}
void DrawNextPreview() {}
void DrawNextHints() {}
void DrawGameType() {}
void ShowBoardCursor(int32_t, int32_t) {}
void HideBoardCursor() {}
void ShowRefusedTarget(int32_t, int32_t) {}
void AdvanceRefusedTarget() {}
int32_t RefusedTargetShowing() { return 0; }
void GetBoardGeometry(int32_t* boardX, int32_t* boardY, int32_t* cellPitch, int32_t* tileSize)
{
    *boardX = *boardY = *cellPitch = *tileSize = 0;
}
int32_t PlaySoundEffect(const char*, int32_t) { return 0; }
void GameOver() { game.running = 0; }

uint32_t TickCount() { return 0; }
void WaitInDelay(uint32_t) {}
// No game of the tool is an ordinary new one: each comes from its record's code.
uint32_t RandomNumber() { return 0; }

void GetFullScreenClientSize(int32_t* width, int32_t* height) { *width = *height = 0; }
void GetMainWindowPosition(int32_t* x, int32_t* y) { *x = *y = 0; }
int32_t CurrentDateWord() { return 0; }
void EnableStepBackItem(int32_t) {}
