// board_keys.cpp: the virtual keys of the board (the arrows, the numeric keypad's 4, 6, 8 and 2, Space and
// Enter) and of a replay (those, Escape, F and +).
#include "windows/board_keys.h"

#include "game/board_input.h"
#include "game/hint_command.h"
#include "game/replay.h"

int32_t BoardKeyOfVirtualKey(WPARAM virtualKey)
{
    // With Num Lock off the keypad's digits arrive as the arrows themselves.
    switch (virtualKey) {
    case VK_LEFT: return KEY_LEFT;
    case VK_RIGHT: return KEY_RIGHT;
    case VK_UP: return KEY_UP;
    case VK_DOWN: return KEY_DOWN;
    case VK_NUMPAD4: return KEY_PAD4;
    case VK_NUMPAD6: return KEY_PAD6;
    case VK_NUMPAD8: return KEY_PAD8;
    case VK_NUMPAD2: return KEY_PAD2;
    case VK_SPACE: return KEY_SPACE;
    case VK_RETURN: return KEY_ENTER;
    // The replay's own: Escape ends it, F or + makes it faster.
    case VK_ESCAPE: return KEY_ESCAPE;
    case 'F':
    case VK_ADD:
    case VK_OEM_PLUS: return KEY_FASTER;
    default: return 0;
    }
}

// A move started by a key runs its animation inside this call, like one started by a click; keys pressed
// meanwhile wait in the thread's queue and come here afterwards, in their order.
LRESULT HandleKeyDown(HWND window, WPARAM wParam, LPARAM lParam)
{
    int32_t key = BoardKeyOfVirtualKey(wParam);
    // Any key cancels the hint's search under way; Escape does nothing else.
    if (CancelHintForInput(key == KEY_ESCAPE)) {
        return 0;
    }
    // A replay takes its keys first; the board has them otherwise.
    if (HandleReplayKey(key) || HandleKey(key)) {
        return 0;
    }
    return DefWindowProcW(window, WM_KEYDOWN, wParam, lParam);
}
