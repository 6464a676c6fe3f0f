// window_zoom.h: the main window at a zoom: the View menu's levels and shortcuts, the window's size for the
// skin at the level in effect, the press mapped back to the skin's pixels, and the level kept between runs.
#pragma once

#include <windows.h>

#include <cstdint>

// Start-up, once the skin has sized the window and before it is shown: the kept level, or on a high-DPI
// screen's first start the largest level up to its DPI / 96, whichever fits the screen's work area.
void StartZoom();
// WM_COMMAND: a View menu item or zoom shortcut changes the level (1); any other command is not one (0).
int32_t RunZoomCommand(uint32_t wParam);
// WM_LBUTTONDOWN: the press handed to the board at the skin's pixel under it.
void HandleZoomedPress(LPARAM lParam);
