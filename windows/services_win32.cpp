// services_win32.cpp: the platform services the engine and the records take from Windows.
#include <windows.h>
#include <mmsystem.h>

#include "engine/game_state.h"
#include "engine/outward.h"
#include "records/records_seam.h"
#include "resources/resource.h"
#include "windows/main_window.h"

namespace {

constexpr int32_t DateMonthFactor = 100;

}  // namespace

// timeGetTime under the 1 ms period that WinMain sets: GetTickCount's 10-16 ms steps would stretch
// every short animation step. Same contract: milliseconds, wrapping at 2^32.
uint32_t TickCount() { return static_cast<uint32_t>(timeGetTime()); }
// Delay spins on the tick: the message loop stands still for an animation step, as it always has.
void WaitInDelay(uint32_t) {}

void GetFullScreenClientSize(int32_t* width, int32_t* height)
{
    *width = GetSystemMetrics(SM_CXFULLSCREEN);
    *height = GetSystemMetrics(SM_CYFULLSCREEN);
}

void GetMainWindowPosition(int32_t* x, int32_t* y)
{
    // A minimised window stands at (-32000, -32000); its restored place is the one worth keeping.
    if (IsIconic(mainWindow)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        if (GetWindowPlacement(mainWindow, &placement)) {
            *x = placement.rcNormalPosition.left;
            *y = placement.rcNormalPosition.top;
            return;
        }
    }
    RECT rect;
    if (GetWindowRect(mainWindow, &rect)) {
        *x = rect.left;
        *y = rect.top;
        return;
    }
    *x = DefaultWindowPosition;
    *y = DefaultWindowPosition;
}

int32_t CurrentDateWord()
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    return static_cast<int32_t>(now.wDay) + DateMonthFactor * static_cast<int32_t>(now.wMonth);
}

void EnableStepBackItem(int32_t enabled)
{
    EnableMenuItem(mainMenu, IDM_STEP_BACK, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}
