// turn.cpp: the shape rules of the three game types, the explosion and scoring, the end of a turn and a new game.
#include <cstdint>
#include <cstring>

#include "engine/game_random.h"
#include "engine/game_record.h"
#include "engine/game_state.h"
#include "engine/seams.h"
#include "engine/turn.h"

namespace {

constexpr int32_t LinesMinimum = 5;
constexpr int32_t LinesPointsBase = 4;
constexpr int32_t SquaresPointsBase = 3;
constexpr int32_t BlocksMinimum = 7;
constexpr int32_t BlocksPointsBase = 6;
constexpr int32_t StartingBalls = 5;

// The four line directions in the order they are tested: horizontal, vertical, down-right, down-left.
constexpr int32_t DirectionCount = 4;
constexpr int32_t LineStepCol[DirectionCount] = {1, 0, 1, -1};
constexpr int32_t LineStepRow[DirectionCount] = {0, 1, 1, 1};

// Neighbour order of the group rules: right, down, left, up.
constexpr int32_t GroupStepCol[4] = {1, 0, -1, 0};
constexpr int32_t GroupStepRow[4] = {0, 1, 0, -1};

// Starts a pass of the colour with no cell marked.
void StartScan(ShapeScan& scan, const int32_t* board, int32_t color)
{
    std::memset(scan.marks, 0, sizeof scan.marks);
    scan.board = board;
    scan.color = color;
}

int32_t CountMarked(const ShapeScan& scan)
{
    int32_t count = 0;
    for (int32_t i = 0; i < CellCount; i++)
        if (scan.marks[i] == MarkRemove) count++;
    return count;
}

bool HoldsColor(const int32_t* board, int32_t col, int32_t row, int32_t color)
{
    return IsInsideBoard(col, row) && board[CellIndex(col, row)] == color;
}

// Whether the L cells from (col, row) in direction d lie on the board and all hold the colour.
bool IsCompleteLine(const int32_t* board, int32_t col, int32_t row, int32_t d, int32_t length, int32_t color)
{
    int32_t lastCol = col + (length - 1) * LineStepCol[d];
    int32_t lastRow = row + (length - 1) * LineStepRow[d];
    if (!IsInsideBoard(lastCol, lastRow)) return false;
    for (int32_t b = 0; b < length; b++)
        if (board[CellIndex(col + b * LineStepCol[d], row + b * LineStepRow[d])] != color) return false;
    return true;
}

int32_t CountColor(const int32_t* board, int32_t color)
{
    int32_t n = 0;
    for (int32_t i = 0; i < CellCount; i++)
        if (board[i] == color) n++;
    return n;
}

// One direction yields at most one line per colour and pass: the longest, then the first in scan order.
int32_t MarkLines(ShapeScan& scan)
{
    int32_t open[DirectionCount] = {1, 1, 1, 1};
    int32_t count = 0;
    // Too few balls of the colour for any line: the scan would find nothing.
    if (CountColor(scan.board, scan.color) < LinesMinimum) return 0;
    for (int32_t length = BoardSize; length >= LinesMinimum; length--) {
        for (int32_t row = 0; row < BoardSize; row++) {
            for (int32_t col = 0; col < BoardSize; col++) {
                // Every direction's line starts in this cell.
                if (scan.board[CellIndex(col, row)] != scan.color) continue;
                for (int32_t d = 0; d < DirectionCount; d++) {
                    if (!open[d]) continue;
                    if (!IsCompleteLine(scan.board, col, row, d, length, scan.color)) continue;
                    for (int32_t b = 0; b < length; b++)
                        MarkCell(scan, col + b * LineStepCol[d], row + b * LineStepRow[d], count, open[d]);
                }
            }
        }
    }
    return count;
}

int32_t MarkSquares(ShapeScan& scan)
{
    const int32_t* board = scan.board;
    int32_t color = scan.color;
    for (int32_t row = 0; row < BoardSize - 1; row++) {
        for (int32_t col = 0; col < BoardSize - 1; col++) {
            if (!HoldsColor(board, col, row, color) || !HoldsColor(board, col + 1, row, color) ||
                !HoldsColor(board, col, row + 1, color) || !HoldsColor(board, col + 1, row + 1, color))
                continue;
            scan.marks[CellIndex(col, row)] = MarkRemove;
            scan.marks[CellIndex(col + 1, row)] = MarkRemove;
            scan.marks[CellIndex(col, row + 1)] = MarkRemove;
            scan.marks[CellIndex(col + 1, row + 1)] = MarkRemove;
        }
    }
    int32_t count = CountMarked(scan);
    return count > 3 ? count : 0;
}

int32_t MarkBlocks(ShapeScan& scan)
{
    for (int32_t row = 0; row < BoardSize; row++)
        for (int32_t col = 0; col < BoardSize; col++)
            if (HoldsColor(scan.board, col, row, scan.color) && CountGroup(scan, col, row) >= BlocksMinimum)
                MarkGroup(scan, col, row);
    int32_t count = CountMarked(scan);
    return count > 1 ? count : 0;
}

bool IsBoardEmpty()
{
    for (int32_t i = 0; i < CellCount; i++)
        if (game.board[i] != EmptyCell) return false;
    return true;
}

}  // namespace

