// skin_art.h: the default skin drawn from code: its six pictures and its 21 layout numbers.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "presentation/skin_format.h"

struct SkinArt {
    cairo_surface_t* pictures[SkinRecordCount];  // opaque RGB24 image surfaces, in record order
    int32_t layout[SkinLayoutFieldCount];        // in file order (SkinLayoutIndex)
};

// Draws every picture and fills the layout. Returns 0, or 1 when cairo could not draw one.
int32_t DrawSkinArt(SkinArt* art);
// Releases the pictures (safe on a partly drawn or zeroed record).
void ReleaseSkinArt(SkinArt* art);
// A picture as a skin record holds it: bottom row first, blue-green-red, rows tightly packed.
void SurfaceToSkinPixels(cairo_surface_t* surface, std::vector<uint8_t>* out);
// Gives back what cairo and fontconfig keep for the whole process, so leak checkers see a clean
// exit. Call once, after the last drawing.
void ReleaseDrawingLibraries();
