// surface_win32.h: the drawing surface's device contexts and the skin's six pictures (Windows side).
#pragma once

#include <windows.h>

#include <cstdint>

struct DrawingSurface {
    HWND window;
    HDC windowDC;
    HDC backDC;
    HBITMAP backBitmap;
    HDC sheetDC;
    HGDIOBJ backOriginal;   // what backDC held before backBitmap
    HGDIOBJ sheetOriginal;  // what sheetDC held before any sheet: selected back before a sheet is released
    HBITMAP selectedSheet;  // the picture Blit copies from, or nullptr
    int32_t live;           // from CreateDrawingSurface to ReleaseDrawingSurface
};

struct SkinPictures {
    HBITMAP background;
    HBITMAP balls;
    HBITMAP scoreDigits;
    HBITMAP nextColors;
    HBITMAP clockDigits;
    HBITMAP gameTypes;
};

extern DrawingSurface drawingSurface;
extern SkinPictures skinPictures;

// The picture slot of a skin role (0..5), or nullptr for any other value.
HBITMAP* PictureOfRole(int32_t role);
// Puts what was just drawn on the window onto the screen at once.
void ShowWindowWritesNow();
// Leaves no skin picture selected in sheetDC, so that any of them may be released.
void DeselectSheet();
