// memory_window.cpp: the window seam over memory: the memory window resized at its zoom, the messages
// recorded.
#include "memory/memory_surface.h"
#include "presentation/window_seam.h"

void ResizeMainWindowClient(int32_t width, int32_t height)
{
    ++memorySurface.resizeCount;
    SizeMemoryWindow(width * memorySurface.zoom, height * memorySurface.zoom);
}

void ShowErrorMessage(const char* text, const char* caption)
{
    ++memorySurface.messageCount;
    memorySurface.lastMessageCaption = caption;
    memorySurface.lastMessageText = text;
}
