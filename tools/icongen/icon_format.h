// icon_format.h: turning a 32 x 32 RGBA picture into the bytes of a 256-colour .ico file.
#pragma once

#include <cstdint>
#include <vector>

constexpr int32_t IconSide = 32;
constexpr int32_t IconPixelCount = IconSide * IconSide;
constexpr int32_t IconPaletteSize = 256;
// Pixels with less alpha than this are transparent in the icon's AND mask.
constexpr uint8_t IconOpaqueAlpha = 128;

struct IconPixel {
    uint8_t r, g, b, a;
};

struct IconPalette {
    uint8_t r[IconPaletteSize];
    uint8_t g[IconPaletteSize];
    uint8_t b[IconPaletteSize];
};

// A palette of at most 256 colours for the opaque pixels (median cut; exact when there are no more
// than 256 distinct colours), and each pixel's index into it (transparent pixels get index 0).
void QuantizeIcon(const IconPixel* pixels, IconPalette* palette, uint8_t* indices);

// The whole .ico file: directory, one entry, BITMAPINFOHEADER, palette, XOR rows and AND rows
// (both bottom-up), little-endian.
std::vector<uint8_t> EncodeIcon(const IconPixel* pixels);
