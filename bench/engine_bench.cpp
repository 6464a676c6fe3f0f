// engine_bench.cpp: how fast the path search, the shape rules and whole games run.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/null_outward.h"
#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/seams.h"
#include "engine/turn.h"
#include "tests/engine/reference_path.h"

namespace {

// Serpentine walls with gaps at alternating ends: the path from the top-left corner to the bottom-left
// corner runs the whole board, 41 cells.
const char* const WindingMaze = "........."
                                "00000000."
                                "........."
                                ".00000000"
                                "........."
                                "00000000."
                                "........."
                                ".00000000"
                                ".........";

// The same turns with corridors two cells wide, where routes branch and the depth-first flood relaxes cells
// over and over.
const char* const WideWindingMaze = "........."
                                    "........."
                                    "0000000.."
                                    "........."
                                    "........."
                                    "..0000000"
                                    "........."
                                    "........."
                                    ".........";

const char* const EmptyBoard = "........."
                               "........."
                               "........."
                               "........."
                               "........."
                               "........."
                               "........."
                               "........."
                               ".........";

// A board picture with the moving ball at (fromCol, fromRow) and the target it is sent to.
struct PathCase {
    const char* picture;
    int32_t fromCol, fromRow, toCol, toRow;
};

const PathCase EmptyCornerToCorner{EmptyBoard, 8, 8, 0, 0};
const PathCase WindingMazeCase{WindingMaze, 0, 0, 0, 8};
const PathCase WideWindingMazeCase{WideWindingMaze, 0, 0, 0, 8};

void SetUpPathCase(const PathCase& c)
{
    for (int32_t i = 0; i < CellCount; i++) game.board[i] = c.picture[i] == '.' ? EmptyCell : c.picture[i] - '0';
    game.board[CellIndex(c.fromCol, c.fromRow)] = 1;
}

void BM_FindPath(benchmark::State& state, const PathCase& c)
{
    SetUpPathCase(c);
    MovePathRecord path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindPath(c.fromCol, c.fromRow, c.toCol, c.toRow, path));
        benchmark::ClobberMemory();
    }
    state.counters["length"] = path.length;
}
BENCHMARK_CAPTURE(BM_FindPath, EmptyCornerToCorner, EmptyCornerToCorner);
BENCHMARK_CAPTURE(BM_FindPath, WindingMaze, WindingMazeCase);
BENCHMARK_CAPTURE(BM_FindPath, WideWindingMaze, WideWindingMazeCase);

// The depth-first flood kept by the tests as the reference, for comparison.
void BM_ReferenceFlood(benchmark::State& state, const PathCase& c)
{
    SetUpPathCase(c);
    ReferencePath path{};
    for (auto _ : state) {
        path = FindReferencePath(game.board, c.fromCol, c.fromRow, c.toCol, c.toRow);
        benchmark::DoNotOptimize(path);
    }
    state.counters["floodCalls"] = static_cast<double>(path.floodCalls);
}
BENCHMARK_CAPTURE(BM_ReferenceFlood, EmptyCornerToCorner, EmptyCornerToCorner);
BENCHMARK_CAPTURE(BM_ReferenceFlood, WindingMaze, WindingMazeCase);
BENCHMARK_CAPTURE(BM_ReferenceFlood, WideWindingMaze, WideWindingMazeCase);

// A crowded board without any shape: 70 balls, no two neighbours (straight or diagonal) of one colour,
// so every rule scans its whole pass and removes nothing, as in most turns.
void BM_FindShapesCrowded(benchmark::State& state)
{
    for (int32_t row = 0; row < BoardSize; row++)
        for (int32_t col = 0; col < BoardSize; col++) game.board[CellIndex(col, row)] = (col + 3 * row) % ColorCount;
    for (int32_t i = 0; i < 11; i++) game.board[(i * 37) % CellCount] = EmptyCell;
    game.gameType = static_cast<uint8_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindShapes());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FindShapesCrowded)->ArgName("type")->DenseRange(GameLines, GameBlocks);

void ClickCell(int32_t cell)
{
    ClickCellAtPixel(static_cast<uint32_t>(BenchBoardX + (cell % BoardSize) * BenchCellPitch + 1),
                     static_cast<uint32_t>(BenchBoardY + (cell / BoardSize) * BenchCellPitch + 1));
}

// One random legal move: a random ball to a random empty cell it can reach, tried at random first and
// then by going through every pair; false when no ball can move anywhere.
bool ChooseMove(int32_t& from, int32_t& to)
{
    MovePathRecord path;
    for (int32_t attempt = 0; attempt < 200; attempt++) {
        from = static_cast<int32_t>(RandomNumber() % CellCount);
        to = static_cast<int32_t>(RandomNumber() % CellCount);
        if (game.board[from] == EmptyCell || game.board[to] != EmptyCell) continue;
        if (FindPath(from % BoardSize, from / BoardSize, to % BoardSize, to / BoardSize, path) == 0) return true;
    }
    for (from = 0; from < CellCount; from++) {
        if (game.board[from] == EmptyCell) continue;
        for (to = 0; to < CellCount; to++)
            if (FindPath(from % BoardSize, from / BoardSize, to % BoardSize, to / BoardSize, path) == 0) return true;
    }
    return false;
}

// Whole games of one type by a bot making random legal moves through the click handler, every delay 0.
void BM_BotTurns(benchmark::State& state)
{
    ResetSettings();
    settings.jumpDelay = 0;
    settings.appearDelay = 0;
    settings.explodeDelay = 0;
    settings.moveDelay = 0;
    SeedBenchRandom(12345);
    NewGame(static_cast<int32_t>(state.range(0)));
    int64_t gamesBefore = gamesOver;
    int64_t turns = 0;
    for (auto _ : state) {
        int32_t from = 0;
        int32_t to = 0;
        if (!ChooseMove(from, to)) {
            GameOver();
            continue;
        }
        ClickCell(from);
        ClickCell(to);
        turns++;
    }
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
    state.counters["games"] = static_cast<double>(gamesOver - gamesBefore);
    state.counters["turns/game"] =
        gamesOver > gamesBefore ? static_cast<double>(turns) / static_cast<double>(gamesOver - gamesBefore) : 0;
}
BENCHMARK(BM_BotTurns)->ArgName("type")->DenseRange(GameLines, GameBlocks);

}  // namespace

BENCHMARK_MAIN();
