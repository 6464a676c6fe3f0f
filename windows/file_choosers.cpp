// file_choosers.cpp: the Open and Save dialogs that name a skin, a saved-game file or a game record.
#include <windows.h>

#include <commdlg.h>

#include <type_traits>

#include "game/file_choice_seam.h"
#include "game/record_seam.h"
#include "windows/late_functions.h"
#include "windows/main_window.h"
#include "windows/front_end.h"
#include "windows/visual_styles.h"

namespace {

// Pairs of description and pattern, ended by an empty pair.
constexpr char SkinFilter[] = "Skin for Orvanta Files (*.skn)\0*.skn\0All Files (*.*)\0*.*\0";
constexpr char GameFileFilter[] = "Orvanta Files (*.orv)\0*.orv\0All Files (*.*)\0*.*\0";
constexpr char RecordFilter[] = "Orvanta Game Records (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";
constexpr const char* SkinExtension = "skn";
constexpr const char* RecordExtension = "txt";
constexpr const char* SaveRecordTitle = "Save Record";
constexpr const char* OpenRecordTitle = "Replay Record";
constexpr const char* GameFileExtension = "orv";
constexpr const char* SkinDialogTitle = "Open Skin File";
constexpr const char* OpenTitle = "Open File";
constexpr const char* SaveTitle = "Save File";
constexpr DWORD OpenFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
constexpr DWORD SaveFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;

using FileDialogFunction = decltype(&GetOpenFileNameA);
static_assert(std::is_same_v<FileDialogFunction, decltype(&GetSaveFileNameA)>, "both dialogs take the same call");

// One file dialog over the shared path buffer, which is never cleared: each dialog opens with the
// path last chosen in any of them. Without the dialogs' library the choice ends as a cancelled one.
const char* ChooseFile(const char* filter, const char* extension, const char* title, DWORD flags, int32_t save)
{
    FARPROC found = FindLateFunction(save ? &frontEnd.saveFunction : &frontEnd.openFunction);
    if (found == nullptr) {
        return nullptr;
    }
    LoadCommonControls();
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = frontEnd.mainWindow;
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = frontEnd.fileDialogPath;
    dialog.nMaxFile = PathSize;
    dialog.lpstrInitialDir = frontEnd.startDirectory;
    dialog.lpstrTitle = title;
    dialog.Flags = flags;
    dialog.lpstrDefExt = extension;
    BOOL chosen = LateCast<FileDialogFunction>(found)(&dialog);
    return chosen == 1 ? frontEnd.fileDialogPath : nullptr;
}

}  // namespace

const char* ChooseSkinFile() { return ChooseFile(SkinFilter, SkinExtension, SkinDialogTitle, OpenFlags, 0); }

const char* ChooseGameFile(int32_t save)
{
    if (save) {
        return ChooseFile(GameFileFilter, GameFileExtension, SaveTitle, SaveFlags, 1);
    }
    return ChooseFile(GameFileFilter, GameFileExtension, OpenTitle, OpenFlags, 0);
}

const char* ChooseRecordFile(int32_t save)
{
    if (save) {
        return ChooseFile(RecordFilter, RecordExtension, SaveRecordTitle, SaveFlags, 1);
    }
    return ChooseFile(RecordFilter, RecordExtension, OpenRecordTitle, OpenFlags, 0);
}
