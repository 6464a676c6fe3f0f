// player_test.cpp: the player's move in positions with one clearly best move, a position without a move,
// the same move for the same position, the moves it lists against the rules' own path, and its budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/game_state.h"
#include "engine/move.h"
#include "player/choose_move.h"
#include "player/evaluate.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Colours that never make two alike neighbours in any direction: a full board with no shape of any type.
void FillWithoutShapes()
{
    for (int32_t row = 0; row < BoardSize; row++)
        for (int32_t col = 0; col < BoardSize; col++) game.board[CellIndex(col, row)] = (col + 3 * row) % 7;
}

PlayerPosition PositionOfGame(uint8_t type)
{
    game.gameType = type;
    PlayerPosition position;
    CapturePosition(game, 1, position);
    return position;
}

// Four balls of colour 0 in the top row and a fifth that can finish them.
const char* const LineOfFourWaiting = "0000....."
                                      "........."
                                      "....1...."
                                      "........."
                                      "...2....."
                                      "........."
                                      "........."
                                      "........."
                                      "0........";

class Player : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Next balls of three colours apart from each other and from the shapes under test.
        game.next[0] = NextBall{4, 1, 6};
        game.next[1] = NextBall{5, 4, 5};
        game.next[2] = NextBall{6, 7, 4};
    }
};

}  // namespace

