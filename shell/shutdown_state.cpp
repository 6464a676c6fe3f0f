// shutdown_state.cpp: storage for the flags that keep the end of a run to once.
#include "shell/shutdown.h"

int32_t startupComplete;
int32_t shutdownDone;
