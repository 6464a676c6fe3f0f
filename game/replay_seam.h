// replay_seam.h: what a replay in the window asks of the front end: its timer and showing its state.
#pragma once

#include <cstdint>

// Called by the replay (game/replay). Supplied by the front end.
// running 1: call RunReplayTick every ReplayTimerPeriod ms (the Windows program: TIMER_REPLAY); 0: stop.
// The timer runs only while a replay plays on, so a paused replay leaves the processor at rest.
void RunReplayTimer(int32_t running);
// The replay started, ended or changed (a turn, pause, speed): show ReplayStatusText (an empty text: no
// replay runs), and in the browser the replay's controls.
void ShowReplayState();
