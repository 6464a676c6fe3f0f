// test_services.h: the fake tick counter and best scores the presentation tests set.
#pragma once

#include <cstdint>

extern uint32_t testTick;
// BestScoreOfType's answer for each game type.
extern int32_t testBestScores[3];
