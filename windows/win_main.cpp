// win_main.cpp: start-up, the main window's procedure, the message loop and the end of a run.
#include <windows.h>

#include <cstdint>
#include <cstring>

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/turn.h"
#include "game/commands.h"
#include "game/data_paths.h"
#include "game/history_writes.h"
#include "game/hint_command.h"
#include "game/ids.h"
#include "game/options_values.h"
#include "game/program_seam.h"
#include "game/random_numbers.h"
#include "game/record_commands.h"
#include "game/replay.h"
#include "game/shutdown.h"
#include "game/start_up.h"
#include "records/settings_file.h"
#include "resources/resource.h"
#include "windows/board_keys.h"
#include "windows/gdi_surface.h"
#include "windows/main_window.h"
#include "windows/front_end.h"
#include "windows/record_window.h"
#include "windows/timer_period.h"
#include "windows/visual_styles.h"
#include "windows/window_zoom.h"
#include "texts/text_catalogue.h"
#include "windows/wide_text.h"
#include "windows/language_resources.h"
#include "game/language_choice.h"

namespace {

constexpr const wchar_t* WindowClassName = L"StdWindow";
constexpr const wchar_t* WindowTitle = L"Orvanta";
constexpr DWORD MainWindowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
static_assert(MainWindowStyle == 0x00CA0000, "caption, system menu and minimise box only");
constexpr UINT ClockPeriodMs = 1000;

constexpr int32_t ExitNormal = 0;
constexpr int32_t ExitFailure = 1;

void ReadCurrentDirectory(char* buffer)
{
    DWORD length = GetCurrentDirectoryA(PathSize, buffer);
    if (length == 0 || length >= static_cast<DWORD>(PathSize)) {
        std::strcpy(buffer, CurrentDirectoryFallback);
    }
}

int32_t RegisterWindowClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = 0;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_ORVANTA));
    // The small icon from the same resource at the small size, as the system would make it when given
    // none: there it copies the big icon from the resource again, 2-3 ms more at every start under Wine.
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_ORVANTA), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszMenuName = L"" MAIN_MENU_NAME;
    windowClass.lpszClassName = WindowClassName;
    return RegisterClassExW(&windowClass) != 0 ? 1 : 0;
}

void SeedFromSystemTime()
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    SeedRandomNumbers(RandomSeedFromTime(now.wMilliseconds, now.wSecond, now.wMinute, now.wHour));
}

int32_t RunMessageLoop()
{
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1) {
            return ExitNormal;
        }
        if (!TranslateAcceleratorW(frontEnd.mainWindow, frontEnd.accelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int32_t>(message.wParam);
}

// A number of this run, told apart from every other copy's: the process id (unique among running copies)
// spread over the word and mixed with the performance counter.
uint32_t RunNumber()
{
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    uint32_t mixed = GetCurrentProcessId() * 2654435761u ^ static_cast<uint32_t>(counter.QuadPart) ^ GetTickCount();
    return mixed;
}

int32_t RunProgram(HINSTANCE instance, const char* commandLine, int showCommand)
{
    if (!RegisterWindowClass(instance)) {
        return ExitNormal;
    }
    ReadCurrentDirectory(frontEnd.settingsPath);
    ReadCurrentDirectory(frontEnd.startDirectory);
    SetLastError(0);
    AppendSettingsFileName(frontEnd.settingsPath);
    int32_t settingsFailed = ReadSettings(frontEnd.settingsPath);
    ApplyLanguage(SystemLanguageTag().c_str());

    frontEnd.frameExtraHeight =
        2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU);
    frontEnd.frameExtraWidth = 2 * GetSystemMetrics(SM_CXDLGFRAME);

    frontEnd.mainWindow = CreateWindowExW(0, WindowClassName, WindowTitle, MainWindowStyle, settings.windowX,
                                          settings.windowY, frontEnd.frameExtraWidth, frontEnd.frameExtraHeight,
                                          nullptr, LoadMenuInLanguage(), instance, nullptr);
    // Nothing can be shown or played without the window.
    if (frontEnd.mainWindow == nullptr) {
        return ExitFailure;
    }
    if (settingsFailed) {
        ShowErrorMessage(TextOf(SettingsErrorText).c_str(), TextOf(SettingsErrorCaption).c_str());
        return ExitFailure;
    }
    if (LoadStartSkin(commandLine, frontEnd.startDirectory)) {
        return ExitFailure;
    }
    StartZoom();
    flow.startupComplete = 1;

    frontEnd.accelerators = LoadAcceleratorsA(instance, MAIN_MENU_NAME);
    SeedFromSystemTime();
    ShowWindow(frontEnd.mainWindow, showCommand);
    UpdateWindow(frontEnd.mainWindow);
    frontEnd.mainMenu = GetMenu(frontEnd.mainWindow);

    StartFirstGame();
    RefreshWindowTitle();
    StartHistory(RunNumber(), frontEnd.settingsPath);
    SetTimer(frontEnd.mainWindow, TIMER_JUMP, JumpTimerPeriod(), nullptr);
    SetTimer(frontEnd.mainWindow, TIMER_CLOCK, ClockPeriodMs, nullptr);
    RaiseTimerPeriod();

    int32_t exitCode = RunMessageLoop();
    KillTimer(frontEnd.mainWindow, TIMER_JUMP);
    KillTimer(frontEnd.mainWindow, TIMER_CLOCK);
    KillTimer(frontEnd.mainWindow, TIMER_REPLAY);
    KillTimer(frontEnd.mainWindow, TIMER_HINT);
    RestoreTimerPeriod();
    return exitCode;
}

