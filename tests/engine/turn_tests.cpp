// turn_tests.cpp: the three shape rules and their points, the explosion, the end of a turn and a new game.
#include <gtest/gtest.h>

#include <string>

#include "engine/game_random.h"
#include "engine/game_state.h"
#include "engine/turn.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Zeroes both animation waits for the tests below, since Delay(0) leaves the fake clock where it
// is. A test that checks ticks or the explosion sound must set its own explodeDelay after this.
class TurnTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base class prepares its state first, so the two zero delays are what a test body
        // finds, whatever the base sets.
        EngineTest::SetUp();
        settings.explodeDelay = 0;
        settings.appearDelay = 0;
    }
};

// The board as a picture, the same form SetBoard reads, one row per 9 characters.
std::string BoardPicture()
{
    std::string picture;
    // Cells are written in index order with no separators, so the result is 81 characters. One
    // character per cell holds only while colours stay below 10.
    for (int32_t i = 0; i < CellCount; i++) picture += game.board[i] == EmptyCell ? '.' : char('0' + game.board[i]);
    return picture;
}

// Drops the spaces that split an expected picture into rows, so it can be compared with
// BoardPicture. What is left must be 81 characters, or the comparison fails even when the balls
// agree.
std::string Squeeze(const char* picture)
{
    std::string s;
    for (const char* p = picture; *p; p++)
        if (*p != ' ') s += *p;
    return s;
}

// One board for FindShapes: points is what the call adds to the score, and result is what it
// returns, 0 when something was removed and 1 when nothing was. The pictures may hold spaces
// between rows.
struct ShapeCase {
    const char* name;
    uint8_t gameType;
    const char* before;
    int32_t points;
    int32_t result;
    const char* after;
};

// Runs each case on a board set afresh. Every after picture must keep at least one ball: a board
// that goes empty brings in the next balls at once, and these would show up in the comparison.
void RunShapeCases(const ShapeCase* cases, size_t count)
{
    for (size_t i = 0; i < count; i++) {
        const ShapeCase& c = cases[i];
        SCOPED_TRACE(c.name);
        SetBoard(c.before);
        game.gameType = c.gameType;
        // Starting from 100 rather than 0 shows that points are added to the score and do not
        // replace it.
        game.score = 100;
        EXPECT_EQ(FindShapes(), c.result);
        EXPECT_EQ(game.score - 100, c.points);
        EXPECT_EQ(BoardPicture(), Squeeze(c.after));
    }
}

// A removal of n balls gives n x (n - 4) points: 5 give 5, 6 give 12, 7 give 21 and 9 give 45. Two
// crossing lines of 5 share a ball, so n is 9 and not 10. For one colour, a single line per
// direction goes in each call: the longest, or the upper one when two are equally long.
TEST_F(TurnTest, LinesRemoveTheLongestLinePerDirectionAndCountSharedBallsOnce)
{
    const ShapeCase cases[] = {
        {"row of 7 gives 21", GameLines,
         ".0000000. ......... ......... ......... ......... ......... ......... ......... ........4", 21, 0,
         "......... ......... ......... ......... ......... ......... ......... ......... ........4"},
        {"four in a row stay", GameLines,
         "2222.2222 ......... ......... ......... ......... ......... ......... ......... .........", 0, 1,
         "2222.2222 ......... ......... ......... ......... ......... ......... ......... ........."},
        {"column of 9 gives 45", GameLines,
         "...3..... ...3..... ...3..... ...3..... ...3..... ...3..... ...3..... ...3..... ...3....1", 45, 0,
         "......... ......... ......... ......... ......... ......... ......... ......... ........1"},
        {"row and column of 5 through one ball give 9 x 5", GameLines,
         "..4...... ..4...... 44444.... ..4...... ..4...... ......... ......... ......... ........6", 45, 0,
         "......... ......... ......... ......... ......... ......... ......... ......... ........6"},
        {"down-right and down-left diagonals", GameLines,
         "5.......5 .5.....5. ..5...5.. ...5.5... ....5.... ......... ......... ......... 1........", 45, 0,
         "......... ......... ......... ......... ......... ......... ......... ......... 1........"},
        {"two rows of 5 in one colour: only the upper goes", GameLines,
         "......... 66666.... ......... ......... ....66666 ......... ......... ......... .........", 5, 0,
         "......... ......... ......... ......... ....66666 ......... ......... ......... ........."},
        {"the longer line goes first, even below", GameLines,
         "66666.... ......... ......... ......... ......... ...666666 ......... ......... .........", 12, 0,
         "66666.... ......... ......... ......... ......... ......... ......... ......... ........."},
        {"shorter pieces of a long line are not tested again", GameLines,
         "1111111.. ......... ......... ......... ......... ......... ......... ......... 11111....", 21, 0,
         "......... ......... ......... ......... ......... ......... ......... ......... 11111...."},
    };
    // The count is passed along because the array reaches RunShapeCases as a bare pointer.
    RunShapeCases(cases, sizeof cases / sizeof cases[0]);
}

