// board_input_test.cpp: the keyboard's cursor on the real rules and the recording double: its moves and
// edges, Space and Enter as the very click of the pointer on its cell, and the press that hides it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/move.h"
#include "game/board_input.h"
#include "game/flow_state.h"
#include "tests/engine/engine_fixture.h"

namespace {

constexpr int32_t BoardX = 10;
constexpr int32_t BoardY = 20;
constexpr int32_t Pitch = 40;
constexpr int32_t Tile = 36;

using Calls = std::vector<std::string>;

std::string Describe(const OutwardCall& call)
{
    auto numbers = [&](int32_t count) {
        const int32_t values[] = {call.a, call.b, call.c, call.d};
        std::string text;
        for (int32_t i = 0; i < count; ++i) text += " " + std::to_string(values[i]);
        return text;
    };
    switch (call.op) {
    case OpShowBoardCursor: return "ShowBoardCursor" + numbers(2);
    case OpHideBoardCursor: return "HideBoardCursor";
    case OpDrawBall: return "DrawBall" + numbers(4);
    case OpDrawCellBall: return "DrawCellBall" + numbers(2);
    case OpEraseCell: return "EraseCell" + numbers(2);
    case OpPlaySound: return std::string("PlaySound ") + call.name;
    case OpTakeUndoSnapshot: return "TakeUndoSnapshot";
    default: return "op " + std::to_string(call.op);
    }
}

// The recorded calls; `cursorOnly` keeps the cursor's, or else leaves them out.
Calls Recorded(bool cursorOnly)
{
    Calls calls;
    for (int32_t i = 0; i < recordedCount; ++i) {
        bool cursor = recordedCalls[i].op == OpShowBoardCursor || recordedCalls[i].op == OpHideBoardCursor;
        if (cursor == cursorOnly) calls.push_back(Describe(recordedCalls[i]));
    }
    return calls;
}

uint32_t PixelX(int32_t col) { return static_cast<uint32_t>(BoardX + col * Pitch + Tile / 2); }
uint32_t PixelY(int32_t row) { return static_cast<uint32_t>(BoardY + row * Pitch + Tile / 2); }

class BoardInput : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SetRecordedBoardGeometry(BoardX, BoardY, Pitch, Tile);
        flow.cursor = KeyboardCursor{};
        // A game under way; a finished board is a case of its own.
        game.running = 1;
    }
};

// Every field of the game, compared one by one (a struct's padding would make memcmp unreliable).
bool SameGame(const GameState& a, const GameState& b)
{
    for (int32_t i = 0; i < NextBallCount; ++i) {
        if (a.next[i].color != b.next[i].color || a.next[i].col != b.next[i].col || a.next[i].row != b.next[i].row)
            return false;
    }
    return std::memcmp(a.board, b.board, sizeof a.board) == 0 && a.score == b.score && a.gameType == b.gameType &&
           a.clockStart == b.clockStart && a.running == b.running && a.selected == b.selected &&
           a.selectedCol == b.selectedCol && a.selectedRow == b.selectedRow && a.jumpColor == b.jumpColor &&
           a.jumpCounter == b.jumpCounter && a.choosingNext == b.choosingNext && a.lastActionTick == b.lastActionTick;
}

void Select(int32_t col, int32_t row)
{
    game.selected = 1;
    game.selectedCol = col;
    game.selectedRow = row;
    game.jumpColor = game.board[CellIndex(col, row)];
}

}  // namespace

