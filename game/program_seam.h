// program_seam.h: the run of the program as the shared flow sees it: where the settings live, how it ends.
#pragma once

// ShowErrorMessage, the program's fixed-text messages, is the window's (presentation/window_seam.h), since the
// skin loader below shows them too.
#include "presentation/window_seam.h"

// Called by the shared flow (start-up and Shutdown). Supplied by the front end.

// The settings file's path (the Windows program: orvanta.ini in the folder it was started from).
const char* SettingsLocation();
// Ends the message loop once the current message is handled; the program then ends with 0.
void QuitProgram();
