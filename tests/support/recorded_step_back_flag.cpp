// recorded_step_back_flag.cpp: SetStepBackAvailable of the test double.
#include "engine/seams.h"
#include "tests/support/outward_recorder.h"

void SetStepBackAvailable(int32_t available) { RecordCall(OpSetStepBackAvailable, available); }
