// window_seam.h: the main window as the skin loader and the shared flow see it: its client size and the
// program's messages.
#pragma once

#include <cstdint>

// Called by the skin loader (and ShowErrorMessage by the shared flow too). Supplied by the front end (the
// Windows main window, the browser's page); natively by memory/memory_window, which records what was asked.

// Sizes the main window so that its client area is width x height, top-left corner kept, repainted.
void ResizeMainWindowClient(int32_t width, int32_t height);
// Shows one of the program's fixed-text messages (the skin loader's: SkinMessageText and SkinMessageCaption
// in skin_loader.h) with an error icon and waits until it is closed.
void ShowErrorMessage(const char* text, const char* caption);
