// position.cpp: the player's copy of a position, its generator, the regions of empty cells and one turn
// played with the rules' own shape, path and next-cell functions.
#include "player/position.h"

#include <cstring>

#include "engine/move.h"
#include "engine/turn.h"

void CapturePosition(const GameState& running, int32_t nextCellsShown, PlayerPosition& position)
{
    std::memcpy(position.board, running.board, sizeof position.board);
    for (int32_t i = 0; i < NextBallCount; i++) position.next[i] = running.next[i];
    position.nextCellsShown = nextCellsShown ? 1 : 0;
    position.gameType = running.gameType;
    // Anything else than a colour or an empty cell (only a damaged saved game could bring it) is a ball
    // that never forms a shape, as the rules see it.
    for (int32_t& cell : position.board)
        if (cell != EmptyCell && (cell < 0 || cell >= ColorCount)) cell = ColorCount;
    for (NextBall& ball : position.next) {
        if (ball.color < 0 || ball.color >= ColorCount) ball.color = 0;
        if (!position.nextCellsShown || !IsInsideBoard(ball.col, ball.row)) ball.col = ball.row = -1;
    }
}

uint64_t SeedOfPosition(const PlayerPosition& position)
{
    // FNV-1a over the values the player reads.
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](int32_t value) {
        hash ^= static_cast<uint32_t>(value);
        hash *= 1099511628211ull;
    };
    for (int32_t cell : position.board) mix(cell);
    for (const NextBall& ball : position.next) {
        mix(ball.color);
        mix(ball.col);
        mix(ball.row);
    }
    mix(position.nextCellsShown);
    mix(position.gameType);
    return hash;
}

void SeedPlayerRandom(PlayerRandom& random, uint64_t seed) { random.state = seed ? seed : 0x9E3779B97F4A7C15ull; }

int32_t DrawBelow(PlayerRandom& random, int32_t n)
{
    random.state ^= random.state >> 12;
    random.state ^= random.state << 25;
    random.state ^= random.state >> 27;
    uint64_t value = (random.state * 2685821657736338717ull) >> 32;
    // A product of the 32 high bits and n maps onto 0..n-1 without floating point.
    return static_cast<int32_t>((value * static_cast<uint64_t>(n)) >> 32);
}

int32_t LabelEmptyRegions(const int32_t* board, int32_t* region)
{
    for (int32_t i = 0; i < CellCount; i++) region[i] = board[i] == EmptyCell ? -1 : 0;
    int32_t count = 0;
    int32_t grid[CellCount];
    for (int32_t i = 0; i < CellCount; i++) {
        if (region[i] != -1) continue;
        count++;
        region[i] = count;
        FloodReachableCells(board, i, grid);
        for (int32_t j = 0; j < CellCount; j++)
            if (grid[j] > DistanceStart && grid[j] < DistanceOpen) region[j] = count;
    }
    return count;
}

uint32_t RegionsNextTo(const int32_t* region, int32_t cell)
{
    int32_t col = cell % BoardSize;
    int32_t row = cell / BoardSize;
    uint32_t bits = 0;
    if (col > 0 && region[cell - 1] > 0) bits |= 1u << (region[cell - 1] & 31);
    if (col < BoardSize - 1 && region[cell + 1] > 0) bits |= 1u << (region[cell + 1] & 31);
    if (row > 0 && region[cell - BoardSize] > 0) bits |= 1u << (region[cell - BoardSize] & 31);
    if (row < BoardSize - 1 && region[cell + BoardSize] > 0) bits |= 1u << (region[cell + BoardSize] & 31);
    return bits;
}

bool HasNeighbourOfColor(const int32_t* board, int32_t cell, int32_t color)
{
    int32_t col = cell % BoardSize;
    int32_t row = cell / BoardSize;
    for (int32_t dr = -1; dr <= 1; dr++)
        for (int32_t dc = -1; dc <= 1; dc++) {
            if ((dr || dc) && IsInsideBoard(col + dc, row + dr) && board[CellIndex(col + dc, row + dr)] == color)
                return true;
        }
    return false;
}

int32_t ExplodeColor(int32_t* board, uint8_t gameType, int32_t color)
{
    if (color < 0 || color >= ColorCount) return 0;
    ShapeScan scan;
    int32_t count = MarkColorShapes(board, gameType, color, scan);
    if (count == 0) return 0;
    for (int32_t i = 0; i < CellCount; i++)
        if (scan.marks[i] == MarkRemove) board[i] = EmptyCell;
    return count * ShapePointsPerCell(gameType, count);
}

int32_t CountEmptyCells(const int32_t* board)
{
    int32_t n = 0;
    for (int32_t i = 0; i < CellCount; i++)
        if (board[i] == EmptyCell) n++;
    return n;
}

namespace {

// A cell for next[i] drawn uniformly among those the cell rule allows (PickNextCell's distribution).
void PickCell(PlayerPosition& position, int32_t code, PlayerRandom& random)
{
    int32_t i = code % 10;
    int32_t free[CellCount];
    int32_t n = 0;
    for (int32_t cell = 0; cell < CellCount; cell++)
        if (IsFreeNextCell(position.board, position.next, code, cell % BoardSize, cell / BoardSize)) free[n++] = cell;
    if (n == 0) return;
    int32_t cell = free[DrawBelow(random, n)];
    position.next[i].col = cell % BoardSize;
    position.next[i].row = cell / BoardSize;
}

int32_t PlaceNextBalls(PlayerPosition& position, PlayerRandom& random)
{
    if (CountEmptyCells(position.board) < NextBallCount) return 0;
    for (int32_t i = 0; i < NextBallCount; i++) {
        const NextBall& ball = position.next[i];
        if (!IsFreeNextCell(position.board, position.next, 10 + i, ball.col, ball.row))
            PickCell(position, 10 + i, random);
    }
    for (const NextBall& ball : position.next) position.board[CellIndex(ball.col, ball.row)] = ball.color;
    int32_t points = 0;
    for (int32_t color = 0; color < ColorCount; color++) {
        bool placed = false;
        for (const NextBall& ball : position.next) placed = placed || ball.color == color;
        if (placed) points += ExplodeColor(position.board, position.gameType, color);
    }
    // The balls after these are not known: their cells are chosen again when they come.
    for (NextBall& ball : position.next) ball.col = ball.row = -1;
    return points;
}

}  // namespace

TurnOutcome PlayTurn(PlayerPosition& position, PlayerMove move, PlayerRandom& random)
{
    TurnOutcome outcome{0, 0, 0};
    int32_t color = position.board[move.from];
    position.board[move.to] = color;
    position.board[move.from] = EmptyCell;
    // A shape of any type holds a neighbour of the ball that came (in a row, a square or a group), so without
    // one the rules' scan is not needed.
    if (HasNeighbourOfColor(position.board, move.to, color))
        outcome.points = ExplodeColor(position.board, position.gameType, color);
    outcome.scored = outcome.points > 0 ? 1 : 0;
    int32_t empty = CountEmptyCells(position.board);
    if (outcome.scored && empty < CellCount) return outcome;
    if (empty < NextBallCount) {
        outcome.over = 1;
        return outcome;
    }
    outcome.points += PlaceNextBalls(position, random);
    if (CountEmptyCells(position.board) == 0) outcome.over = 1;
    return outcome;
}
