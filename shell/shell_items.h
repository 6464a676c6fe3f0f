// shell_items.h: the paths and window measures that start-up sets once and many parts read.
#pragma once

#include <cstdint>

constexpr int32_t ShellPathSize = 1024;

extern char startDirectory[ShellPathSize];
extern char settingsPath[ShellPathSize];
// Shared by every file dialog and never cleared, so each opens with the path last chosen.
extern char fileDialogPath[ShellPathSize];
extern int32_t frameExtraWidth;
extern int32_t frameExtraHeight;
