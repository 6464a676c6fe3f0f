// webskin_main.cpp: orvanta_webskin: a skin file packed for the web page, its pictures as lossless WebP
// (or PNG) files that the browser decodes itself and the page turns back into the skin file's very bytes.
//
// The package: "OSKP", a version byte, the skin file's size (32-bit little-endian), then pieces until
// the end, each either copied bytes (kind 0, a 32-bit length, the bytes) or one picture record's pixels
// (kind 1 for a PNG, 2 for a lossless WebP: 16-bit width and height, a 32-bit length, the picture of
// width x height RGB pixels, top row first), which stand for 3 * width * height bytes of bottom-up
// blue-green-red rows. Each picture goes as the smaller of the two; --png writes PNG only. With --still the package
// holds the skin with every ball frame but the resting one and the marker drawn as the resting one:
// a small skin to show while the whole one arrives, since an animation frame compresses to nearly
// nothing when it repeats the frame beside it.
#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "presentation/skin_format.h"

namespace {

constexpr char PackageMagic[] = "OSKP";
constexpr int32_t PackageMagicSize = 4;
constexpr uint8_t PackageVersion = 1;
constexpr uint8_t PieceBytes = 0;
constexpr uint8_t PiecePng = 1;
constexpr uint8_t PieceWebp = 2;

void PutLittleEndian(std::vector<uint8_t>* out, uint32_t value, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        out->push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void PutBytes(std::vector<uint8_t>* out, const uint8_t* bytes, size_t size)
{
    if (size == 0) {
        return;
    }
    out->push_back(PieceBytes);
    PutLittleEndian(out, static_cast<uint32_t>(size), 4);
    out->insert(out->end(), bytes, bytes + size);
}

// A PNG of bottom-up BGR rows, as the skin record holds them. 0, or 1 when libpng refuses.
int32_t EncodePng(const uint8_t* pixels, int32_t width, int32_t height, std::vector<uint8_t>* png)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_BGR;
    png_int_32 stride = -static_cast<png_int_32>(width * SkinBytesPerPixel);
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, pixels, stride, nullptr)) {
        return 1;
    }
    png->assign(size, 0);
    if (!png_image_write_to_memory(&image, png->data(), &size, 0, pixels, stride, nullptr)) {
        return 1;
    }
    png->resize(size);
    return 0;
}

// The PNG read back must give the record's bytes exactly, or the page would build another skin.
bool PngGivesBack(const std::vector<uint8_t>& png, const uint8_t* pixels, int32_t width, int32_t height)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return false;
    }
    image.format = PNG_FORMAT_BGR;
    size_t size = static_cast<size_t>(width) * height * SkinBytesPerPixel;
    std::vector<uint8_t> back(size);
    png_int_32 stride = -static_cast<png_int_32>(width * SkinBytesPerPixel);
    bool read = image.width == static_cast<png_uint_32>(width) && image.height == static_cast<png_uint_32>(height) &&
                png_image_finish_read(&image, nullptr, back.data(), stride, nullptr);
    png_image_free(&image);
    return read && std::memcmp(back.data(), pixels, size) == 0;
}

// A lossless WebP of bottom-up BGR rows, every pixel kept exactly. 0, or 1 when libwebp refuses.
int32_t EncodeWebp(const uint8_t* pixels, int32_t width, int32_t height, std::vector<uint8_t>* webp)
{
    size_t rowBytes = static_cast<size_t>(width) * SkinBytesPerPixel;
    std::vector<uint8_t> topDown(rowBytes * height);
    for (int32_t y = 0; y < height; ++y) {
        std::memcpy(topDown.data() + rowBytes * y, pixels + rowBytes * (height - 1 - y), rowBytes);
    }
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) {
        return 1;
    }
    config.lossless = 1;
    config.exact = 1;
    config.quality = 100;
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    int32_t failed =
        !WebPPictureImportBGR(&picture, topDown.data(), static_cast<int>(rowBytes)) || !WebPEncode(&config, &picture);
    if (!failed) {
        webp->assign(writer.mem, writer.mem + writer.size);
    }
    WebPMemoryWriterClear(&writer);
    WebPPictureFree(&picture);
    return failed;
}

bool WebpGivesBack(const std::vector<uint8_t>& webp, const uint8_t* pixels, int32_t width, int32_t height)
{
    int decodedWidth = 0;
    int decodedHeight = 0;
    uint8_t* back = WebPDecodeBGR(webp.data(), webp.size(), &decodedWidth, &decodedHeight);
    if (back == nullptr) {
        return false;
    }
    bool same = decodedWidth == width && decodedHeight == height;
    size_t rowBytes = static_cast<size_t>(width) * SkinBytesPerPixel;
    for (int32_t y = 0; same && y < height; ++y) {
        same = std::memcmp(back + rowBytes * y, pixels + rowBytes * (height - 1 - y), rowBytes) == 0;
    }
    WebPFree(back);
    return same;
}

