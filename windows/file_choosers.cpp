// file_choosers.cpp: the Open and Save dialogs that name a skin, a saved-game file or a game record.
#include <windows.h>

#include <commdlg.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "game/file_choice_seam.h"
#include "game/record_seam.h"
#include "windows/file_choosers.h"
#include "windows/late_functions.h"
#include "windows/main_window.h"
#include "windows/front_end.h"
#include "windows/visual_styles.h"
#include "texts/text_catalogue.h"
#include "windows/wide_text.h"

namespace {

// Pairs of description and pattern, ended by an empty pair.
// Each filter: its name in the catalogue and its pattern; "All Files" follows it.
struct FileFilter {
    const char* name;
    const char* pattern;
};
constexpr FileFilter SkinFilter = {"file.filter.skins", "*.skn"};
constexpr FileFilter GameFileFilter = {"file.filter.games", "*.orv"};
constexpr FileFilter RecordFilter = {"file.filter.records", "*.txt"};
constexpr const char* SkinExtension = "skn";
constexpr const char* RecordExtension = "txt";
constexpr const char* SaveRecordTitle = "file.save_record";
constexpr const char* OpenRecordTitle = "file.replay_record";
constexpr const char* GameFileExtension = "orv";
constexpr const char* SkinDialogTitle = "file.open_skin";
constexpr const char* OpenTitle = "file.open";
constexpr const char* SaveTitle = "file.save";
constexpr FileFilter CsvFilter = {"file.filter.csv", "*.csv"};
constexpr const char* CsvExtension = "csv";
constexpr const char* ExportTitle = "file.export_statistics";
constexpr const char* ExportFileName = "orvanta-statistics.csv";
constexpr DWORD OpenFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
constexpr DWORD SaveFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;

using FileDialogFunction = decltype(&GetOpenFileNameA);
static_assert(std::is_same_v<FileDialogFunction, decltype(&GetSaveFileNameA)>, "both dialogs take the same call");

// One file dialog over the shared path buffer, which is never cleared: each dialog opens with the
// path last chosen in any of them. Without the dialogs' library the choice ends as a cancelled one.
// The dialogs take paths in the ANSI code page, so their texts go the same way.
const char* ChooseFile(const FileFilter& filterNames, const char* extension, const char* titleName, DWORD flags,
                       int32_t save, HWND owner = nullptr)
{
    std::string filter = AnsiText(TextOf(filterNames.name));
    filter += '\0';
    filter += filterNames.pattern;
    filter += '\0';
    filter += AnsiText(TextOf("file.filter.all"));
    filter += '\0';
    filter += "*.*";
    filter += '\0';
    const std::string title = AnsiText(TextOf(titleName));
    FARPROC found = FindLateFunction(save ? &frontEnd.saveFunction : &frontEnd.openFunction);
    if (found == nullptr) {
        return nullptr;
    }
    LoadCommonControls();
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner != nullptr ? owner : frontEnd.mainWindow;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = frontEnd.fileDialogPath;
    dialog.nMaxFile = PathSize;
    dialog.lpstrInitialDir = frontEnd.startDirectory;
    dialog.lpstrTitle = title.c_str();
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

// The export opens with its own name, not the path last chosen (a CSV file put over a saved game would
// destroy it), and leaves the shared path as it was for the game's dialogs.
const char* ChooseExportFile(HWND owner)
{
    char keptPath[PathSize];
    std::memcpy(keptPath, frontEnd.fileDialogPath, PathSize);
    std::snprintf(frontEnd.fileDialogPath, PathSize, "%s", ExportFileName);
    const char* chosen = ChooseFile(CsvFilter, CsvExtension, ExportTitle, SaveFlags | OFN_OVERWRITEPROMPT, 1, owner);
    if (chosen != nullptr) {
        std::memcpy(frontEnd.exportPath, frontEnd.fileDialogPath, PathSize);
    }
    std::memcpy(frontEnd.fileDialogPath, keptPath, PathSize);
    return chosen != nullptr ? frontEnd.exportPath : nullptr;
}

const char* ChooseRecordFile(int32_t save)
{
    if (save) {
        return ChooseFile(RecordFilter, RecordExtension, SaveRecordTitle, SaveFlags, 1);
    }
    return ChooseFile(RecordFilter, RecordExtension, OpenRecordTitle, OpenFlags, 0);
}
