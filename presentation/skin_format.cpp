// skin_format.cpp: parsing and writing skin files over memory buffers, and reading them from disk.
#include "presentation/skin_format.h"

#include <cstdio>
#include <cstring>

uint32_t ReadLittleEndian(const uint8_t* bytes, size_t size, size_t offset, int32_t count)
{
    uint32_t value = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (offset + i < size) {
            value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
        }
    }
    return value;
}

namespace {

void PutNumber(uint8_t* at, uint32_t value, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

}  // namespace

// A record must be exactly its header plus 3 * W * H pixel bytes with W and H at least 1, so the
// buffer (H * stride, under twice the record's size) is always justified by bytes in the file.
int32_t DecodeSkinImage(const uint8_t* record, uint32_t recordSize, SkinImage* image)
{
    if (recordSize < static_cast<uint32_t>(SkinRecordHeaderSize)) {
        return SkinMessageNotValid;
    }
    uint32_t width = ReadLittleEndian(record, recordSize, SkinRecordWidthOffset, SkinRecordDimensionBytes);
    uint32_t height = ReadLittleEndian(record, recordSize, SkinRecordHeightOffset, SkinRecordDimensionBytes);
    if (width == 0 || height == 0) {
        return SkinMessageNotValid;
    }
    // Both are at most 65535, so the product fits 64 bits with room to spare.
    uint64_t packedRow = static_cast<uint64_t>(width) * SkinBytesPerPixel;
    if (packedRow * height != recordSize - SkinRecordHeaderSize) {
        return SkinMessageNotValid;
    }
    int32_t stride = SkinRowStride(static_cast<int32_t>(width));
    image->present = 1;
    image->width = static_cast<int32_t>(width);
    image->height = static_cast<int32_t>(height);
    image->stride = stride;
    // Each packed row goes once to its place, its padding after it: a large skin's pictures are
    // megabytes, and every pass over them shows in how soon the game starts.
    const uint8_t* packed = record + SkinRecordHeaderSize;
    size_t row = static_cast<size_t>(packedRow);
    size_t padding = static_cast<size_t>(stride) - row;
    std::vector<uint8_t>& pixels = image->pixels;
    pixels.clear();
    pixels.reserve(static_cast<size_t>(stride) * height);
    for (size_t r = 0; r < height; ++r) {
        pixels.insert(pixels.end(), packed + r * row, packed + (r + 1) * row);
        pixels.insert(pixels.end(), padding, 0);
    }
    return SkinParsed;
}

int32_t SkinRowStride(int32_t width) { return (width * SkinBytesPerPixel + 3) / 4 * 4; }

size_t SkinFileExtent(const uint8_t* bytes, size_t size)
{
    size_t extent = SkinHeaderSize;
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        extent += ReadLittleEndian(bytes, size, SkinRecordSizeOffset + i * SkinRecordSizeBytes, SkinRecordSizeBytes);
    }
    return extent;
}

// Choices for what the format leaves open:
// - a file shorter than the magic and version (13 bytes) is not a skin file: message 2;
// - a file that ends after the version byte is a skin: missing sizes and layout numbers are 0,
//   so every record is absent;
// - a malformed record (size 1..4, pixel bytes other than 3 * W * H, W or H of 0, or running
//   past the end of the file) refuses the whole skin with message 2, before anything of the
//   current skin changes; the pixels of an accepted record are therefore all from the file;
// - bytes after the last record are ignored.
int32_t ParseSkin(const uint8_t* bytes, size_t size, ParsedSkin* out)
{
    for (SkinImage& image : out->images) {
        image.present = 0;
        image.width = 0;
        image.height = 0;
        image.stride = 0;
        image.pixels.clear();
    }
    std::memset(out->layout, 0, sizeof out->layout);
    std::memset(out->recordSize, 0, sizeof out->recordSize);
    std::memset(out->recordOffset, 0, sizeof out->recordOffset);

    if (size < static_cast<size_t>(SkinMagicSize) + 1 || std::memcmp(bytes, SkinMagic, SkinMagicSize) != 0) {
        return SkinMessageNotValid;
    }
    if (bytes[SkinVersionOffset] != SkinVersion) {
        return SkinMessageBadVersion;
    }
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        out->layout[i] = static_cast<int32_t>(
            ReadLittleEndian(bytes, size, SkinLayoutOffset + i * SkinLayoutFieldBytes, SkinLayoutFieldBytes));
    }
    size_t offset = SkinHeaderSize;
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        uint32_t recordSize =
            ReadLittleEndian(bytes, size, SkinRecordSizeOffset + i * SkinRecordSizeBytes, SkinRecordSizeBytes);
        out->recordSize[i] = recordSize;
        if (recordSize == 0) {
            continue;
        }
        if (offset > size || recordSize > size - offset) {
            return SkinMessageNotValid;
        }
        out->recordOffset[i] = static_cast<uint32_t>(offset);
        int32_t result = DecodeSkinImage(bytes + offset, recordSize, &out->images[i]);
        if (result != SkinParsed) {
            return result;
        }
        offset += recordSize;
    }
    return SkinParsed;
}

