// step_back_test.cpp: taking the snapshot, stepping back to it, and the Step back item that follows the flag.
#include <cstring>

#include "engine/game_random.h"
#include "engine/game_state.h"
#include "engine/seams.h"
#include "engine/turn.h"
#include "records/saved_game.h"
#include "records/step_back.h"
#include "tests/records/records_fixture.h"
#include "tests/records/scripted_record_services.h"
#include "tests/support/outward_recorder.h"

using StepBackTest = RecordsTest;

namespace {
// The order is colour, column, row: the first ball is colour 1 for cell (0, 8). The tests leave
// these three cells empty, so the balls can appear just where they were announced.
void AnnounceNext()
{
    game.next[0] = NextBall{1, 0, 8};
    game.next[1] = NextBall{2, 8, 8};
    game.next[2] = NextBall{6, 4, 0};
}
}  // namespace

TEST_F(StepBackTest, TheFlagAndTheMenuItemMoveTogether)
{
    EXPECT_EQ(StepBackAvailable(), 0);
    TakeUndoSnapshot();
    EXPECT_EQ(StepBackAvailable(), 1);
    EXPECT_EQ(stepBackItemState, 1);
    SetStepBackAvailable(0);
    EXPECT_EQ(StepBackAvailable(), 0);
    EXPECT_EQ(stepBackItemState, 0);
    // Any nonzero value counts as set and is read back as 1, not as 5.
    SetStepBackAvailable(5);
    EXPECT_EQ(StepBackAvailable(), 1);
    EXPECT_EQ(stepBackItemState, 1);
}

TEST_F(StepBackTest, StepBackRestoresBoardScoreAndAnnouncementButNotTheClockOrType)
{
    ClearGameBoard();
    game.board[CellIndex(2, 2)] = 3;
    game.score = 40;
    game.gameType = GameSquares;
    AnnounceNext();
    StartClock(100);
    TakeUndoSnapshot();

    // What a turn does afterwards: a moved ball, new balls, more points, a new announcement.
    game.board[CellIndex(2, 2)] = EmptyCell;
    // The turn is imitated by hand here, without EndTurn, so each value that StepBack has to undo
    // is known exactly.
    game.board[CellIndex(5, 5)] = 3;
    game.board[CellIndex(0, 8)] = 1;
    game.score = 90;
    game.next[0] = NextBall{5, 1, 1};
    game.selected = 1;
    uint32_t clockStart = game.clockStart;

    // Recording starts afresh so that the redraw check below sees only what StepBack draws. The
    // tick 777 must turn up as lastActionTick, while clockStart keeps its value.
    ResetRecorder();
    fakeTick = 777;
    StepBack();
    EXPECT_EQ(game.board[CellIndex(2, 2)], 3);
    EXPECT_EQ(game.board[CellIndex(5, 5)], EmptyCell);
    EXPECT_EQ(game.board[CellIndex(0, 8)], EmptyCell);
    EXPECT_EQ(game.score, 40);
    EXPECT_EQ(game.next[0].color, 1);
    EXPECT_EQ(game.next[0].col, 0);
    EXPECT_EQ(game.next[0].row, 8);
    EXPECT_EQ(game.next[2].color, 6);
    EXPECT_EQ(game.next[2].col, 4);
    EXPECT_EQ(game.gameType, GameSquares);
    EXPECT_EQ(game.clockStart, clockStart);
    EXPECT_EQ(game.selected, 0);
    EXPECT_EQ(game.lastActionTick, 777u);
    EXPECT_EQ(StepBackAvailable(), 0);
    EXPECT_EQ(stepBackItemState, 0);
    ExpectWholeRedraw(RecordedOps(), true);

    // A second step back in a row does nothing.
    game.score = 5;
    // The score 5 is a probe: restoring the snapshot once more would bring back 40.
    ResetRecorder();
    StepBack();
    EXPECT_EQ(game.score, 5);
    EXPECT_EQ(recordedCount, 0);
}

TEST_F(StepBackTest, StepBackOnAFullBoardDrawsTheSameNextColoursAgain)
{
    for (int32_t& cell : game.board) cell = 4;
    game.board[0] = EmptyCell;
    StartGameGenerator(777);
    // The first ChooseNextBalls draws for turn 12 and the second for turn 13. Back at turn 12 the
    // same three colours must come out, so they have to depend on the generator's start and the
    // turn, not on how many draws were made.
    game.turn = 11;
    ChooseNextBalls();
    const NextBall announced[NextBallCount] = {game.next[0], game.next[1], game.next[2]};
    TakeUndoSnapshot();
    // The turn goes on: its end draws the colours of turn 13.
    ChooseNextBalls();
    ResetRecorder();
    StepBack();
    EXPECT_EQ(game.turn, 12u);
    for (int32_t i = 0; i < NextBallCount; i++) EXPECT_EQ(game.next[i].color, announced[i].color) << i;
    // No room for markers: the colours are chosen, the cells stay to be mended by the next turn.
    ExpectWholeRedraw(RecordedOps(), false);
}

