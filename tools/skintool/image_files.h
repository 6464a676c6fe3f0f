// image_files.h: reading PNG and 24-bit BMP pictures for skin records, and writing PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A picture in a skin record's own order: bottom row first, blue-green-red, rows tightly packed.
struct SkinPicture {
    int32_t width;
    int32_t height;
    std::vector<uint8_t> pixels;  // 3 * width * height bytes
};

// The largest picture a skin record can carry: 16-bit sides and a 24-bit record size.
constexpr int32_t PictureMaxSide = 0xFFFF;
constexpr uint64_t PictureMaxPixelBytes = 0xFFFFFF - 5;

// Reads a PNG (any colour type; transparency is flattened onto black) or an uncompressed 24-bit
// BMP (bottom-up or top-down), told apart by their first bytes. Returns 0, or 1 with `error`
// set when the file is missing, damaged, of another kind, or too large for a skin record.
int32_t ReadPictureFile(const char* path, SkinPicture* picture, std::string* error);
// The BMP reader over memory.
int32_t DecodeBmp(const uint8_t* bytes, size_t size, SkinPicture* picture, std::string* error);
// Writes an 8-bit RGB PNG. Returns 0, or 1 on failure.
int32_t WritePngFile(const char* path, const SkinPicture& picture);
