// icon_format_test.cpp: the byte layout of the 256-colour icon and its palette reduction.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/icongen/icon_format.h"

namespace {

constexpr size_t PaletteOffset = 6 + 16 + 40;
constexpr size_t XorOffset = PaletteOffset + 256 * 4;
constexpr size_t AndOffset = XorOffset + 32 * 32;
constexpr size_t IconFileSize = AndOffset + 32 * 4;

uint32_t Read32(const std::vector<uint8_t>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint32_t Read16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }

// The colour the file gives the pixel at (x, y) counted from the top.
uint32_t ShownColor(const std::vector<uint8_t>& b, int32_t x, int32_t y)
{
    uint8_t index = b[XorOffset + (31 - y) * 32 + x];
    const uint8_t* entry = &b[PaletteOffset + 4 * index];
    return (uint32_t{entry[2]} << 16) | (uint32_t{entry[1]} << 8) | entry[0];
}
bool Transparent(const std::vector<uint8_t>& b, int32_t x, int32_t y)
{
    return (b[AndOffset + (31 - y) * 4 + x / 8] >> (7 - x % 8)) & 1;
}

TEST(IconFormat, HeadersDescribeOne32By32EightBitImage)
{
    std::vector<IconPixel> pixels(IconPixelCount, IconPixel{10, 20, 30, 255});
    std::vector<uint8_t> b = EncodeIcon(pixels.data());
    ASSERT_EQ(b.size(), IconFileSize);
    // Directory: reserved, type 1 (icon), one image.
    EXPECT_EQ(Read16(b, 0), 0u);
    EXPECT_EQ(Read16(b, 2), 1u);
    EXPECT_EQ(Read16(b, 4), 1u);
    // Entry: 32 x 32, colour count 0 (= 256), planes 1, 8 bits, image size and offset.
    EXPECT_EQ(b[6], 32);
    EXPECT_EQ(b[7], 32);
    EXPECT_EQ(b[8], 0);
    EXPECT_EQ(Read16(b, 10), 1u);
    EXPECT_EQ(Read16(b, 12), 8u);
    EXPECT_EQ(Read32(b, 14), IconFileSize - 22);
    EXPECT_EQ(Read32(b, 18), 22u);
    // BITMAPINFOHEADER: height doubled for the AND mask, uncompressed, 256 colours used.
    EXPECT_EQ(Read32(b, 22), 40u);
    EXPECT_EQ(Read32(b, 26), 32u);
    EXPECT_EQ(Read32(b, 30), 64u);
    EXPECT_EQ(Read16(b, 34), 1u);
    EXPECT_EQ(Read16(b, 36), 8u);
    EXPECT_EQ(Read32(b, 38), 0u);
    EXPECT_EQ(Read32(b, 42), 32u * 32u + 32u * 4u);
    EXPECT_EQ(Read32(b, 54), 256u);
    EXPECT_EQ(ShownColor(b, 0, 0), 0x0A141Eu);
}

TEST(IconFormat, FewColoursStayExactAndRowsRunBottomUp)
{
    // Four quadrants of distinct colours and a transparent top-left corner pixel.
    std::vector<IconPixel> pixels(IconPixelCount);
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            uint8_t q = static_cast<uint8_t>((y < 16 ? 0 : 2) + (x < 16 ? 0 : 1));
            pixels[y * 32 + x] = IconPixel{static_cast<uint8_t>(60 * q), static_cast<uint8_t>(255 - 60 * q), 7, 255};
        }
    }
    pixels[0].a = 0;
    pixels[31 * 32 + 31].a = 127;
    std::vector<uint8_t> b = EncodeIcon(pixels.data());
    EXPECT_EQ(ShownColor(b, 1, 0), 0x00FF07u);
    EXPECT_EQ(ShownColor(b, 31, 0), 0x3CC307u);
    EXPECT_EQ(ShownColor(b, 0, 31), 0x788707u);
    EXPECT_EQ(ShownColor(b, 30, 31), 0xB44B07u);
    EXPECT_TRUE(Transparent(b, 0, 0));
    EXPECT_TRUE(Transparent(b, 31, 31));
    EXPECT_FALSE(Transparent(b, 1, 0));
    EXPECT_FALSE(Transparent(b, 30, 31));
}

TEST(IconFormat, ManyColoursAreReducedToANearPalette)
{
    // 1024 distinct colours: a smooth gradient must come out within a small error everywhere.
    std::vector<IconPixel> pixels(IconPixelCount);
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            pixels[y * 32 + x] = IconPixel{static_cast<uint8_t>(8 * x), static_cast<uint8_t>(8 * y),
                                           static_cast<uint8_t>(4 * (x + y)), 255};
        }
    }
    std::vector<uint8_t> b = EncodeIcon(pixels.data());
    int32_t worst = 0;
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            uint32_t shown = ShownColor(b, x, y);
            const IconPixel& p = pixels[y * 32 + x];
            int32_t dr = static_cast<int32_t>(shown >> 16) - p.r;
            int32_t dg = static_cast<int32_t>((shown >> 8) & 0xFF) - p.g;
            int32_t db = static_cast<int32_t>(shown & 0xFF) - p.b;
            worst = std::max(worst, std::max(std::abs(dr), std::max(std::abs(dg), std::abs(db))));
        }
    }
    EXPECT_LE(worst, 12);
}

}  // namespace
