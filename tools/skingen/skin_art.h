// skin_art.h: the default skin drawn from code, landscape or portrait, at one, two or three times its size: pictures and layout numbers.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "presentation/skin_format.h"

struct SkinArt {
    cairo_surface_t* pictures[SkinRecordCount];  // opaque RGB24 image surfaces, in record order
    int32_t layout[SkinLayoutFieldCount];  // in file order (SkinLayoutIndex)
};

// The two designs of the default skin: landscape (640 x 480 at scale 1), and portrait (416 x 536),
// for a screen taller than wide. Both have the same balls, digits, panels and title.
enum SkinShape : int32_t { SkinLandscape, SkinPortrait };

// The landscape skin at scale 1 is 640 x 480; at scale k every picture is k times as wide and high, drawn
// afresh at that size, and every layout number is k times its value at scale 1. The largest scale
// makes the 1920 x 1440 skin.
constexpr int32_t SkinArtMaxScale = 3;

// Draws every picture of the design `shape` and fills the layout at `scale`. Returns 0, or 1 when the
// scale is outside 1 to SkinArtMaxScale, the shape is none of the two, or cairo could not draw a picture.
int32_t DrawSkinArt(SkinArt* art, int32_t scale, SkinShape shape);
// Releases the pictures (safe on a partly drawn or zeroed record).
void ReleaseSkinArt(SkinArt* art);
// A picture as a skin record holds it: bottom row first, blue-green-red, rows tightly packed.
void SurfaceToSkinPixels(cairo_surface_t* surface, std::vector<uint8_t>* out);
// Gives back what cairo and fontconfig keep for the whole process, so leak checkers see a clean
// exit. Call once, after the last drawing.
void ReleaseDrawingLibraries();