// Two equal rows of one colour need two turns. The first EndTurn takes the upper row for 5 points
// and leaves the lower one, and the second takes that for 5 more and empties the board.
TEST_F(TurnTest, TheSecondLineOfADirectionGoesAtTheNextTurn)
{
    SetBoard("......... 66666.... ......... ......... ....66666 ......... ......... ......... .........");
    game.gameType = GameLines;
    // A next ball is colour, column, row. These three lie side by side in the last row in
    // different colours, so they form no line when they come in and read as 012 in the picture.
    game.next[0] = {0, 0, 8};
    game.next[1] = {1, 1, 8};
    game.next[2] = {2, 2, 8};
    EXPECT_EQ(EndTurn(), 0);
    EXPECT_EQ(game.score, 5);
    EXPECT_EQ(CountBalls(), 5) << "a turn that removed something places no balls";
    EXPECT_EQ(EndTurn(), 0);
    EXPECT_EQ(game.score, 10);
    // The board went empty, so its own end of turn brought in the announced balls.
    EXPECT_EQ(BoardPicture(), Squeeze("......... ......... ......... ......... ......... ......... ......... ......... "
                                      "012......"));
}

// Squares give n x (n - 3) points: 4 balls give 4, 6 give 18, 9 give 54. Overlapping squares count
// a shared ball once, so the four squares inside a 3 x 3 still make n = 9. Blocks give n x (n - 6)
// from 7 balls up. Groups of one colour are pooled before scoring: two groups of 7 make n = 14 and
// 14 x 8 = 112, where scoring them apart would give only 7 + 7.
TEST_F(TurnTest, SquaresAndBlocksScoreTheirTables)
{
    const ShapeCase cases[] = {
        {"one square gives 4", GameSquares,
         "11....... 11....... ......... ......... ......... ......... ......... ......... ........2", 4, 0,
         "......... ......... ......... ......... ......... ......... ......... ......... ........2"},
        {"2 x 3 gives 18", GameSquares,
         "......... .222..... .222..... ......... ......... ......... ......... ......... .......0.", 18, 0,
         "......... ......... ......... ......... ......... ......... ......... ......... .......0."},
        {"3 x 3 gives 54", GameSquares,
         "......... ......... ......... ......... ......... ......333 ......333 ......333 0........", 54, 0,
         "......... ......... ......... ......... ......... ......... ......... ......... 0........"},
        {"an L of three and a two-colour square stay", GameSquares,
         "44....... 4........ ......... ......... ......55. ......56. ......... ......... .........", 0, 1,
         "44....... 4........ ......... ......... ......55. ......56. ......... ......... ........."},
        {"a group of 6 stays", GameBlocks,
         "555...... 5.5...... 5........ ......... ......... ......... ......... ......... .........", 0, 1,
         "555...... 5.5...... 5........ ......... ......... ......... ......... ......... ........."},
        {"seven touching only at corners form no group", GameBlocks,
         "2.2.2.... .2.2..... 2.2...... ......... ......... ......... ......... ......... .........", 0, 1,
         "2.2.2.... .2.2..... 2.2...... ......... ......... ......... ......... ......... ........."},
        {"a winding group of 7 gives 7", GameBlocks,
         "0.0...... 000...... ..00..... ......... ......... ......... ......... ......... .......1.", 7, 0,
         "......... ......... ......... ......... ......... ......... ......... ......... .......1."},
        {"a group of 8 gives 16", GameBlocks,
         "......... ......... ......... ...6666.. ...6666.. ......... ......... ......... ........0", 16, 0,
         "......... ......... ......... ......... ......... ......... ......... ......... ........0"},
        {"two groups of 7 in one colour give 14 x 8", GameBlocks,
         "3333..... 333...... ......... ......... ......... ......... ......... ....3333. 1....333.", 112, 0,
         "......... ......... ......... ......... ......... ......... ......... ......... 1........"},
    };
    RunShapeCases(cases, sizeof cases / sizeof cases[0]);
}

