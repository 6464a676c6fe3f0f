// drawing_surface.h: the window's back buffer and device contexts (Windows side of the drawing).
#pragma once

#include <windows.h>

void CreateDrawingSurface(HWND window);
void PaintFromBackBuffer(HWND window);
void ReleaseSkinPictures();
void ReleaseDrawingSurface();
