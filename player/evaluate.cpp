// evaluate.cpp: the board's worth: room, and shapes of one colour growing in open windows (rows, columns and diagonals of five for Lines, 2 x 2 squares, joined groups for Blocks).
#include "player/evaluate.h"

namespace {

constexpr int32_t WindowLength = 5;
// Every run of five cells in a row, column or diagonal.
struct LineWindows {
    int32_t cells[200][WindowLength];
    int32_t count;
    constexpr LineWindows() : cells(), count(0)
    {
        const int32_t stepCol[4] = {1, 0, 1, -1};
        const int32_t stepRow[4] = {0, 1, 1, 1};
        for (int32_t d = 0; d < 4; d++)
            for (int32_t row = 0; row < BoardSize; row++)
                for (int32_t col = 0; col < BoardSize; col++) {
                    int32_t lastCol = col + (WindowLength - 1) * stepCol[d];
                    int32_t lastRow = row + (WindowLength - 1) * stepRow[d];
                    if (lastCol < 0 || lastCol >= BoardSize || lastRow >= BoardSize) continue;
                    for (int32_t k = 0; k < WindowLength; k++)
                        cells[count][k] = (row + k * stepRow[d]) * BoardSize + col + k * stepCol[d];
                    count++;
                }
    }
};
constexpr LineWindows Windows;

// The windows through each cell (at most five in each of the four directions).
constexpr int32_t WindowsPerCell = 20;
struct CellWindows {
    int32_t of[CellCount][WindowsPerCell];
    int32_t count[CellCount];
    constexpr CellWindows() : of(), count()
    {
        for (int32_t w = 0; w < Windows.count; w++)
            for (int32_t k = 0; k < WindowLength; k++) {
                int32_t cell = Windows.cells[w][k];
                of[cell][count[cell]++] = w;
            }
    }
};
constexpr CellWindows WindowsOfCell;

// A window holding k balls of one colour and nothing else is worth WindowWorth[k]. Measured on seeded
// games: an open four worth 500 (a line one move from done) scored more than 300; steeper or flatter steps
// below it, a cost for balls in no open window and a cost for a board cut into regions of empty cells all
// scored less.
constexpr int32_t LineWindowWorth[WindowLength + 1] = {0, 2, 12, 60, 500, 0};
constexpr int32_t SquareWorth[5] = {0, 4, 40, 220, 0};

int32_t WorthOfWindow(const int32_t* board, int32_t w)
{
    int32_t color = EmptyCell;
    int32_t balls = 0;
    for (int32_t k = 0; k < WindowLength; k++) {
        int32_t cell = board[Windows.cells[w][k]];
        if (cell == EmptyCell) continue;
        if (color == EmptyCell) color = cell;
        if (cell != color) return 0;
        balls++;
    }
    return LineWindowWorth[balls];
}

// Below this many empty cells each cell lost costs more and more (the square of the cells short): a
// crowded board gains more by clearing a line soon than by growing one. 25 and 60 scored more than 30 and
// 60 or 25 and 20 in seeded games.
constexpr int32_t CrowdedBelow = 25;
constexpr int32_t CrowdedCost = 60;

int32_t CostOfCrowding(int32_t empty)
{
    return empty < CrowdedBelow ? (CrowdedBelow - empty) * (CrowdedBelow - empty) * CrowdedCost : 0;
}

int32_t EvaluateLines(const int32_t* board)
{
    int32_t value = 0;
    for (int32_t w = 0; w < Windows.count; w++) value += WorthOfWindow(board, w);
    return value;
}

bool WindowHolds(int32_t w, int32_t cell)
{
    for (int32_t k = 0; k < WindowLength; k++)
        if (Windows.cells[w][k] == cell) return true;
    return false;
}

// The windows' worth through either cell, each window once.
int32_t WorthThroughCells(const int32_t* board, int32_t a, int32_t b)
{
    int32_t value = 0;
    for (int32_t i = 0; i < WindowsOfCell.count[a]; i++) value += WorthOfWindow(board, WindowsOfCell.of[a][i]);
    for (int32_t i = 0; i < WindowsOfCell.count[b]; i++) {
        int32_t w = WindowsOfCell.of[b][i];
        if (!WindowHolds(w, a)) value += WorthOfWindow(board, w);
    }
    return value;
}

int32_t EvaluateSquares(const int32_t* board)
{
    int32_t value = 0;
    for (int32_t row = 0; row + 1 < BoardSize; row++)
        for (int32_t col = 0; col + 1 < BoardSize; col++) {
            const int32_t cells[4] = {board[CellIndex(col, row)], board[CellIndex(col + 1, row)],
                                      board[CellIndex(col, row + 1)], board[CellIndex(col + 1, row + 1)]};
            int32_t color = EmptyCell;
            int32_t balls = 0;
            bool mixed = false;
            for (int32_t cell : cells) {
                if (cell == EmptyCell) continue;
                if (color == EmptyCell) color = cell;
                mixed = mixed || cell != color;
                balls++;
            }
            if (!mixed) value += SquareWorth[balls];
        }
    return value;
}

// Joined groups of one colour, worth more the larger they grow, and empty cells that would join two.
int32_t EvaluateBlocks(const int32_t* board)
{
    int32_t group[CellCount];
    int32_t size[CellCount + 1] = {};
    for (int32_t& g : group) g = 0;
    int32_t groups = 0;
    int32_t stack[CellCount];
    for (int32_t i = 0; i < CellCount; i++) {
        if (board[i] == EmptyCell || group[i]) continue;
        groups++;
        int32_t top = 0;
        stack[top++] = i;
        group[i] = groups;
        while (top > 0) {
            int32_t cell = stack[--top];
            size[groups]++;
            int32_t col = cell % BoardSize;
            const int32_t near[4] = {col > 0 ? cell - 1 : -1, col < BoardSize - 1 ? cell + 1 : -1, cell - BoardSize,
                                     cell + BoardSize};
            for (int32_t n : near) {
                if (n < 0 || n >= CellCount || group[n] || board[n] != board[i]) continue;
                group[n] = groups;
                stack[top++] = n;
            }
        }
    }
    int32_t value = 0;
    for (int32_t g = 1; g <= groups; g++) value += size[g] * size[g] * 12;
    // An empty cell next to two groups of one colour: one ball there joins them.
    for (int32_t i = 0; i < CellCount; i++) {
        if (board[i] != EmptyCell) continue;
        int32_t col = i % BoardSize;
        const int32_t near[4] = {col > 0 ? i - 1 : -1, col < BoardSize - 1 ? i + 1 : -1, i - BoardSize, i + BoardSize};
        for (int32_t a = 0; a < 4; a++) {
            if (near[a] < 0 || near[a] >= CellCount || board[near[a]] == EmptyCell) continue;
            for (int32_t b = a + 1; b < 4; b++) {
                if (near[b] < 0 || near[b] >= CellCount || board[near[b]] != board[near[a]]) continue;
                if (group[near[a]] != group[near[b]]) value += size[group[near[a]]] * size[group[near[b]]] * 6;
            }
        }
    }
    return value;
}

}  // namespace

int32_t EvaluateBoard(const int32_t* board, uint8_t gameType)
{
    int32_t empty = CountEmptyCells(board);
    int32_t value = empty * EmptyWorth;
    switch (gameType) {
    case GameLines: return value + EvaluateLines(board) - CostOfCrowding(empty);
    case GameSquares: return value + EvaluateSquares(board);
    case GameBlocks: return value + EvaluateBlocks(board);
    default: return value;
    }
}

int32_t EvaluateAfterMove(const int32_t* before, int32_t worthBefore, const int32_t* after, PlayerMove move,
                          uint8_t gameType)
{
    if (gameType != GameLines) return EvaluateBoard(after, gameType);
    return worthBefore - WorthThroughCells(before, move.from, move.to) + WorthThroughCells(after, move.from, move.to);
}
