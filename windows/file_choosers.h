// file_choosers.h: the Save dialog of "Export statistics..." (the skin and game choosers are game/file_choice_seam.h).
#pragma once

#include <windows.h>

// The CSV file to export to, with owner as the dialog's owner; nullptr when the player cancelled.
const char* ChooseExportFile(HWND owner);
