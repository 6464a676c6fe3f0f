// memory_window.cpp: the window seam over memory: the memory window resized at its zoom, the loader's messages
// recorded.
#include "memory/memory_surface.h"
#include "presentation/skin_loader.h"
#include "presentation/window_seam.h"

void ResizeMainWindowClient(int32_t width, int32_t height)
{
    ++memorySurface.resizeCount;
    SizeMemoryWindow(width * memorySurface.zoom, height * memorySurface.zoom);
}

void ShowSkinMessage(int32_t message, const char* path)
{
    ++memorySurface.messageCount;
    memorySurface.lastMessage = message;
    memorySurface.lastMessageText = SkinMessageText(message, path);
}
