// image_files.cpp: PNG through libpng's simplified interface, and a bounded 24-bit BMP reader.
#include "tools/skintool/image_files.h"

#include <png.h>

#include <cstdio>
#include <cstring>

#include "presentation/skin_format.h"

namespace {

// Converts between picture files and the pixel order a skin record stores. ReadPictureFile looks
// at the first eight bytes and then takes one of two routes: a PNG is handed to libpng by its
// path, while a BMP is loaded whole and passed to DecodeBmp. Both routes run CheckSize before they
// size the pixel buffer, so the dimensions a header claims cannot cause a huge allocation.
// WritePngFile goes the other way, and both directions use a negative stride to flip PNG rows.
constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int32_t BmpFileHeaderSize = 14;
constexpr int32_t BmpInfoHeaderSize = 40;  // the smallest header with the fields read below
constexpr int32_t BmpPixelOffsetAt = 10;
constexpr int32_t BmpWidthAt = 18;
constexpr int32_t BmpHeightAt = 22;
constexpr int32_t BmpPlanesAt = 26;
constexpr int32_t BmpBitsAt = 28;
constexpr int32_t BmpCompressionAt = 30;
// The info header follows the 14-byte file header and starts with its own size. The offsets here
// count from the start of the file.
constexpr int32_t BmpHeaderSizeAt = 14;
// A BMP for the largest record, with row padding, stays well under this.
constexpr long MaxBmpFileSize = 64L << 20;

// A field of the BMP header, which the caller has checked is there.
uint32_t Little(const uint8_t* p, int32_t count) { return ReadLittleEndian(p, static_cast<size_t>(count), 0, count); }

// The sides are tested before the product, which keeps the multiplication well inside 64 bits.
// 2364 x 2364 needs 16765488 bytes and passes; 2365 x 2365 needs 16779675 and is refused.
int32_t CheckSize(int64_t width, int64_t height, std::string* error)
{
    if (width <= 0 || height <= 0) {
        *error = "the picture has no pixels";
        return 1;
    }
    if (width > PictureMaxSide || height > PictureMaxSide ||
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3 > PictureMaxPixelBytes) {
        *error = "the picture is too large for a skin record (" + std::to_string(width) + " x " +
                 std::to_string(height) + ")";
        return 1;
    }
    return 0;
}

int32_t ReadPng(const char* path, SkinPicture* picture, std::string* error)
{
    png_image image;
    // libpng expects a zeroed struct with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        *error = std::string("damaged PNG: ") + image.message;
        png_image_free(&image);
        return 1;
    }
    if (CheckSize(image.width, image.height, error) != 0) {
        // A successful begin leaves libpng holding its read state, so leaving before the finish
        // call has to release it.
        png_image_free(&image);
        return 1;
    }
    // Set after the begin call, which fills in the file's own format; the finish call converts to
    // the one set here.
    image.format = PNG_FORMAT_BGR;
    picture->width = static_cast<int32_t>(image.width);
    picture->height = static_cast<int32_t>(image.height);
    // The zeros matter: with no background colour given, libpng blends transparent pixels onto
    // what the buffer already holds, which makes it black.
    picture->pixels.assign(static_cast<size_t>(image.width) * image.height * 3, 0);
    // A negative stride asks for the bottom row first, as the skin record stores it.
    png_int_32 stride = -static_cast<png_int_32>(image.width * 3);
    if (!png_image_finish_read(&image, nullptr, picture->pixels.data(), stride, nullptr)) {
        *error = std::string("damaged PNG: ") + image.message;
        png_image_free(&image);
        return 1;
    }
    // No free is needed here, since png_image_finish_read releases the image itself.
    return 0;
}

}  // namespace

