// drawing_seam.h: the drawing surface the skin loader and the drawing code draw on.
#pragma once

#include <cstdint>

#include "presentation/skin_format.h"

// Called by presentation/ (skin_loader, board_view, status_displays) and, for the two releases, by the
// shared flow's Shutdown. Supplied by a surface: the Windows front end's GDI surface, or the memory
// surface (presentation/memory_surface) that the native tests, the render tool and the browser use.

// The back buffer every surface draws into: room for the largest background a skin may have.
constexpr int32_t BackBufferWidth = 1024;
constexpr int32_t BackBufferHeight = 768;

// Makes pictures for the present records of `skin`, held aside until CommitSkinPictures.
// 0 = all made; 1 = the platform could not make one, and none is kept.
int32_t PrepareSkinPictures(const ParsedSkin& skin);
// Makes the prepared pictures current, releasing each one they replace; absent records keep theirs.
void CommitSkinPictures();

// Choose the picture to copy from, then copy rectangles of it to the back buffer and the window; the
// window's copy reaches the screen at once. With no picture for the role (absent, or released at
// shutdown), Blit copies nothing.
void SelectSheet(int32_t role);
void Blit(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY);

// The end of a run: first the skin's pictures, then the buffers; every draw afterwards is a no-op.
void ReleaseSkinPictures();
void ReleaseDrawingSurface();
