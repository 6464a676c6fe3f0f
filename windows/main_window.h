// main_window.h: the one top-level window and its menu (Windows side).
#pragma once

#include <windows.h>

extern HWND mainWindow;
extern HMENU mainMenu;

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
