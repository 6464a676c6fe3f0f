// record_fuzz_checks.cpp: the requirements on a resumed game shared by the settings and saved-game fuzzers.
#include "tests/fuzz/record_fuzz_checks.h"

#include "engine/turn.h"
#include "records/saved_game.h"
#include "tests/records/scripted_record_services.h"
#include "tests/support/outward_recorder.h"

void StartFuzzInput()
{
    ResetRecorder();
    ResetRecordServices();
    // A clock that never moves gives every resumed game exactly its stored seconds; nothing run here
    // waits on it (the turn below runs without delays).
    fakeTickStep = 0;
    fakeTick = 0x7A5C3E11u;
}

void RequirePlayableGame()
{
    Require(game.running == 1);
    Require(game.gameType < GameTypeCount);
    Require(game.score >= 0);
    int32_t empty = 0;
    for (int32_t cell : game.board) {
        Require(cell == EmptyCell || (cell >= 0 && cell < ColorCount));
        if (cell == EmptyCell) empty++;
    }
    Require(empty > 0);
    for (int32_t i = 0; i < NextBallCount; i++) {
        const NextBall& ball = game.next[i];
        Require(ball.color >= 0 && ball.color < ColorCount);
        Require(IsInsideBoard(ball.col, ball.row));
        for (int32_t j = 0; j < i; j++) Require(ball.col != game.next[j].col || ball.row != game.next[j].row);
        if (empty >= NextBallCount) Require(IsCellEmpty(ball.col, ball.row) == 1);
    }
}

void RequireATurnKeepsItResumable()
{
    settings.appearDelay = 0;
    settings.explodeDelay = 0;
    settings.moveDelay = 0;
    settings.jumpDelay = 0;
    int32_t balls = 0;
    for (int32_t cell : game.board)
        if (cell != EmptyCell) balls++;
    int32_t room = HasRoomForNextBalls();
    int32_t from = recordedCount;
    if (EndTurn() != 0) return;
    int32_t after = 0;
    for (int32_t cell : game.board)
        if (cell != EmptyCell) after++;
    // Every ball that goes is drawn in the first explosion frame; a turn that took none away brought in
    // exactly three balls.
    int32_t exploded = 0;
    for (int32_t i = from; i < recordedCount; i++)
        if (recordedCalls[i].op == OpDrawBall && recordedCalls[i].d == FrameExplodeFirst) exploded++;
    if (exploded == 0) Require(room && after == balls + NextBallCount);
    QuickSave();
    Require(IsValidQuickSaveSlot(quickSaveSlot));
}
