// help.cpp: placeholder until the help commands are built.
#include "shell/help.h"

void ShowHelpTopic(int32_t) {}
void CloseHelp() {}
