// gdi_surface.h: the GDI drawing surface: the window's back buffer and contexts, the skin's six pictures.
#pragma once

#include <windows.h>

#include <cstdint>

struct DrawingSurface {
    HWND window;
    HDC windowDC;
    HDC backDC;
    HBITMAP backBitmap;
    int32_t backWidth;  // the back buffer's size: the minimum, or the largest background loaded
    int32_t backHeight;
    HDC sheetDC;
    HGDIOBJ backOriginal;  // what backDC held before backBitmap
    HGDIOBJ sheetOriginal;  // what sheetDC held before any sheet: selected back before a sheet is released
    HBITMAP selectedSheet;  // the picture Blit copies from, or nullptr
    HBRUSH xorBrush;  // XorRectangleMask as a brush, for XorRectangle's PATINVERT
    int32_t zoom;  // every back-buffer pixel shows as zoom x zoom window pixels
    int32_t live;  // from CreateDrawingSurface to ReleaseDrawingSurface
};

struct SkinPictures {
    HBITMAP background;
    HBITMAP balls;
    HBITMAP scoreDigits;
    HBITMAP nextColors;
    HBITMAP clockDigits;
    HBITMAP gameTypes;
};

// WM_CREATE: the window DC, the back buffer and the sheet context.
void CreateDrawingSurface(HWND window);
// WM_PAINT: copies the back buffer to the window, at the zoom.
void PaintFromBackBuffer(HWND window);
// Copies a rectangle of the back buffer to the window DC at the zoom: every window write ends with it.
void ShowBackRect(int32_t x, int32_t y, int32_t width, int32_t height);

// The picture slot of a skin role (0..5), or nullptr for any other value.
HBITMAP* PictureOfRole(int32_t role);
// Puts what was just drawn on the window onto the screen at once.
void ShowWindowWritesNow();
// Leaves no skin picture selected in sheetDC, so that any of them may be released.
void DeselectSheet();
