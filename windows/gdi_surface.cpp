// gdi_surface.cpp: the drawing seam over GDI: the back buffer and contexts, Blit, repainting and releasing.
#include "windows/gdi_surface.h"

#include "presentation/skin_format.h"
#include "presentation/skin_layout.h"
#include "presentation/clip_rect.h"
#include "presentation/drawing_seam.h"
#include "windows/front_end.h"

namespace {

// A zoomed copy repeats pixels (nearest neighbour) and never blends them.
constexpr int ZoomStretchMode = COLORONCOLOR;

// A back-buffer rectangle copied to a DC at the zoom. The rectangle is first clipped to the back buffer,
// because a stretched copy whose source reaches past its bitmap has no defined result.
void CopyBackRect(HDC target, int32_t x, int32_t y, int32_t width, int32_t height)
{
    DrawingSurface& s = frontEnd.drawingSurface;
    ClippedRect clipped = ClipToArea(x, y, width, height, s.backWidth, s.backHeight);
    if (IsEmptyRect(clipped)) {
        return;
    }
    int32_t left = static_cast<int32_t>(clipped.left);
    int32_t top = static_cast<int32_t>(clipped.top);
    int32_t w = static_cast<int32_t>(clipped.right - clipped.left);
    int32_t h = static_cast<int32_t>(clipped.bottom - clipped.top);
    int32_t z = s.zoom;
    if (z == 1) {
        BitBlt(target, left, top, w, h, s.backDC, left, top, SRCCOPY);
        return;
    }
    SetStretchBltMode(target, ZoomStretchMode);
    StretchBlt(target, left * z, top * z, w * z, h * z, s.backDC, left, top, w, h, SRCCOPY);
}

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
    case RoleBackground: return &frontEnd.skinPictures.background;
    case RoleBalls: return &frontEnd.skinPictures.balls;
    case RoleScoreDigits: return &frontEnd.skinPictures.scoreDigits;
    case RoleNextColors: return &frontEnd.skinPictures.nextColors;
    case RoleClockDigits: return &frontEnd.skinPictures.clockDigits;
    case RoleGameTypes: return &frontEnd.skinPictures.gameTypes;
    default: return nullptr;
    }
}

void DeselectSheet()
{
    if (frontEnd.drawingSurface.live && frontEnd.drawingSurface.sheetOriginal != nullptr) {
        SelectObject(frontEnd.drawingSurface.sheetDC, frontEnd.drawingSurface.sheetOriginal);
    }
    frontEnd.drawingSurface.selectedSheet = nullptr;
}

void CreateDrawingSurface(HWND window)
{
    DrawingSurface& s = frontEnd.drawingSurface;
    s.window = window;
    s.windowDC = GetDC(window);
    s.backDC = CreateCompatibleDC(s.windowDC);
    s.backWidth = MinBackBufferWidth;
    s.backHeight = MinBackBufferHeight;
    s.backBitmap = CreateCompatibleBitmap(s.windowDC, s.backWidth, s.backHeight);
    s.backOriginal = SelectObject(s.backDC, s.backBitmap);
    s.sheetDC = CreateCompatibleDC(s.backDC);
    s.sheetOriginal = nullptr;
    s.selectedSheet = nullptr;
    s.xorBrush =
        CreateSolidBrush(RGB((XorRectangleMask >> 16) & 0xFF, (XorRectangleMask >> 8) & 0xFF, XorRectangleMask & 0xFF));
    s.zoom = 1;
    s.live = s.windowDC != nullptr && s.backDC != nullptr && s.backBitmap != nullptr && s.sheetDC != nullptr &&
             s.xorBrush != nullptr;
}

int32_t ReserveBackBuffer(int32_t width, int32_t height)
{
    DrawingSurface& s = frontEnd.drawingSurface;
    if (!s.live) {
        return 1;
    }
    int32_t grownWidth = width > s.backWidth ? width : s.backWidth;
    int32_t grownHeight = height > s.backHeight ? height : s.backHeight;
    if (grownWidth == s.backWidth && grownHeight == s.backHeight) {
        return 0;
    }
    if (static_cast<int64_t>(grownWidth) * grownHeight > MaxBackBufferPixels) {
        return 1;
    }
    HBITMAP grown = CreateCompatibleBitmap(s.windowDC, grownWidth, grownHeight);
    HDC scratch = grown != nullptr ? CreateCompatibleDC(s.windowDC) : nullptr;
    if (scratch == nullptr) {
        if (grown != nullptr) {
            DeleteObject(grown);
        }
        return 1;
    }
    HGDIOBJ scratchOriginal = SelectObject(scratch, grown);
    BitBlt(scratch, 0, 0, s.backWidth, s.backHeight, s.backDC, 0, 0, SRCCOPY);
    SelectObject(scratch, scratchOriginal);
    DeleteDC(scratch);
    // Selecting the grown bitmap hands the old one back, which nothing else holds.
    SelectObject(s.backDC, grown);
    DeleteObject(s.backBitmap);
    s.backBitmap = grown;
    s.backWidth = grownWidth;
    s.backHeight = grownHeight;
    return 0;
}

void SelectSheet(int32_t role)
{
    DrawingSurface& s = frontEnd.drawingSurface;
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
    DrawingSurface& s = frontEnd.drawingSurface;
    if (!s.live || s.selectedSheet == nullptr) {
        return;
    }
    BitBlt(s.backDC, x, y, width, height, s.sheetDC, sourceX, sourceY, SRCCOPY);
    ShowBackRect(x, y, width, height);
}

void XorRectangle(int32_t x, int32_t y, int32_t width, int32_t height)
{
    DrawingSurface& s = frontEnd.drawingSurface;
    if (!s.live) {
        return;
    }
    // PATINVERT: every pixel becomes itself XOR the brush, the mask.
    HGDIOBJ brushBefore = SelectObject(s.backDC, s.xorBrush);
    PatBlt(s.backDC, x, y, width, height, PATINVERT);
    SelectObject(s.backDC, brushBefore);
    ShowBackRect(x, y, width, height);
}

void ShowBackRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    CopyBackRect(frontEnd.drawingSurface.windowDC, x, y, width, height);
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
    if (dc != nullptr && frontEnd.drawingSurface.live) {
        // The whole background-sized rectangle; the platform clips it to the update region.
        CopyBackRect(dc, 0, 0, skinLayout.backgroundWidth, skinLayout.backgroundHeight);
    }
    EndPaint(window, &paint);
}

void ReleaseSkinPictures()
{
    DeselectSheet();
    ReleasePicture(&frontEnd.skinPictures.balls);
    ReleasePicture(&frontEnd.skinPictures.background);
    ReleasePicture(&frontEnd.skinPictures.scoreDigits);
    ReleasePicture(&frontEnd.skinPictures.clockDigits);
    ReleasePicture(&frontEnd.skinPictures.nextColors);
    ReleasePicture(&frontEnd.skinPictures.gameTypes);
}

void ReleaseDrawingSurface()
{
    DrawingSurface& s = frontEnd.drawingSurface;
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
    DeleteObject(s.xorBrush);
    s.xorBrush = nullptr;
    s.windowDC = nullptr;
    s.backDC = nullptr;
    s.sheetDC = nullptr;
    s.backBitmap = nullptr;
}
