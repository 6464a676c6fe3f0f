// memory_surface.h: the drawing surface over memory: a back buffer of at least 1024 x 768, a window the size
// of the background times the zoom, and the skin's pictures as plain pixels, for the tests, the render tool
// and the browser.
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

// A rectangle of window pixels; width or height 0 = none.
struct WindowRect {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

struct MemorySurface {
    std::vector<uint32_t> back;  // backWidth * backHeight
    int32_t backWidth;
    int32_t backHeight;
    int32_t windowWidth;
    int32_t windowHeight;
    std::vector<uint32_t> window;
    // The smallest rectangle holding every window pixel written since TakeWindowChanges last took it.
    WindowRect changed;
    // Every back-buffer pixel shows as zoom x zoom window pixels (1: the skin's own size).
    int32_t zoom;
    MemoryPicture pictures[PictureRoleCount];
    MemoryPicture pending[PictureRoleCount];
    int32_t selected;  // the role selected for Blit, or -1
    int32_t released;  // after ReleaseMemorySurface nothing is drawn
    int32_t blitCount;  // window writes: Blit calls that copied something, and XorRectangle calls
    int32_t resizeCount;
    // The messages shown (ShowErrorMessage): how many, and the last one's caption and text.
    int32_t messageCount;
    std::string lastMessageCaption;
    std::string lastMessageText;
    // Fault injection for tests: PrepareSkinPictures fails when set.
    int32_t failNextPrepare;
};

extern MemorySurface memorySurface;

// A fresh surface: a black back buffer of the minimum size, a 0 x 0 window, no pictures, nothing selected.
void ResetMemorySurface();
// The window's repaint: copies the background-sized rectangle from the back buffer at the zoom (clipped).
void PaintMemoryWindow();
// Gives the window a new size, black, then repaints it from the back buffer.
void SizeMemoryWindow(int32_t width, int32_t height);
// Shows the window at another zoom (below 1 counts as 1): sized to the background times the zoom and repainted.
void SetMemoryZoom(int32_t zoom);

// What a front end that shows the window (the browser's canvas) must copy: the rectangle of the window
// written since the last call, then forgotten. 0 = nothing was written.
int32_t TakeWindowChanges(WindowRect* rect);

// A pixel of the back buffer or the window, or 0xFFFFFFFF outside it.
uint32_t BackPixel(int32_t x, int32_t y);
uint32_t WindowPixel(int32_t x, int32_t y);