// The line of five is worth 5 points, so a start of INT32_MAX - 5 lands exactly on the limit,
// while the two higher starts would pass it and must be held there.
TEST_F(TurnTest, AScoreAtTheTopOfItsRangeStopsThere)
{
    // A saved game can bring any score a file holds; a line then adds to it without wrapping.
    const int32_t starts[] = {INT32_MAX, INT32_MAX - 1, INT32_MAX - 5};
    for (int32_t start : starts) {
        SetBoard("11111.... ......... ......... ......... ......... ......... ......... ......... ........2");
        game.gameType = GameLines;
        game.score = start;
        EXPECT_EQ(FindShapes(), 0) << start;
        EXPECT_EQ(game.score, INT32_MAX) << start;
    }
    SetBoard("11111.... ......... ......... ......... ......... ......... ......... ......... ........2");
    // One point below the last start that reaches the limit: the sum is INT32_MAX - 1 and must
    // come out unchanged. The game type is still GameLines from the loop.
    game.score = INT32_MAX - 6;
    FindShapes();
    EXPECT_EQ(game.score, INT32_MAX - 1);
}

// The colour number decides the order, not the place on the board: the ones in row 7 go before the
// threes in row 0. Each colour is scored alone, 6 x 2 + 5 x 1 = 17, whereas pooling all 11 balls
// would give 11 x 7 = 77.
TEST_F(TurnTest, ColoursExplodeInOrderEachWithItsOwnExplosion)
{
    SetBoard("33333.... ......... ......... ......... ......... ......... ......... 111111... .........");
    game.gameType = GameLines;
    // The sound is only played for a positive delay, so the fixture's zero has to be replaced
    // before sounds are counted.
    settings.explodeDelay = 30;
    EXPECT_EQ(FindShapes(), 0);
    EXPECT_EQ(game.score, 17);
    std::vector<OutwardCall> firsts;
    // Frame 7 is the first of an explosion and is drawn once per ball, so it gives the order of
    // the balls. The emptied board also brings in the next balls, but their frames are 23 down to
    // 19 and then 0, so the filter leaves them out.
    for (const OutwardCall& call : CallsOf(OpDrawBall))
        if (call.d == 7) firsts.push_back(call);
    // Six ones and five threes. It has to be an ASSERT, because the loop after it reads the
    // colours by position.
    ASSERT_EQ(firsts.size(), 11u);
    for (size_t i = 0; i < firsts.size(); i++) EXPECT_EQ(firsts[i].c, i < 6 ? 1 : 3) << "ball " << i;
    EXPECT_EQ(CountCalls(OpPlaySound, "destroy"), 2);
}

