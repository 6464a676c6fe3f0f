// test_services.h: the fake tick counter and best scores the presentation tests set.
#pragma once

#include <cstdint>

extern uint32_t testTick;
// Added to testTick after every read (0: the clock stands still), so the rules' waits end.
extern uint32_t testTickStep;
// Called at every read of the tick, before it answers: an animation reads it between its frames.
extern void (*testTickHook)();
// BestScoreOfType's answer for each game type.
extern int32_t testBestScores[3];
