// record_window.h: the window's title (the daily game's date, the replay's state) and the daily game's menu item.
#pragma once

#include <windows.h>

// "Orvanta", "Orvanta - Daily 2026-12-19" while a daily game runs, "Orvanta - Replay 12/87, paused" during a
// replay; set only when it changes.
void RefreshWindowTitle();
// The Game menu's "Daily game" item with the time to the next one, as the menu opens.
void ShowDailyGameTimeLeft(HMENU menu);
