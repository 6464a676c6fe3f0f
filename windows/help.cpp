// help.cpp: the two help topics and closing the help viewer.
#include <windows.h>

#include "game/data_paths.h"
#include "game/dialogs_seam.h"
#include "windows/main_window.h"
#include "windows/front_end.h"

namespace {

// Set once the viewer was asked for a topic, so that Shutdown only closes a viewer we opened.

}  // namespace

// The help file is named by its full path in the start directory: a bare name would be looked up
// from the current directory, which the file dialogs change.
void ShowHelpTopic(int32_t contextNumber)
{
    char path[DataPathSize];
    if (BuildHelpPath(path, sizeof path, frontEnd.startDirectory) != 0) {
        return;
    }
    frontEnd.helpOpened = 1;
    WinHelpA(frontEnd.mainWindow, path, HELP_CONTEXT, static_cast<ULONG_PTR>(contextNumber));
}

void CloseHelp()
{
    char path[DataPathSize];
    if (!frontEnd.helpOpened || BuildHelpPath(path, sizeof path, frontEnd.startDirectory) != 0) {
        return;
    }
    frontEnd.helpOpened = 0;
    WinHelpA(frontEnd.mainWindow, path, HELP_QUIT, 0);
}
