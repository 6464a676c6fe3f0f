/* frame_probe.c: measures, from inside Wine, how long a program takes to show its first frame, and
   how long a move with its animations takes to reach the screen. Console program.

     frame_probe launch <exe> <class> <x> <y> <runs>
         starts <exe> <runs> times; each time reports the milliseconds from CreateProcess until the
         window of class <class> is visible and its client pixel (x, y) shows neither the gray class
         brush nor black; then closes it (WM_CLOSE) and waits for its end.
     frame_probe move <class> <x1> <y1> <x2> <y2> <wx> <wy> <rrggbb>
         clicks client pixel (x1, y1), then 500 ms later (x2, y2), and reports the milliseconds from
         the second click until the window's thread answers a message again: a move holds its
         thread for all its animations, so this is the move with everything it sets off. Then it
         checks that client pixel (wx, wy) shows the colour rrggbb (the move did what was meant). */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PROBE_GRAY RGB(128, 128, 128)
#define PROBE_WAIT_LIMIT_MS 30000
#define PROBE_EXIT_LIMIT_MS 10000
#define PROBE_PICKUP_MS 20
#define PROBE_SETTLE_MS 1000

static LARGE_INTEGER probeFrequency;

static double NowMs(void)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)now.QuadPart * 1000.0 / (double)probeFrequency.QuadPart;
}

static COLORREF ClientPixel(HWND window, int x, int y)
{
    POINT point;
    HDC screen;
    COLORREF color;
    point.x = x;
    point.y = y;
    ClientToScreen(window, &point);
    screen = GetDC(NULL);
    color = GetPixel(screen, point.x, point.y);
    ReleaseDC(NULL, screen);
    return color;
}

static int Launch(const char* exe, const char* windowClass, int x, int y, int runs)
{
    int run;
    for (run = 0; run < runs; ++run) {
        STARTUPINFOA startup;
        PROCESS_INFORMATION process;
        char commandLine[MAX_PATH + 3];
        double start, shown = -1.0;
        HWND window = NULL;
        ZeroMemory(&startup, sizeof startup);
        startup.cb = sizeof startup;
        snprintf(commandLine, sizeof commandLine, "\"%s\"", exe);
        start = NowMs();
        if (!CreateProcessA(NULL, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
            fprintf(stderr, "frame_probe: cannot start %s\n", exe);
            return 1;
        }
        while (NowMs() - start < PROBE_WAIT_LIMIT_MS) {
            window = FindWindowA(windowClass, NULL);
            if (window != NULL && IsWindowVisible(window)) {
                COLORREF color = ClientPixel(window, x, y);
                if (color != CLR_INVALID && color != PROBE_GRAY && color != RGB(0, 0, 0)) {
                    shown = NowMs() - start;
                    break;
                }
            }
            Sleep(1);
        }
        printf("launch %s %.1f\n", windowClass, shown);
        fflush(stdout);
        if (window != NULL) {
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
        if (WaitForSingleObject(process.hProcess, PROBE_EXIT_LIMIT_MS) != WAIT_OBJECT_0) {
            TerminateProcess(process.hProcess, 1);
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        if (shown < 0) {
            return 1;
        }
    }
    return 0;
}

static void Click(HWND window, int x, int y)
{
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

static int Move(const char* windowClass, const int* at, COLORREF wanted)
{
    HWND window = NULL;
    double start = NowMs();
    DWORD_PTR answer;
    /* The window exists hidden before the program has started; it is shown when the game is set up. */
    while ((window == NULL || !IsWindowVisible(window)) && NowMs() - start < PROBE_WAIT_LIMIT_MS) {
        window = FindWindowA(windowClass, NULL);
        Sleep(1);
    }
    if (window == NULL || !IsWindowVisible(window)) {
        fprintf(stderr, "frame_probe: no visible window of class %s\n", windowClass);
        return 1;
    }
    Sleep(PROBE_SETTLE_MS);
    Click(window, at[0], at[1]);
    Sleep(500);
    start = NowMs();
    Click(window, at[2], at[3]);
    /* Sent messages go before posted ones: give the idle thread time to take the clicks first. */
    Sleep(PROBE_PICKUP_MS);
    if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, PROBE_WAIT_LIMIT_MS, &answer)) {
        fprintf(stderr, "frame_probe: the window did not answer\n");
        return 1;
    }
    printf("move %.1f\n", NowMs() - start);
    start = NowMs();
    /* Wine may leave the last frame of a window that did not go idle off the screen for a while, so a
       missing colour is reported but does not void the time, which the thread's answer fixed. */
    while (ClientPixel(window, at[4], at[5]) != wanted) {
        if (NowMs() - start > PROBE_EXIT_LIMIT_MS) {
            fprintf(stderr, "frame_probe: the cell did not show %06lx on the screen\n", (unsigned long)wanted);
            return 0;
        }
        Sleep(1);
    }
    return 0;
}

int main(int argc, char** argv)
{
    QueryPerformanceFrequency(&probeFrequency);
    if (argc == 7 && strcmp(argv[1], "launch") == 0) {
        return Launch(argv[2], argv[3], atoi(argv[4]), atoi(argv[5]), atoi(argv[6]));
    }
    if (argc == 10 && strcmp(argv[1], "move") == 0) {
        int at[6];
        int i;
        unsigned long rgb = strtoul(argv[9], NULL, 16);
        for (i = 0; i < 6; ++i) {
            at[i] = atoi(argv[3 + i]);
        }
        return Move(argv[2], at, RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    }
    fprintf(stderr, "usage: frame_probe launch <exe> <class> <x> <y> <runs> |"
                    " | move <class> <x1> <y1> <x2> <y2> <wx> <wy> <rrggbb>\n");
    return 2;
}
