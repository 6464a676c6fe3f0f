// shell_items.cpp: storage for the shell items.
#include "shell/shell_items.h"

char startDirectory[ShellPathSize];
char settingsPath[ShellPathSize];
char fileDialogPath[ShellPathSize];
int32_t frameExtraWidth;
int32_t frameExtraHeight;
