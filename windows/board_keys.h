// board_keys.h: the main window's key presses handed to the board as its portable keys.
#pragma once

#include <windows.h>

#include <cstdint>

// The board's key (game/board_input.h) of a virtual key, or 0 for a key the board does not use.
int32_t BoardKeyOfVirtualKey(WPARAM virtualKey);
// WM_KEYDOWN: a board key goes to HandleKey; any other key to DefWindowProcA.
LRESULT HandleKeyDown(HWND window, WPARAM wParam, LPARAM lParam);
