// state_tests.cpp: room for the next balls, the clock, the timed wait, packed next balls, and choosing and
// placing the next balls.
#include <gtest/gtest.h>

#include <climits>

#include "engine/game_random.h"
#include "engine/game_state.h"
#include "engine/seams.h"
#include "tests/engine/engine_fixture.h"

namespace {

class StateTest : public EngineTest {};

void LeaveEmpty(int32_t emptyCells)
{
    for (int32_t i = 0; i < CellCount; i++) game.board[i] = i < emptyCells ? EmptyCell : i % ColorCount;
}

TEST_F(StateTest, RoomForNextBallsNeedsThreeEmptyCells)
{
    const struct {
        int32_t empty;
        int32_t room;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {4, 1}, {81, 1}};
    for (const auto& c : cases) {
        LeaveEmpty(c.empty);
        EXPECT_EQ(HasRoomForNextBalls(), c.room) << c.empty << " empty cells";
    }
}

TEST_F(StateTest, ClockReadsItsOffsetAndSurvivesTheTickWrap)
{
    const struct {
        uint32_t startTick;
        int32_t offset;
        uint32_t later;  // milliseconds after the start
        uint32_t seconds;
    } cases[] = {
        {0, 90, 0, 90},
        {5000, 0, 999, 0},
        {5000, 0, 1000, 1},
        {UINT32_MAX - 500, 0, 5000, 5},  // the counter wraps between start and reading
        {200, 90, 2500, 92},  // start minus the offset lies before 0
        {1000, 3000000, 0, 3000000},  // 3e9 ms: beyond int32, still no overflow
    };
    for (const auto& c : cases) {
        fakeTick = c.startTick;
        fakeTickStep = 0;
        StartClock(c.offset);
        fakeTick = c.startTick + c.later;
        EXPECT_EQ(ElapsedSeconds(), c.seconds) << "start " << c.startTick << " offset " << c.offset;
    }
}

TEST_F(StateTest, DelayWaitsTheAbsoluteValueOnAWrappingCounter)
{
    const struct {
        int32_t ms;
        uint32_t startTick;
        uint32_t step;
        uint32_t wait;
    } cases[] = {
        {-60, 0, 1, 60}, {60, 0, 1, 60}, {60, 0, 7, 60}, {60, UINT32_MAX - 20, 1, 60}, {-32768, 100, 1000, 32768},
    };
    for (const auto& c : cases) {
        fakeTick = c.startTick;
        fakeTickStep = c.step;
        Delay(c.ms);
        // The last read is the one that ended the wait.
        uint32_t waited = fakeTick - c.step - c.startTick;
        EXPECT_GE(waited, c.wait) << "Delay(" << c.ms << ") from " << c.startTick;
        EXPECT_LT(waited, c.wait + c.step) << "Delay(" << c.ms << ") from " << c.startTick;
    }
    fakeTick = 77;
    Delay(0);
    EXPECT_EQ(fakeTick, 77u) << "Delay(0) must not wait";
}

TEST_F(StateTest, PackedNextBallRoundTrips)
{
    const struct {
        NextBall ball;
        int32_t packed;
    } cases[] = {{{6, 8, 8}, 806}, {{0, 0, 0}, 0}, {{3, 1, 0}, 13}, {{0, 0, 1}, 90}, {{5, 8, 0}, 85}};
    for (const auto& c : cases) {
        EXPECT_EQ(PackNextBall(c.ball), c.packed);
        NextBall back = UnpackNextBall(c.packed);
        EXPECT_EQ(back.color, c.ball.color);
        EXPECT_EQ(back.col, c.ball.col);
        EXPECT_EQ(back.row, c.ball.row);
    }
}

TEST_F(StateTest, PickNextCellAvoidsTakenCellsAndTheRightNextBalls)
{
    // next[0] at (2,2), next[1] at (7,7), next[2] at (4,4), a ball at (5,5); over many seeds each code takes
    // only cells it may take, and takes the cell of a ball it need not avoid now and then.
    const struct {
        const char* name;
        int32_t code;
        std::vector<int32_t> avoided;  // cell indexes besides the ball's
        int32_t sometimes;  // a cell the code may take, seen for some seed
    } cases[] = {
        {"first ball takes any empty cell", 0, {}, CellIndex(2, 2)},
        {"second avoids the first", 1, {CellIndex(2, 2)}, CellIndex(4, 4)},
        {"again: avoids both others and balls", 11, {CellIndex(2, 2), CellIndex(4, 4)}, CellIndex(7, 7)},
        {"again for the first: avoids the others", 10, {CellIndex(7, 7), CellIndex(4, 4)}, CellIndex(2, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t seen[CellCount] = {};
        for (uint64_t seed = 0; seed < 2000; seed++) {
            for (int32_t& cell : game.board) cell = EmptyCell;
            game.board[CellIndex(5, 5)] = 2;
            game.next[0] = {1, 2, 2};
            game.next[1] = {1, 7, 7};
            game.next[2] = {1, 4, 4};
            StartGameGenerator(seed);
            PickNextCell(c.code);
            const NextBall& ball = game.next[c.code % 10];
            ASSERT_TRUE(IsInsideBoard(ball.col, ball.row));
            int32_t cell = CellIndex(ball.col, ball.row);
            EXPECT_NE(cell, CellIndex(5, 5)) << "seed " << seed;
            for (int32_t avoided : c.avoided) EXPECT_NE(cell, avoided) << "seed " << seed;
            seen[cell]++;
        }
        EXPECT_GT(seen[c.sometimes], 0);
        // 2000 draws over about 78 cells: every free cell comes up (about 25 times each).
        int32_t cellsSeen = 0;
        for (int32_t n : seen) cellsSeen += n > 0 ? 1 : 0;
        EXPECT_EQ(cellsSeen, CellCount - 1 - static_cast<int32_t>(c.avoided.size()));
    }
}

TEST_F(StateTest, PickNextCellWithoutAnyFreeCellReturns)
{
    LeaveEmpty(1);
    game.next[0] = {0, 0, 0};
    game.next[1] = {0, 5, 5};
    PickNextCell(11);
    EXPECT_EQ(game.next[1].col, 5);
    EXPECT_EQ(game.next[1].row, 5);
}

TEST_F(StateTest, ChooseNextBallsWithTwoEmptyCellsOnlyRecolours)
{
    // The colours of a turn are the game's, whatever its board: the same seed and turn on an empty board
    // gives them too.
    StartGameGenerator(4242);
    game.turn = 6;
    ChooseNextBalls();
    int32_t colours[NextBallCount];
    for (int32_t i = 0; i < NextBallCount; i++) colours[i] = game.next[i].color;
    ResetRecorder();

    LeaveEmpty(2);
    game.next[0] = {0, 3, 4};
    game.next[1] = {0, 5, 6};
    game.next[2] = {0, 7, 8};
    StartGameGenerator(4242);
    game.turn = 6;
    ChooseNextBalls();
    for (int32_t i = 0; i < NextBallCount; i++) EXPECT_EQ(game.next[i].color, colours[i]) << i;
    EXPECT_EQ(game.turn, 7u);
    EXPECT_EQ(game.next[0].col * 10 + game.next[0].row, 34);
    EXPECT_EQ(game.next[1].col * 10 + game.next[1].row, 56);
    EXPECT_EQ(game.next[2].col * 10 + game.next[2].row, 78);
    EXPECT_EQ(game.choosingNext, 1);
    EXPECT_EQ(recordedCount, 0) << "no markers are drawn";
}

TEST_F(StateTest, ChooseNextBallsPicksThreeDistinctEmptyCells)
{
    LeaveEmpty(3);
    game.choosingNext = 1;
    ChooseNextBalls();
    EXPECT_EQ(game.choosingNext, 0);
    bool seen[3] = {};
    for (const NextBall& ball : game.next) {
        int32_t index = CellIndex(ball.col, ball.row);
        ASSERT_LT(index, 3);
        EXPECT_EQ(game.board[index], EmptyCell);
        EXPECT_FALSE(seen[index]);
        seen[index] = true;
        EXPECT_GE(ball.color, 0);
        EXPECT_LT(ball.color, ColorCount);
    }
    EXPECT_EQ(CountCalls(OpDrawNextHints), 1);
    EXPECT_EQ(CountCalls(OpDrawNextPreview), 0) << "the preview is the caller's";
}

TEST_F(StateTest, PlaceNextBallsSetsTheCellsThenAnimatesSixteenWaits)
{
    settings.appearDelay = 20;
    game.next[0] = {4, 0, 0};
    game.next[1] = {5, 8, 0};
    game.next[2] = {6, 3, 7};
    PlaceNextBalls();
    EXPECT_EQ(game.board[CellIndex(0, 0)], 4);
    EXPECT_EQ(game.board[CellIndex(8, 0)], 5);
    EXPECT_EQ(game.board[CellIndex(3, 7)], 6);
    EXPECT_EQ(CountBalls(), 3);

    std::vector<OutwardCall> draws = CallsOf(OpDrawBall);
    ASSERT_EQ(static_cast<int32_t>(draws.size()), recordedCount) << "nothing but balls is drawn";
    ASSERT_EQ(draws.size(), 18u);
    const int32_t frames[] = {23, 22, 21, 20, 19, 0};
    for (size_t i = 0; i < draws.size(); i++) {
        const NextBall& ball = game.next[i % 3];
        EXPECT_EQ(draws[i].a, ball.col) << "draw " << i;
        EXPECT_EQ(draws[i].b, ball.row) << "draw " << i;
        EXPECT_EQ(draws[i].c, ball.color) << "draw " << i;
        EXPECT_EQ(draws[i].d, frames[i / 3]) << "draw " << i;
    }
    // One wait before each of the 15 animation frames and one before the three balls come to rest.
    uint32_t previous = 0;
    int32_t waits = 0;
    for (size_t i = 0; i < draws.size(); i++) {
        uint32_t gap = draws[i].tick - previous;
        if (gap >= 20) waits++;
        if (i < 16) {
            EXPECT_GE(gap, 20u) << "draw " << i;
        } else {
            EXPECT_EQ(gap, 0u) << "draw " << i;
        }
        previous = draws[i].tick;
    }
    EXPECT_EQ(waits, 16);
}

}  // namespace