TEST_F(BoardInput, ArrowsAndTheKeypadMoveTheCursorAndStopAtTheEdges)
{
    const struct {
        const char* name;
        int32_t selectedCol, selectedRow;  // -1: no ball selected
        std::vector<int32_t> keys;
        Calls cursorCalls;
        int32_t col, row;
    } cases[] = {
        {"the first arrow shows the centre", -1, -1, {KEY_LEFT}, {"ShowBoardCursor 4 4"}, 4, 4},
        {"the first arrow shows the selected ball", 2, 7, {KEY_UP}, {"ShowBoardCursor 2 7"}, 2, 7},
        {"each later arrow moves one cell",
         -1,
         -1,
         {KEY_DOWN, KEY_RIGHT, KEY_RIGHT, KEY_DOWN, KEY_UP, KEY_LEFT},
         {"ShowBoardCursor 4 4", "ShowBoardCursor 5 4", "ShowBoardCursor 6 4", "ShowBoardCursor 6 5",
          "ShowBoardCursor 6 4", "ShowBoardCursor 5 4"},
         5,
         4},
        {"the keypad's 8, 6, 2 and 4 move like the arrows",
         -1,
         -1,
         {KEY_PAD8, KEY_PAD6, KEY_PAD2, KEY_PAD2, KEY_PAD4, KEY_PAD8},
         {"ShowBoardCursor 4 4", "ShowBoardCursor 5 4", "ShowBoardCursor 5 5", "ShowBoardCursor 5 6",
          "ShowBoardCursor 4 6", "ShowBoardCursor 4 5"},
         4,
         5},
        {"the left edge stops it, drawing nothing more",
         1,
         4,
         {KEY_LEFT, KEY_LEFT, KEY_LEFT, KEY_LEFT},
         {"ShowBoardCursor 1 4", "ShowBoardCursor 0 4"},
         0,
         4},
        {"the right edge",
         7,
         0,
         {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_PAD6},
         {"ShowBoardCursor 7 0", "ShowBoardCursor 8 0"},
         8,
         0},
        {"the top edge in a corner",
         0,
         1,
         {KEY_UP, KEY_UP, KEY_UP, KEY_LEFT, KEY_PAD8},
         {"ShowBoardCursor 0 1", "ShowBoardCursor 0 0"},
         0,
         0},
        {"the bottom edge in a corner",
         8,
         7,
         {KEY_DOWN, KEY_DOWN, KEY_PAD2, KEY_RIGHT, KEY_DOWN},
         {"ShowBoardCursor 8 7", "ShowBoardCursor 8 8"},
         8,
         8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.selectedCol >= 0) {
            game.board[CellIndex(c.selectedCol, c.selectedRow)] = 3;
            Select(c.selectedCol, c.selectedRow);
        }
        for (int32_t key : c.keys) EXPECT_EQ(HandleKey(key), 1);
        EXPECT_EQ(Recorded(true), c.cursorCalls);
        EXPECT_EQ(Recorded(false), Calls{}) << "moving the cursor draws nothing else and clicks nothing";
        EXPECT_EQ(flow.cursor.shown, 1);
        EXPECT_EQ(flow.cursor.col, c.col);
        EXPECT_EQ(flow.cursor.row, c.row);
    }
}

TEST_F(BoardInput, OtherKeysAndActionsWithoutACursorDoNothing)
{
    game.board[CellIndex(4, 4)] = 2;
    // Space and Enter are the board's keys even before a cursor shows; they click nothing then.
    EXPECT_EQ(HandleKey(KEY_SPACE), 1);
    EXPECT_EQ(HandleKey(KEY_ENTER), 1);
    for (int32_t key : {0, -1, 11, 27, 65, 1000, INT32_MIN}) EXPECT_EQ(HandleKey(key), 0) << key;
    EXPECT_EQ(recordedCount, 0);
    EXPECT_EQ(game.selected, 0);
    EXPECT_EQ(flow.cursor.shown, 0);
}

