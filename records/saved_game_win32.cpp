// saved_game_win32.cpp: the Open and Save dialogs that name a saved-game file.
#include "records/saved_game.h"

#include <windows.h>
#include <commdlg.h>

#include "shell/main_window.h"
#include "shell/shell_items.h"

namespace {
// Pairs of description and pattern, ended by an empty pair.
constexpr char GameFileFilter[] = "Orvanta Files (*.orv)\0*.orv\0All Files (*.*)\0*.*\0";
constexpr const char* GameFileExtension = "orv";
constexpr const char* OpenTitle = "Open File";
constexpr const char* SaveTitle = "Save File";
}

const char* ChooseGameFile(int32_t save)
{
    OPENFILENAMEA dialog;
    ZeroMemory(&dialog, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = mainWindow;
    dialog.lpstrFilter = GameFileFilter;
    dialog.nFilterIndex = 1;
    // The shared path buffer is never cleared: the dialog opens with the path last chosen anywhere.
    dialog.lpstrFile = fileDialogPath;
    dialog.nMaxFile = ShellPathSize;
    dialog.lpstrInitialDir = startDirectory;
    dialog.lpstrDefExt = GameFileExtension;
    BOOL chosen;
    if (save) {
        dialog.lpstrTitle = SaveTitle;
        dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
        chosen = GetSaveFileNameA(&dialog);
    } else {
        dialog.lpstrTitle = OpenTitle;
        dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
        chosen = GetOpenFileNameA(&dialog);
    }
    return chosen == 1 ? fileDialogPath : nullptr;
}
