// skin_pictures.cpp: the skin loader's Windows side: pictures from decoded rows and messages (the window's
// size is windows/window_zoom's).
#include <windows.h>

#include <string>

#include "game/program_seam.h"
#include "presentation/drawing_seam.h"
#include "presentation/skin_format.h"
#include "presentation/skin_loader.h"
#include "presentation/window_seam.h"
#include "windows/gdi_surface.h"
#include "windows/main_window.h"
#include "windows/front_end.h"

namespace {

constexpr LONG PixelsPerMetre = 2834;
constexpr WORD BitsPerPixel = 32;
constexpr int32_t GreenShift = 8;
constexpr int32_t RedShift = 16;

void DiscardPending()
{
    for (HBITMAP& picture : frontEnd.pendingPictures) {
        if (picture != nullptr) {
            DeleteObject(picture);
            picture = nullptr;
        }
    }
}

// A 32-bit device-independent section filled here from the decoded 24-bit rows. At start this took
// half the time of CreateDIBitmap turning the same rows into device-dependent bitmaps (about 2.5 of
// 5.5 ms for the default skin under Wine), and it blits to the back buffer as fast. The section
// keeps the rows bottom-up, as decoded; its rows need no padding at 4 bytes a pixel.
HBITMAP CreateSkinPicture(const SkinImage& image)
{
    BITMAPINFO info = {};
    BITMAPINFOHEADER& header = info.bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = image.width;
    header.biHeight = image.height;  // positive: rows bottom-up
    header.biPlanes = 1;
    header.biBitCount = BitsPerPixel;
    header.biCompression = BI_RGB;
    header.biSizeImage = 0;
    header.biXPelsPerMeter = PixelsPerMetre;
    header.biYPelsPerMeter = PixelsPerMetre;
    header.biClrUsed = 0;
    header.biClrImportant = 0;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(frontEnd.drawingSurface.windowDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (picture == nullptr || bits == nullptr) {
        if (picture != nullptr) {
            DeleteObject(picture);
        }
        return nullptr;
    }
    uint32_t* out = static_cast<uint32_t*>(bits);
    for (int32_t y = 0; y < image.height; ++y) {
        const uint8_t* in = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.stride);
        for (int32_t x = 0; x < image.width; ++x, in += SkinBytesPerPixel) {
            *out++ = static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << GreenShift |
                     static_cast<uint32_t>(in[2]) << RedShift;
        }
    }
    return picture;
}

}  // namespace

int32_t PrepareSkinPictures(const ParsedSkin& skin)
{
    DiscardPending();
    if (!frontEnd.drawingSurface.live) {
        return 1;
    }
    for (int32_t role = 0; role < SkinRecordCount; ++role) {
        if (!skin.images[role].present) {
            continue;
        }
        frontEnd.pendingPictures[role] = CreateSkinPicture(skin.images[role]);
        if (frontEnd.pendingPictures[role] == nullptr) {
            DiscardPending();
            return 1;
        }
    }
    return 0;
}

void CommitSkinPictures()
{
    DeselectSheet();
    for (int32_t role = 0; role < SkinRecordCount; ++role) {
        if (frontEnd.pendingPictures[role] == nullptr) {
            continue;
        }
        HBITMAP* slot = PictureOfRole(role);
        if (*slot != nullptr) {
            DeleteObject(*slot);
        }
        *slot = frontEnd.pendingPictures[role];
        frontEnd.pendingPictures[role] = nullptr;
    }
}
