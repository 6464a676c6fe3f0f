// options_dialog.cpp: the "Game options" dialog: it shows the settings and stores them on OK.
#include <windows.h>

#include <cstdint>

#include "game/dialogs_seam.h"
#include "game/ids.h"
#include "game/options_values.h"
#include "windows/main_window.h"
#include "windows/visual_styles.h"
#include "windows/language_resources.h"
#include "windows/wide_text.h"
#include "game/language_choice.h"
#include "windows/record_window.h"

namespace {

// Any nonzero value ticks the button. It changes this one button and leaves the rest of a radio
// group as it was.
void CheckIf(HWND dialog, int32_t id, int32_t checked)
{
    CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

// Yields exactly 1 or 0; an indeterminate box would count as not checked.
int32_t IsChecked(HWND dialog, int32_t id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// The entry is read as unsigned. With nullptr for the success flag, a failed read and a typed 0
// look the same to StoreOptions, as does a number too big for 32 bits.
uint32_t ReadEntry(HWND dialog, int32_t id)
{
    // Text that does not start with a digit reads as 0, which is what the idle edit relies on.
    return GetDlgItemInt(dialog, id, nullptr, FALSE);
}

// Setting a timer under an id the window already uses replaces it, so the new period takes hold
// without a KillTimer first. StoreOptions receives this function as its callback.
void RestartJumpTimer(uint32_t period) { SetTimer(frontEnd.mainWindow, TIMER_JUMP, period, nullptr); }

void FillOptionsDialog(HWND dialog)
{
    OptionsControls controls = ControlsFromSettings();
    // The radio buttons' ids must run without gaps from IDC_TYPE_LINES in the order of the game
    // types, and from IDC_HINT_NONE in the order of the hint modes. ReadOptionsDialog relies on
    // the same sums.
    for (int32_t type = 0; type < GameTypeCount; ++type) {
        if (controls.typeChecked[type]) {
            CheckIf(dialog, IDC_TYPE_LINES + type, 1);
        }
    }
    for (int32_t mode = 0; mode < HintModeCount; ++mode) {
        if (controls.hintChecked[mode]) {
            CheckIf(dialog, IDC_HINT_NONE + mode, 1);
        }
    }
    CheckIf(dialog, IDC_AUTO_SAVE, controls.autoSave);
    CheckIf(dialog, IDC_AUTO_LOAD, controls.autoLoad);
    SetDlgItemInt(dialog, IDC_DELAY_JUMP, controls.jumpEntry, FALSE);
    SetDlgItemInt(dialog, IDC_DELAY_EXPLODE, controls.explodeEntry, FALSE);
    SetDlgItemInt(dialog, IDC_DELAY_MOVE, controls.moveEntry, FALSE);
    SetDlgItemInt(dialog, IDC_DELAY_APPEAR, controls.appearEntry, FALSE);
    SetDlgItemInt(dialog, IDC_IDLE_SECONDS, controls.idleEntry, FALSE);
    CheckIf(dialog, IDC_SOUND_JUMP, controls.jumpSound);
    CheckIf(dialog, IDC_SOUND_EXPLODE, controls.explodeSound);
    CheckIf(dialog, IDC_SOUND_MOVE, controls.moveSound);
    HWND languages = GetDlgItem(dialog, IDC_LANGUAGE);
    // An entry's place in the list is its choice number, which StoreLanguage hands back, so the
    // entries must stay in the order they are added. A sorting combo box would break that.
    for (int32_t choice = 0; choice < LanguageChoiceCount(); choice++) {
        SendMessageW(languages, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(WideText(LanguageChoiceName(choice)).c_str()));
    }
    SendMessageW(languages, CB_SETCURSEL, static_cast<WPARAM>(LanguageChoiceOfSettings()), 0);
}

// A language chosen anew: the menu, the title and the status speak it at once; the dialogs as they open.
void StoreLanguage(HWND dialog)
{
    const LRESULT chosen = SendDlgItemMessageW(dialog, IDC_LANGUAGE, CB_GETCURSEL, 0, 0);
    // CB_ERR means that nothing is selected. A zero from StoreLanguageChoice skips the relabelling
    // as well.
    if (chosen == CB_ERR || !StoreLanguageChoice(static_cast<int32_t>(chosen))) return;
    RelabelMainMenu(frontEnd.mainWindow);
    RefreshWindowTitle();
}

OptionsControls ReadOptionsDialog(HWND dialog)
{
    OptionsControls controls{};
    for (int32_t type = 0; type < GameTypeCount; ++type) {
        controls.typeChecked[type] = IsChecked(dialog, IDC_TYPE_LINES + type);
    }
    for (int32_t mode = 0; mode < HintModeCount; ++mode) {
        controls.hintChecked[mode] = IsChecked(dialog, IDC_HINT_NONE + mode);
    }
    controls.autoSave = IsChecked(dialog, IDC_AUTO_SAVE);
    controls.autoLoad = IsChecked(dialog, IDC_AUTO_LOAD);
    controls.jumpEntry = ReadEntry(dialog, IDC_DELAY_JUMP);
    controls.explodeEntry = ReadEntry(dialog, IDC_DELAY_EXPLODE);
    controls.moveEntry = ReadEntry(dialog, IDC_DELAY_MOVE);
    controls.appearEntry = ReadEntry(dialog, IDC_DELAY_APPEAR);
    controls.idleEntry = ReadEntry(dialog, IDC_IDLE_SECONDS);
    controls.jumpSound = IsChecked(dialog, IDC_SOUND_JUMP);
    controls.explodeSound = IsChecked(dialog, IDC_SOUND_EXPLODE);
    controls.moveSound = IsChecked(dialog, IDC_SOUND_MOVE);
    return controls;
}

INT_PTR CALLBACK OptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        FillOptionsDialog(dialog);
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    switch (static_cast<uint16_t>(LOWORD(wParam))) {
    case IDOK:
        // The controls are read into one set of values before anything is stored, and while the
        // dialog still exists.
        StoreOptions(ReadOptionsDialog(dialog), RestartJumpTimer);
        StoreLanguage(dialog);
        EndDialog(dialog, 1);
        return TRUE;
    // Cancel stores nothing. It ends with the same result as OK, so the result cannot tell a
    // caller which was pressed.
    case IDCANCEL: EndDialog(dialog, 1); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

void ShowOptionsDialog()
{
    LoadCommonControls();
    DialogInLanguage(IDD_OPTIONS, frontEnd.mainWindow, OptionsDialogProc, 0);
}
