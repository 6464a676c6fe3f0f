/* resource.h: the ids only the resource script and the Windows program use: the icon and the menu's name.
   The commands, timers, dialogs and keys are in game/ids.h, shared with the browser's page. */
#pragma once

#define IDI_ORVANTA 1
#define MAIN_MENU_NAME "MMENU"