// The View menu is the Windows program's own; the record commands and then every other command go to the
// shared tables. The title follows what the command started (a daily game, a replay, an ordinary game).
void RunWindowCommand(uint32_t wParam)
{
    // Any command cancels the hint's search under way.
    CancelHintForInput(0);
    if (!RunZoomCommand(wParam) && !RunRecordCommand(wParam)) RunCommand(wParam);
    if (!flow.shutdownDone) RefreshWindowTitle();
}

void RunWindowTimer(uint32_t timerId)
{
    if (timerId == TIMER_REPLAY) {
        RunReplayTick();
    } else if (timerId == TIMER_HINT) {
        RunHintTick();
    } else {
        RunTimerTick(timerId);
    }
    // A game that ends starts the next one from inside a tick (the idle drop): the title follows it.
    if (!flow.shutdownDone && timerId == TIMER_CLOCK) RefreshWindowTitle();
}

}  // namespace

// The seam of game/hint_command.h: the hint's search ticks on a timer of its own while it runs.
void RunHintTimer(int32_t running)
{
    if (running) {
        SetTimer(frontEnd.mainWindow, TIMER_HINT, HintTimerPeriod, nullptr);
    } else {
        KillTimer(frontEnd.mainWindow, TIMER_HINT);
    }
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // After Shutdown the pictures and contexts are gone: paint, ticks, clicks and commands go nowhere.
    if (flow.shutdownDone && message != WM_DESTROY) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE: CreateDrawingSurface(window); return 0;
    case WM_DESTROY: Shutdown(); return 0;
    // Log-off and shutdown: the session may end, and when it does the run ends as every other end does.
    case WM_QUERYENDSESSION: return TRUE;
    case WM_ENDSESSION:
        if (wParam) Shutdown();
        return 0;
    case WM_PAINT: PaintFromBackBuffer(window); return 0;
    case WM_COMMAND: RunWindowCommand(static_cast<uint32_t>(wParam)); return 0;
    case WM_TIMER: RunWindowTimer(static_cast<uint32_t>(wParam)); return 0;
    case WM_INITMENUPOPUP: ShowDailyGameTimeLeft(reinterpret_cast<HMENU>(wParam)); return 0;
    case WM_LBUTTONDOWN:
        // A click cancels the hint's search under way and then acts as usual.
        CancelHintForInput(0);
        HandleZoomedPress(lParam);
        return 0;
    case WM_KEYDOWN: return HandleKeyDown(window, wParam, lParam);
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

const char* SettingsLocation() { return frontEnd.settingsPath; }

// The file on disk is the record: nothing to copy anywhere.
void SettingsWriteEnded(const char*, int32_t) {}

void QuitProgram() { PostQuitMessage(0); }

void ShowErrorMessage(const char* text, const char* caption)
{
    LoadCommonControls();
    MessageBoxW(frontEnd.mainWindow, WideText(text).c_str(), WideText(caption).c_str(), MB_OK | MB_ICONERROR);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    return RunProgram(instance, commandLine, showCommand);
}
