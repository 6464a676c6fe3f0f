// pixel_zoom.cpp: the nearest-neighbour zoom of a rectangle, clipped to both pictures.
#include "memory/pixel_zoom.h"

#include "presentation/clip_rect.h"

#include <algorithm>
#include <cstring>

void ZoomCopyRect(const uint32_t* source, int32_t sourceWidth, int32_t sourceHeight, uint32_t* target,
                  int32_t targetWidth, int32_t targetHeight, int32_t x, int32_t y, int32_t width, int32_t height,
                  int32_t zoom)
{
    if (zoom < 1 || width <= 0 || height <= 0) {
        return;
    }
    ClippedRect inSource = ClipToArea(x, y, width, height, sourceWidth, sourceHeight);
    if (IsEmptyRect(inSource)) {
        return;
    }
    // The same rectangle in target pixels, clipped to the target.
    ClippedRect inTarget =
        ClipToArea(inSource.left * zoom, inSource.top * zoom, (inSource.right - inSource.left) * zoom,
                   (inSource.bottom - inSource.top) * zoom, targetWidth, targetHeight);
    if (IsEmptyRect(inTarget)) {
        return;
    }
    const int64_t targetLeft = inTarget.left;
    const int64_t targetTop = inTarget.top;
    const int64_t targetRight = inTarget.right;
    const int64_t targetBottom = inTarget.bottom;
    size_t rowBytes = static_cast<size_t>(targetRight - targetLeft) * sizeof(uint32_t);
    for (int64_t ty = targetTop; ty < targetBottom; ++ty) {
        uint32_t* to = target + ty * targetWidth;
        // The rows of one source row are alike: the first is widened, the others copy it.
        if (ty % zoom != 0 && ty != targetTop) {
            std::memcpy(to + targetLeft, to - targetWidth + targetLeft, rowBytes);
            continue;
        }
        const uint32_t* from = source + (ty / zoom) * sourceWidth;
        // At 100 % (every window write of a window that is not zoomed) a row is a plain copy.
        if (zoom == 1) {
            std::memcpy(to + targetLeft, from + targetLeft, rowBytes);
            continue;
        }
        for (int64_t tx = targetLeft; tx < targetRight; ++tx) {
            to[tx] = from[tx / zoom];
        }
    }
}