// Every ball frame but the resting one and the marker becomes the resting frame, in each colour's row.
void StillBalls(uint8_t* pixels, int32_t width, int32_t height, int32_t tile)
{
    if (tile <= 0 || width < BallSheetFrames * tile) {
        return;
    }
    size_t rowBytes = static_cast<size_t>(width) * SkinBytesPerPixel;
    size_t tileBytes = static_cast<size_t>(tile) * SkinBytesPerPixel;
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = pixels + rowBytes * y;
        for (int32_t frame = 0; frame < BallSheetFrames; ++frame) {
            if (frame != FrameRest && frame != FrameMarker) {
                std::memcpy(row + tileBytes * frame, row + tileBytes * FrameRest, tileBytes);
            }
        }
    }
}

int32_t Pack(const char* inPath, const char* outPath, bool still, bool png)
{
    std::vector<uint8_t> file;
    if (ReadSkinFile(inPath, &file) != 0) {
        std::fprintf(stderr, "orvanta_webskin: cannot read %s\n", inPath);
        return 1;
    }
    ParsedSkin skin;
    if (ParseSkin(file.data(), file.size(), &skin) != SkinParsed) {
        std::fprintf(stderr, "orvanta_webskin: %s is not a valid skin\n", inPath);
        return 1;
    }
    std::vector<uint8_t> out(PackageMagic, PackageMagic + PackageMagicSize);
    out.push_back(PackageVersion);
    PutLittleEndian(&out, static_cast<uint32_t>(file.size()), 4);
    size_t done = 0;
    for (int32_t role = 0; role < SkinRecordCount; ++role) {
        if (skin.recordSize[role] == 0) {
            continue;
        }
        const SkinImage& picture = skin.images[role];
        size_t pixelsAt = skin.recordOffset[role] + SkinRecordHeaderSize;
        size_t pixelBytes = static_cast<size_t>(picture.width) * picture.height * SkinBytesPerPixel;
        if (pixelBytes == 0 || pixelsAt < done || pixelsAt + pixelBytes > file.size()) {
            continue;
        }
        uint8_t* pixels = file.data() + pixelsAt;
        if (still && role == RoleBalls) {
            StillBalls(pixels, picture.width, picture.height, skin.layout[FieldTileSize]);
        }
        // Each picture as whichever is smaller: WebP mostly, PNG where a frame repeats the one beside it
        // (deflate finds the copy, WebP's lossless coding less well).
        std::vector<uint8_t> packed;
        std::vector<uint8_t> webp;
        bool exact = EncodePng(pixels, picture.width, picture.height, &packed) == 0 &&
                     PngGivesBack(packed, pixels, picture.width, picture.height);
        uint8_t kind = PiecePng;
        if (exact && !png && EncodeWebp(pixels, picture.width, picture.height, &webp) == 0 &&
            webp.size() < packed.size() && WebpGivesBack(webp, pixels, picture.width, picture.height)) {
            packed.swap(webp);
            kind = PieceWebp;
        }
        if (!exact) {
            std::fprintf(stderr, "orvanta_webskin: picture %d of %s does not pack losslessly\n", role, inPath);
            return 1;
        }
        PutBytes(&out, file.data() + done, pixelsAt - done);
        out.push_back(kind);
        PutLittleEndian(&out, static_cast<uint32_t>(picture.width), 2);
        PutLittleEndian(&out, static_cast<uint32_t>(picture.height), 2);
        PutLittleEndian(&out, static_cast<uint32_t>(packed.size()), 4);
        out.insert(out.end(), packed.begin(), packed.end());
        done = pixelsAt + pixelBytes;
    }
    PutBytes(&out, file.data() + done, file.size() - done);
    if (WriteFileBytes(outPath, out) != 0) {
        std::fprintf(stderr, "orvanta_webskin: cannot write %s\n", outPath);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    bool still = false;
    bool png = false;
    int32_t at = 1;
    for (; at < argc - 2; ++at) {
        if (std::strcmp(argv[at], "--still") == 0) {
            still = true;
        } else if (std::strcmp(argv[at], "--png") == 0) {
            png = true;
        } else {
            break;
        }
    }
    if (at != argc - 2) {
        std::fprintf(stderr, "usage: orvanta_webskin [--still] [--png] <in.skn> <out.skp>\n");
        return 2;
    }
    return Pack(argv[at], argv[at + 1], still, png);
}
