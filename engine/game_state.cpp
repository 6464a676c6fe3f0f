// game_state.cpp: the one running game, the one set of options, the cell tests, the clock and the timed wait.
#include "engine/game_state.h"

#include <cstring>

#include "engine/seams.h"

GameState game;
Settings settings;

void ResetSettings()
{
    settings.defaultGameType = GameLines;
    settings.hintMode = 3;
    settings.autoSave = 0;
    settings.autoLoad = 0;
    settings.jumpDelay = -60;
    settings.appearDelay = 20;
    settings.explodeDelay = 30;
    settings.moveDelay = 10;
    settings.windowX = DefaultWindowPosition;
    settings.windowY = DefaultWindowPosition;
    settings.idleSeconds = 0;
    std::strcpy(settings.skinPath, DefaultSkinPath);
    settings.language[0] = 0;
}

int32_t IsCellEmpty(int32_t col, int32_t row) { return game.board[CellIndex(col, row)] == EmptyCell ? 1 : 0; }

int32_t HasRoomForNextBalls()
{
    int32_t empty = 0;
    for (int32_t i = 0; i < CellCount; i++)
        if (game.board[i] == EmptyCell) empty++;
    return empty >= NextBallCount ? 1 : 0;
}

void StartClock(int32_t offsetSeconds)
{
    // Unsigned arithmetic: a saved game may bring any offset, and the clock only ever reads a difference.
    game.clockStart = TickCount() - static_cast<uint32_t>(offsetSeconds) * 1000u;
}

uint32_t ElapsedSeconds() { return (TickCount() - game.clockStart) / 1000u; }

void Delay(int32_t ms)
{
    // |ms| taken in unsigned arithmetic, so INT32_MIN does not overflow.
    uint32_t wait = ms < 0 ? 0u - static_cast<uint32_t>(ms) : static_cast<uint32_t>(ms);
    if (wait == 0 || game.quiet) return;
    uint32_t start = TickCount();
    for (uint32_t passed = 0; passed < wait; passed = TickCount() - start) {
        WaitInDelay(wait - passed);
    }
}
