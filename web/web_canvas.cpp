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

// What the canvas shows, pixel for pixel as the window's 0x00RRGGBB, and the same as RGBA for the page.
// A shown pixel that no window pixel can equal makes the first frame after a resize present everything.
constexpr uint32_t NotShown = 0xFFFFFFFFu;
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

}  // namespace

void ResizeMainWindowClient(int32_t width, int32_t height)
{
    SizeMemoryWindow(width, height);
    shown.assign(memorySurface.window.size(), NotShown);
    rgba.assign(memorySurface.window.size() * 4, 0);
    blitsShown = -1;
    WebResize(memorySurface.windowWidth, memorySurface.windowHeight, EdgeColor());
    PresentCanvas();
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
    if (width <= 0 || height <= 0 || window.size() != shown.size() || memorySurface.blitCount == blitsShown) {
        return;
    }
    blitsShown = memorySurface.blitCount;
    // The rows, then the columns, that differ from what the canvas shows.
    int32_t top = height;
    int32_t bottom = -1;
    int32_t left = width;
    int32_t right = -1;
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* now = window.data() + static_cast<size_t>(y) * width;
        uint32_t* before = shown.data() + static_cast<size_t>(y) * width;
        if (std::memcmp(now, before, sizeof(uint32_t) * width) == 0) {
            continue;
        }
        top = top < y ? top : y;
        bottom = y;
        int32_t first = 0;
        while (now[first] == before[first]) ++first;
        int32_t last = width - 1;
        while (now[last] == before[last]) --last;
        left = left < first ? left : first;
        right = right > last ? right : last;
        std::memcpy(before, now, sizeof(uint32_t) * width);
    }
    if (bottom < 0) {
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
