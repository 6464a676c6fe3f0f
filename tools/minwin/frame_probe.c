/* frame_probe.c: measures, from inside Wine, how long a program takes to show its first frame, and
   how the colour of one window pixel changes over time (an animation's frames). Console program.

     frame_probe launch <exe> <class> <x> <y> <runs>
         starts <exe> <runs> times; each time reports the milliseconds from CreateProcess until the
         window of class <class> is visible and its client pixel (x, y) shows neither the gray class
         brush nor black; then closes it (WM_CLOSE) and waits for its end.
     frame_probe watch <class> <x> <y> <milliseconds>
         samples client pixel (x, y) of the window of class <class> as fast as it can and prints each
         change as "<ms> <rrggbb>", the time counted from the first sample, and at the end how many
         samples it took. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PROBE_GRAY RGB(128, 128, 128)
#define PROBE_WAIT_LIMIT_MS 30000
#define PROBE_EXIT_LIMIT_MS 10000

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

static int Watch(const char* windowClass, int x, int y, int milliseconds)
{
    HWND window = NULL;
    double start = NowMs();
    COLORREF last = CLR_INVALID;
    long samples = 0;
    while (window == NULL && NowMs() - start < PROBE_WAIT_LIMIT_MS) {
        window = FindWindowA(windowClass, NULL);
        Sleep(1);
    }
    if (window == NULL) {
        fprintf(stderr, "frame_probe: no window of class %s\n", windowClass);
        return 1;
    }
    start = NowMs();
    while (NowMs() - start < milliseconds) {
        COLORREF color = ClientPixel(window, x, y);
        ++samples;
        if (color != last) {
            printf("%.1f %02x%02x%02x\n", NowMs() - start, GetRValue(color), GetGValue(color), GetBValue(color));
            fflush(stdout);
            last = color;
        }
    }
    /* The sampling rate bounds how finely the changes are timed. */
    printf("# %ld samples in %d ms\n", samples, milliseconds);
    return 0;
}

int main(int argc, char** argv)
{
    QueryPerformanceFrequency(&probeFrequency);
    if (argc == 7 && strcmp(argv[1], "launch") == 0) {
        return Launch(argv[2], argv[3], atoi(argv[4]), atoi(argv[5]), atoi(argv[6]));
    }
    if (argc == 6 && strcmp(argv[1], "watch") == 0) {
        return Watch(argv[2], atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
    }
    fprintf(stderr, "usage: frame_probe launch <exe> <class> <x> <y> <runs> | watch <class> <x> <y> <ms>\n");
    return 2;
}
