// test_services.h: the fake tick counter the presentation tests set.
#pragma once

#include <cstdint>

extern uint32_t testTick;