int32_t DecodeBmp(const uint8_t* bytes, size_t size, SkinPicture* picture, std::string* error)
{
    // The size is tested first, so an empty buffer is not read.
    if (size < static_cast<size_t>(BmpFileHeaderSize + BmpInfoHeaderSize) || bytes[0] != 'B' || bytes[1] != 'M') {
        *error = "not a BMP file, or its headers are cut short";
        return 1;
    }
    uint32_t headerSize = Little(bytes + BmpHeaderSizeAt, 4);
    if (headerSize < static_cast<uint32_t>(BmpInfoHeaderSize)) {
        *error = "BMP with an old-style header; save it as a Windows 24-bit BMP";
        return 1;
    }
    // Both fields are signed, and a negative height marks a top-down file: a stored -100 means 100
    // rows, top row first. Widening to 64 bits first lets even the lowest 32-bit value be negated.
    int64_t width = static_cast<int32_t>(Little(bytes + BmpWidthAt, 4));
    int64_t height = static_cast<int32_t>(Little(bytes + BmpHeightAt, 4));
    int32_t topDown = height < 0;
    if (topDown) {
        height = -height;
    }
    if (Little(bytes + BmpPlanesAt, 2) != 1 || Little(bytes + BmpBitsAt, 2) != 24 ||
        Little(bytes + BmpCompressionAt, 4) != 0) {
        *error = "only uncompressed 24-bit BMP files are read";
        return 1;
    }
    if (CheckSize(width, height, error) != 0) {
        return 1;
    }
    uint64_t row = static_cast<uint64_t>(width) * 3;
    // File rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and a stride of 16,
    // 4 pixels take 12 and need no padding.
    uint64_t stride = (row + 3) / 4 * 4;
    uint64_t offset = Little(bytes + BmpPixelOffsetAt, 4);
    // Testing the offset first keeps the unsigned subtraction from wrapping.
    if (offset > size || stride * static_cast<uint64_t>(height) > size - offset) {
        *error = "the BMP file ends before its last pixel row";
        return 1;
    }
    picture->width = static_cast<int32_t>(width);
    picture->height = static_cast<int32_t>(height);
    picture->pixels.resize(static_cast<size_t>(row * height));
    for (int64_t r = 0; r < height; ++r) {
        int64_t source = topDown ? height - 1 - r : r;  // r counts from the bottom
        std::memcpy(picture->pixels.data() + r * row, bytes + offset + source * stride, static_cast<size_t>(row));
    }
    return 0;
}

int32_t ReadPictureFile(const char* path, SkinPicture* picture, std::string* error)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        *error = "cannot open the file";
        return 1;
    }
    uint8_t head[8] = {};
    size_t got = std::fread(head, 1, sizeof head, file);
    if (got == sizeof head && std::memcmp(head, PngSignature, sizeof head) == 0) {
        // ReadPng opens the path again itself, so this handle is finished with.
        std::fclose(file);
        return ReadPng(path, picture, error);
    }
    if (got < 2 || head[0] != 'B' || head[1] != 'M') {
        std::fclose(file);
        *error = "neither a PNG nor a BMP file";
        return 1;
    }
    std::vector<uint8_t> bytes;
    int32_t failed = std::fseek(file, 0, SEEK_END) != 0;
    long length = failed ? -1 : std::ftell(file);
    // The limit is applied before the allocation, and the second seek goes back over the bytes
    // already read for the signature.
    if (length < 0 || length > MaxBmpFileSize || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        *error = "the BMP file is unreadable or far too large for a skin record";
        return 1;
    }
    bytes.resize(static_cast<size_t>(length));
    got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    // Passes the count actually read, so a short read is judged as a file that ends early.
    return DecodeBmp(bytes.data(), got, picture, error);
}

// The caller must supply 3 * width * height bytes of pixels; the size is not checked here.
int32_t WritePngFile(const char* path, const SkinPicture& picture)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_BGR;
    png_int_32 stride = -static_cast<png_int_32>(picture.width * 3);
    int32_t written = png_image_write_to_file(&image, path, 0, picture.pixels.data(), stride, nullptr);
    png_image_free(&image);
    return written ? 0 : 1;
}
