// timer_period.h: the 1 ms timer period that keeps the jump timer to its period, raised after the first frame.
#pragma once

// The jump and clock timers fire on the system's timer tick (15.6 ms unless a program asks for less), so a
// 60 ms jump would come every 62.5 ms. The engine's tick needs no period (it reads the performance
// counter), only these timers do; the call lives in the sound library, which no first frame needs, so it
// is raised once the first game is on the screen. Without the library the timers keep the system's tick.
void RaiseTimerPeriod();
// The end of the run: the period back as it was, when it was raised.
void RestoreTimerPeriod();
