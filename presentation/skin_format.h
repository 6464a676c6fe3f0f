// skin_format.h: the skin file's bytes (header, layout numbers, image records), parsed and written over memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "presentation/skin_layout.h"

// The header: magic, version, six 24-bit record sizes, 21 16-bit layout numbers; all little-endian.
constexpr char SkinMagic[] = "Skin4Orvanta";
constexpr int32_t SkinMagicSize = 12;
constexpr int32_t SkinVersionOffset = 12;
constexpr uint8_t SkinVersion = 0;
constexpr int32_t SkinRecordCount = 6;
constexpr int32_t SkinRecordSizeOffset = 13;
constexpr int32_t SkinRecordSizeBytes = 3;
constexpr int32_t SkinLayoutOffset = 31;
constexpr int32_t SkinLayoutFieldBytes = 2;
constexpr int32_t SkinHeaderSize = 73;
constexpr uint32_t SkinMaxRecordSize = 0xFFFFFF;
constexpr int32_t SkinMaxLayoutValue = 0xFFFF;

// An image record: one ignored byte, width and height (16-bit each), then 3 * W * H bytes of
// blue-green-red pixels, bottom row first, rows tightly packed.
constexpr int32_t SkinRecordHeaderSize = 5;
constexpr int32_t SkinRecordWidthOffset = 1;
constexpr int32_t SkinRecordHeightOffset = 3;
constexpr int32_t SkinRecordDimensionBytes = 2;
constexpr int32_t SkinBytesPerPixel = 3;
constexpr int32_t SkinMaxDimension = 0xFFFF;

// The records in file order (a picture's role).
enum SkinRole : int32_t {
    RoleBackground = 0,
    RoleBalls = 1,
    RoleScoreDigits = 2,
    RoleNextColors = 3,
    RoleClockDigits = 4,
    RoleGameTypes = 5,
};

// The layout numbers in file order (index into a 21-number array).
enum SkinLayoutIndex : int32_t {
    FieldTileSize,
    FieldCellPitch,
    FieldBoardX,
    FieldBoardY,
    FieldScoreDigitGap,
    FieldScoreX,
    FieldScoreY,
    FieldBestScoreX,
    FieldBestScoreY,
    FieldClockDigitGap,
    FieldClockGroupGap,
    FieldClockX,
    FieldClockY,
    FieldGameTypeX,
    FieldGameTypeY,
    FieldPreviewX0,
    FieldPreviewY0,
    FieldPreviewX1,
    FieldPreviewY1,
    FieldPreviewX2,
    FieldPreviewY2,
};

// ParseSkin's result: 0, or the number of the loader's message that reports the fault.
constexpr int32_t SkinParsed = 0;
constexpr int32_t SkinMessageCannotOpen = 1;
constexpr int32_t SkinMessageNotValid = 2;
constexpr int32_t SkinMessageBadVersion = 3;

// One decoded record: rows bottom-up, blue-green-red, each widened to `stride` (3 * W rounded up
// to 4) as the platform's device-independent bitmaps want; padding bytes are 0.
struct SkinImage {
    int32_t present;
    int32_t width;
    int32_t height;
    int32_t stride;
    std::vector<uint8_t> pixels;  // height * stride bytes
};

struct ParsedSkin {
    int32_t layout[SkinLayoutFieldCount];  // missing values (file ends early) are 0
    uint32_t recordSize[SkinRecordCount];  // 0 = absent record
    uint32_t recordOffset[SkinRecordCount];  // where each present record starts in the file
    SkinImage images[SkinRecordCount];
};

// Row stride of a decoded picture: 3 * width rounded up to a multiple of 4.
int32_t SkinRowStride(int32_t width);

// Decodes one image record of `recordSize` (> 0) bytes into `image`. Returns SkinParsed or
// SkinMessageNotValid for a malformed record.
int32_t DecodeSkinImage(const uint8_t* record, uint32_t recordSize, SkinImage* image);

// How many bytes of a file the parser can use, from its first bytes (at least the size table
// when present): the header plus every record. Bytes after that are never read.
size_t SkinFileExtent(const uint8_t* bytes, size_t size);

// Checks and decodes a whole skin file. Returns SkinParsed or a message number; on failure `out`
// holds nothing usable. A file that ends after the version byte parses with the rest at 0;
// every record must be well formed (see skin_format.cpp).
int32_t ParseSkin(const uint8_t* bytes, size_t size, ParsedSkin* out);

// An image to write: width, height and 3 * W * H bytes of bottom-up BGR rows, tightly packed.
// width 0 (or pixels nullptr) writes an absent record.
struct SkinImageSource {
    int32_t width;
    int32_t height;
    const uint8_t* pixels;
};

// The little-endian number of `count` (1..4) bytes at `offset` of a buffer of `size` bytes; bytes beyond
// the end read as 0, so a field cut off by the end of a file keeps the bytes that are there.
uint32_t ReadLittleEndian(const uint8_t* bytes, size_t size, size_t offset, int32_t count);

// Writes a skin file into `out`. Returns 0, or 1 when a layout value or dimension does not fit
// its field or a record is larger than 24 bits can say.
int32_t EncodeSkin(const int32_t layout[SkinLayoutFieldCount], const SkinImageSource images[SkinRecordCount],
                   std::vector<uint8_t>* out);

// A picture as a browser decodes it (red, green, blue, alpha; top row first) into an image record's
// pixels (blue, green, red; bottom row first) at `out`, which holds `outSize` >= 3 * W * H bytes; alpha is
// dropped. Returns 0, or 1 (nothing written) for an empty picture, `rgbaSize` other than 4 * W * H, or
// too little room.
int32_t SkinRowsFromRgba(const uint8_t* rgba, size_t rgbaSize, int32_t width, int32_t height, uint8_t* out,
                         size_t outSize);

// Reads a skin file's bytes into `out`, up to SkinFileExtent (trailing bytes stay unread).
// Returns 0, or 1 when the file cannot be opened.
int32_t ReadSkinFile(const char* path, std::vector<uint8_t>* out);
// Writes bytes to a file. Returns 0, or 1 on any failure.
int32_t WriteFileBytes(const char* path, const std::vector<uint8_t>& bytes);
