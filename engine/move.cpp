// move.cpp: turning a click into a cell, selecting a ball, its jump and moving it along its path.
#include <cstdint>

#include "engine/game_record.h"
#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/seams.h"
#include "engine/turn.h"

const int32_t JumpFrames[JumpFrameCount] = {0, 3, 2, 1, 2, 3, 0, 4, 5, 6, 5, 4};

namespace {
// The jump counter at which the jump sound is asked for: the frame just before the ball is back at rest.
constexpr int32_t JumpSoundCounter = 11;
}  // namespace

int32_t CellAtPixel(uint32_t x, uint32_t y, int32_t* col, int32_t* row)
{
    int32_t boardX = 0;
    int32_t boardY = 0;
    int32_t cellPitch = 0;
    int32_t tileSize = 0;
    GetBoardGeometry(&boardX, &boardY, &cellPitch, &tileSize);
    // A skin without a cell pitch has no cells to hit; this also keeps the division below safe.
    if (cellPitch <= 0) return 0;
    // 64-bit sums: the skin's numbers come from a file and may be anything.
    int64_t dx = static_cast<int64_t>(x) - boardX;
    int64_t dy = static_cast<int64_t>(y) - boardY;
    int64_t extent = 8 * static_cast<int64_t>(cellPitch) + tileSize;
    if (dx < 0 || dy < 0 || dx > extent || dy > extent) return 0;
    int64_t c = dx / cellPitch;
    int64_t r = dy / cellPitch;
    if (c >= BoardSize || r >= BoardSize) return 0;
    *col = static_cast<int32_t>(c);
    *row = static_cast<int32_t>(r);
    return 1;
}

void StartJump(int32_t col, int32_t row)
{
    game.selectedCol = col;
    game.selectedRow = row;
    game.jumpColor = game.board[CellIndex(col, row)];
    game.jumpCounter = 0;
}

void ClickCellAtPixel(uint32_t x, uint32_t y)
{
    int32_t col = 0;
    int32_t row = 0;
    if (!CellAtPixel(x, y, &col, &row)) return;
    HandleCellClick(col, row);
}

void HandleCellClick(int32_t col, int32_t row)
{
    if (!IsInsideBoard(col, row)) return;
    if (!game.selected) {
        if (IsCellEmpty(col, row)) return;
        StartJump(col, row);
        game.selected = 1;
        return;
    }
    MovePathRecord path;
    if (FindPath(game.selectedCol, game.selectedRow, col, row, path) == 0) {
        DrawCellBall(game.selectedCol, game.selectedRow);
        TakeUndoSnapshot();
        NoteRecordEvent(EventMove, CellIndex(game.selectedCol, game.selectedRow), CellIndex(col, row));
        AnimateMove(path);
        game.moveCount = game.moveCount < INT32_MAX ? game.moveCount + 1 : INT32_MAX;
        game.selected = 0;
        if (EndTurn()) GameOver();
        return;
    }
    if (!IsCellEmpty(col, row)) {
        DrawCellBall(game.selectedCol, game.selectedRow);
        StartJump(col, row);
        return;
    }
    PlaySoundEffect("cantmove", SoundNoStop);
    ShowRefusedTarget(col, row);
}

void AdvanceJump()
{
    if (!game.selected) return;
    game.jumpCounter++;
    // The range test also keeps the table index sound whatever the counter held before.
    if (game.jumpCounter < 0 || game.jumpCounter >= JumpFrameCount) game.jumpCounter = 0;
    if (game.jumpCounter == JumpSoundCounter && settings.jumpDelay > 0) PlaySoundEffect("jump", SoundNoStop);
    DrawBall(game.selectedCol, game.selectedRow, game.jumpColor, JumpFrames[game.jumpCounter]);
}

void AnimateMove(const MovePathRecord& path)
{
    int32_t last = path.length - 1;
    if (last < 1 || last >= MovePathCapacity) return;
    int32_t color = game.board[CellIndex(path.col[0], path.row[0])];
    game.board[CellIndex(path.col[last], path.row[last])] = color;
    game.board[CellIndex(path.col[0], path.row[0])] = EmptyCell;
    for (int32_t i = 1; i <= last; i++) {
        if (settings.moveDelay > 0) PlaySoundEffect("move", SoundCutOff);
        if (!game.choosingNext) DrawNextHints();
        DrawBall(path.col[i], path.row[i], color, FrameRest);
        EraseCell(path.col[i - 1], path.row[i - 1]);
        Delay(settings.moveDelay);
    }
}