void MarkCell(ShapeScan& scan, int32_t col, int32_t row, int32_t& count, int32_t& directionOpen)
{
    int32_t& entry = scan.marks[CellIndex(col, row)];
    if (entry == MarkNone) count++;
    entry = MarkRemove;
    directionOpen = 0;
}

int32_t CountGroup(ShapeScan& scan, int32_t col, int32_t row)
{
    int32_t& entry = scan.marks[CellIndex(col, row)];
    if (entry == MarkVisited) return 0;
    entry = MarkVisited;
    int32_t n = 1;
    for (int32_t d = 0; d < 4; d++) {
        int32_t c = col + GroupStepCol[d];
        int32_t r = row + GroupStepRow[d];
        if (HoldsColor(scan.board, c, r, scan.color)) n += CountGroup(scan, c, r);
    }
    return n;
}

void MarkGroup(ShapeScan& scan, int32_t col, int32_t row)
{
    int32_t& entry = scan.marks[CellIndex(col, row)];
    if (entry == MarkRemove) return;
    entry = MarkRemove;
    for (int32_t d = 0; d < 4; d++) {
        int32_t c = col + GroupStepCol[d];
        int32_t r = row + GroupStepRow[d];
        if (HoldsColor(scan.board, c, r, scan.color)) MarkGroup(scan, c, r);
    }
}

int32_t MarkColorShapes(const int32_t* board, uint8_t gameType, int32_t color, ShapeScan& scan)
{
    StartScan(scan, board, color);
    switch (gameType) {
    case GameLines: return MarkLines(scan);
    case GameSquares: return MarkSquares(scan);
    case GameBlocks: return MarkBlocks(scan);
    default: return 0;
    }
}

int32_t ShapePointsPerCell(uint8_t gameType, int32_t count)
{
    switch (gameType) {
    case GameLines: return count - LinesPointsBase;
    case GameSquares: return count - SquaresPointsBase;
    case GameBlocks: return count - BlocksPointsBase;
    default: return 0;
    }
}

// Each colour is tested on the board as the colours before it left it.
int32_t FindShapes()
{
    if (game.gameType >= GameTypeCount) return 1;
    int32_t result = 1;
    for (int32_t color = 0; color < ColorCount; color++) {
        ShapeScan scan;
        int32_t count = MarkColorShapes(game.board, game.gameType, color, scan);
        if (count > 0) {
            result = 0;
            ExplodeMarked(scan.marks, ShapePointsPerCell(game.gameType, count));
        }
    }
    return result;
}

