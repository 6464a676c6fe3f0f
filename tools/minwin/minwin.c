/* minwin.c: the smallest Win32 window program: one window, one painted colour. The launch-time yardstick. */
#include <windows.h>

#define MINWIN_CLASS "OrvantaMinWin"
#define MINWIN_FILL RGB(32, 64, 128)

static LRESULT CALLBACK MinWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    /* BeginPaint marks the update region as painted. Without it Windows would keep sending
       WM_PAINT for the same area. */
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        HBRUSH brush = CreateSolidBrush(MINWIN_FILL);
        FillRect(dc, &paint.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    /* The quit message posted here makes GetMessageA return 0, which ends the loop in WinMain. */
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand)
{
    WNDCLASSA windowClass = {0};
    HWND window;
    MSG message;
    (void)previous;
    (void)commandLine;
    windowClass.lpfnWndProc = MinWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    /* The stock gray shows until the first WM_PAINT is handled. The fill colour differs from both
       this gray and black, so a probe reading one pixel can tell a painted window from an erased
       one. */
    windowClass.hbrBackground = (HBRUSH)GetStockObject(GRAY_BRUSH);
    windowClass.lpszClassName = MINWIN_CLASS;
    if (!RegisterClassA(&windowClass)) {
        return 1;
    }
    window = CreateWindowExA(0, MINWIN_CLASS, "minwin", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                             CW_USEDEFAULT, 640, 480, NULL, NULL, instance, NULL);
    if (window == NULL) {
        return 1;
    }
    ShowWindow(window, showCommand);
    /* Sends WM_PAINT straight to the window procedure, so the first frame does not wait for the
       message loop. */
    UpdateWindow(window);
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return (int)message.wParam;
}
