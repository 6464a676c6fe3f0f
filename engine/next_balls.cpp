// next_balls.cpp: choosing the three announced balls and making them appear on the board.
#include "engine/game_random.h"
#include "engine/game_state.h"
#include "engine/seams.h"

namespace {

// Whether next[j] (for a j that PickNextCell(code) must avoid) sits on (col, row).
bool ClashesWithOtherNext(const NextBall* next, int32_t code, int32_t i, int32_t col, int32_t row)
{
    for (int32_t j = 0; j < NextBallCount; j++) {
        if (j == i) continue;
        if (code < 10 && j > i) continue;
        if (next[j].col == col && next[j].row == row) return true;
    }
    return false;
}

}  // namespace

int32_t IsFreeNextCell(const int32_t* board, const NextBall* next, int32_t code, int32_t col, int32_t row)
{
    if (!IsInsideBoard(col, row) || board[CellIndex(col, row)] != EmptyCell) return 0;
    return ClashesWithOtherNext(next, code, code % 10, col, row) ? 0 : 1;
}

void PickNextCell(int32_t code)
{
    int32_t i = code % 10;
    if (code < 0 || i >= NextBallCount) return;
    // Callers make sure there is room; this count only keeps a wrong call from spinning for ever. It draws
    // nothing, so the sequence of draws is the same as without it.
    int32_t eligible = 0;
    for (int32_t row = 0; row < BoardSize; row++)
        for (int32_t col = 0; col < BoardSize; col++)
            if (IsFreeNextCell(game.board, game.next, code, col, row)) eligible++;
    if (eligible == 0) return;

    NextBall& ball = game.next[i];
    for (;;) {
        ball.col = DrawCellCoordinate();
        ball.row = DrawCellCoordinate();
        if (IsFreeNextCell(game.board, game.next, code, ball.col, ball.row)) return;
    }
}

void ChooseNextBalls()
{
    StartNextTurn();
    for (int32_t i = 0; i < NextBallCount; i++) game.next[i].color = DrawColour();
    game.choosingNext = 1;
    // Too little room: the cells keep their old values and stay invalid until the next end of turn mends them.
    if (!HasRoomForNextBalls()) return;
    for (int32_t i = 0; i < NextBallCount; i++) PickNextCell(i);
    DrawNextHints();
    game.choosingNext = 0;
}

void PlaceNextBalls()
{
    for (const NextBall& ball : game.next) game.board[CellIndex(ball.col, ball.row)] = ball.color;
    for (int32_t frame = FrameAppearFirst; frame >= FrameAppearLast; frame--) {
        for (const NextBall& ball : game.next) {
            Delay(settings.appearDelay);
            DrawBall(ball.col, ball.row, ball.color, frame);
        }
    }
    Delay(settings.appearDelay);
    for (const NextBall& ball : game.next) DrawBall(ball.col, ball.row, ball.color, FrameRest);
}
