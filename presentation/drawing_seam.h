// drawing_seam.h: the drawing surface the skin loader and the drawing code draw on.
#pragma once

#include <cstdint>

#include "presentation/skin_format.h"

// Called by presentation/ (skin_loader, board_view, status_displays) and, for the two releases, by the
// shared flow's Shutdown. Supplied by a surface: the Windows front end's GDI surface, or the memory
// surface (memory/memory_surface) that the native tests, the render tool and the browser use.

// The back buffer every surface draws into starts at this size, which holds every background up to
// 1024 x 768 (a 640 x 480 skin never changes it), and grows to hold the largest background loaded.
constexpr int32_t MinBackBufferWidth = 1024;
constexpr int32_t MinBackBufferHeight = 768;
// The most pixels a back buffer may grow to (4096 x 4096, 64 MiB at 32 bits a pixel). A skin file can
// carry a background of 65535 x 85, whose buffer of 65535 x 768 no player can use; such a skin is refused
// like one whose pictures the platform cannot make.
constexpr int64_t MaxBackBufferPixels = int64_t{1} << 24;

// Called by the skin loader before the pictures of a new skin are made. Makes the back buffer hold at
// least width x height, keeping every pixel it shows; it never shrinks. 0 = it does; 1 = it would pass
// MaxBackBufferPixels or the platform could not make it, and nothing changed.
int32_t ReserveBackBuffer(int32_t width, int32_t height);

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

// The colour bits XorRectangle flips in every pixel: the top bit of each channel, so every channel moves by
// half its range and the change shows on any colour (an inversion leaves mid-grey nearly as it was);
// flipping twice gives back the pixels exactly.
constexpr uint32_t XorRectangleMask = 0x808080;
// Flips XorRectangleMask in every pixel of the rectangle of the back buffer, then shows the rectangle on the
// window at once. Drawn by the keyboard's cursor (presentation/board_cursor), so it needs nothing of a skin.
void XorRectangle(int32_t x, int32_t y, int32_t width, int32_t height);

// The end of a run: first the skin's pictures, then the buffers; every draw afterwards is a no-op.
void ReleaseSkinPictures();
void ReleaseDrawingSurface();
