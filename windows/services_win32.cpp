// services_win32.cpp: the platform services the engine and the records take from Windows.
#include <windows.h>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "game/ids.h"
#include "game/tick_counter.h"
#include "game/history_seam.h"
#include "records/records_seam.h"
#include "windows/main_window.h"

namespace {

// 0 until TickCount first asks; then the counter's ticks per second, or -1 where there is none.

}  // namespace

// The engine's tick needs 1 ms steps: GetTickCount's 10-16 ms steps would stretch every short
// animation step. It comes from the performance counter (KERNEL32) rather than from timeGetTime, which
// lives in the sound library: the first game's clock reads the tick on every start, so even a
// late-loaded timeGetTime would load that library at every start. The counter needs no timer period
// either, where timeGetTime's 1 ms steps needed timeBeginPeriod(1) and so a faster timer for the whole
// system all run long; the animations spin on the tick and sleep nowhere. Same contract as timeGetTime:
// milliseconds, wrapping at 2^32. Where there is no performance counter (it could be missing before
// Windows XP) GetTickCount is the coarse stand-in.
uint32_t TickCount()
{
    if (frontEnd.counterFrequency == 0) {
        LARGE_INTEGER frequency;
        frontEnd.counterFrequency =
            QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0 ? frequency.QuadPart : -1;
    }
    LARGE_INTEGER count;
    if (frontEnd.counterFrequency < 0 || !QueryPerformanceCounter(&count) || count.QuadPart < 0) {
        return GetTickCount();
    }
    return MillisecondsFromCounter(static_cast<uint64_t>(count.QuadPart),
                                   static_cast<uint64_t>(frontEnd.counterFrequency));
}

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
    if (IsIconic(frontEnd.mainWindow)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        if (GetWindowPlacement(frontEnd.mainWindow, &placement)) {
            *x = placement.rcNormalPosition.left;
            *y = placement.rcNormalPosition.top;
            return;
        }
    }
    RECT rect;
    if (GetWindowRect(frontEnd.mainWindow, &rect)) {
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
    return static_cast<int32_t>(now.wDay) + DateWordMonthFactor * static_cast<int32_t>(now.wMonth);
}

int64_t CurrentUtcSeconds()
{
    // FILETIME counts 100 ns steps since 1601-01-01 UTC.
    constexpr int64_t StepsPerSecond = 10000000;
    constexpr int64_t SecondsFrom1601To1970 = 11644473600;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    int64_t steps = static_cast<int64_t>(static_cast<uint64_t>(now.dwHighDateTime) << 32 | now.dwLowDateTime);
    return steps / StepsPerSecond - SecondsFrom1601To1970;
}

// Copies of the program share the history file itself: nothing to fetch or keep elsewhere.
void FetchStoredHistory(const char*) {}
void KeepHistory(const char*, const char*) {}

void EnableStepBackItem(int32_t enabled)
{
    EnableMenuItem(frontEnd.mainMenu, IDM_STEP_BACK, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}
