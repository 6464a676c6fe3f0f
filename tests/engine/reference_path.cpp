// reference_path.cpp: the depth-first flood and the two forms of the backward walk, as first written.
#include "tests/engine/reference_path.h"

#include "engine/game_state.h"

namespace {

// Finds a shortest path by brute force, as the yardstick the path tests hold FindPath against.
// Search marks balls, target and start in grid, Flood then replaces the marks it reaches with step
// counts from the start, and one of two walks follows the falling counts back from the target. All
// of them share grid and calls, which Search sets anew each time, so two searches must not
// overlap.
int32_t grid[CellCount];
int64_t calls;

bool Inside(int32_t col, int32_t row) { return col >= 0 && col < BoardSize && row >= 0 && row < BoardSize; }

void Flood(int32_t col, int32_t row, int32_t d)
{
    calls++;
    if (!Inside(col, row)) return;
    int32_t& entry = grid[row * BoardSize + col];
    if (entry == DistanceTarget) {
        entry = d;
        return;
    }
    entry = d;
    const int32_t dc[4] = {0, 0, -1, 1};
    const int32_t dr[4] = {-1, 1, 0, 0};
    for (int32_t n = 0; n < 4; n++) {
        int32_t c = col + dc[n];
        int32_t r = row + dr[n];
        // A neighbour is entered only if its value is above d, so writing d + 1 never raises a
        // value; a cell already at d + 1 is flooded again, which adds to calls.
        if (Inside(c, r) && d < grid[r * BoardSize + c]) Flood(c, r, d + 1);
    }
}

void Walk(MovePathRecord& path, int32_t col, int32_t row)
{
    // The reverse of the order in WalkRecursive. There the last matching neighbour overwrites the
    // earlier ones, here the first match wins, so both give the same path: from (1, 1) back to (0,
    // 0) on an empty board both keep (0, 1), not (1, 0).
    const int32_t dc[4] = {1, -1, 0, 0};
    const int32_t dr[4] = {0, 0, 1, -1};
    int32_t k = path.length;
    for (;;) {
        path.col[k - 1] = col;
        path.row[k - 1] = row;
        if (grid[row * BoardSize + col] == DistanceStart) return;
        for (int32_t n = 0; n < 4; n++) {
            int32_t c = col + dc[n];
            int32_t r = row + dr[n];
            if (Inside(c, r) && grid[r * BoardSize + c] == k - 1) {
                col = c;
                row = r;
                break;
            }
        }
        k--;
    }
}

void WalkRecursive(MovePathRecord& path, int32_t col, int32_t row, int32_t k)
{
    path.col[k - 1] = col;
    path.row[k - 1] = row;
    if (grid[row * BoardSize + col] == DistanceStart) return;
    const int32_t dc[4] = {0, 0, -1, 1};
    const int32_t dr[4] = {-1, 1, 0, 0};
    for (int32_t n = 0; n < 4; n++) {
        int32_t c = col + dc[n];
        int32_t r = row + dr[n];
        if (Inside(c, r) && grid[r * BoardSize + c] == k - 1) WalkRecursive(path, c, r, k - 1);
    }
}

ReferencePath Search(const int32_t* board, int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow,
                     bool recursiveWalk)
{
    ReferencePath result{};
    result.answer = 1;
    // The bounds are tested before the board is read; the start is not tested and must lie on the
    // board.
    if (!Inside(toCol, toRow) || board[toRow * BoardSize + toCol] != EmptyCell) return result;
    for (int32_t i = 0; i < CellCount; i++) grid[i] = board[i] == EmptyCell ? DistanceOpen : DistanceBall;
    grid[toRow * BoardSize + toCol] = DistanceTarget;
    grid[fromRow * BoardSize + fromCol] = DistanceStart;
    calls = 0;
    Flood(fromCol, fromRow, 1);
    result.floodCalls = calls;
    if (grid[toRow * BoardSize + toCol] == DistanceTarget) return result;
    result.answer = 0;
    // The start counts as 1, so the length includes both ends: a neighbour gives 2.
    result.path.length = grid[toRow * BoardSize + toCol];
    if (recursiveWalk)
        WalkRecursive(result.path, toCol, toRow, result.path.length);
    else
        Walk(result.path, toCol, toRow);
    return result;
}

}  // namespace

ReferencePath FindReferencePath(const int32_t* board, int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow)
{
    return Search(board, fromCol, fromRow, toCol, toRow, false);
}

ReferencePath FindReferencePathRecursive(const int32_t* board, int32_t fromCol, int32_t fromRow, int32_t toCol,
                                         int32_t toRow)
{
    return Search(board, fromCol, fromRow, toCol, toRow, true);
}
