// web_canvas.cpp: the window seam for the browser: the canvas sized to the skin, the loader's messages,
// and the window's pixels copied to the canvas when the game lets the page show a frame.
#include "web/web_canvas.h"

#include <vector>

#include "memory/memory_surface.h"
#include "presentation/skin_format.h"
#include "presentation/skin_loader.h"
#include "presentation/window_seam.h"
#include "web/page_calls.h"
#include "web/web_run.h"

namespace {

// The colour around the canvas: the background's top-left pixel, the skin's own edge.
uint32_t EdgeColor()
{
    const MemoryPicture& background = memorySurface.pictures[RoleBackground];
    return background.present && !background.pixels.empty() ? background.pixels[0] : 0;
}

}  // namespace

void ResizeMainWindowClient(int32_t width, int32_t height)
{
    // The canvas, cleared by its new size, gets all of the window (SizeMemoryWindow marks it changed).
    SizeMemoryWindow(width, height);
    ZeroedRoom(&frontEnd.canvasPixels, memorySurface.window.size());
    // It gets it at the end of the call or before its first wait, as every frame does.
    WebResize(memorySurface.windowWidth, memorySurface.windowHeight, EdgeColor());
}

// Only what the game wrote into the window since the last frame: a jump tick with no ball selected or a
// clock tick that drew nothing copies nothing, and the page rests.
void PresentCanvas()
{
    const int32_t width = memorySurface.windowWidth;
    const std::vector<uint32_t>& window = memorySurface.window;
    WindowRect r{};
    if (!TakeWindowChanges(&r) || window.size() != static_cast<size_t>(width) * memorySurface.windowHeight ||
        frontEnd.canvasPixels.size() != window.size()) {
        return;
    }
    for (int32_t y = r.y; y < r.y + r.height; ++y) {
        size_t row = static_cast<size_t>(y) * width + r.x;
        const uint32_t* from = window.data() + row;
        uint32_t* out = frontEnd.canvasPixels.data() + row;
        for (int32_t x = 0; x < r.width; ++x) {
            // 0x00RRGGBB to 0xAABBGGRR.
            uint32_t pixel = from[x];
            out[x] = 0xFF000000u | (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
        }
    }
    WebPresent(reinterpret_cast<const uint8_t*>(frontEnd.canvasPixels.data()), r.x, r.y, r.width, r.height);
}
