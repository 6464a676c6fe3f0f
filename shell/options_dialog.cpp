// options_dialog.cpp: placeholder until the options dialog is built.
#include "shell/options_dialog.h"

void ShowOptionsDialog() {}
