// move_tests.cpp: the click hit test, selecting and the jump, and the move with its animation and turn.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/turn.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Drives clicks, the jump and the move through the engine and judges them by the global game state
// and by the order of the recorded outward calls. The pixel positions depend on the board geometry
// handed to the recorder, which SetUp fills from the four constants here. ClickCell aims at a
// cell's middle; a first click selects, a second one moves and ends the turn, and AdvanceJump
// plays the ticks between. Many checks index the record directly, so a test resets it, or fixes
// the delays that add calls, before it counts.
constexpr int32_t BoardX = 10;
constexpr int32_t BoardY = 20;
constexpr int32_t Pitch = 40;
constexpr int32_t Tile = 36;

class MoveTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base class resets the recorder, so the geometry is set after it; tests that reset
        // again and then click set it again too.
        EngineTest::SetUp();
        SetRecordedBoardGeometry(BoardX, BoardY, Pitch, Tile);
    }
};

// The pixel in the middle of a cell.
void ClickCell(int32_t col, int32_t row)
{
    ClickCellAtPixel(static_cast<uint32_t>(BoardX + col * Pitch + Tile / 2),
                     static_cast<uint32_t>(BoardY + row * Pitch + Tile / 2));
}

// A full board on which no two neighbours, straight or diagonal, share a colour: no shape of any type.
void FillWithoutShapes()
{
    // With 7 colours a step right changes the value by 1, down by 3, down-right by 4 and down-left
    // by 2, none of them a multiple of 7, so the two cells always differ.
    for (int32_t row = 0; row < BoardSize; row++)
        for (int32_t col = 0; col < BoardSize; col++) game.board[CellIndex(col, row)] = (col + 3 * row) % ColorCount;
}

