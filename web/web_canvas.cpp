// web_canvas.cpp: the window seam for the browser: the canvas sized to the skin, the loader's messages,
// and the window's pixels copied to the canvas when the game lets the page show a frame.
#include "web/web_canvas.h"

#include <cstring>
#include <vector>

#include "presentation/memory_surface.h"
#include "presentation/skin_format.h"
#include "presentation/skin_loader.h"
#include "presentation/window_seam.h"
#include "web/page_calls.h"

namespace {

// What the canvas shows, pixel for pixel as the window's 0x00RRGGBB (empty while it shows nothing since a
// resize), and the same as RGBA for the page.
std::vector<uint32_t> shown;
std::vector<uint8_t> rgba;
// Every copy into the window counts a blit: while the count stands still (a jump tick with no ball
// selected, a clock tick that drew nothing new) there is nothing to compare, and the page rests.
int32_t blitsShown = -1;

// The colour around the canvas: the background's top-left pixel, the skin's own edge.
uint32_t EdgeColor()
{
    const MemoryPicture& background = memorySurface.pictures[RoleBackground];
    return background.present && !background.pixels.empty() ? background.pixels[0] : 0;
}

// The rows, then the columns, in which the window differs from what the canvas shows, which then takes
// them. 0 = nothing differs.
int32_t TakeChangedRect(const std::vector<uint32_t>& window, int32_t width, int32_t height, int32_t* top,
                        int32_t* bottom, int32_t* left, int32_t* right)
{
    *top = height;
    *bottom = -1;
    *left = width;
    *right = -1;
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* now = window.data() + static_cast<size_t>(y) * width;
        uint32_t* before = shown.data() + static_cast<size_t>(y) * width;
        if (std::memcmp(now, before, sizeof(uint32_t) * width) == 0) {
            continue;
        }
        *top = *top < y ? *top : y;
        *bottom = y;
        int32_t first = 0;
        while (now[first] == before[first]) ++first;
        int32_t last = width - 1;
        while (now[last] == before[last]) --last;
        *left = *left < first ? *left : first;
        *right = *right > last ? *right : last;
        std::memcpy(before, now, sizeof(uint32_t) * width);
    }
    return *bottom >= 0;
}

}  // namespace

void ResizeMainWindowClient(int32_t width, int32_t height)
{
    SizeMemoryWindow(width, height);
    shown.clear();
    rgba.assign(memorySurface.window.size() * 4, 0);
    blitsShown = -1;
    // The canvas, cleared by its new size, gets all of the window at the end of the call or before its
    // first wait, as every frame does.
    WebResize(memorySurface.windowWidth, memorySurface.windowHeight, EdgeColor());
}

void ShowSkinMessage(int32_t message, const char* path)
{
    WebShowMessage(SkinMessageCaption, SkinMessageText(message, path).c_str());
}

void PresentCanvas()
{
    const int32_t width = memorySurface.windowWidth;
    const int32_t height = memorySurface.windowHeight;
    const std::vector<uint32_t>& window = memorySurface.window;
    if (width <= 0 || height <= 0 || rgba.size() != window.size() * 4 || memorySurface.blitCount == blitsShown) {
        return;
    }
    blitsShown = memorySurface.blitCount;
    int32_t top = 0;
    int32_t bottom = height - 1;
    int32_t left = 0;
    int32_t right = width - 1;
    if (shown.size() != window.size()) {
        // The first frame since the canvas took its size: all of it, with nothing to compare.
        shown = window;
    } else if (!TakeChangedRect(window, width, height, &top, &bottom, &left, &right)) {
        return;
    }
    for (int32_t y = top; y <= bottom; ++y) {
        for (int32_t x = left; x <= right; ++x) {
            size_t at = static_cast<size_t>(y) * width + x;
            uint32_t pixel = window[at];
            uint8_t* out = rgba.data() + at * 4;
            out[0] = static_cast<uint8_t>(pixel >> 16);
            out[1] = static_cast<uint8_t>(pixel >> 8);
            out[2] = static_cast<uint8_t>(pixel);
            out[3] = 0xFF;
        }
    }
    WebPresent(rgba.data(), left, top, right - left + 1, bottom - top + 1);
}
