// commands.h: the menu and accelerator commands and the two timers of the main window.
#pragma once

#include <cstdint>

// ResumeGame's name for the quick-save slot.
constexpr const char* QuickSaveSource = "*";

// One command, by the low 16 bits of WM_COMMAND's wParam taken unsigned (Options is 51682).
void RunCommand(uint32_t wParam);
// One WM_TIMER tick, by timer id.
void RunTimerTick(uint32_t timerId);
// The whole game drawn again after a skin was loaded (or kept after a failed load): the displays, the
// next balls' hints and the selected ball at its jump frame.
void DrawGameInNewSkin();
// Whether more than idleSeconds seconds have passed between lastActionTick and now (0 = never).
// The tick difference is unsigned 32-bit, so the counter's wrap does no harm; the limit is a
// 64-bit product, so idle values above 4,294,967 s mean "not within a tick counter's range"
// instead of wrapping to a short time.
int32_t IdleDropDue(uint32_t now, uint32_t lastActionTick, uint32_t idleSeconds);
