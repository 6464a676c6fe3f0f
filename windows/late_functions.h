// late_functions.h: functions of the system libraries that no start needs, found on their first use.
#pragma once

#include <windows.h>

#include <cstdint>

// One function of a system library, looked up on its first use and kept for the rest of the run.
// Initialise as {"library.dll", "FunctionName", nullptr, 0}.
struct LateFunction {
    const char* library;  // a file name in the system folder
    const char* name;
    FARPROC address;  // nullptr until found, and for good when not found
    int32_t looked;  // set by the first look, found or not
};

// The function's address, or nullptr when its library or the function is missing: the caller then
// goes without (no file dialog, no sound), as the player can go on without them.
FARPROC FindLateFunction(LateFunction* function);

// A found address as the function type the SDK header declares, e.g. LateCast<decltype(&sndPlaySoundA)>.
template <typename Function>
Function LateCast(FARPROC address)
{
    // By way of void (*)(), which the compiler's check of function casts lets every function pointer
    // pass through: FARPROC's own type has no parameters and would be flagged as a mismatch.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}
