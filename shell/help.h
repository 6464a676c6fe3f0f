// help.h: the two help topics and closing the help viewer.
#pragma once

#include <cstdint>

void ShowHelpTopic(int32_t contextNumber);
void CloseHelp();