// The board ends at 8 pitches plus the tile, counted inclusively: with pitch 40 and tile 36 the
// offset 356 is still in column 8 and 357 is off. With tile 40 the offset 360 would divide to
// column 9, so 359 is the last one.
TEST_F(MoveTest, PixelsMapToCellsUpToTheBoardsLastPixel)
{
    const struct {
        const char* name;
        int32_t boardX, boardY, pitch, tile;
        uint32_t x, y;
        int32_t onBoard, col, row;
    } cases[] = {
        {"top-left pixel", 10, 20, 40, 36, 10, 20, 1, 0, 0},
        {"left of the board", 10, 20, 40, 36, 9, 20, 0, 0, 0},
        {"above the board", 10, 20, 40, 36, 10, 19, 0, 0, 0},
        {"gap pixel between cells counts to the left cell", 10, 20, 40, 36, 10 + 38, 20, 1, 0, 0},
        {"next cell's first pixel", 10, 20, 40, 36, 50, 60, 1, 1, 1},
        {"last pixel, tile below pitch", 10, 20, 40, 36, 10 + 320 + 36, 20 + 320 + 36, 1, 8, 8},
        {"one past the last pixel", 10, 20, 40, 36, 10 + 320 + 37, 20, 0, 0, 0},
        {"last pixel, tile equal to pitch", 10, 20, 40, 40, 10 + 320 + 40, 20, 0, 0, 0},
        {"pixel before it, tile equal to pitch", 10, 20, 40, 40, 10 + 320 + 39, 20 + 320 + 39, 1, 8, 8},
        {"cell pitch 0", 0, 0, 0, 36, 0, 0, 0, 0, 0},
        {"cell pitch 0, no tile", 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"negative cell pitch", 100, 100, -40, 36, 100, 100, 0, 0, 0},
        {"huge numbers do not overflow", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 65535, 65535, 0, 0, 0},
        {"huge pitch from the origin", 0, 0, INT32_MAX, INT32_MAX, 65535, 65535, 1, 0, 0},
        {"board left of the window", -100, -100, 40, 36, 0, 0, 1, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecordedBoardGeometry(c.boardX, c.boardY, c.pitch, c.tile);
        // No cell has index -7, so a hit that left col or row unwritten would fail the comparison.
        int32_t col = -7;
        int32_t row = -7;
        ASSERT_EQ(CellAtPixel(c.x, c.y, &col, &row), c.onBoard);
        if (c.onBoard) {
            EXPECT_EQ(col, c.col);
            EXPECT_EQ(row, c.row);
        }
    }
}

TEST_F(MoveTest, BoardWithoutCellPitchIgnoresClicks)
{
    SetRecordedBoardGeometry(0, 0, 0, 0);
    // A ball in cell 0 makes the test count: a click wrongly mapped to (0, 0) would select it.
    game.board[0] = 2;
    ClickCellAtPixel(0, 0);
    ClickCellAtPixel(5, 5);
    EXPECT_EQ(game.selected, 0);
    EXPECT_EQ(recordedCount, 0);
}

TEST_F(MoveTest, ClicksSelectMoveTheSelectionAndComplainAboutUnreachableCells)
{
    SetBoard("1.2......"
             "........."
             "........."
             "......333"
             "......3.3"
             "......333"
             "........."
             "........."
             ".........");
    ClickCell(1, 0);
    EXPECT_EQ(game.selected, 0) << "an empty cell selects nothing";
    ClickCell(0, 0);
    EXPECT_EQ(game.selected, 1);
    EXPECT_EQ(game.jumpColor, 1);
    EXPECT_EQ(recordedCount, 0) << "selecting draws nothing until the next tick";

    // Two ticks take the jump off its start, so the counter's 0 further down shows a restart.
    AdvanceJump();
    AdvanceJump();
    ClickCell(2, 0);  // another ball: the old one comes to rest, the new one jumps from the start
    ASSERT_EQ(CountCalls(OpDrawCellBall), 1);
    EXPECT_EQ(CallsOf(OpDrawCellBall)[0].a, 0);
    EXPECT_EQ(game.selectedCol, 2);
    EXPECT_EQ(game.jumpColor, 2);
    EXPECT_EQ(game.jumpCounter, 0);

    AdvanceJump();
    ClickCell(2, 0);  // the selected ball again: rest, and the jump starts anew
    EXPECT_EQ(CountCalls(OpDrawCellBall), 2);
    EXPECT_EQ(game.selected, 1);
    EXPECT_EQ(game.jumpCounter, 0);

    ResetRecorder();
    SetRecordedBoardGeometry(BoardX, BoardY, Pitch, Tile);
    // Pixel (0, 0) lies left of and above the board at (10, 20), so this click adds nothing to the
    // two calls expected below.
    ClickCellAtPixel(0, 0);  // outside the board
    ClickCell(7, 4);  // walled in
    EXPECT_EQ(game.selected, 1);
    EXPECT_EQ(game.selectedCol, 2);
    // The buzz, then the sign on the target cell (drawn by the view at the player's jump delay).
    ASSERT_EQ(recordedCount, 2);
    EXPECT_EQ(recordedCalls[0].op, OpPlaySound);
    EXPECT_STREQ(recordedCalls[0].name, "cantmove");
    EXPECT_EQ(recordedCalls[0].a, 16);
    EXPECT_EQ(recordedCalls[1].op, OpShowRefusedTarget);
    EXPECT_EQ(recordedCalls[1].a, 7);
    EXPECT_EQ(recordedCalls[1].b, 4);
    AdvanceJump();
    EXPECT_EQ(CountCalls(OpDrawBall), 1) << "the ball keeps jumping";

    // Even with every sound switched off, "cantmove" still plays.
    settings.jumpDelay = -60;
    settings.moveDelay = -10;
    settings.explodeDelay = -30;
    ClickCell(7, 4);
    EXPECT_EQ(CountCalls(OpPlaySound, "cantmove"), 2);

    // The move starts from the ball selected last.
    ClickCell(2, 2);
    EXPECT_EQ(game.selected, 0);
    EXPECT_EQ(game.board[CellIndex(2, 2)], 2);
    EXPECT_EQ(game.board[CellIndex(2, 0)], EmptyCell);
    // The ball selected first stays where it was, since the second selection replaced it.
    EXPECT_EQ(game.board[CellIndex(0, 0)], 1);
}

// Each case runs two rounds of the 12 frames. A tick advances the counter before it draws, so tick
// 0 shows JumpFrames[1] and tick 11 is back at JumpFrames[0]; with a positive jumpDelay each round
// asks for the sound once, hence 2.
TEST_F(MoveTest, JumpCyclesItsFramesAndAsksForTheSoundOnlyWhenSwitchedOn)
{
    const struct {
        int16_t jumpDelay;
        int32_t sounds;
    } cases[] = {{-60, 0}, {0, 0}, {60, 2}};
    for (const auto& c : cases) {
        ResetRecorder();
        settings.jumpDelay = c.jumpDelay;
        game.board[CellIndex(4, 5)] = 6;
        StartJump(4, 5);
        // Set by hand because AdvanceJump draws nothing without a selection.
        game.selected = 1;
        for (int32_t tick = 0; tick < 24; tick++) AdvanceJump();
        // Leaves the sounds out, so the index of a draw equals its tick.
        std::vector<OutwardCall> draws = CallsOf(OpDrawBall);
        ASSERT_EQ(draws.size(), 24u);
        for (int32_t tick = 0; tick < 24; tick++) {
            EXPECT_EQ(draws[tick].d, JumpFrames[(tick + 1) % 12]) << "tick " << tick;
            EXPECT_EQ(draws[tick].c, 6);
        }
        EXPECT_EQ(draws[0].d, 3) << "the first tick shows frame 3";
        EXPECT_EQ(CountCalls(OpPlaySound, "jump"), c.sounds) << "jumpDelay " << c.jumpDelay;
        // The sound comes on the tick that shows frame 4, just before the ball is at rest again.
        for (int32_t i = 0; i < recordedCount; i++) {
            if (recordedCalls[i].op != OpPlaySound) continue;
            EXPECT_EQ(recordedCalls[i].a, 16);
            ASSERT_LT(i + 1, recordedCount);
            EXPECT_EQ(recordedCalls[i + 1].d, 4);
        }
    }
    ResetRecorder();
    game.selected = 0;
    AdvanceJump();
    EXPECT_EQ(recordedCount, 0) << "no selection, no frames";
}

// The move animation step by step: (sound), (markers), the ball in the new cell, the old cell erased, a wait.
void ExpectMoveSteps(const std::vector<std::pair<int32_t, int32_t>>& cells, int32_t color, bool sound, bool hints,
                     int16_t moveDelay)
{
    // Position in the record of the next call to check; the record must begin with the first step,
    // and the final comparison with recordedCount rules out extra calls.
    int32_t at = 0;
    // Starts at 1 because cells[0] is where the ball stands already; a path of 4 cells makes 3
    // steps.
    for (size_t i = 1; i < cells.size(); i++) {
        SCOPED_TRACE(::testing::Message() << "step " << i);
        uint32_t stepStart = recordedCalls[at].tick;
        if (sound) {
            ASSERT_EQ(recordedCalls[at].op, OpPlaySound);
            EXPECT_STREQ(recordedCalls[at].name, "move");
            EXPECT_EQ(recordedCalls[at].a, 0);
            at++;
        }
        if (hints) {
            EXPECT_EQ(recordedCalls[at++].op, OpDrawNextHints);
        }
        const OutwardCall& draw = recordedCalls[at++];
        EXPECT_EQ(draw.op, OpDrawBall);
        EXPECT_EQ(draw.a, cells[i].first);
        EXPECT_EQ(draw.b, cells[i].second);
        EXPECT_EQ(draw.c, color);
        EXPECT_EQ(draw.d, 0);
        const OutwardCall& erase = recordedCalls[at++];
        EXPECT_EQ(erase.op, OpEraseCell);
        EXPECT_EQ(erase.a, cells[i - 1].first);
        EXPECT_EQ(erase.b, cells[i - 1].second);
        // Each step ends with its wait: the next step, or the end of the record, comes |moveDelay| later.
        uint32_t wait = static_cast<uint32_t>(moveDelay < 0 ? -moveDelay : moveDelay);
        // The last step has no following call, so the clock itself marks its end.
        uint32_t stepEnd = at < recordedCount ? recordedCalls[at].tick : fakeTick;
        EXPECT_GE(stepEnd - stepStart, wait);
    }
    EXPECT_EQ(at, recordedCount);
}

// The sign of moveDelay switches the sound and its size is the wait, while choosingNext hides the
// markers. For 3 steps that makes 12 calls with {10, 0}, 9 with {-10, 0} or {10, 1}, and 6 with
// {-25, 1}.
TEST_F(MoveTest, AnimateMoveSetsTheBoardFirstThenStepsAlongThePath)
{
    const struct {
        int16_t moveDelay;
        uint8_t choosingNext;
    } cases[] = {{10, 0}, {-10, 0}, {10, 1}, {-25, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "moveDelay " << c.moveDelay << " choosingNext " << int(c.choosingNext));
        ResetRecorder();
        // The ball of the previous case still stands on (2, 1) and would make FindPath refuse the
        // target.
        for (int32_t& cell : game.board) cell = EmptyCell;
        game.board[CellIndex(0, 0)] = 5;
        settings.moveDelay = c.moveDelay;
        game.choosingNext = c.choosingNext;
        MovePathRecord path;
        ASSERT_EQ(FindPath(0, 0, 2, 1, path), 0);
        AnimateMove(path);
        EXPECT_EQ(game.board[CellIndex(2, 1)], 5);
        EXPECT_EQ(game.board[CellIndex(0, 0)], EmptyCell);
        EXPECT_EQ(CountBalls(), 1);
        ExpectMoveSteps({{0, 0}, {0, 1}, {1, 1}, {2, 1}}, 5, c.moveDelay > 0, c.choosingNext == 0, c.moveDelay);
    }
}

TEST_F(MoveTest, AMoveTakesTheSnapshotMovesAndEndsTheTurn)
{
    // A negative delay drops the move sound, which would otherwise shift the record indexes below.
    settings.moveDelay = -10;
    settings.appearDelay = 0;
    game.board[CellIndex(4, 4)] = 3;
    // The fields are colour, column and row: this one puts colour 0 at (0, 8).
    game.next[0] = {0, 0, 8};
    game.next[1] = {1, 8, 8};
    game.next[2] = {2, 8, 0};
    ClickCell(4, 4);
    ClickCell(5, 4);
    EXPECT_EQ(game.selected, 0);
    EXPECT_EQ(game.board[CellIndex(5, 4)], 3);
    EXPECT_EQ(game.board[CellIndex(4, 4)], EmptyCell);
    ASSERT_GE(recordedCount, 5);
    EXPECT_EQ(recordedCalls[0].op, OpDrawCellBall);
    EXPECT_EQ(recordedCalls[0].a, 4);
    EXPECT_EQ(recordedCalls[1].op, OpTakeUndoSnapshot);
    EXPECT_EQ(recordedCalls[2].op, OpDrawNextHints);
    EXPECT_EQ(recordedCalls[3].op, OpDrawBall);
    EXPECT_EQ(recordedCalls[4].op, OpEraseCell);
    // The turn placed the three announced balls and announced new ones.
    EXPECT_EQ(CountBalls(), 4);
    EXPECT_EQ(game.board[CellIndex(0, 8)], 0);
    EXPECT_EQ(game.board[CellIndex(8, 8)], 1);
    EXPECT_EQ(game.board[CellIndex(8, 0)], 2);
    EXPECT_EQ(CountCalls(OpDrawNextPreview), 1);
    EXPECT_EQ(CountCalls(OpGameOver), 0);
}

// Two cells are empty before and after the move, one too few for the three balls of a turn, so the
// game ends with 81 - 2 = 79 balls.
TEST_F(MoveTest, AMoveThatLeavesTwoEmptyCellsEndsTheGame)
{
    FillWithoutShapes();
    game.board[CellIndex(3, 3)] = EmptyCell;
    game.board[CellIndex(8, 8)] = EmptyCell;
    int32_t moving = game.board[CellIndex(3, 4)];
    ClickCell(3, 4);
    ClickCell(3, 3);
    EXPECT_EQ(game.board[CellIndex(3, 3)], moving);
    EXPECT_EQ(game.board[CellIndex(3, 4)], EmptyCell);
    EXPECT_EQ(CountBalls(), 79) << "no ball is placed";
    EXPECT_EQ(CountCalls(OpGameOver), 1);
    EXPECT_EQ(recordedCalls[recordedCount - 1].op, OpGameOver);
}

TEST_F(MoveTest, ASelectedBallThatExplodesWithoutAMoveIsNoLongerSelected)
{
    // The selected ball at (4,0) completes a line of 5 with the announced ball at (0,0) in an idle drop.
    SetBoard(".1111...."
             "........."
             "........."
             "........."
             "....2...."
             "........."
             "........."
             "........."
             ".........");
    settings.appearDelay = 0;
    settings.explodeDelay = 0;
    // Colour 1 at (0, 0) joins the four balls at columns 1 to 4; the other two land in corners
    // away from the line.
    game.next[0] = {1, 0, 0};
    game.next[1] = {3, 8, 8};
    game.next[2] = {4, 0, 8};
    ClickCell(4, 0);
    ASSERT_EQ(game.selected, 1);
    EXPECT_EQ(EndTurn(), 0);
    EXPECT_EQ(game.board[CellIndex(4, 0)], EmptyCell);
    EXPECT_EQ(game.selected, 0);

    ResetRecorder();
    SetRecordedBoardGeometry(BoardX, BoardY, Pitch, Tile);
    AdvanceJump();
    EXPECT_EQ(recordedCount, 0) << "no jump frames on the empty cell";
    // Taken before the click, so a move or a drop of balls would show as a difference.
    int32_t balls = CountBalls();
    ClickCell(6, 0);  // a reachable empty cell: with nothing selected it is ignored
    EXPECT_EQ(recordedCount, 0);
    EXPECT_EQ(CountBalls(), balls);
    EXPECT_EQ(game.selected, 0);
}

}  // namespace
