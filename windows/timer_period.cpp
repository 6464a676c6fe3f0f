// timer_period.cpp: raising and restoring the 1 ms timer period through the late-loaded sound library.
#include "windows/timer_period.h"

#include <windows.h>

#include <mmsystem.h>

#include <cstdint>

#include "windows/late_functions.h"
#include "windows/front_end.h"

namespace {

// Looks up the period calls at run time and pairs them through frontEnd.timerPeriodRaised, so a
// raise that failed is not undone.
constexpr UINT TimerPeriodMs = 1;

}  // namespace

void RaiseTimerPeriod()
{
    auto begin = LateCast<decltype(&timeBeginPeriod)>(FindLateFunction(&frontEnd.beginPeriod));
    frontEnd.timerPeriodRaised = begin != nullptr && begin(TimerPeriodMs) == TIMERR_NOERROR ? 1 : 0;
}

void RestoreTimerPeriod()
{
    if (!frontEnd.timerPeriodRaised) {
        return;
    }
    frontEnd.timerPeriodRaised = 0;
    auto end = LateCast<decltype(&timeEndPeriod)>(FindLateFunction(&frontEnd.endPeriod));
    if (end != nullptr) {
        // timeEndPeriod must get the same value as the timeBeginPeriod call it undoes, hence the
        // shared constant.
        end(TimerPeriodMs);
    }
}
