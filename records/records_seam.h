// records_seam.h: what the records take from the front end: the window's place, the date and time, the menu.
//
// Called by the settings file (window place, date), the history's writes (the time) and by step back (the menu item). Supplied by the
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
// The current time in seconds since 1970-01-01 00:00 UTC (the history's time of a game's end).
int64_t CurrentUtcSeconds();
// Greys (0) or enables (1) the "Step back" menu item.
void EnableStepBackItem(int32_t enabled);
