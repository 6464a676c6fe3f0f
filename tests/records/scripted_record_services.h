// scripted_record_services.h: the platform services of the records, scripted and recorded for the tests.
#pragma once

#include <cstdint>

extern int32_t scriptedScreenWidth;
extern int32_t scriptedScreenHeight;
extern int32_t scriptedWindowX;
extern int32_t scriptedWindowY;
extern int32_t scriptedDateWord;
extern int64_t scriptedUtcSeconds;
// The last state given to the Step back item (-1 before any call); each call is also recorded as
// OpSetStepBackAvailable.
extern int32_t stepBackItemState;

void ResetRecordServices();
