// game_over_dialogs.cpp: the game-over dialogs 123, 124 and 126 and their procedure.
#include <windows.h>

#include "engine/game_state.h"
#include "game/game_over_dialogs.h"
#include "game/ids.h"
#include "game/shutdown.h"
#include "records/high_scores.h"
#include "windows/main_window.h"
#include "windows/visual_styles.h"

INT_PTR CALLBACK ScoreDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

int32_t fillLeaders;

void FillLeaders(HWND dialog)
{
    if (game.gameType >= GameTypeCount) {
        return;
    }
    const HighScoreEntry* table = highScoreTables[game.gameType];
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

}  // namespace

INT_PTR CALLBACK ScoreDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        if (fillLeaders) {
            FillLeaders(dialog);
        }
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    switch (static_cast<uint16_t>(LOWORD(wParam))) {
    case IDC_PLAY_AGAIN_NO:
        Shutdown();
        // The quit message would end the dialog's loop too; closing it here does not depend on that.
        EndDialog(dialog, 0);
        return TRUE;
    case IDOK:
    case IDCANCEL:
        // Enter and Esc both keep what was typed, cut to 9 characters. Dialogs 123 and 126 have no
        // edit box; there only the closing matters.
        if (GetDlgItem(dialog, IDC_NAME_EDIT) != nullptr) {
            GetDlgItemTextA(dialog, IDC_NAME_EDIT, nameBuffer, HighScoreNameSize);
        }
        EndDialog(dialog, 1);
        return TRUE;
    default:
        return FALSE;
    }
}

void ShowScoreDialog(int32_t templateId)
{
    LoadCommonControls();
    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), mainWindow, ScoreDialogProc, 0);
}

void ShowHighScores()
{
    fillLeaders = 1;
    ShowScoreDialog(IDD_LEADERS);
    fillLeaders = 0;
}
