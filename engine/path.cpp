// path.cpp: the shortest path of empty cells from the selected ball to a target cell.
#include "engine/game_state.h"
#include "engine/move.h"

namespace {

// Fills distanceGrid breadth-first from the start, stopping as soon as the target is labelled: one visit per
// cell, where a depth-first relaxation makes up to ~180,000 calls on an empty board. Both give the same path.
// The walk back steps from a cell at distance k only to a neighbour whose entry is k - 1. A relaxation's
// entries are never below the true distance, and a neighbour of a cell at distance k is at distance k - 1
// or more, so entry k - 1 there means distance exactly k - 1, and such a neighbour lies on a shortest route,
// where the relaxation's entries are exact. The breadth-first labels are exact everywhere they are written,
// and when the target is labelled every cell nearer than it already is. Like the relaxation, the fill never
// goes on from the target.
void FloodDistances(int32_t* distanceGrid, int32_t startIndex, int32_t targetIndex)
{
    int32_t queue[CellCount];
    int32_t head = 0;
    int32_t tail = 0;
    queue[tail++] = startIndex;
    while (head < tail) {
        int32_t cell = queue[head++];
        int32_t col = cell % BoardSize;
        int32_t row = cell / BoardSize;
        int32_t next = distanceGrid[cell] + 1;
        const int32_t dc[4] = {0, 0, -1, 1};
        const int32_t dr[4] = {-1, 1, 0, 0};
        for (int32_t n = 0; n < 4; n++) {
            int32_t c = col + dc[n];
            int32_t r = row + dr[n];
            if (!IsInsideBoard(c, r)) continue;
            int32_t index = CellIndex(c, r);
            if (index == targetIndex) {
                distanceGrid[index] = next;
                return;
            }
            if (distanceGrid[index] != DistanceOpen) continue;
            distanceGrid[index] = next;
            queue[tail++] = index;
        }
    }
}

// Writes path by walking back from the target over distanceGrid; path.length must be set.
void TracePath(const int32_t* distanceGrid, int32_t toCol, int32_t toRow, MovePathRecord& path)
{
    // Preference among equally short steps back: right, left, down, up.
    const int32_t dc[4] = {1, -1, 0, 0};
    const int32_t dr[4] = {0, 0, 1, -1};
    int32_t col = toCol;
    int32_t row = toRow;
    for (int32_t k = path.length; k >= 1 && k <= MovePathCapacity; k--) {
        path.col[k - 1] = col;
        path.row[k - 1] = row;
        if (distanceGrid[CellIndex(col, row)] == DistanceStart) return;
        int32_t n = 0;
        while (n < 4 &&
               !(IsInsideBoard(col + dc[n], row + dr[n]) && distanceGrid[CellIndex(col + dc[n], row + dr[n])] == k - 1))
            n++;
        if (n == 4) return;
        col += dc[n];
        row += dr[n];
    }
}

// A ball's cell, an empty cell or the start, as the flood reads them.
void StartDistanceGrid(const int32_t* board, int32_t startIndex, int32_t* distanceGrid)
{
    for (int32_t i = 0; i < CellCount; i++) distanceGrid[i] = board[i] == EmptyCell ? DistanceOpen : DistanceBall;
    distanceGrid[startIndex] = DistanceStart;
}

}  // namespace

void FloodReachableCells(const int32_t* board, int32_t startIndex, int32_t* distanceGrid)
{
    StartDistanceGrid(board, startIndex, distanceGrid);
    // No cell is the target, so the fill labels every empty cell a ball at the start could move to.
    FloodDistances(distanceGrid, startIndex, -1);
}

int32_t FindPath(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow, MovePathRecord& path)
{
    if (!IsInsideBoard(toCol, toRow) || !IsCellEmpty(toCol, toRow)) return 1;
    // A ball never moves onto its own cell: such a "path" of one cell would empty it.
    if (!IsInsideBoard(fromCol, fromRow) || (fromCol == toCol && fromRow == toRow)) return 1;
    int32_t distanceGrid[CellCount];
    int32_t target = CellIndex(toCol, toRow);
    StartDistanceGrid(game.board, CellIndex(fromCol, fromRow), distanceGrid);
    distanceGrid[target] = DistanceTarget;
    FloodDistances(distanceGrid, CellIndex(fromCol, fromRow), target);
    if (distanceGrid[target] == DistanceTarget) return 1;
    path.length = distanceGrid[target];
    TracePath(distanceGrid, toCol, toRow, path);
    return 0;
}
