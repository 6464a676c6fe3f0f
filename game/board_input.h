// board_input.h: the player's input on the board, from both front ends: the keyboard's cursor and its keys,
// and the pointer's press, both ending in the one click path of the rules (HandleCellClick).
#pragma once

#include <cstdint>

#include "game/ids.h"

// The board's key codes (KEY_LEFT ... KEY_ENTER) are in game/ids.h, which the page shares.

// The centre cell, where the cursor first shows when no ball is selected.
constexpr int32_t CursorStartCol = 4;
constexpr int32_t CursorStartRow = 4;

// Where the cursor stands is flow.cursor (game/flow_state.h).

// One key press. A hidden cursor's first arrow key shows it on the selected ball's cell, or on the centre
// cell when no ball is selected; later arrow keys move it one cell, stopping at the board's edges. Space
// and Enter click the cursor's cell exactly as the pointer would (nothing while the cursor is hidden).
// 1 = one of the board's keys; 0 = any other key, left to the front end.
int32_t HandleKey(int32_t key);

// A press of the pointer's main button at a pixel of the skin (the front end has undone any zoom): on the
// board it hides the cursor until the next arrow key; then it is the click of ClickCellAtPixel.
void HandleBoardPress(uint32_t x, uint32_t y);
