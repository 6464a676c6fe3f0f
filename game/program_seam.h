// program_seam.h: the run of the program as the shared flow sees it: where the settings live, how it ends.
#pragma once

#include <cstdint>

// ShowErrorMessage, the program's fixed-text messages, is the window's (presentation/window_seam.h), since the
// skin loader below shows them too.
#include "presentation/window_seam.h"

// Called by the shared flow (start-up and Shutdown). Supplied by the front end.

// The settings file's path (the Windows program: orvanta.ini in the folder it was started from).
const char* SettingsLocation();
// After every write of the settings file at SettingsLocation() (the settings writes, game/settings_writes.h),
// whether it was written (0) or not (1): the browser copies the file to its storage at once, within the
// call that wrote it (a call may go on behind a dialog for long); the Windows program has nothing to do.
void SettingsWriteEnded(const char* path, int32_t failed);
// Ends the message loop once the current message is handled; the program then ends with 0.
void QuitProgram();
