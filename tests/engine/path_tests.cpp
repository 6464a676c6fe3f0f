// path_tests.cpp: the path search: the order of equally short routes, the cases without a move, and the
// breadth-first fill agreeing with the depth-first flood on every board.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/game_state.h"
#include "engine/move.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/reference_path.h"

namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// The path the last search wrote.
MovePathRecord movePath;

Cells PathCells()
{
    Cells cells;
    for (int32_t i = 0; i < movePath.length; i++) cells.push_back({movePath.col[i], movePath.row[i]});
    return cells;
}

class PathTest : public EngineTest {};

TEST_F(PathTest, EqualRoutesFollowTheWalksPreference)
{
    struct Case {
        const char* name;
        const char* board;
        int32_t fromCol, fromRow, toCol, toRow;
        Cells path;
    };
    const char* empty = "........."
                        "........."
                        "........."
                        "........."
                        "........."
                        "........."
                        "........."
                        "........."
                        ".........";
    // A wall in column 4 with one gap at the bottom row.
    const char* wall = "....0...."
                       "....0...."
                       "....0...."
                       "....0...."
                       "....0...."
                       "....0...."
                       "....0...."
                       "....0...."
                       ".........";
    const Case cases[] = {
        {"down then right", empty, 0, 0, 1, 1, {{0, 0}, {0, 1}, {1, 1}}},
        {"up then left", empty, 1, 1, 0, 0, {{1, 1}, {1, 0}, {0, 0}}},
        {"neighbour", empty, 4, 4, 5, 4, {{4, 4}, {5, 4}}},
        {"straight run", empty, 2, 7, 2, 3, {{2, 7}, {2, 6}, {2, 5}, {2, 4}, {2, 3}}},
        {"through the gap", wall, 3, 7, 5, 7, {{3, 7}, {3, 8}, {4, 8}, {5, 8}, {5, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.board);
        game.board[CellIndex(c.fromCol, c.fromRow)] = 3;
        ASSERT_EQ(FindPath(c.fromCol, c.fromRow, c.toCol, c.toRow, movePath), 0);
        EXPECT_EQ(PathCells(), c.path);
    }
}

TEST_F(PathTest, NoMoveWhenTargetIsOffTakenOrCutOff)
{
    SetBoard("1........"
             "........."
             "........."
             "......333"
             "......3.3"
             "......333"
             "222......"
             "..2......"
             "..2......");
    struct Case {
        const char* name;
        int32_t toCol, toRow;
    } const cases[] = {
        {"right of the board", 9, 0}, {"above the board", 0, -1}, {"far outside", 40000, 40000}, {"holds a ball", 6, 3},
        {"walled in", 7, 4},          {"cut-off corner", 0, 8},   {"its own cell", 0, 0},
    };
    int32_t before[CellCount];
    std::memcpy(before, game.board, sizeof before);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindPath(0, 0, c.toCol, c.toRow, movePath), 1);
    }
    EXPECT_EQ(0, std::memcmp(before, game.board, sizeof before));
    ASSERT_EQ(FindPath(0, 0, 8, 8, movePath), 0);
    EXPECT_EQ(movePath.length, 17);
}

// Every target of a board from every startStep-th start, against the reference walk.
void CompareWithReference(const int32_t* board, int32_t startStep, int64_t& paths, int64_t& noMoves)
{
    std::memcpy(game.board, board, sizeof game.board);
    for (int32_t from = 0; from < CellCount; from += startStep) {
        for (int32_t to = 0; to < CellCount; to++) {
            if (from == to) continue;
            int32_t fc = from % BoardSize, fr = from / BoardSize, tc = to % BoardSize, tr = to / BoardSize;
            ReferencePath ref = FindReferencePath(board, fc, fr, tc, tr);
            int32_t answer = FindPath(fc, fr, tc, tr, movePath);
            ASSERT_EQ(answer, ref.answer) << "from " << from << " to " << to;
            if (answer != 0) {
                noMoves++;
                continue;
            }
            paths++;
            ASSERT_EQ(movePath.length, ref.path.length) << "from " << from << " to " << to;
            for (int32_t i = 0; i < movePath.length; i++) {
                ASSERT_EQ(movePath.col[i], ref.path.col[i]) << "from " << from << " to " << to << " entry " << i;
                ASSERT_EQ(movePath.row[i], ref.path.row[i]) << "from " << from << " to " << to << " entry " << i;
            }
        }
    }
}

