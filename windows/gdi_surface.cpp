// gdi_surface.cpp: the drawing seam over GDI: the back buffer and contexts, Blit, repainting and releasing.
#include "windows/gdi_surface.h"

#include "presentation/skin_format.h"
#include "presentation/skin_layout.h"
#include "presentation/drawing_seam.h"

DrawingSurface drawingSurface;
SkinPictures skinPictures;

namespace {

void ReleasePicture(HBITMAP* picture)
{
    if (*picture != nullptr) {
        DeleteObject(*picture);
        *picture = nullptr;
    }
}

}  // namespace

HBITMAP* PictureOfRole(int32_t role)
{
    switch (role) {
    case RoleBackground: return &skinPictures.background;
    case RoleBalls: return &skinPictures.balls;
    case RoleScoreDigits: return &skinPictures.scoreDigits;
    case RoleNextColors: return &skinPictures.nextColors;
    case RoleClockDigits: return &skinPictures.clockDigits;
    case RoleGameTypes: return &skinPictures.gameTypes;
    default: return nullptr;
    }
}

void DeselectSheet()
{
    if (drawingSurface.live && drawingSurface.sheetOriginal != nullptr) {
        SelectObject(drawingSurface.sheetDC, drawingSurface.sheetOriginal);
    }
    drawingSurface.selectedSheet = nullptr;
}

void CreateDrawingSurface(HWND window)
{
    DrawingSurface& s = drawingSurface;
    s.window = window;
    s.windowDC = GetDC(window);
    s.backDC = CreateCompatibleDC(s.windowDC);
    s.backBitmap = CreateCompatibleBitmap(s.windowDC, BackBufferWidth, BackBufferHeight);
    s.backOriginal = SelectObject(s.backDC, s.backBitmap);
    s.sheetDC = CreateCompatibleDC(s.backDC);
    s.sheetOriginal = nullptr;
    s.selectedSheet = nullptr;
    s.live = s.windowDC != nullptr && s.backDC != nullptr && s.backBitmap != nullptr && s.sheetDC != nullptr;
}

void SelectSheet(int32_t role)
{
    DrawingSurface& s = drawingSurface;
    HBITMAP* picture = PictureOfRole(role);
    s.selectedSheet = nullptr;
    if (!s.live || picture == nullptr || *picture == nullptr) {
        return;
    }
    HGDIOBJ previous = SelectObject(s.sheetDC, *picture);
    if (previous == nullptr) {
        return;
    }
    // The first selection hands back the context's own bitmap: kept to deselect with later.
    if (s.sheetOriginal == nullptr) {
        s.sheetOriginal = previous;
    }
    s.selectedSheet = *picture;
}

void Blit(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY)
{
    DrawingSurface& s = drawingSurface;
    if (!s.live || s.selectedSheet == nullptr) {
        return;
    }
    BitBlt(s.backDC, x, y, width, height, s.sheetDC, sourceX, sourceY, SRCCOPY);
    BitBlt(s.windowDC, x, y, width, height, s.sheetDC, sourceX, sourceY, SRCCOPY);
    ShowWindowWritesNow();
}

void ShowWindowWritesNow()
{
    // Animations busy-wait without returning to the message loop. GdiFlush empties the thread's GDI
    // batch; a display that composites window pixels (Wine's does) pushes them out when the thread
    // waits for input, so wait for none, for no time. Unlike a message peek, this dispatches
    // nothing: no sent message can run inside an animation.
    GdiFlush();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, 0);
}

void PaintFromBackBuffer(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (dc != nullptr && drawingSurface.live) {
        // The whole background-sized rectangle; the platform clips it to the update region.
        BitBlt(dc, 0, 0, skinLayout.backgroundWidth, skinLayout.backgroundHeight, drawingSurface.backDC, 0, 0,
               SRCCOPY);
    }
    EndPaint(window, &paint);
}

void ReleaseSkinPictures()
{
    DeselectSheet();
    ReleasePicture(&skinPictures.balls);
    ReleasePicture(&skinPictures.background);
    ReleasePicture(&skinPictures.scoreDigits);
    ReleasePicture(&skinPictures.clockDigits);
    ReleasePicture(&skinPictures.nextColors);
    ReleasePicture(&skinPictures.gameTypes);
}

void ReleaseDrawingSurface()
{
    DrawingSurface& s = drawingSurface;
    if (!s.live) {
        return;
    }
    DeselectSheet();
    s.live = 0;
    ReleaseDC(s.window, s.windowDC);
    SelectObject(s.backDC, s.backOriginal);
    DeleteDC(s.backDC);
    DeleteDC(s.sheetDC);
    DeleteObject(s.backBitmap);
    s.windowDC = nullptr;
    s.backDC = nullptr;
    s.sheetDC = nullptr;
    s.backBitmap = nullptr;
}