// Calls ExplodeMarked directly with hand-made marks and checks the recording call by call. The
// sign of explodeDelay matters only for the sound: -30 is silent but waits as long as 30. While
// choosingNext is set, the hints are not drawn before or after the explosion.
TEST_F(TurnTest, ExplosionRunsThirteenStepsWithTheScoreOnTheEighth)
{
    const struct {
        int16_t explodeDelay;
        uint8_t choosingNext;
    } cases[] = {{30, 0}, {-30, 0}, {30, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "explodeDelay " << c.explodeDelay << " choosingNext " << int(c.choosingNext));
        ResetRecorder();
        SetBoard("......... ......... ......... ......... ......... ......... ......... ......... 2222.....");
        game.board[CellIndex(5, 1)] = 4;  // a bystander, so the board does not end up empty
        game.board[CellIndex(0, 0)] = 2;
        game.choosingNext = c.choosingNext;
        game.score = 0;
        settings.explodeDelay = c.explodeDelay;
        int32_t marks[CellCount];
        // Every cell needs a defined mark, since the marks alone decide what goes: the two
        // unmarked balls of colour 2 in the last row must survive.
        for (int32_t& entry : marks) entry = MarkNone;
        marks[CellIndex(0, 0)] = MarkRemove;
        marks[CellIndex(2, 8)] = MarkRemove;
        // The second argument is the points per ball: two marked balls at 3 each make the score 6.
        ExplodeMarked(marks, 3);
        EXPECT_EQ(game.score, 6);
        EXPECT_EQ(BoardPicture(),
                  Squeeze("......... .....4... ......... ......... ......... ......... ......... ......... "
                          "22.2....."));

        // Position in the recording, moved on by one for each expected call. It must end at
        // recordedCount, which proves that nothing else was drawn or played.
        int32_t at = 0;
        if (!c.choosingNext) {
            EXPECT_EQ(recordedCalls[at++].op, OpDrawNextHints);
        }
        if (c.explodeDelay > 0) {
            EXPECT_EQ(recordedCalls[at].op, OpPlaySound);
            EXPECT_STREQ(recordedCalls[at].name, "destroy");
            EXPECT_EQ(recordedCalls[at].a, 0);
            at++;
        }
        EXPECT_EQ(CountCalls(OpPlaySound), c.explodeDelay > 0 ? 1 : 0);
        // Each step visits (0,0) before (2,8).
        const int32_t cells[2][2] = {{0, 0}, {2, 8}};
        // Taken from the first call of the first step, so that hints and sound before it do not
        // count towards that step's wait.
        uint32_t stepStart = recordedCalls[at].tick;
        // The step number is also the frame handed to the ball drawing, so 7 to 19 makes thirteen
        // steps.
        for (int32_t step = 7; step <= 19; step++) {
            SCOPED_TRACE(::testing::Message() << "step " << step);
            for (const auto& cell : cells) {
                // On this step the score is drawn instead of a ball, once for each marked cell, so
                // two marked balls give two score calls and no frame 8.
                if (step == 8) {
                    EXPECT_EQ(recordedCalls[at++].op, OpDrawScore);
                    continue;
                }
                // The last step erases each cell before drawing it, and the draw then carries
                // EmptyCell instead of the ball's colour.
                if (step == 19) {
                    EXPECT_EQ(recordedCalls[at].op, OpEraseCell);
                    EXPECT_EQ(recordedCalls[at].a, cell[0]);
                    EXPECT_EQ(recordedCalls[at++].b, cell[1]);
                }
                const OutwardCall& draw = recordedCalls[at++];
                EXPECT_EQ(draw.op, OpDrawBall);
                EXPECT_EQ(draw.a, cell[0]);
                EXPECT_EQ(draw.b, cell[1]);
                EXPECT_EQ(draw.c, step == 19 ? EmptyCell : 2);
                EXPECT_EQ(draw.d, step);
            }
            // A step lasts until the first call of the next one. After step 19 that is the drawing
            // of the hints, or, when choosingNext is set and the recording has ended, the present
            // fake tick.
            uint32_t stepEnd = at < recordedCount ? recordedCalls[at].tick : fakeTick;
            EXPECT_GE(stepEnd - stepStart, 30u) << "every step ends with its wait";
            stepStart = stepEnd;
        }
        if (!c.choosingNext) {
            EXPECT_EQ(recordedCalls[at++].op, OpDrawNextHints);
        }
        EXPECT_EQ(at, recordedCount);
    }
}

