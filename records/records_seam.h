// records_seam.h: what the records take from the front end: the window's place, the date, the menu.
//
// Called by the settings file (window place, date) and by step back (the menu item). Supplied by the
// front end; in the records' tests by tests/records/scripted_record_services.
#pragma once

#include <cstdint>

// The size of the full-screen client area, which a stored window position must not exceed.
void GetFullScreenClientSize(int32_t* width, int32_t* height);
// The main window's outer top-left corner on the screen.
void GetMainWindowPosition(int32_t* x, int32_t* y);
// day + DateWordMonthFactor * month of the current UTC date.
constexpr int32_t DateWordMonthFactor = 100;
int32_t CurrentDateWord();
// Greys (0) or enables (1) the "Step back" menu item.
void EnableStepBackItem(int32_t enabled);
