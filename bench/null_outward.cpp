// null_outward.cpp: outward calls that do nothing, a counting tick, a fast random generator and a fixed board
// geometry, so the engine runs at full speed in the benchmark.
#include "bench/null_outward.h"

#include "engine/game_state.h"
#include "engine/seams.h"
#include "engine/turn.h"

int64_t gamesOver;
int32_t lastGameScore;

namespace {
uint32_t tick;
uint32_t randomState = 2463534242u;
}  // namespace

void SeedBenchRandom(uint32_t seed) { randomState = seed ? seed : 1; }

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
void ShowRefusedTarget(int32_t, int32_t) {}
int32_t PlaySoundEffect(const char*, int32_t) { return 1; }
void TakeUndoSnapshot() {}
void SetStepBackAvailable(int32_t) {}

// Like the real one, returns once a new game of the same type has started.
void GameOver()
{
    gamesOver++;
    lastGameScore = game.score;
    NewGame(game.gameType);
}

uint32_t TickCount() { return tick++; }
void WaitInDelay(uint32_t) {}

uint32_t RandomNumber()
{
    // xorshift32: uniform enough for a bot, and far cheaper than the platform's generator.
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    return randomState;
}

void GetBoardGeometry(int32_t* boardX, int32_t* boardY, int32_t* cellPitch, int32_t* tileSize)
{
    *boardX = BenchBoardX;
    *boardY = BenchBoardY;
    *cellPitch = BenchCellPitch;
    *tileSize = BenchTileSize;
}