void ExplodeMarked(const int32_t* marks, int32_t pointsPerCell)
{
    if (!game.choosingNext) DrawNextHints();
    if (settings.explodeDelay > 0) PlaySoundEffect("destroy", SoundCutOff);
    for (int32_t step = FrameExplodeFirst; step <= FrameExplodeLast; step++) {
        for (int32_t row = 0; row < BoardSize; row++) {
            for (int32_t col = 0; col < BoardSize; col++) {
                int32_t index = CellIndex(col, row);
                if (marks[index] != MarkRemove) continue;
                int32_t color = game.board[index];
                if (step == FrameExplodeFirst) {
                    // A saved game may bring any score up to INT32_MAX: the score stops there, never wraps.
                    game.score = game.score > INT32_MAX - pointsPerCell ? INT32_MAX : game.score + pointsPerCell;
                    DrawBall(col, row, color, step);
                } else if (step == FrameExplodeFirst + 1) {
                    DrawScore();
                } else if (step < FrameExplodeLast) {
                    DrawBall(col, row, color, step);
                } else {
                    EraseCell(col, row);
                    game.board[index] = EmptyCell;
                    DrawBall(col, row, EmptyCell, step);
                }
            }
        }
        Delay(settings.explodeDelay);
    }
    // A selected ball that exploded without being moved (an idle drop can do that) is no longer selected,
    // so no empty cell jumps or can be moved.
    if (game.selected && IsCellEmpty(game.selectedCol, game.selectedRow)) game.selected = 0;
    // The board never stays empty: the announced balls come in at once.
    if (IsBoardEmpty()) EndTurn();
    if (!game.choosingNext) DrawNextHints();
}

int32_t EndTurn()
{
    game.lastActionTick = TickCount();
    if (FindShapes() == 1) {
        if (!HasRoomForNextBalls()) return 1;
        StartRepickDraws();
        for (int32_t i = 0; i < NextBallCount; i++) {
            const NextBall& ball = game.next[i];
            // A cell off the board (only a damaged saved position can bring one) is chosen again like a taken one.
            if (!IsInsideBoard(ball.col, ball.row) || !IsCellEmpty(ball.col, ball.row)) PickNextCell(10 + i);
        }
        PlaceNextBalls();
        ChooseNextBalls();
        DrawNextPreview();
        FindShapes();
    }
    for (int32_t i = 0; i < CellCount; i++)
        if (game.board[i] == EmptyCell) return 0;
    return 1;
}

void NewGame(int32_t typeCode) { StartGame(typeCode, PickOrdinarySeed()); }

void StartGame(int32_t typeCode, uint64_t seed)
{
    game.running = 1;
    SetStepBackAvailable(0);
    StartClock(0);
    // A code that names no game type starts the default type, and a damaged default starts "Lines", so the
    // type always indexes the high-score tables and names a shape rule.
    int32_t type = typeCode;
    if ((typeCode & 0xFF) == DefaultTypeCode || typeCode < 0 || typeCode >= GameTypeCount)
        type = settings.defaultGameType;
    if (type < 0 || type >= GameTypeCount) type = GameLines;
    game.gameType = static_cast<uint8_t>(type);
    StartGameGenerator(seed);
    // A replay starts its game again and keeps its own record; the running game's stays as it is.
    if (!game.replaying) BeginRecordAtSeed(gameRecord, game.seed, game.gameType);
    DrawBackground();
    game.score = 0;
    game.moveCount = 0;
    game.hintsTaken = 0;
    game.selected = 0;
    DrawBestScore();
    DrawScore();
    for (int32_t i = 0; i < CellCount; i++) game.board[i] = EmptyCell;
    NextBall& first = game.next[0];
    for (int32_t i = 0; i < StartingBalls; i++) {
        PickNextCell(0);
        int32_t color = DrawColour();
        game.board[CellIndex(first.col, first.row)] = color;
        DrawBall(first.col, first.row, color, FrameRest);
    }
    ChooseNextBalls();
    DrawNextPreview();
    DrawClock();
    DrawGameType();
    game.lastActionTick = TickCount();
}

int32_t DropNextBalls()
{
    TakeUndoSnapshot();
    NoteRecordEvent(EventDrop, 0, 0);
    return EndTurn();
}
