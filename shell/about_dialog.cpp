// about_dialog.cpp: placeholder until the About dialog is built.
#include "shell/about_dialog.h"

void ShowAboutDialog() {}
