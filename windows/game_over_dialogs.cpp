// game_over_dialogs.cpp: the game-over dialogs 123, 124 and 126, one procedure each.
#include <windows.h>

#include "engine/game_state.h"
#include "game/game_over_dialogs.h"
#include "game/history_writes.h"
#include "game/ids.h"
#include "game/shutdown.h"
#include "records/high_scores.h"
#include "windows/main_window.h"
#include "windows/visual_styles.h"
#include "windows/language_resources.h"

namespace {

// The leaders table of dialog 126 (lParam: the game type's ten rows, or none for a type beyond the tables).
void FillLeaders(HWND dialog, const HighScoreEntry* table)
{
    if (table == nullptr) {
        return;
    }
    for (int32_t row = 0; row < HighScoreRows; ++row) {
        char name[HighScoreNameSize];
        CopyHighScoreName(table[row], name, HighScoreNameSize);
        SetDlgItemTextA(dialog, IDC_LEADER_NAME0 + row, name);
        SetDlgItemInt(dialog, IDC_LEADER_SCORE0 + row, static_cast<UINT>(table[row].score), TRUE);
        char time[LeaderTimeTextSize];
        FormatLeaderTime(table[row].seconds, time, LeaderTimeTextSize);
        SetDlgItemTextA(dialog, IDC_LEADER_TIME0 + row, time);
    }
}

// Enter and Esc both close a dialog; the command, or 0 when it is neither.
uint16_t ClosingCommand(UINT message, WPARAM wParam)
{
    if (message != WM_COMMAND) {
        return 0;
    }
    uint16_t command = static_cast<uint16_t>(LOWORD(wParam));
    return command == IDOK || command == IDCANCEL ? command : 0;
}

// Dialog 124: lParam is the name's buffer (HighScoreNameSize bytes), kept on the window while it is open.
INT_PTR CALLBACK NameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        return TRUE;
    }
    if (!ClosingCommand(message, wParam)) {
        return FALSE;
    }
    // Enter and Esc both keep what was typed, cut to 9 characters.
    char* name = reinterpret_cast<char*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (name != nullptr) {
        GetDlgItemTextA(dialog, IDC_NAME_EDIT, name, HighScoreNameSize);
    }
    EndDialog(dialog, 1);
    return TRUE;
}

// Dialog 126: lParam is the table it shows.
INT_PTR CALLBACK LeadersDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        FillLeaders(dialog, reinterpret_cast<const HighScoreEntry*>(lParam));
        return TRUE;
    }
    if (!ClosingCommand(message, wParam)) {
        return FALSE;
    }
    EndDialog(dialog, 1);
    return TRUE;
}

// Dialog 123: "Play again?"; its "No" ends the run, "Statistics..." shows them and asks again.
INT_PTR CALLBACK PlayAgainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        return TRUE;
    }
    if (message == WM_COMMAND && static_cast<uint16_t>(LOWORD(wParam)) == IDC_PLAY_AGAIN_STATISTICS) {
        ShowHistoryStatistics();
        return TRUE;
    }
    if (message == WM_COMMAND && static_cast<uint16_t>(LOWORD(wParam)) == IDC_PLAY_AGAIN_NO) {
        Shutdown();
        // The quit message would end the dialog's loop too; closing it here does not depend on that.
        EndDialog(dialog, 0);
        return TRUE;
    }
    if (!ClosingCommand(message, wParam)) {
        return FALSE;
    }
    EndDialog(dialog, 1);
    return TRUE;
}

void ShowDialog(int32_t templateId, DLGPROC procedure, LPARAM what)
{
    LoadCommonControls();
    DialogInLanguage(templateId, frontEnd.mainWindow, procedure, what);
}

}  // namespace

// "No" runs Shutdown from the dialog, which the flow sees; a new game may follow otherwise.
int32_t ShowScoreDialog(int32_t templateId, char* name)
{
    if (templateId == IDD_ENTER_NAME) {
        ShowDialog(templateId, NameDialogProc, reinterpret_cast<LPARAM>(name));
    } else if (templateId == IDD_PLAY_AGAIN) {
        ShowDialog(templateId, PlayAgainDialogProc, 0);
    }
    return 1;
}

void ShowHighScores()
{
    // A type beyond the tables has none to show: the dialog stays empty.
    const HighScoreEntry* table = game.gameType < GameTypeCount ? highScoreTables[game.gameType] : nullptr;
    ShowDialog(IDD_LEADERS, LeadersDialogProc, reinterpret_cast<LPARAM>(table));
}
