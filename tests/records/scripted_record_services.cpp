// scripted_record_services.cpp: the records' platform services as the tests script them.
#include "tests/records/scripted_record_services.h"

#include "records/records_seam.h"
#include "tests/support/outward_recorder.h"

// Stands in for the platform calls the records code makes: each query answers from a global that a
// test can set, and EnableStepBackItem keeps the last state and also logs the call.
// ResetRecordServices has to run before a test relies on these values, because the globals start
// at zero and otherwise keep what an earlier test left.
int32_t scriptedScreenWidth;
int32_t scriptedScreenHeight;
int32_t scriptedWindowX;
int32_t scriptedWindowY;
int32_t scriptedDateWord;
int64_t scriptedUtcSeconds;
int32_t stepBackItemState;

void ResetRecordServices()
{
    scriptedScreenWidth = 1024;
    scriptedScreenHeight = 768;
    scriptedWindowX = 40;
    scriptedWindowY = 30;
    scriptedDateWord = 1218;
    // 2026-12-18 12:00 UTC.
    scriptedUtcSeconds = 1797595200;
    stepBackItemState = -1;
}

void GetFullScreenClientSize(int32_t* width, int32_t* height)
{
    *width = scriptedScreenWidth;
    *height = scriptedScreenHeight;
}

void GetMainWindowPosition(int32_t* x, int32_t* y)
{
    *x = scriptedWindowX;
    *y = scriptedWindowY;
}

int32_t CurrentDateWord() { return scriptedDateWord; }
int64_t CurrentUtcSeconds() { return scriptedUtcSeconds; }

void EnableStepBackItem(int32_t enabled)
{
    stepBackItemState = enabled;
    RecordCall(OpSetStepBackAvailable, enabled);
}