// Each position is played twice from the same start: Space or Enter on the cursor's cell, and a press of
// the pointer in the middle of that cell. Both must give the same calls, in the same order, and the same
// game afterwards, whatever the click does; the case says what that is, so the table covers every kind.
TEST_F(BoardInput, SpaceAndEnterDoExactlyWhatAClickOnTheCursorCellDoes)
{
    const char* position = "........."
                           "....5...."
                           "........."
                           "...2....."
                           "........."
                           "2222....."
                           "........."
                           "......444"
                           "......4.4";
    const struct {
        const char* name;
        int32_t selectedCol, selectedRow;  // -1: no ball selected
        int32_t col, row;  // the cursor's cell
        int32_t key;
        int32_t selectedAfter, selectedColAfter, selectedRowAfter, jumpCounterAfter;
        int32_t undoSnapshots, cantMoves, score;
    } cases[] = {
        {"selects a ball", -1, -1, 3, 3, KEY_SPACE, 1, 3, 3, 0, 0, 0, 0},
        {"selects another ball", 3, 3, 4, 1, KEY_ENTER, 1, 4, 1, 0, 0, 0, 0},
        {"the selected ball again starts its jump anew", 3, 3, 3, 3, KEY_SPACE, 1, 3, 3, 0, 0, 0, 0},
        {"moves the selected ball", 3, 3, 6, 2, KEY_ENTER, 0, 3, 3, 5, 1, 0, 0},
        {"a walled-in cell cannot be reached", 3, 3, 7, 8, KEY_SPACE, 1, 3, 3, 5, 0, 1, 0},
        {"an empty cell with nothing selected", -1, -1, 6, 2, KEY_SPACE, 0, 0, 0, 0, 0, 0, 0},
        {"a move completing a line", 3, 3, 4, 5, KEY_ENTER, 0, 3, 3, 5, 1, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState afterKey{};
        Calls keyCalls;
        for (int32_t byKey = 1; byKey >= 0; --byKey) {
            SetUp();
            SetBoard(position);
            if (c.selectedCol >= 0) {
                Select(c.selectedCol, c.selectedRow);
                game.jumpCounter = 5;
            }
            flow.cursor = KeyboardCursor{1, c.col, c.row};
            if (byKey) {
                EXPECT_EQ(HandleKey(c.key), 1);
                afterKey = game;
                keyCalls = Recorded(false);
                EXPECT_EQ(Recorded(true), Calls{}) << "the cursor stays where it is";
                EXPECT_EQ(game.selected, c.selectedAfter);
                EXPECT_EQ(game.selectedCol, c.selectedColAfter);
                EXPECT_EQ(game.selectedRow, c.selectedRowAfter);
                EXPECT_EQ(game.jumpCounter, c.jumpCounterAfter);
                EXPECT_EQ(CountCalls(OpTakeUndoSnapshot), c.undoSnapshots);
                EXPECT_EQ(CountCalls(OpPlaySound, "cantmove"), c.cantMoves);
                EXPECT_EQ(game.score, c.score);
            } else {
                ClickCellAtPixel(PixelX(c.col), PixelY(c.row));
                EXPECT_EQ(Recorded(false), keyCalls);
                EXPECT_TRUE(SameGame(game, afterKey)) << "the same game after key and click";
            }
        }
        EXPECT_EQ(flow.cursor.shown, 1);
        EXPECT_EQ(flow.cursor.col, c.col);
    }
    // The move really went to the cursor's cell.
    SetUp();
    SetBoard(position);
    Select(3, 3);
    flow.cursor = KeyboardCursor{1, 6, 2};
    HandleKey(KEY_SPACE);
    EXPECT_EQ(game.board[CellIndex(6, 2)], 2);
    EXPECT_EQ(game.board[CellIndex(3, 3)], EmptyCell);
}

TEST_F(BoardInput, APressOnTheBoardHidesTheCursorUntilTheNextArrow)
{
    game.board[CellIndex(2, 2)] = 5;
    HandleKey(KEY_RIGHT);
    ResetRecorder();
    SetRecordedBoardGeometry(BoardX, BoardY, Pitch, Tile);

    // Off the board (left of it, and on the displays below it) the cursor stays.
    HandleBoardPress(0, 0);
    HandleBoardPress(PixelX(2), PixelY(9) + Pitch);
    EXPECT_EQ(recordedCount, 0);
    EXPECT_EQ(flow.cursor.shown, 1);

    // On the board: hidden first, then the click selects.
    HandleBoardPress(PixelX(2), PixelY(2));
    EXPECT_EQ(Recorded(true), Calls{"HideBoardCursor"});
    EXPECT_EQ(flow.cursor.shown, 0);
    EXPECT_EQ(game.selected, 1);
    EXPECT_EQ(game.selectedCol, 2);

    // Hidden, a second press and Space hide and click nothing more; the next arrow shows it on the ball.
    HandleBoardPress(PixelX(2), PixelY(2));
    HandleKey(KEY_SPACE);
    EXPECT_EQ(Recorded(true), Calls{"HideBoardCursor"});
    HandleKey(KEY_DOWN);
    EXPECT_EQ(Recorded(true), (Calls{"HideBoardCursor", "ShowBoardCursor 2 2"}));
    EXPECT_EQ(flow.cursor.row, 2);
}

TEST_F(BoardInput, AFinishedBoardLeftOnTheScreenTakesNoPressOrKeyClick)
{
    game.board[CellIndex(4, 4)] = 2;
    game.running = 0;
    HandleBoardPress(PixelX(4), PixelY(4));
    for (int32_t key : {KEY_RIGHT, KEY_SPACE, KEY_ENTER}) EXPECT_EQ(HandleKey(key), 1);
    EXPECT_EQ(game.selected, 0);
    EXPECT_EQ(Recorded(false), Calls{}) << "nothing is selected, drawn or played";
}
