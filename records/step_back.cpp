// step_back.cpp: the undo snapshot, taking it before a turn, and stepping back to it.
#include "records/step_back.h"

#include <cstring>

#include "engine/game_random.h"
#include "engine/game_record.h"
#include "engine/seams.h"
#include "engine/redraw.h"
#include "records/records_seam.h"

UndoSnapshot undoSnapshot;

void SetStepBackAvailable(int32_t available)
{
    undoSnapshot.available = available ? 1 : 0;
    EnableStepBackItem(undoSnapshot.available);
}

int32_t StepBackAvailable() { return undoSnapshot.available; }

void TakeUndoSnapshot()
{
    SetStepBackAvailable(1);
    std::memcpy(undoSnapshot.board, game.board, sizeof undoSnapshot.board);
    undoSnapshot.score = game.score;
    for (int32_t i = 0; i < NextBallCount; i++) undoSnapshot.next[i] = PackNextBall(game.next[i]);
    undoSnapshot.turn = game.turn;
}

void StepBack()
{
    // The command is only dispatched while a snapshot exists; a stray call must not restore stale data.
    if (!undoSnapshot.available) return;
    game.lastActionTick = TickCount();
    SetStepBackAvailable(0);
    NoteRecordEvent(EventBack, 0, 0);
    std::memcpy(game.board, undoSnapshot.board, sizeof game.board);
    game.score = undoSnapshot.score;
    // The move taken back no longer counts among the game's moves.
    if (game.moveCount > 0) game.moveCount--;
    for (int32_t i = 0; i < NextBallCount; i++) game.next[i] = UnpackNextBall(undoSnapshot.next[i]);

    game.selected = 0;
    DrawBackground();
    DrawGameDisplays();
    game.turn = undoSnapshot.turn;
    if (HasRoomForNextBalls()) {
        DrawNextHints();
    } else {
        // The kept cells are not valid on a full board: the turn's announcement is made again, one turn
        // back, so it draws the very colours it drew before and the turn is the snapshot's once more.
        game.turn--;
        ChooseNextBalls();
    }
}