// The nested end of turn runs after the balls are gone, so (4,4) is free again and next[0] comes
// in where it was announced. The outer EndTurn must not place a second set: there are 3 balls
// afterwards, not 6.
TEST_F(TurnTest, AnExplosionThatEmptiesTheBoardBringsTheNextBallsAtOnce)
{
    SetBoard("......... ......... ......... ......... 00000.... ......... ......... ......... .........");
    game.gameType = GameLines;
    game.next[0] = {1, 4, 4};  // on a ball that is about to explode
    game.next[1] = {2, 8, 8};
    game.next[2] = {3, 8, 0};
    EXPECT_EQ(EndTurn(), 0);
    EXPECT_EQ(game.score, 5);
    EXPECT_EQ(CountBalls(), 3) << "one set of announced balls, placed by the nested end of turn only";
    EXPECT_EQ(game.board[CellIndex(4, 4)], 1);
    EXPECT_EQ(game.board[CellIndex(8, 8)], 2);
    EXPECT_EQ(game.board[CellIndex(8, 0)], 3);
    EXPECT_EQ(game.choosingNext, 0);
    // The announced balls were used up, so three new ones have been chosen, and none may lie on a
    // ball just placed.
    for (const NextBall& ball : game.next) EXPECT_EQ(game.board[CellIndex(ball.col, ball.row)], EmptyCell);
}

// Fewer than three empty cells end the game before anything is placed. With three, the balls come
// in and fill the board, which ends it too; with four, 77 + 3 = 80 balls leave one cell free and
// play goes on.
TEST_F(TurnTest, EndTurnPlacesTheNextBallsOrEndsTheGame)
{
    // The shape-free full board: no two neighbours, straight or diagonal, share a colour.
    const struct {
        const char* name;
        int32_t emptyCells;
        int32_t over;
        int32_t ballsAfter;
    } cases[] = {
        {"two empty cells: over, nothing placed", 2, 1, 79},
        {"three empty cells: placed, the full board is over", 3, 1, 81},
        {"four empty cells: placed, play on", 4, 0, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRecorder();
        for (int32_t row = 0; row < BoardSize; row++)
            for (int32_t col = 0; col < BoardSize; col++)
                game.board[CellIndex(col, row)] = (col + 3 * row) % ColorCount;
        // Empty cells far apart in the last row; each next ball gets a colour that completes nothing there.
        const int32_t emptyCols[] = {0, 3, 6, 8};
        for (int32_t i = 0; i < c.emptyCells; i++) game.board[CellIndex(emptyCols[i], 8)] = EmptyCell;
        // The board's formula for row 8 is col + 3 x 8, so col + 24 gives each next ball the
        // colour its cell had before it was emptied, and the filled board is free of shapes again.
        for (int32_t i = 0; i < NextBallCount; i++) game.next[i] = {(emptyCols[i] + 24) % ColorCount, emptyCols[i], 8};
        game.gameType = GameLines;
        fakeTick = 5000;
        // An old value, so that the check below shows EndTurn stamping the tick whether or not the
        // game is over.
        game.lastActionTick = 0;
        EXPECT_EQ(EndTurn(), c.over);
        EXPECT_EQ(CountBalls(), c.ballsAfter);
        EXPECT_EQ(game.lastActionTick, 5000u);
        if (c.emptyCells == 2) {
            EXPECT_EQ(recordedCount, 0) << "nothing is drawn";
        }
    }
}

// The replacement cell is drawn at random, so many seeds are tried. A pick on a ball or on another
// next ball's cell would leave fewer than 4 balls or change one of the colours checked. The four
// balls all differ in colour, so no shape can remove any.
TEST_F(TurnTest, EndTurnChoosesAgainTheCellOfANextBallOnABall)
{
    for (uint64_t seed = 0; seed < 200; seed++) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        for (int32_t& cell : game.board) cell = EmptyCell;
        game.board[CellIndex(4, 4)] = 5;  // the moved ball landed on next[1]'s cell
        game.next[0] = {0, 0, 0};
        game.next[1] = {1, 4, 4};
        game.next[2] = {2, 8, 8};
        game.gameType = GameSquares;
        StartGameGenerator(seed);
        EXPECT_EQ(EndTurn(), 0);
        EXPECT_EQ(game.board[CellIndex(4, 4)], 5);
        EXPECT_EQ(game.board[CellIndex(0, 0)], 0);
        EXPECT_EQ(game.board[CellIndex(8, 8)], 2);
        EXPECT_EQ(CountBalls(), 4) << "next[1] came in on a free cell of its own";
        // Exactly one ball of colour 1 shows that next[1] kept its colour when only its cell was
        // chosen again.
        int32_t ones = 0;
        for (int32_t cell : game.board) ones += cell == 1 ? 1 : 0;
        EXPECT_EQ(ones, 1);
    }
}

