// options_dialog.h: the "Game options" dialog.
#pragma once

void ShowOptionsDialog();
