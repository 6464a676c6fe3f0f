// help.cpp: the two help topics and closing the help viewer.
#include <windows.h>

#include "game/data_paths.h"
#include "game/dialogs_seam.h"
#include "windows/main_window.h"
#include "windows/shell_items.h"

namespace {

// Set once the viewer was asked for a topic, so that Shutdown only closes a viewer we opened.
int32_t helpOpened = 0;

}  // namespace

// The help file is named by its full path in the start directory: a bare name would be looked up
// from the current directory, which the file dialogs change.
void ShowHelpTopic(int32_t contextNumber)
{
    char path[DataPathSize];
    if (BuildHelpPath(path, sizeof path, shellItems.startDirectory) != 0) {
        return;
    }
    helpOpened = 1;
    WinHelpA(mainWindow, path, HELP_CONTEXT, static_cast<ULONG_PTR>(contextNumber));
}

void CloseHelp()
{
    char path[DataPathSize];
    if (!helpOpened || BuildHelpPath(path, sizeof path, shellItems.startDirectory) != 0) {
        return;
    }
    helpOpened = 0;
    WinHelpA(mainWindow, path, HELP_QUIT, 0);
}
