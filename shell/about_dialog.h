// about_dialog.h: the About dialog.
#pragma once

void ShowAboutDialog();
