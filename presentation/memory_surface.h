// memory_surface.h: the drawing surface over memory: a 1024 x 768 back buffer, a window the size of the
// background, and the skin's pictures as plain pixels, for the tests, the render tool and the browser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "presentation/drawing_seam.h"

constexpr int32_t PictureRoleCount = 6;

// Pixels are 0x00RRGGBB, rows top-down.
struct MemoryPicture {
    int32_t present;
    int32_t width;
    int32_t height;
    std::vector<uint32_t> pixels;
};

struct MemorySurface {
    std::vector<uint32_t> back;  // BackBufferWidth * BackBufferHeight
    int32_t windowWidth;
    int32_t windowHeight;
    std::vector<uint32_t> window;
    MemoryPicture pictures[PictureRoleCount];
    MemoryPicture pending[PictureRoleCount];
    int32_t selected;  // the role selected for Blit, or -1
    int32_t released;  // after ReleaseMemorySurface nothing is drawn
    int32_t blitCount;  // Blit calls that copied something
    int32_t resizeCount;
    int32_t messageCount;
    int32_t lastMessage;
    std::string lastMessageText;
    // Fault injection for tests: PrepareSkinPictures fails when set.
    int32_t failNextPrepare;
};

extern MemorySurface memorySurface;

// A fresh surface: black back buffer, a 0 x 0 window, no pictures, nothing selected.
void ResetMemorySurface();
// The window's repaint: copies the background-sized rectangle from the back buffer (clipped to it).
void PaintMemoryWindow();
// Gives the window a new size, black, then repaints it from the back buffer.
void SizeMemoryWindow(int32_t width, int32_t height);

// A pixel of the back buffer or the window, or 0xFFFFFFFF outside it.
uint32_t BackPixel(int32_t x, int32_t y);
uint32_t WindowPixel(int32_t x, int32_t y);
