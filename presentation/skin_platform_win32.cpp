// skin_platform_win32.cpp: the skin loader's Windows side: pictures from decoded rows, messages, window size, chooser.
#include <windows.h>

#include <commdlg.h>

#include <string>

#include "presentation/skin_loader.h"
#include "presentation/skin_platform.h"
#include "presentation/surface_win32.h"
#include "shell/main_window.h"
#include "shell/shell_items.h"

namespace {

// Turns parsed skin records into GDI bitmaps in two steps, so that a picture that cannot be made
// leaves the current skin whole. PrepareSkinPictures builds the new bitmaps in pendingPictures,
// and CommitSkinPictures later moves them into the slots that PictureOfRole gives, deleting the
// ones they replace. The remaining functions show the loader's message, size the main window and
// ask the player for a skin file.
constexpr LONG PixelsPerMetre = 2834;
constexpr WORD BitsPerPixel = 24;
// Pairs of description and pattern, each ended by a NUL; the literal's own terminator adds the
// second NUL that ends the list.
constexpr char SkinFilter[] = "Skin for Orvanta Files (*.skn)\0*.skn\0All Files (*.*)\0*.*\0";
constexpr char SkinDialogTitle[] = "Open Skin File";
constexpr char SkinExtension[] = "skn";

// Indexed by role. A non-null entry is owned here until it is committed or discarded; null means
// nothing is waiting for that role.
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

// CBM_INIT copies the rows into a bitmap that suits the window's device. GDI takes each 24-bit row
// as padded to a multiple of four bytes: 5 pixels are 15 bytes, stored as 16.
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
    MessageBoxA(mainWindow, text.c_str(), SkinMessageCaption, MB_OK | MB_ICONERROR);
}

int32_t PrepareSkinPictures(const ParsedSkin& skin)
{
    // Pictures prepared earlier but not committed would otherwise be overwritten below and their
    // handles lost.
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
    // GDI does not delete a bitmap while it is selected into a device context, so this comes
    // before the loop.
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
        // The slot owns the bitmap now; left here, it would be deleted by the next DiscardPending
        // while in use.
        pendingPictures[role] = nullptr;
    }
}

void ResizeMainWindowClient(int32_t width, int32_t height)
{
    RECT frame;
    if (!GetWindowRect(mainWindow, &frame)) {
        return;
    }
    // MoveWindow takes the outer size, so the frame's share is added to the client size.
    MoveWindow(mainWindow, frame.left, frame.top, width + frameExtraWidth, height + frameExtraHeight, TRUE);
}

// The result points into the shared fileDialogPath, so a later choice overwrites it. Null means
// the dialog was cancelled or failed.
const char* ChooseSkinFile()
{
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = mainWindow;
    dialog.lpstrFilter = SkinFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = fileDialogPath;
    dialog.nMaxFile = ShellPathSize;
    dialog.lpstrInitialDir = startDirectory;
    dialog.lpstrTitle = SkinDialogTitle;
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    dialog.lpstrDefExt = SkinExtension;
    return GetOpenFileNameA(&dialog) ? fileDialogPath : nullptr;
}
