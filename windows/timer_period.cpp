// timer_period.cpp: raising and restoring the 1 ms timer period through the late-loaded sound library.
#include "windows/timer_period.h"

#include <windows.h>

#include <mmsystem.h>

#include <cstdint>

#include "windows/late_functions.h"

namespace {

constexpr UINT TimerPeriodMs = 1;

LateFunction beginPeriod = {"winmm.dll", "timeBeginPeriod", nullptr, 0};
LateFunction endPeriod = {"winmm.dll", "timeEndPeriod", nullptr, 0};
int32_t raised;

}  // namespace

void RaiseTimerPeriod()
{
    auto begin = LateCast<decltype(&timeBeginPeriod)>(FindLateFunction(&beginPeriod));
    raised = begin != nullptr && begin(TimerPeriodMs) == TIMERR_NOERROR ? 1 : 0;
}

void RestoreTimerPeriod()
{
    if (!raised) {
        return;
    }
    raised = 0;
    auto end = LateCast<decltype(&timeEndPeriod)>(FindLateFunction(&endPeriod));
    if (end != nullptr) {
        end(TimerPeriodMs);
    }
}