TEST_F(Player, TakesTheOneClearlyBestMove)
{
    const struct {
        const char* name;
        uint8_t type;
        const char* picture;
        int32_t from;
        std::vector<int32_t> targets;
    } cases[] = {
        {"a line of five completed at once",
         GameLines,
         "0000....."
         "........."
         "....1...."
         "........."
         "...2....."
         "........."
         "........."
         "........."
         "0........",
         CellIndex(0, 8),
         {CellIndex(4, 0)}},
        {"a square completed at once",
         GameSquares,
         "0........"
         "0........"
         "....1...."
         "........."
         "...2....."
         "........."
         "........."
         "........."
         "........0",
         CellIndex(8, 8),
         {CellIndex(1, 0), CellIndex(1, 1)}},
        {"a block of seven completed at once",
         GameBlocks,
         "000000..."
         "........."
         "....1...."
         "........."
         "...2....."
         "........."
         "........."
         "........."
         "........0",
         CellIndex(8, 8),
         {CellIndex(6, 0), CellIndex(0, 1), CellIndex(1, 1), CellIndex(2, 1), CellIndex(3, 1), CellIndex(4, 1),
          CellIndex(5, 1)}},
        // Of the two balls of colour 0 outside the line, one is walled in.
        {"the one ball that can reach the gap",
         GameLines,
         "0000....."
         "........."
         "12121212."
         "........0"
         "........."
         "........."
         "........."
         "........1"
         ".......20",
         CellIndex(8, 3),
         {CellIndex(4, 0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.picture);
        PlayerMove move{-1, -1};
        ASSERT_EQ(ChooseMove(PositionOfGame(c.type), 1000, move), PlayerFoundMove);
        EXPECT_EQ(move.from, c.from);
        EXPECT_NE(std::find(c.targets.begin(), c.targets.end(), move.to), c.targets.end()) << move.to;
    }
}

TEST_F(Player, OnAFullBoardWithOneEmptyCellMovesANeighbourIntoIt)
{
    for (uint8_t type = 0; type < GameTypeCount; type++) {
        FillWithoutShapes();
        game.board[CellIndex(0, 0)] = EmptyCell;
        PlayerMove move{-1, -1};
        ASSERT_EQ(ChooseMove(PositionOfGame(type), 1000, move), PlayerFoundMove);
        EXPECT_EQ(move.to, CellIndex(0, 0));
        EXPECT_TRUE(move.from == CellIndex(1, 0) || move.from == CellIndex(0, 1)) << move.from;
    }
}

TEST_F(Player, SaysThereIsNoMoveWhenNoBallCanMove)
{
    PlayerMove move{-1, -1};
    FillWithoutShapes();
    EXPECT_EQ(ChooseMove(PositionOfGame(GameLines), 1000, move), PlayerNoMove);
    EXPECT_EQ(ChooseGreedyMove(PositionOfGame(GameLines), move), PlayerNoMove);
    EXPECT_EQ(ChooseRandomMove(PositionOfGame(GameLines), move), PlayerNoMove);
    for (int32_t& cell : game.board) cell = EmptyCell;
    EXPECT_EQ(ChooseMove(PositionOfGame(GameBlocks), 1000, move), PlayerNoMove);
    // One ball alone can go anywhere.
    game.board[CellIndex(3, 3)] = 2;
    EXPECT_EQ(ChooseMove(PositionOfGame(GameSquares), 1000, move), PlayerFoundMove);
    EXPECT_EQ(move.from, CellIndex(3, 3));
}

TEST_F(Player, ListsExactlyTheMovesThePathRuleAllows)
{
    // Walls and pockets: every ball against every empty cell, compared with the rules' own path search.
    SetBoard("..1..2..."
             "..1..2..."
             "111..2222"
             "........."
             "33333333."
             "..4......"
             ".444....."
             "..4..5.5."
             "......5..");
    std::vector<PlayerMove> moves(MoveCapacity);
    int32_t count = ListMoves(game.board, moves.data());
    int32_t expected = 0;
    for (int32_t from = 0; from < CellCount; from++)
        for (int32_t to = 0; to < CellCount; to++) {
            if (game.board[from] == EmptyCell) continue;
            MovePathRecord path;
            if (FindPath(from % BoardSize, from / BoardSize, to % BoardSize, to / BoardSize, path) != 0) continue;
            expected++;
            bool listed = false;
            for (int32_t m = 0; m < count; m++) listed = listed || (moves[m].from == from && moves[m].to == to);
            EXPECT_TRUE(listed) << from << " -> " << to;
        }
    EXPECT_EQ(count, expected);
}

TEST_F(Player, JudgesABoardAfterAMoveAsAWholeJudgementDoes)
{
    // Runs, mixed windows and edges in every direction: each move judged from its two cells against the
    // board judged anew, for every game type.
    SetBoard("0.00.1..2"
             ".0..1.2.."
             "3.0.1...."
             ".3.0..4.4"
             "..3.....4"
             "5...6.6.."
             ".5..66..1"
             "..5.....1"
             "0..0.0..1");
    std::vector<PlayerMove> moves(MoveCapacity);
    int32_t count = ListMoves(game.board, moves.data());
    ASSERT_GT(count, 0);
    for (uint8_t type = 0; type < GameTypeCount; type++) {
        int32_t worth = EvaluateBoard(game.board, type);
        for (int32_t m = 0; m < count; m++) {
            int32_t after[CellCount];
            std::memcpy(after, game.board, sizeof after);
            after[moves[m].to] = after[moves[m].from];
            after[moves[m].from] = EmptyCell;
            ASSERT_EQ(EvaluateAfterMove(game.board, worth, after, moves[m], type), EvaluateBoard(after, type))
                << int32_t{type} << ": " << moves[m].from << " -> " << moves[m].to;
        }
    }
}

TEST_F(Player, GivesTheSameMoveForTheSamePositionAndLeavesItAlone)
{
    SetBoard("01234560."
             "6543210.."
             "0..3..6.."
             ".1..4...5"
             "..2..5..."
             "...3..6.."
             "4...0...1"
             ".5...1..."
             "..6...2..");
    PlayerPosition position = PositionOfGame(GameLines);
    const PlayerPosition before = position;
    PlayerMove first{-1, -1};
    ASSERT_EQ(ChooseMove(position, 5000, first), PlayerFoundMove);
    for (int32_t i = 0; i < 3; i++) {
        PlayerMove again{-1, -1};
        ASSERT_EQ(ChooseMove(position, 5000, again), PlayerFoundMove);
        EXPECT_EQ(again.from, first.from);
        EXPECT_EQ(again.to, first.to);
    }
    EXPECT_EQ(std::memcmp(position.board, before.board, sizeof position.board), 0);
}

TEST_F(Player, KeepsItsBudgetOnACrowdedBoard)
{
    // Rows 0, 2, 4 and 6 of balls up to the last column, every ball next to the one region of 49 cells.
    for (int32_t i = 0; i < CellCount; i++) {
        int32_t col = i % BoardSize;
        int32_t row = i / BoardSize;
        game.board[i] = row % 2 == 0 && row < 8 && col < 8 ? (col + row) % 7 : EmptyCell;
    }
    PlayerPosition position = PositionOfGame(GameLines);
    std::vector<PlayerMove> moves(MoveCapacity);
    ASSERT_EQ(ListMoves(position.board, moves.data()), 32 * 49);
    // A budget already spent: a legal move comes at once, and no deeper search.
    PlayerMove move{-1, -1};
    int32_t deepened = -1;
    ASSERT_EQ(ChooseMove(position, 0, move, &deepened), PlayerFoundMove);
    EXPECT_EQ(deepened, 0);
    EXPECT_NE(game.board[move.from], EmptyCell);
    EXPECT_EQ(game.board[move.to], EmptyCell);
    // Time enough: the second move is searched for the leading first moves.
    ASSERT_EQ(ChooseMove(position, 60000, move, &deepened), PlayerFoundMove);
    EXPECT_GT(deepened, 1);
}

TEST_F(Player, ASearchSteppedInSlicesEndsWithTheMoveOfOneWholeSearch)
{
    const struct {
        const char* name;
        const char* board;
    } cases[] = {
        {"a line waiting", LineOfFourWaiting},
        {"a crowded board", "01234560."
                            "6543210.."
                            "0..3..6.."
                            ".1..4...5"
                            "..2..5..."
                            "...3..6.."
                            "4...0...1"
                            ".5...1..."
                            "..6...2.."},
    };
    static PlayerSearch search;
    for (const auto& c : cases) {
        SetBoard(c.board);
        PlayerPosition position = PositionOfGame(GameLines);
        PlayerMove whole{-1, -1};
        int32_t deepened = 0;
        ASSERT_EQ(ChooseMove(position, 60000, whole, &deepened), PlayerFoundMove) << c.name;
        StartSearch(position, 60000, 60000, search);
        ASSERT_EQ(search.found, PlayerFoundMove) << c.name;
        // Slices of no time: each does one stretch of work between two looks at the clock.
        int32_t slices = 1;
        while (StepSearch(search, 0) == SearchGoesOn) {
            slices++;
            // Between slices the answer so far is a legal move.
            ASSERT_NE(game.board[search.best.from], EmptyCell) << c.name;
            ASSERT_EQ(game.board[search.best.to], EmptyCell) << c.name;
        }
        EXPECT_GT(slices, 2) << c.name << ": the search went on over several slices";
        EXPECT_EQ(search.best.from, whole.from) << c.name;
        EXPECT_EQ(search.best.to, whole.to) << c.name;
        EXPECT_EQ(search.deepened, deepened) << c.name;
    }
    // A position without a move has its answer at once.
    FillWithoutShapes();
    StartSearch(PositionOfGame(GameLines), 60000, 60000, search);
    EXPECT_EQ(search.found, PlayerNoMove);
    EXPECT_EQ(StepSearch(search, 10), SearchDone);
}

TEST_F(Player, SeesTheNextBallsCellsOnlyWhenTheGameShowsThem)
{
    PlayerPosition shown;
    CapturePosition(game, 1, shown);
    PlayerPosition hidden;
    CapturePosition(game, 0, hidden);
    for (int32_t i = 0; i < NextBallCount; i++) {
        EXPECT_EQ(shown.next[i].col, game.next[i].col);
        EXPECT_EQ(shown.next[i].row, game.next[i].row);
        EXPECT_EQ(hidden.next[i].color, game.next[i].color);
        EXPECT_FALSE(IsInsideBoard(hidden.next[i].col, hidden.next[i].row));
    }
    // Unseen cells are drawn by the cell rule with the player's own numbers: the turn still places three.
    SetBoard(LineOfFourWaiting);
    hidden.gameType = GameLines;
    std::memcpy(hidden.board, game.board, sizeof hidden.board);
    PlayerRandom random;
    SeedPlayerRandom(random, SeedOfPosition(hidden));
    TurnOutcome outcome = PlayTurn(hidden, PlayerMove{CellIndex(0, 8), CellIndex(8, 0)}, random);
    EXPECT_EQ(outcome.points, 0);
    int32_t balls = 0;
    for (int32_t cell : hidden.board) balls += cell != EmptyCell;
    EXPECT_EQ(balls, 7 + NextBallCount);
}