int32_t EncodeSkin(const int32_t layout[SkinLayoutFieldCount], const SkinImageSource images[SkinRecordCount],
                   std::vector<uint8_t>* out)
{
    uint32_t sizes[SkinRecordCount];
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        const SkinImageSource& image = images[i];
        sizes[i] = 0;
        if (image.width == 0 || image.pixels == nullptr) {
            continue;
        }
        if (image.width < 0 || image.width > SkinMaxDimension || image.height <= 0 || image.height > SkinMaxDimension) {
            return 1;
        }
        uint64_t recordSize =
            static_cast<uint64_t>(image.width) * image.height * SkinBytesPerPixel + SkinRecordHeaderSize;
        if (recordSize > SkinMaxRecordSize) {
            return 1;
        }
        sizes[i] = static_cast<uint32_t>(recordSize);
    }
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        if (layout[i] < 0 || layout[i] > SkinMaxLayoutValue) {
            return 1;
        }
    }
    size_t total = SkinHeaderSize;
    for (uint32_t recordSize : sizes) {
        total += recordSize;
    }
    out->assign(total, 0);
    uint8_t* at = out->data();
    std::memcpy(at, SkinMagic, SkinMagicSize);
    at[SkinVersionOffset] = SkinVersion;
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        PutNumber(at + SkinRecordSizeOffset + i * SkinRecordSizeBytes, sizes[i], SkinRecordSizeBytes);
    }
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        PutNumber(at + SkinLayoutOffset + i * SkinLayoutFieldBytes, static_cast<uint32_t>(layout[i]),
                  SkinLayoutFieldBytes);
    }
    at += SkinHeaderSize;
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        if (sizes[i] == 0) {
            continue;
        }
        const SkinImageSource& image = images[i];
        // The first byte of a record is not interpreted; it is written as 0.
        PutNumber(at + SkinRecordWidthOffset, static_cast<uint32_t>(image.width), SkinRecordDimensionBytes);
        PutNumber(at + SkinRecordHeightOffset, static_cast<uint32_t>(image.height), SkinRecordDimensionBytes);
        std::memcpy(at + SkinRecordHeaderSize, image.pixels, sizes[i] - SkinRecordHeaderSize);
        at += sizes[i];
    }
    return 0;
}

int32_t SkinRowsFromRgba(const uint8_t* rgba, size_t rgbaSize, int32_t width, int32_t height, uint8_t* out,
                         size_t outSize)
{
    if (rgba == nullptr || out == nullptr || width <= 0 || height <= 0 || width > SkinMaxDimension ||
        height > SkinMaxDimension) {
        return 1;
    }
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (rgbaSize != 4 * pixels || outSize < 3 * pixels) {
        return 1;
    }
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* from = rgba + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        uint8_t* to = out + static_cast<size_t>(y) * static_cast<size_t>(width) * SkinBytesPerPixel;
        for (int32_t x = 0; x < width; ++x, from += 4, to += SkinBytesPerPixel) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return 0;
}

int32_t ReadSkinFile(const char* path, std::vector<uint8_t>* out)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return 1;
    }
    // The header tells how much there is to read; the buffer grows with what actually arrives,
    // so a short file that claims huge records costs no more memory than its own size.
    constexpr size_t Chunk = 1 << 20;
    size_t extent = SkinHeaderSize;
    size_t got = 0;
    out->clear();
    while (got < extent) {
        size_t want = extent - got < Chunk ? extent - got : Chunk;
        out->resize(got + want);
        size_t read = std::fread(out->data() + got, 1, want, file);
        got += read;
        if (got >= static_cast<size_t>(SkinHeaderSize) && extent == static_cast<size_t>(SkinHeaderSize)) {
            extent = SkinFileExtent(out->data(), got);
        }
        if (read < want) {
            break;
        }
    }
    out->resize(got);
    std::fclose(file);
    return 0;
}

int32_t WriteFileBytes(const char* path, const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return 1;
    }
    size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    int32_t closed = std::fclose(file);
    return (written == bytes.size() && closed == 0) ? 0 : 1;
}
