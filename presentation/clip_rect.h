// clip_rect.h: a rectangle of pixels cut to the area it lies in, for every surface that copies pixels.
#pragma once

#include <algorithm>
#include <cstdint>

// Edges in 64 bits, right and bottom excluded: positions and sizes may each be anything an int32 holds,
// and their sums then still fit.
struct ClippedRect {
    int64_t left;
    int64_t top;
    int64_t right;
    int64_t bottom;
};

// The rectangle (x, y, width, height) cut to the area (0, 0, areaWidth, areaHeight).
inline ClippedRect ClipToArea(int64_t x, int64_t y, int64_t width, int64_t height, int64_t areaWidth,
                              int64_t areaHeight)
{
    return ClippedRect{std::max<int64_t>(x, 0), std::max<int64_t>(y, 0), std::min(x + width, areaWidth),
                       std::min(y + height, areaHeight)};
}

// Nothing left of it (a rectangle cut away whole, or one of no size to begin with).
inline bool IsEmptyRect(const ClippedRect& r) { return r.left >= r.right || r.top >= r.bottom; }
