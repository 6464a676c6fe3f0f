// front_end.h: the Windows front end's one record: its window, the drawing surface and the skin's pictures,
// the paths and measures start-up sets, and the little state of the system services it uses.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "game/data_paths.h"
#include "game/zoom_levels.h"
#include "presentation/skin_format.h"
#include "windows/gdi_surface.h"
#include "windows/late_functions.h"

struct FrontEnd {
    // The one top-level window, its menu and its keyboard accelerators.
    HWND mainWindow;
    HMENU mainMenu;
    HACCEL accelerators;

    DrawingSurface drawingSurface;
    SkinPictures skinPictures;
    // A skin's pictures while it is checked, before they become skinPictures.
    HBITMAP pendingPictures[SkinRecordCount];

    // Set once at start-up.
    char startDirectory[PathSize];
    char settingsPath[PathSize];
    // Shared by every file dialog and never cleared, so each opens with the path last chosen.
    char fileDialogPath[PathSize];
    // What the caption, menu bar and dialog frame add to the client area.
    int32_t frameExtraWidth;
    int32_t frameExtraHeight;

    // The level the player chose (or a start picked); the level in effect is drawingSurface.zoom, which is
    // lower when a skin at the chosen level would not fit the screen, and returns to it with a smaller skin.
    int32_t chosenZoomLevel = MinZoomLevel;
    // The performance counter's ticks per second, read once.
    LONGLONG counterFrequency;
    // Set once the help viewer was started, so Shutdown closes it.
    int32_t helpOpened;
    // Set once the common controls (the visual styles) are loaded.
    int32_t stylesLoaded;
    // Set while the 1 ms timer period is raised.
    int32_t timerPeriodRaised;
    // The window's title as last set (windows/record_window.h).
    std::string windowTitle = "Orvanta";

    // The dialogs' library is loaded on the first Save..., Load... or Change Skin..., not at start, where
    // it and what it pulls in cost 35-50 ms before the first frame under Wine for dialogs that many runs
    // never open. Loaded late it costs about 30 ms once, small beside the time the first dialog takes to
    // open; loading it just after the first frame instead would hold the window then, when the first
    // click may come, and on every run.
    LateFunction openFunction = {"comdlg32.dll", "GetOpenFileNameA", nullptr, 0};
    LateFunction saveFunction = {"comdlg32.dll", "GetSaveFileNameA", nullptr, 0};
    LateFunction playFunction = {"winmm.dll", "sndPlaySoundA", nullptr, 0};
    LateFunction beginPeriod = {"winmm.dll", "timeBeginPeriod", nullptr, 0};
    LateFunction endPeriod = {"winmm.dll", "timeEndPeriod", nullptr, 0};
};

extern FrontEnd frontEnd;