// Codes 0, 1 and 2 name the type themselves and override the default setting. The other codes
// tried here, 111 among them, follow the default, and a default of 9, which is no type, gives
// GameLines.
TEST_F(TurnTest, NewGameStartsTheRightTypeWithFiveBalls)
{
    const struct {
        int32_t code;
        uint8_t defaultType;
        uint8_t type;
    } cases[] = {
        {111, 0, GameLines}, {111, 1, GameSquares}, {111, 2, GameBlocks}, {1, 0, GameSquares},
        {1, 2, GameSquares}, {0, 2, GameLines},     {2, 0, GameBlocks},   {0x100 + 111, 1, GameSquares},
        {5, 2, GameBlocks},  {-1, 1, GameSquares},  {111, 9, GameLines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "NewGame(" << c.code << ") with default " << int(c.defaultType));
        ResetRecorder();
        fakeTick = 9000;
        settings.defaultGameType = c.defaultType;
        // Each of these fields, and the full board, starts with a value a new game must not keep,
        // so a reset that was left out would show.
        game.score = 77;
        game.selected = 1;
        game.running = 0;
        game.choosingNext = 1;
        for (int32_t& cell : game.board) cell = 3;
        NewGame(c.code);
        EXPECT_EQ(game.gameType, c.type);
        EXPECT_EQ(game.running, 1);
        EXPECT_EQ(game.selected, 0);
        EXPECT_EQ(game.score, 0);
        EXPECT_EQ(CountBalls(), 5);
        EXPECT_EQ(game.choosingNext, 0);
        EXPECT_EQ(ElapsedSeconds(), 0u);
        // Not an exact tick, because the clock may move on while the new game is being set up and
        // drawn.
        EXPECT_GE(game.lastActionTick, 9000u);
        // Stops the test unless there was one call, since the next line reads the first element of
        // the list.
        ASSERT_EQ(CountCalls(OpSetStepBackAvailable), 1);
        EXPECT_EQ(CallsOf(OpSetStepBackAvailable)[0].a, 0);
        // The five starting balls appear at rest: each is drawn once with frame 0, without the
        // appearing frames that balls placed during play go through.
        int32_t restDraws = 0;
        for (const OutwardCall& call : CallsOf(OpDrawBall)) {
            EXPECT_EQ(call.d, 0);
            EXPECT_EQ(game.board[CellIndex(call.a, call.b)], call.c);
            restDraws++;
        }
        EXPECT_EQ(restDraws, 5);
        for (int32_t i = 0; i < NextBallCount; i++) {
            const NextBall& ball = game.next[i];
            EXPECT_EQ(game.board[CellIndex(ball.col, ball.row)], EmptyCell);
            // Comparing each ball with those before it covers every pair, so no two next balls
            // share a cell.
            for (int32_t j = 0; j < i; j++) EXPECT_FALSE(ball.col == game.next[j].col && ball.row == game.next[j].row);
        }
        EXPECT_LT(FindCall(OpDrawBackground), FindCall(OpDrawBall)) << "the background is drawn before the balls";
        EXPECT_EQ(CountCalls(OpDrawNextPreview), 1);
        EXPECT_EQ(CountCalls(OpDrawClock), 1);
        EXPECT_EQ(CountCalls(OpDrawGameType), 1);
    }
}

}  // namespace
