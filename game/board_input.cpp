// board_input.cpp: the keyboard's cursor moved by the arrow keys, its cell clicked by Space and Enter, and
// the pointer's press that hides it.
#include "game/board_input.h"

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/seams.h"
#include "game/flow_state.h"

namespace {

int32_t Clamp(int32_t value, int32_t low, int32_t high) { return value < low ? low : value > high ? high : value; }

void MoveCursor(int32_t stepCol, int32_t stepRow)
{
    KeyboardCursor& c = flow.cursor;
    int32_t col = c.col;
    int32_t row = c.row;
    if (!c.shown) {
        // The first press only shows the cursor, where the player's attention already is.
        col = game.selected ? game.selectedCol : CursorStartCol;
        row = game.selected ? game.selectedRow : CursorStartRow;
    } else {
        col = Clamp(col + stepCol, 0, BoardSize - 1);
        row = Clamp(row + stepRow, 0, BoardSize - 1);
        // At the edge nothing changes, and nothing is drawn.
        if (col == c.col && row == c.row) {
            return;
        }
    }
    c.shown = 1;
    c.col = Clamp(col, 0, BoardSize - 1);
    c.row = Clamp(row, 0, BoardSize - 1);
    ShowBoardCursor(c.col, c.row);
}

}  // namespace

int32_t HandleKey(int32_t key)
{
    // A replay takes its keys first (HandleReplayKey, game/replay.h); the board is not the player's then.
    if (game.replaying) {
        return 0;
    }
    switch (key) {
    case KEY_LEFT:
    case KEY_PAD4: MoveCursor(-1, 0); return 1;
    case KEY_RIGHT:
    case KEY_PAD6: MoveCursor(1, 0); return 1;
    case KEY_UP:
    case KEY_PAD8: MoveCursor(0, -1); return 1;
    case KEY_DOWN:
    case KEY_PAD2: MoveCursor(0, 1); return 1;
    case KEY_SPACE:
    case KEY_ENTER:
        // A finished board left on the screen (the page's Close) takes no more moves.
        if (flow.cursor.shown && game.running) {
            HandleCellClick(flow.cursor.col, flow.cursor.row);
        }
        return 1;
    default: return 0;
    }
}

void HandleBoardPress(uint32_t x, uint32_t y)
{
    if (game.replaying) {
        return;
    }
    int32_t col = 0;
    int32_t row = 0;
    if (flow.cursor.shown && CellAtPixel(x, y, &col, &row)) {
        flow.cursor.shown = 0;
        HideBoardCursor();
    }
    if (game.running) {
        ClickCellAtPixel(x, y);
    }
}
