// game_tests.cpp: whole games of every type played by random clicks, checking the rules' invariants after
// every turn.
#include <gtest/gtest.h>

#include <random>

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/turn.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Plays 40 games of each type to the end with seeded random moves and checks the outcome of every
// turn. A pass draws two cells, keeps them only if they make a legal move, plays it with two
// clicks and compares board, score and recorded calls with the values taken before. Click relies
// on the geometry set at the start of the pass, so Pitch serves both.
constexpr int32_t Pitch = 30;

class GameTest : public EngineTest {};

void Click(int32_t cell)
{
    // Cell 10 is column 1, row 1 and gives pixel (35, 35); the offset 5 stays inside the 28 pixel
    // tile.
    ClickCellAtPixel(static_cast<uint32_t>((cell % BoardSize) * Pitch + 5),
                     static_cast<uint32_t>((cell / BoardSize) * Pitch + 5));
}

int32_t EmptyCount() { return CellCount - CountBalls(); }

void ExpectSoundPosition(const char* when)
{
    for (int32_t v : game.board) ASSERT_TRUE(v == EmptyCell || (v >= 0 && v < ColorCount)) << when;
    ASSERT_GT(CountBalls(), 0) << when << ": the board never stays empty";
    if (game.choosingNext) return;
    for (int32_t i = 0; i < NextBallCount; i++) {
        const NextBall& ball = game.next[i];
        ASSERT_TRUE(IsInsideBoard(ball.col, ball.row)) << when;
        ASSERT_TRUE(ball.color >= 0 && ball.color < ColorCount) << when;
        ASSERT_EQ(game.board[CellIndex(ball.col, ball.row)], EmptyCell) << when << ": next ball " << i;
        // Comparing with the earlier balls only covers each pair once.
        for (int32_t j = 0; j < i; j++)
            ASSERT_FALSE(ball.col == game.next[j].col && ball.row == game.next[j].row) << when << ": next " << i;
    }
}

TEST_F(GameTest, RandomGamesKeepTheBoardAndTheNextBallsSound)
{
    settings.appearDelay = 0;
    settings.explodeDelay = 0;
    settings.moveDelay = 0;
    std::mt19937 random(99);
    for (int32_t type = GameLines; type <= GameBlocks; type++) {
        int32_t gamesEnded = 0;
        int32_t turnsWithRemoval = 0;
        NewGame(type);
        ExpectSoundPosition("new game");
        while (gamesEnded < 40) {
            // Clears the calls of the previous pass, and of NewGame, so the counts below belong to
            // this turn alone.
            ResetRecorder();
            SetRecordedBoardGeometry(0, 0, Pitch, Pitch - 2);
            int32_t from = static_cast<int32_t>(random() % CellCount);
            int32_t to = static_cast<int32_t>(random() % CellCount);
            // Only a ball with a free, reachable target goes on, so the two clicks must select and
            // then move.
            if (game.board[from] == EmptyCell || game.board[to] != EmptyCell) continue;
            MovePathRecord path;
            if (FindPath(from % BoardSize, from / BoardSize, to % BoardSize, to / BoardSize, path) != 0) continue;
            int32_t ballsBefore = CountBalls();
            int32_t scoreBefore = game.score;
            int32_t color = game.board[from];
            Click(from);
            ASSERT_EQ(game.selected, 1);
            Click(to);
            ASSERT_EQ(game.selected, 0);
            ASSERT_EQ(CountCalls(OpTakeUndoSnapshot), 1);
            ASSERT_GE(game.score, scoreBefore);
            // After a removal the ball count cannot be predicted from ballsBefore, so the checks
            // on arrival and on three new balls apply only to turns that did not score.
            bool removed = game.score > scoreBefore;
            if (removed) turnsWithRemoval++;
            if (!removed) {
                ASSERT_EQ(game.board[to], color) << "the ball arrived";
                // Three balls appeared, unless the game ended for lack of room.
                if (CountCalls(OpGameOver) == 0) {
                    ASSERT_EQ(CountBalls(), ballsBefore + 3);
                }
            }
            if (CountCalls(OpGameOver) == 1) {
                ASSERT_TRUE(EmptyCount() <= 2) << "a game ends only on a full or nearly full board";
                gamesEnded++;
                NewGame(type);
                ExpectSoundPosition("new game");
                continue;
            }
            ASSERT_EQ(CountCalls(OpGameOver), 0);
            ExpectSoundPosition("after a turn");
            if (HasFatalFailure()) return;
        }
        // A type that never scored would pass the checks above without exercising a removal.
        EXPECT_GT(turnsWithRemoval, 0) << "type " << type << ": the games must have scored";
    }
}

}  // namespace
