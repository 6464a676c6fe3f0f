// pixel_zoom.h: copying a rectangle of pixels onto a picture zoom times as large, every pixel made zoom x zoom.
#pragma once

#include <cstdint>

// Copies the rectangle (x, y, width, height) of the source to (zoom * x, zoom * y) of the target, each
// pixel becoming a square of zoom x zoom (nearest neighbour: target pixel (tx, ty) is source pixel
// (tx / zoom, ty / zoom)). The rectangle is clipped to the source and the target, so nothing outside
// either is read or written; a zoom below 1 copies nothing. Pixels are 32-bit, rows top-down and packed.
void ZoomCopyRect(const uint32_t* source, int32_t sourceWidth, int32_t sourceHeight, uint32_t* target,
                  int32_t targetWidth, int32_t targetHeight, int32_t x, int32_t y, int32_t width, int32_t height,
                  int32_t zoom);
