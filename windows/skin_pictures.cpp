// skin_pictures.cpp: the skin loader's Windows side: pictures from decoded rows and messages (the window's
// size is windows/window_zoom's).
#include <windows.h>

#include <string>

#include "game/program_seam.h"
#include "presentation/drawing_seam.h"
#include "presentation/skin_loader.h"
#include "presentation/window_seam.h"
#include "windows/gdi_surface.h"
#include "windows/main_window.h"
#include "windows/shell_items.h"

namespace {

constexpr LONG PixelsPerMetre = 2834;
constexpr WORD BitsPerPixel = 24;

HBITMAP pendingPictures[SkinRecordCount];

void DiscardPending()
{
    for (HBITMAP& picture : pendingPictures) {
        if (picture != nullptr) {
            DeleteObject(picture);
            picture = nullptr;
        }
    }
}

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
    return CreateDIBitmap(drawingSurface.windowDC, &header, CBM_INIT, image.pixels.data(), &info, DIB_RGB_COLORS);
}

}  // namespace

void ShowSkinMessage(int32_t message, const char* path)
{
    std::string text = SkinMessageText(message, path);
    ShowErrorMessage(text.c_str(), SkinMessageCaption);
}

int32_t PrepareSkinPictures(const ParsedSkin& skin)
{
    DiscardPending();
    if (!drawingSurface.live) {
        return 1;
    }
    for (int32_t role = 0; role < SkinRecordCount; ++role) {
        if (!skin.images[role].present) {
            continue;
        }
        pendingPictures[role] = CreateSkinPicture(skin.images[role]);
        if (pendingPictures[role] == nullptr) {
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
        if (pendingPictures[role] == nullptr) {
            continue;
        }
        HBITMAP* slot = PictureOfRole(role);
        if (*slot != nullptr) {
            DeleteObject(*slot);
        }
        *slot = pendingPictures[role];
        pendingPictures[role] = nullptr;
    }
}
