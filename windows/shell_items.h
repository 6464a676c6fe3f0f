// shell_items.h: the paths and window measures that start-up sets once and the Windows front end reads.
#pragma once

#include <cstdint>

#include "game/data_paths.h"

struct ShellItems {
    char startDirectory[PathSize];
    char settingsPath[PathSize];
    // Shared by every file dialog and never cleared, so each opens with the path last chosen.
    char fileDialogPath[PathSize];
    // What the caption, menu bar and dialog frame add to the client area.
    int32_t frameExtraWidth;
    int32_t frameExtraHeight;
};

extern ShellItems shellItems;
