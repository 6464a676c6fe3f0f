// step_back.h: the one-level step back.
#pragma once

#include <cstdint>

// 1 while a snapshot can be restored; it always matches the enabled state of the Step back item.
int32_t StepBackAvailable();
void StepBack();
