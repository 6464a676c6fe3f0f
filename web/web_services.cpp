// web_services.cpp: what the browser supplies to the rules and the records: the tick, the wait inside an
// animation, the sounds, the date, the window's place, the Step back item and the end of a run.
#include <emscripten.h>

#include <climits>
#include <cstring>
#include <ctime>

#include "engine/game_state.h"
#include "engine/services_seam.h"
#include "engine/sound_seam.h"
#include "game/program_seam.h"
#include "records/records_seam.h"
#include "web/page_calls.h"
#include "web/web_canvas.h"
#include "web/web_run.h"

namespace {
constexpr uint32_t SpinMilliseconds = 1;
}  // namespace

uint32_t TickCount()
{
    // Milliseconds since the page started, wrapping at 2^32 as the Windows counter does.
    return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now()));
}

// The step just drawn reaches the canvas first; then the C++ sleeps (Asyncify) and the page runs, draws
// the frame and queues whatever input arrives, until the step's time is nearly up. A browser's timer
// fires a millisecond or so late, which thirteen explosion steps would add up, so the sleep ends one
// millisecond early and Delay spins the rest on the tick, as it does in Windows.
void WaitInDelay(uint32_t remaining)
{
    PresentCanvas();
    if (remaining > SpinMilliseconds) {
        emscripten_sleep(remaining - SpinMilliseconds);
    }
}

// The refusal's buzz always sounds (whatever the options), so it also marks the refusal to be felt.
int32_t PlaySoundEffect(const char* name, int32_t flags)
{
    if (std::strcmp(name, "cantmove") == 0) frontEnd.felt |= FeltRefusal;
    return WebPlaySound(name, flags);
}

// A page has no screen position: a stored one is kept as it is (no limit to exceed) and written back
// unchanged, so the Windows program finds its window where it left it.
void GetFullScreenClientSize(int32_t* width, int32_t* height)
{
    *width = INT32_MAX;
    *height = INT32_MAX;
}

void GetMainWindowPosition(int32_t* x, int32_t* y)
{
    *x = settings.windowX;
    *y = settings.windowY;
}

int32_t CurrentDateWord()
{
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    if (gmtime_r(&now, &utc) == nullptr) {
        return 0;
    }
    return utc.tm_mday + DateWordMonthFactor * (utc.tm_mon + 1);
}

int64_t CurrentUtcSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

void EnableStepBackItem(int32_t enabled) { WebEnableStepBack(enabled); }

const char* SettingsLocation() { return WebSettingsPath(); }

void SettingsWriteEnded(const char*, int32_t failed) { EndRecordStep(!failed); }

// Shutdown's last step: a page cannot close itself, so it keeps the finished board and offers a new start.
void QuitProgram() { WebGameFinished(); }

void ShowErrorMessage(const char* text, const char* caption) { WebShowMessage(caption, text); }
