// board_input.h: the player's input on the board, from both front ends: the keyboard's cursor and its keys,
// and the pointer's press, both ending in the one click path of the rules (HandleCellClick).
#pragma once

#include <cstdint>

// The board's keys, as a front end hands them to HandleKey (the Windows program from its virtual keys, the
// browser from its key events). The numeric keypad's 4, 6, 8 and 2 move the cursor like the arrows.
constexpr int32_t KeyLeft = 1;
constexpr int32_t KeyRight = 2;
constexpr int32_t KeyUp = 3;
constexpr int32_t KeyDown = 4;
constexpr int32_t KeyPad4 = 5;
constexpr int32_t KeyPad6 = 6;
constexpr int32_t KeyPad8 = 7;
constexpr int32_t KeyPad2 = 8;
// Both click the cursor's cell.
constexpr int32_t KeySpace = 9;
constexpr int32_t KeyEnter = 10;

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
