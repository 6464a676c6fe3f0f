// window_zoom.cpp: the main window's zoom: which levels fit the work area, the window sized for the skin
// at the level, the View menu's check and greyed items, the shortcuts, and the level's file.
#include "windows/window_zoom.h"

#include "game/board_input.h"
#include "game/data_paths.h"
#include "game/ids.h"
#include "game/zoom_levels.h"
#include "presentation/skin_layout.h"
#include "presentation/window_seam.h"
#include "records/zoom_file.h"
#include "windows/gdi_surface.h"
#include "windows/main_window.h"
#include "windows/front_end.h"

namespace {

// The client area and the whole window at a level, for the current skin.
SIZE WindowSizeAt(int32_t level)
{
    SIZE size;
    size.cx = static_cast<LONG>(skinLayout.backgroundWidth) * level + frontEnd.frameExtraWidth;
    size.cy = static_cast<LONG>(skinLayout.backgroundHeight) * level + frontEnd.frameExtraHeight;
    return size;
}

RECT WorkArea()
{
    RECT area{};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    HMONITOR monitor = MonitorFromWindow(frontEnd.mainWindow, MONITOR_DEFAULTTONEAREST);
    if (monitor != nullptr && GetMonitorInfoA(monitor, &info)) {
        return info.rcWork;
    }
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// Bit z set for every level whose window fits the work area.
uint32_t FittingLevels()
{
    RECT area = WorkArea();
    uint32_t fits = 0;
    for (int32_t level = MinZoomLevel; level <= MaxZoomLevel; ++level) {
        SIZE size = WindowSizeAt(level);
        if (size.cx <= area.right - area.left && size.cy <= area.bottom - area.top) {
            fits |= ZoomLevelBit(level);
        }
    }
    return fits;
}

void UpdateViewMenu(uint32_t fits)
{
    HMENU menu = GetMenu(frontEnd.mainWindow);
    for (int32_t level = MinZoomLevel; level <= MaxZoomLevel; ++level) {
        UINT id = static_cast<UINT>(IDM_ZOOM_100 + level - 1);
        bool usable = level == MinZoomLevel || (fits & ZoomLevelBit(level)) != 0;
        CheckMenuItem(menu, id, MF_BYCOMMAND | (level == frontEnd.drawingSurface.zoom ? MF_CHECKED : MF_UNCHECKED));
        EnableMenuItem(menu, id, MF_BYCOMMAND | (usable ? MF_ENABLED : MF_GRAYED));
    }
}

// Sizes the window for the skin at the level in effect, its top-left corner kept. The frame's height
// assumes a menu bar of one line; a narrow skin can wrap the bar onto two, which the second pass makes up
// for, so the client area is always the picture's size.
void SizeWindow(bool keepOnWorkArea)
{
    RECT frame;
    if (!GetWindowRect(frontEnd.mainWindow, &frame)) {
        return;
    }
    int32_t z = frontEnd.drawingSurface.zoom;
    LONG clientWidth = static_cast<LONG>(skinLayout.backgroundWidth) * z;
    LONG clientHeight = static_cast<LONG>(skinLayout.backgroundHeight) * z;
    SIZE size = WindowSizeAt(z);
    LONG left = frame.left;
    LONG top = frame.top;
    if (keepOnWorkArea) {
        // A window grown past the work area's right or bottom edge moves back onto it (it fits: its level does).
        RECT area = WorkArea();
        if (left + size.cx > area.right) left = area.right - size.cx;
        if (top + size.cy > area.bottom) top = area.bottom - size.cy;
        if (left < area.left) left = area.left;
        if (top < area.top) top = area.top;
    }
    MoveWindow(frontEnd.mainWindow, left, top, size.cx, size.cy, TRUE);
    RECT client;
    if (GetClientRect(frontEnd.mainWindow, &client) && (client.right != clientWidth || client.bottom != clientHeight)) {
        MoveWindow(frontEnd.mainWindow, left, top, size.cx + clientWidth - client.right,
                   size.cy + clientHeight - client.bottom, TRUE);
    }
}

// Puts a level in effect: the window sized, the whole picture drawn again from the back buffer at once.
void ApplyLevel(int32_t level, uint32_t fits)
{
    bool changed = level != frontEnd.drawingSurface.zoom;
    frontEnd.drawingSurface.zoom = level;
    SizeWindow(changed);
    if (changed) {
        InvalidateRect(frontEnd.mainWindow, nullptr, FALSE);
        UpdateWindow(frontEnd.mainWindow);
    }
    UpdateViewMenu(fits);
}

void KeepChosenLevel()
{
    char path[DataPathSize];
    // A folder too long for the name keeps no level; the next start then begins at its default.
    if (BuildZoomFilePath(path, sizeof path, frontEnd.startDirectory) == 0) {
        WriteZoomFile(path, frontEnd.chosenZoomLevel);
    }
}

int32_t ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    int32_t dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : BaseDpi;
    if (screen != nullptr) {
        ReleaseDC(nullptr, screen);
    }
    return dpi;
}

}  // namespace

void StartZoom()
{
    char path[DataPathSize];
    int32_t kept = BuildZoomFilePath(path, sizeof path, frontEnd.startDirectory) == 0 ? ReadZoomFile(path) : 0;
    uint32_t fits = FittingLevels();
    // The pick of a high-DPI screen is not written: only the player's own choice is kept.
    frontEnd.chosenZoomLevel = StartZoomLevel(kept, ScreenDpi(), fits);
    ApplyLevel(FittingZoomLevel(frontEnd.chosenZoomLevel, fits), fits);
}

int32_t RunZoomCommand(uint32_t wParam)
{
    uint32_t id = wParam & 0xFFFFu;
    uint32_t fits = FittingLevels();
    int32_t current = frontEnd.drawingSurface.zoom;
    int32_t level = 0;
    if (id >= IDM_ZOOM_100 && id <= IDM_ZOOM_300) {
        level = static_cast<int32_t>(id - IDM_ZOOM_100) + MinZoomLevel;
    } else if (id == IDM_ZOOM_IN) {
        level = ZoomedInLevel(current, fits);
    } else if (id == IDM_ZOOM_OUT) {
        level = ZoomedOutLevel(current, fits);
    } else {
        return 0;
    }
    // A greyed item's command can still be posted: a level that does not fit is refused here too.
    if (FittingZoomLevel(level, fits) != level) {
        return 1;
    }
    if (level != frontEnd.chosenZoomLevel || level != current) {
        frontEnd.chosenZoomLevel = level;
        KeepChosenLevel();
    }
    ApplyLevel(level, fits);
    return 1;
}

void HandleZoomedPress(LPARAM lParam)
{
    uint32_t z = static_cast<uint32_t>(frontEnd.drawingSurface.zoom);
    HandleBoardPress(LOWORD(lParam) / z, HIWORD(lParam) / z);
}

// The window seam: every skin loaded sizes the window, at the chosen level where the new skin fits it. The
// size asked for is the skin's background, which skinLayout already holds.
void ResizeMainWindowClient(int32_t, int32_t)
{
    uint32_t fits = FittingLevels();
    ApplyLevel(FittingZoomLevel(frontEnd.chosenZoomLevel, fits), fits);
}
