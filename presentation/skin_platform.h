// skin_platform.h: what the skin loader and the drawing code take from the platform; implemented once
// for Windows (the *_win32.cpp files) and once over memory (memory_surface.cpp) for tests and tools.
#pragma once

#include <cstdint>

#include "presentation/skin_format.h"

// Shows loader message 1, 2 or 3 for `path` to the player.
void ShowSkinMessage(int32_t message, const char* path);

// Makes pictures for the present records of `skin`, held aside until CommitSkinPictures.
// 0 = all made; 1 = the platform could not make one, and none is kept.
int32_t PrepareSkinPictures(const ParsedSkin& skin);
// Makes the prepared pictures current, releasing each one they replace; absent records keep theirs.
void CommitSkinPictures();

// Sizes the main window so that its client area is width x height, top-left corner kept, repainted.
void ResizeMainWindowClient(int32_t width, int32_t height);

// The drawing seam: choose the picture to copy from, then copy rectangles of it to the back buffer
// and the window. With no picture for the role (absent, or released at shutdown), Blit copies nothing.
void SelectSheet(int32_t role);
void Blit(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY);