TEST_F(StepBackTest, StepBackAfterAnExplosionBringsTheBallsAndTheScoreBack)
{
    // Four balls of colour 2 in row 4 and a fifth one moved in from (4, 0): a line of five explodes.
    ClearGameBoard();
    game.gameType = GameLines;
    for (int32_t col = 0; col < 4; col++) game.board[CellIndex(col, 4)] = 2;
    game.board[CellIndex(4, 0)] = 2;
    game.score = 10;
    AnnounceNext();
    settings.explodeDelay = 0;
    settings.appearDelay = 0;
    int32_t before[CellCount];
    std::memcpy(before, game.board, sizeof before);

    // The snapshot has to come before the ball is moved, since it holds the board StepBack returns
    // to. Moving the ball to (4, 4) completes columns 0 to 4 of row 4.
    TakeUndoSnapshot();
    game.board[CellIndex(4, 0)] = EmptyCell;
    game.board[CellIndex(4, 4)] = 2;
    EXPECT_EQ(EndTurn(), 0);
    // These two checks prove that the line really exploded; without them the comparison after
    // StepBack could pass although nothing had been taken away.
    ASSERT_GT(game.score, 10);
    ASSERT_EQ(game.board[CellIndex(0, 4)], EmptyCell);

    StepBack();
    // The whole board is compared, so the moved ball must be back at (4, 0) and the other four in
    // row 4.
    EXPECT_EQ(std::memcmp(game.board, before, sizeof before), 0);
    EXPECT_EQ(game.score, 10);
    EXPECT_EQ(game.next[1].color, 2);
    EXPECT_EQ(game.next[1].col, 8);
}

TEST_F(StepBackTest, StepBackAfterAPlainMoveTakesBackTheAppearedBallsAndKeepsTheColoursToCome)
{
    ClearGameBoard();
    game.gameType = GameLines;
    game.board[CellIndex(2, 2)] = 3;
    game.score = 20;
    AnnounceNext();
    settings.appearDelay = 0;
    int32_t before[CellCount];
    std::memcpy(before, game.board, sizeof before);

    TakeUndoSnapshot();
    game.board[CellIndex(2, 2)] = EmptyCell;
    game.board[CellIndex(6, 6)] = 3;
    // The colours and cells of the next announcement.
    const uint32_t numbers[] = {4, 4, 4, 10, 20, 30, 40, 50, 60, 70, 11, 21, 31};
    // The 13 is the length of the array above; change both together.
    ScriptRandomNumbers(numbers, 13);
    EXPECT_EQ(EndTurn(), 0);
    // All three announced balls have appeared by now, so StepBack must remove them from the board
    // and also put them back into the announcement.
    ASSERT_EQ(game.board[CellIndex(0, 8)], 1);
    ASSERT_EQ(game.board[CellIndex(8, 8)], 2);
    ASSERT_EQ(game.board[CellIndex(4, 0)], 6);

    StepBack();
    EXPECT_EQ(std::memcmp(game.board, before, sizeof before), 0);
    EXPECT_EQ(game.score, 20);
    // The same triples as in AnnounceNext, colour, column, row; a change there has to be repeated
    // here.
    const int32_t announced[3][3] = {{1, 0, 8}, {2, 8, 8}, {6, 4, 0}};
    for (int32_t i = 0; i < 3; i++) {
        EXPECT_EQ(game.next[i].color, announced[i][0]) << i;
        EXPECT_EQ(game.next[i].col, announced[i][1]) << i;
        EXPECT_EQ(game.next[i].row, announced[i][2]) << i;
    }
}

TEST_F(StepBackTest, AQuickSaveBetweenAMoveAndAStepBackKeepsTheLaterPosition)
{
    ClearGameBoard();
    game.board[1] = 1;
    game.score = 3;
    AnnounceNext();
    TakeUndoSnapshot();
    game.board[1] = EmptyCell;
    game.board[2] = 1;
    game.score = 8;
    // The quick save is made after the move and before the step back. The slot must keep its own
    // copy: StepBack returns the running game to the ball in cell 1, while the slot still has it
    // in cell 2 with score 8.
    QuickSave();
    StepBack();
    EXPECT_EQ(game.board[1], 1);
    EXPECT_EQ(quickSaveSlot.board[1], EmptyCell);
    EXPECT_EQ(quickSaveSlot.board[2], 1);
    EXPECT_EQ(quickSaveSlot.score, 8);
}
