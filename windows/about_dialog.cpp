// about_dialog.cpp: the About dialog.
#include <windows.h>

#include <cstdint>

#include "game/dialogs_seam.h"
#include "game/ids.h"
#include "windows/main_window.h"
#include "windows/visual_styles.h"
#include "windows/language_resources.h"

namespace {

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        // TRUE lets the dialog manager set the keyboard focus itself.
        return TRUE;
    }
    if (message == WM_COMMAND) {
        uint16_t id = static_cast<uint16_t>(LOWORD(wParam));
        // Escape arrives as IDCANCEL even when the dialog has no button with that id.
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(dialog, 1);
            return TRUE;
        }
    }
    // FALSE leaves the message to the dialog manager, whose default handling turns WM_CLOSE into
    // the IDCANCEL command above.
    return FALSE;
}

}  // namespace

void ShowAboutDialog()
{
    LoadCommonControls();
    DialogInLanguage(IDD_ABOUT, frontEnd.mainWindow, AboutDialogProc, 0);
}
