// record_window.cpp: the Windows side of codes, the daily game, records, replay and Share: the Game code
// dialog, the clipboard, the replay's timer, the window's title and the daily game's menu item.
#include <windows.h>

#include <cstdint>
#include <string>

#include "engine/game_state.h"
#include "game/ids.h"
#include "game/record_commands.h"
#include "game/record_seam.h"
#include "game/replay.h"
#include "game/replay_seam.h"
#include "windows/front_end.h"
#include "windows/record_window.h"
#include "windows/visual_styles.h"
#include "texts/text_catalogue.h"
#include "windows/wide_text.h"
#include "windows/language_resources.h"

namespace {

constexpr const char* TitleBase = "Orvanta";
constexpr const char* TitleJoint = " - ";
// Room for a code a player types, blanks and all; ParseGameCode refuses anything longer anyway.
constexpr int32_t CodeEntrySize = 80;
constexpr const char* CodeCopiedNote = "code.copied_note";

void SetCodeNote(HWND dialog)
{
    std::string note = RecordStartNote();
    std::string label = RunningGameLabel();
    if (!label.empty()) note = note.empty() ? label : TextFilled("code.note.both", {{"label", label}, {"note", note}});
    SetDlgItemTextW(dialog, IDC_CODE_NOTE, WideText(note).c_str());
}

// IDD_GAME_CODE: the running game's code with Copy, and a code to play. OK with an empty entry only
// closes; a code that is refused has shown its message and the dialog stays for another try.
INT_PTR CALLBACK GameCodeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        char code[GameCodeSize];
        RunningGameCode(code);
        SetDlgItemTextA(dialog, IDC_CODE_SHOWN, code);
        SendDlgItemMessageA(dialog, IDC_CODE_ENTRY, EM_LIMITTEXT, CodeEntrySize - 1, 0);
        SetCodeNote(dialog);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
    case IDC_CODE_COPY: {
        char code[GameCodeSize];
        RunningGameCode(code);
        if (CopyTextToClipboard(code) == 0)
            SetDlgItemTextW(dialog, IDC_CODE_NOTE, WideText(TextOf(CodeCopiedNote)).c_str());
        return TRUE;
    }
    case IDOK: {
        char entry[CodeEntrySize] = {};
        GetDlgItemTextA(dialog, IDC_CODE_ENTRY, entry, CodeEntrySize);
        if (entry[0] != '\0' && PlayGameCode(entry) != 0) return TRUE;
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

void GetUtcDateTime(UtcDateTime* now)
{
    SYSTEMTIME utc;
    GetSystemTime(&utc);
    now->year = utc.wYear;
    now->month = utc.wMonth;
    now->day = utc.wDay;
    now->secondsOfDay = utc.wHour * 3600 + utc.wMinute * 60 + utc.wSecond;
}

int32_t CopyTextToClipboard(const char* text)
{
    // UTF-8 in, the clipboard's Unicode text out (Share's line has a middle dot).
    int32_t wide = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (wide <= 0) return 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(wide) * sizeof(WCHAR));
    if (memory == nullptr) return 1;
    auto* target = static_cast<WCHAR*>(GlobalLock(memory));
    if (target == nullptr) {
        GlobalFree(memory);
        return 1;
    }
    MultiByteToWideChar(CP_UTF8, 0, text, -1, target, wide);
    GlobalUnlock(memory);
    if (!OpenClipboard(frontEnd.mainWindow)) {
        GlobalFree(memory);
        return 1;
    }
    EmptyClipboard();
    // Once set, the clipboard owns the memory; when it refuses, it is ours to free.
    int32_t result = SetClipboardData(CF_UNICODETEXT, memory) != nullptr ? 0 : 1;
    CloseClipboard();
    if (result != 0) GlobalFree(memory);
    return result;
}

void ShowNoteMessage(const char* text, const char* caption)
{
    LoadCommonControls();
    MessageBoxW(frontEnd.mainWindow, WideText(text).c_str(), WideText(caption).c_str(), MB_OK | MB_ICONINFORMATION);
}

void ShowGameCodeDialog()
{
    LoadCommonControls();
    DialogInLanguage(IDD_GAME_CODE, frontEnd.mainWindow, GameCodeDlgProc, 0);
}

void RunReplayTimer(int32_t running)
{
    if (running) {
        SetTimer(frontEnd.mainWindow, TIMER_REPLAY, ReplayTimerPeriod, nullptr);
    } else {
        KillTimer(frontEnd.mainWindow, TIMER_REPLAY);
    }
}

void ShowReplayState() { RefreshWindowTitle(); }

void RefreshWindowTitle()
{
    std::string extra = replay.active ? ReplayStatusText() : RunningGameLabel();
    std::string title = extra.empty() ? TitleBase : std::string(TitleBase) + TitleJoint + extra;
    // Set only when it changes: the clock's tick asks every second.
    if (title == frontEnd.windowTitle) return;
    frontEnd.windowTitle = title;
    SetWindowTextW(frontEnd.mainWindow, WideText(title).c_str());
}

void ShowDailyGameTimeLeft(HMENU menu)
{
    UtcDateTime now{};
    GetUtcDateTime(&now);
    std::string text = DailyGameMenuText(SecondsToNextDaily(now.secondsOfDay));
    ModifyMenuW(menu, IDM_DAILY_GAME, MF_BYCOMMAND | MF_STRING, IDM_DAILY_GAME, WideText(text).c_str());
}