// Random boards of one density band: balls of random colours, each cell taken with the given chance.
void CompareRandomBoards(uint32_t seed, int32_t lowPercent, int32_t highPercent, int32_t boardsPerDensity,
                         int32_t startStep, int64_t& paths, int64_t& noMoves)
{
    std::mt19937 random(seed);
    int32_t board[CellCount];
    for (int32_t percent = lowPercent; percent <= highPercent; percent += 5) {
        for (int32_t b = 0; b < boardsPerDensity; b++) {
            for (int32_t& cell : board)
                cell = static_cast<int32_t>(random() % 100) < percent ? static_cast<int32_t>(random() % 7) : EmptyCell;
            CompareWithReference(board, startStep, paths, noMoves);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// The depth-first flood leaves many cells off the shortest routes with values above their distance, and
// the fill stops at the target; neither may change a single step of any path. Sparse boards cost the
// flood the most (some 400 million calls for all pairs of the empty board), so they are sampled by start.
TEST_F(PathTest, BreadthFirstFillMatchesTheFloodOnTheEmptyBoard)
{
    int32_t board[CellCount];
    for (int32_t& cell : board) cell = EmptyCell;
    int64_t paths = 0, noMoves = 0;
    CompareWithReference(board, 1, paths, noMoves);
    EXPECT_EQ(paths, CellCount * (CellCount - 1));
}

TEST_F(PathTest, BreadthFirstFillMatchesTheFloodOnSparseBoards)
{
    int64_t paths = 0, noMoves = 0;
    CompareRandomBoards(11, 5, 25, 3, 5, paths, noMoves);
    EXPECT_GT(paths, 10000);
}

TEST_F(PathTest, BreadthFirstFillMatchesTheFloodOnCrowdedBoards)
{
    int64_t paths = 0, noMoves = 0;
    CompareRandomBoards(20261218, 30, 60, 12, 1, paths, noMoves);
    if (HasFatalFailure()) return;
    CompareRandomBoards(4242, 65, 95, 30, 1, paths, noMoves);
    // Both outcomes in quantity, or the comparison proves little.
    EXPECT_GT(paths, 100000);
    EXPECT_GT(noMoves, 100000);
}

TEST_F(PathTest, BreadthFirstFillMatchesTheFloodInMazes)
{
    // Serpentine walls and a spiral, where the flood relaxes the same cells many times over.
    const char* mazes[] = {
        "........."
        "0000000.."
        "........."
        "..0000000"
        "........."
        "0000000.."
        "........."
        "..0000000"
        ".........",
        ".0...0..."
        ".0.0.0.0."
        ".0.0.0.0."
        ".0.0.0.0."
        ".0.0.0.0."
        ".0.0.0.0."
        ".0.0.0.0."
        ".0.0.0.0."
        "...0...0.",
        "........."
        ".0000000."
        ".0.....0."
        ".0.000.0."
        ".0.0.0.0."
        ".0.0...0."
        ".0.00000."
        ".0......."
        ".00000000",
        "........."
        ".0.0.0.0."
        "........."
        ".0.0.0.0."
        "........."
        ".0.0.0.0."
        "........."
        ".0.0.0.0."
        ".........",
        "........."
        "........."
        "0000000.."
        "........."
        "........."
        "..0000000"
        "........."
        "........."
        ".........",
    };
    int64_t paths = 0, noMoves = 0;
    for (const char* maze : mazes) {
        SetBoard(maze);
        int32_t board[CellCount];
        std::memcpy(board, game.board, sizeof board);
        CompareWithReference(board, 1, paths, noMoves);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(paths, 10000);
}

// The comparisons above use the reference's iterative walk; the recursive form is the walk as first
// written. On these boards the engine's path must equal the recursive walk too, and the two reference
// walks each other, so neither can drift from the other unseen.
TEST_F(PathTest, FindPathMatchesTheRecursiveWalk)
{
    std::mt19937 random(7);
    int32_t board[CellCount];
    for (int32_t percent = 0; percent <= 80; percent += 20) {
        for (int32_t& cell : board) cell = static_cast<int32_t>(random() % 100) < percent ? 0 : EmptyCell;
        for (int32_t from = 0; from < CellCount; from += 8) {
            for (int32_t to = 0; to < CellCount; to++) {
                if (from == to) continue;
                std::memcpy(game.board, board, sizeof game.board);
                int32_t answer = FindPath(from % 9, from / 9, to % 9, to / 9, movePath);
                ReferencePath walked = FindReferencePathRecursive(board, from % 9, from / 9, to % 9, to / 9);
                ReferencePath iterative = FindReferencePath(board, from % 9, from / 9, to % 9, to / 9);
                ASSERT_EQ(answer, walked.answer) << "from " << from << " to " << to;
                ASSERT_EQ(iterative.answer, walked.answer);
                if (answer != 0) continue;
                ASSERT_EQ(movePath.length, walked.path.length) << "from " << from << " to " << to;
                ASSERT_EQ(0, std::memcmp(movePath.col, walked.path.col, sizeof(int32_t) * walked.path.length));
                ASSERT_EQ(0, std::memcmp(movePath.row, walked.path.row, sizeof(int32_t) * walked.path.length));
                ASSERT_EQ(iterative.path.length, walked.path.length);
                ASSERT_EQ(0, std::memcmp(iterative.path.col, walked.path.col, sizeof(int32_t) * walked.path.length));
                ASSERT_EQ(0, std::memcmp(iterative.path.row, walked.path.row, sizeof(int32_t) * walked.path.length));
            }
        }
    }
}

}  // namespace
