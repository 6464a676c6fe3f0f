// win_main.cpp: start-up, the main window's procedure, the message loop and the end of a run.
#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <cstring>

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/turn.h"
#include "presentation/drawing_surface.h"
#include "presentation/skin_loader.h"
#include "records/saved_game.h"
#include "records/settings_file.h"
#include "resources/resource.h"
#include "shell/command_line.h"
#include "shell/commands.h"
#include "shell/help.h"
#include "shell/main_window.h"
#include "shell/random_numbers.h"
#include "shell/shell_items.h"
#include "shell/shutdown.h"

HWND mainWindow;
HMENU mainMenu;

namespace {

constexpr const char* WindowClassName = "StdWindow";
constexpr const char* WindowTitle = "Orvanta";
constexpr DWORD MainWindowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
static_assert(MainWindowStyle == 0x00CA0000, "caption, system menu and minimise box only");
constexpr const char* SettingsFileSuffix = "\\orvanta.ini";
// Used when the current directory does not fit its buffer: "." still names the current directory.
constexpr const char* CurrentDirectoryFallback = ".";
constexpr const char* SettingsErrorText =
    "\"orvanta.ini\" has been modified. Please delete the file and re-run the program.";
constexpr const char* SettingsErrorCaption = "Error!";
constexpr UINT ClockPeriodMs = 1000;
constexpr UINT TickResolutionMs = 1;
// Windows limits a command line to 32767 characters.
constexpr int32_t CommandLineSize = 32768;

constexpr int32_t ExitNormal = 0;
constexpr int32_t ExitFailure = 1;

HACCEL accelerators;
char commandLinePath[CommandLineSize];
char storedSkinPath[SkinPathSize];

void ReadCurrentDirectory(char* buffer)
{
    DWORD length = GetCurrentDirectoryA(ShellPathSize, buffer);
    if (length == 0 || length >= static_cast<DWORD>(ShellPathSize)) {
        std::strcpy(buffer, CurrentDirectoryFallback);
    }
}

void AppendSettingsFileName()
{
    // The backslash is always added: a drive root gives "C:\\orvanta.ini", which Windows accepts.
    size_t used = std::strlen(settingsPath);
    size_t suffix = std::strlen(SettingsFileSuffix);
    if (used + suffix >= static_cast<size_t>(ShellPathSize)) {
        std::strcpy(settingsPath, CurrentDirectoryFallback);
        used = std::strlen(settingsPath);
    }
    std::memcpy(settingsPath + used, SettingsFileSuffix, suffix + 1);
}

int32_t RegisterWindowClass(HINSTANCE instance)
{
    WNDCLASSA windowClass{};
    windowClass.style = 0;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_ORVANTA));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszMenuName = MAIN_MENU_NAME;
    windowClass.lpszClassName = WindowClassName;
    return RegisterClassA(&windowClass) != 0 ? 1 : 0;
}

// 1 = the skin could not be loaded (LoadSkin has shown why).
int32_t LoadStartSkin(const char* commandLine)
{
    if (commandLine[0] != '\0') {
        return LoadSkin(SkinPathFromCommandLine(commandLine, commandLinePath, CommandLineSize));
    }
    // LoadSkin stores the path it loads into skinPath, so it gets a copy rather than skinPath itself.
    std::memcpy(storedSkinPath, settings.skinPath, SkinPathSize);
    storedSkinPath[SkinPathSize - 1] = '\0';
    return LoadSkin(storedSkinPath);
}

void SeedFromSystemTime()
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    SeedRandomNumbers(RandomSeedFromTime(now.wMilliseconds, now.wSecond, now.wMinute, now.wHour));
}

UINT JumpTimerPeriod()
{
    int32_t delay = settings.jumpDelay;
    return static_cast<UINT>(delay < 0 ? -delay : delay);
}

int32_t RunMessageLoop()
{
    MSG message;
    BOOL got;
    while ((got = GetMessageA(&message, nullptr, 0, 0)) != 0) {
        if (got == -1) {
            return ExitNormal;
        }
        if (!TranslateAcceleratorA(mainWindow, accelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return static_cast<int32_t>(message.wParam);
}

int32_t RunProgram(HINSTANCE instance, const char* commandLine, int showCommand)
{
    if (!RegisterWindowClass(instance)) {
        return ExitNormal;
    }
    ReadCurrentDirectory(settingsPath);
    ReadCurrentDirectory(startDirectory);
    SetLastError(0);
    AppendSettingsFileName();
    int32_t settingsFailed = ReadSettings(settingsPath);

    frameExtraHeight = 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) +
                       GetSystemMetrics(SM_CYMENU);
    frameExtraWidth = 2 * GetSystemMetrics(SM_CXDLGFRAME);

    mainWindow = CreateWindowExA(0, WindowClassName, WindowTitle, MainWindowStyle, settings.windowX,
                                 settings.windowY, frameExtraWidth, frameExtraHeight, nullptr, nullptr,
                                 instance, nullptr);
    // Nothing can be shown or played without the window.
    if (mainWindow == nullptr) {
        return ExitFailure;
    }
    if (settingsFailed) {
        MessageBoxA(mainWindow, SettingsErrorText, SettingsErrorCaption, MB_OK | MB_ICONERROR);
        return ExitFailure;
    }
    if (LoadStartSkin(commandLine)) {
        return ExitFailure;
    }
    startupComplete = 1;

    accelerators = LoadAcceleratorsA(instance, MAIN_MENU_NAME);
    SeedFromSystemTime();
    ShowWindow(mainWindow, showCommand);
    UpdateWindow(mainWindow);
    mainMenu = GetMenu(mainWindow);

    if (settings.autoLoad) {
        ResumeGame(QuickSaveSource);
    } else {
        NewGame(DefaultTypeCode);
    }
    SetTimer(mainWindow, TIMER_JUMP, JumpTimerPeriod(), nullptr);
    SetTimer(mainWindow, TIMER_CLOCK, ClockPeriodMs, nullptr);

    int32_t exitCode = RunMessageLoop();
    KillTimer(mainWindow, TIMER_JUMP);
    KillTimer(mainWindow, TIMER_CLOCK);
    return exitCode;
}

}  // namespace

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // After Shutdown the pictures and contexts are gone: paint, ticks, clicks and commands go nowhere.
    if (shutdownDone && message != WM_DESTROY) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE: CreateDrawingSurface(window); return 0;
    case WM_DESTROY: Shutdown(); return 0;
    case WM_PAINT: PaintFromBackBuffer(window); return 0;
    case WM_COMMAND: RunCommand(static_cast<uint32_t>(wParam)); return 0;
    case WM_TIMER: RunTimerTick(static_cast<uint32_t>(wParam)); return 0;
    case WM_LBUTTONDOWN: HandleBoardClick(LOWORD(lParam), HIWORD(lParam)); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

void Shutdown()
{
    // Before the skin is loaded a run ends without writing anything; after the first call, once is enough.
    if (!startupComplete || shutdownDone) {
        return;
    }
    shutdownDone = 1;
    ReleaseSkinPictures();
    WriteSettings(settingsPath);
    ReleaseDrawingSurface();
    CloseHelp();
    PostQuitMessage(0);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    // A 1 ms timer period lets timeGetTime, the engine's tick, advance in 1 ms steps.
    timeBeginPeriod(TickResolutionMs);
    int32_t exitCode = RunProgram(instance, commandLine, showCommand);
    timeEndPeriod(TickResolutionMs);
    return exitCode;
}
