// window_seam.h: the main window as the skin loader sees it: its client size and the loader's messages.
#pragma once

#include <cstdint>

// Called by the skin loader. Supplied by the front end (the Windows main window, the browser's canvas);
// natively by memory/memory_window, which records what was asked.

// Sizes the main window so that its client area is width x height, top-left corner kept, repainted.
void ResizeMainWindowClient(int32_t width, int32_t height);
// Shows loader message 1, 2 or 3 for `path` to the player (texts: SkinMessageText in skin_loader.h).
void ShowSkinMessage(int32_t message, const char* path);
