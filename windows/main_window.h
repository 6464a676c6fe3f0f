// main_window.h: the one top-level window's procedure (the window and its menu are in windows/front_end.h).
#pragma once

#include <windows.h>

#include "windows/front_end.h"

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
