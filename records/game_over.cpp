// game_over.cpp: the end of a game: the name dialog, the leaders table and "Play again?" (Windows).
#include <windows.h>

#include <cstring>

#include "engine/game_state.h"
#include "engine/outward.h"
#include "engine/turn.h"
#include "records/game_over.h"
#include "records/high_scores.h"
#include "resources/resource.h"
#include "shell/main_window.h"
#include "shell/shutdown.h"

INT_PTR CALLBACK ScoreDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// The typed name (9 characters and a NUL) and, as scratch, a leaders-table time.
constexpr int32_t NameBufferSize = LeaderTimeTextSize > HighScoreNameSize ? LeaderTimeTextSize : HighScoreNameSize;

char nameBuffer[NameBufferSize];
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
        FormatLeaderTime(table[row].seconds, nameBuffer, NameBufferSize);
        SetDlgItemTextA(dialog, IDC_LEADER_TIME0 + row, nameBuffer);
    }
}

INT_PTR ShowScoreDialog(int32_t templateId)
{
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), mainWindow,
                           ScoreDialogProc, 0);
}

void EnterName()
{
    std::memset(nameBuffer, 0, sizeof nameBuffer);
    ShowScoreDialog(IDD_ENTER_NAME);
    if (game.gameType >= GameTypeCount || insertRow < 0 || insertRow >= HighScoreRows) {
        return;
    }
    StoreHighScoreName(&highScoreTables[game.gameType][insertRow], nameBuffer);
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
        // Dialogs 123 and 126 have no edit box; there only the closing matters.
        if (GetDlgItem(dialog, IDC_NAME_EDIT) != nullptr) {
            GetDlgItemTextA(dialog, IDC_NAME_EDIT, nameBuffer, HighScoreNameSize);
        }
        EndDialog(dialog, 1);
        return TRUE;
    default:
        return FALSE;
    }
}

void ShowHighScores()
{
    fillLeaders = 1;
    ShowScoreDialog(IDD_LEADERS);
    fillLeaders = 0;
}

void GameOver()
{
    game.running = 0;
    finalSeconds = static_cast<int32_t>(ElapsedSeconds());
    if (InsertHighScore()) {
        EnterName();
    }
    // The main window may be destroyed behind a dialog (a close request from outside): then the run is over.
    if (shutdownDone) {
        return;
    }
    ShowHighScores();
    if (shutdownDone) {
        return;
    }
    ShowScoreDialog(IDD_PLAY_AGAIN);
    // "No" has run Shutdown: the skin and the drawing surface are gone, so no new game may start.
    if (shutdownDone) {
        return;
    }
    NewGame(game.gameType);
}
