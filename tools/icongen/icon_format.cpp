// icon_format.cpp: median-cut quantisation and the byte layout of a 32 x 32, 8-bit .ico file.
#include "tools/icongen/icon_format.h"

#include <algorithm>
#include <cstring>

namespace {

// Reduces a 32 x 32 image to a palette and writes it as an .ico file holding that one image.
// EncodeIcon has QuantizeIcon choose the palette and an index for each pixel, then appends the
// directory, the bitmap header, the palette, the colour rows and the mask rows, in that order.
// Transparency lives only in the mask: pixels with alpha below IconOpaqueAlpha take no part in
// choosing colours. The sizes are constants because the headers state them ahead of the data.
constexpr int32_t IconDirSize = 6;
constexpr int32_t IconEntrySize = 16;
constexpr int32_t InfoHeaderSize = 40;
constexpr int32_t PaletteBytes = IconPaletteSize * 4;
constexpr int32_t XorRowBytes = IconSide;  // one byte per pixel, already 4-aligned
// For a side of 32 this is (32 + 31) / 32 = 1 group of 32 bits, so 4 bytes a row.
constexpr int32_t AndRowBytes = ((IconSide + 31) / 32) * 4;  // one bit per pixel, rows 4-aligned
// With 256 palette entries: 40 + 1024 + 32 * 32 + 4 * 32 = 2216 bytes.
constexpr int32_t ImageBytes = InfoHeaderSize + PaletteBytes + XorRowBytes * IconSide + AndRowBytes * IconSide;
constexpr uint16_t IconResourceType = 1;
constexpr uint16_t BitsPerPixel = 8;

// The end is exclusive. Boxes are not empty, do not overlap and together cover the list, so
// sorting inside one leaves the others as they were.
struct ColorBox {
    int32_t begin;
    int32_t end;  // a range of the sorted colour list
};

uint32_t PackColor(const IconPixel& p) { return (uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | p.b; }
// Channel 0 is red, 1 green and 2 blue, matching the shifts in PackColor.
uint8_t Channel(uint32_t color, int32_t channel) { return static_cast<uint8_t>(color >> (16 - 8 * channel)); }

// Scans the box once per channel for its lowest and highest value. On a tie the earlier channel
// wins; a box of one colour gives channel 0 and a range of 0.
int32_t WidestChannel(const std::vector<uint32_t>& colors, const ColorBox& box, int32_t* range)
{
    int32_t best = 0;
    *range = -1;
    for (int32_t channel = 0; channel < 3; ++channel) {
        int32_t low = 255, high = 0;
        for (int32_t i = box.begin; i < box.end; ++i) {
            int32_t v = Channel(colors[i], channel);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        if (high - low > *range) {
            *range = high - low;
            best = channel;
        }
    }
    return best;
}

// Low byte first, as the file format needs, whatever the byte order of the machine. Bits above the
// lower 16 are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFFu);
    Put16(out, v >> 16);
}

}  // namespace

void QuantizeIcon(const IconPixel* pixels, IconPalette* palette, uint8_t* indices)
{
    // Entries beyond the last box stay black.
    std::memset(palette, 0, sizeof *palette);
    // Every opaque pixel's colour once per pixel, so a box's mean is weighted by how often colours occur.
    std::vector<uint32_t> colors;
    for (int32_t i = 0; i < IconPixelCount; ++i) {
        if (pixels[i].a >= IconOpaqueAlpha) {
            colors.push_back(PackColor(pixels[i]));
        }
    }
    std::vector<ColorBox> boxes;
    if (!colors.empty()) {
        std::sort(colors.begin(), colors.end());
        boxes.push_back(ColorBox{0, static_cast<int32_t>(colors.size())});
    }
    // Split the box with the widest channel range at its median until the palette is full.
    while (static_cast<int32_t>(boxes.size()) < IconPaletteSize) {
        int32_t chosen = -1, chosenRange = 0, chosenChannel = 0;
        for (int32_t i = 0; i < static_cast<int32_t>(boxes.size()); ++i) {
            int32_t range = 0;
            int32_t channel = WidestChannel(colors, boxes[i], &range);
            // The range starts at 0 and must be exceeded, so a box of a single colour is not
            // chosen. Every split therefore has two different values to part.
            if (range > chosenRange) {
                chosen = i;
                chosenRange = range;
                chosenChannel = channel;
            }
        }
        if (chosen < 0) {
            break;  // every box holds one colour: the palette is exact
        }
        ColorBox box = boxes[chosen];
        // Median order is needed on the chosen channel alone, and only within this box.
        std::sort(colors.begin() + box.begin, colors.begin() + box.end, [chosenChannel](uint32_t x, uint32_t y) {
            return Channel(x, chosenChannel) < Channel(y, chosenChannel);
        });
        int32_t middle = box.begin + (box.end - box.begin) / 2;
        // Keep equal values on one side, so both halves have a range of their own.
        uint8_t pivot = Channel(colors[middle], chosenChannel);
        // For 10, 20, 20, 20, 30 the middle is 2 and moves back to 1, giving 10 and 20, 20, 20,
        // 30.
        while (middle > box.begin && Channel(colors[middle - 1], chosenChannel) == pivot) {
            --middle;
        }
        // Moving back reached the start, so the split goes after the equal values instead: 10, 10,
        // 10, 30 parts into 10, 10, 10 and 30. The box's range is above 0, so a larger value
        // follows and neither half is empty.
        if (middle == box.begin) {
            while (middle < box.end && Channel(colors[middle], chosenChannel) == pivot) {
                ++middle;
            }
        }
        boxes[chosen] = ColorBox{box.begin, middle};
        boxes.push_back(ColorBox{middle, box.end});
    }
    for (int32_t i = 0; i < static_cast<int32_t>(boxes.size()); ++i) {
        uint64_t sum[3] = {0, 0, 0};
        for (int32_t c = boxes[i].begin; c < boxes[i].end; ++c) {
            for (int32_t channel = 0; channel < 3; ++channel) {
                sum[channel] += Channel(colors[c], channel);
            }
        }
        uint64_t count = static_cast<uint64_t>(boxes[i].end - boxes[i].begin);
        // Adding half the count rounds to the nearest value: a sum of 5 over 2 pixels gives (5 +
        // 1) / 2 = 3. The count cannot be 0, since no box is empty.
        palette->r[i] = static_cast<uint8_t>((sum[0] + count / 2) / count);
        palette->g[i] = static_cast<uint8_t>((sum[1] + count / 2) / count);
        palette->b[i] = static_cast<uint8_t>((sum[2] + count / 2) / count);
    }
    int32_t used = std::max<int32_t>(1, static_cast<int32_t>(boxes.size()));
    for (int32_t i = 0; i < IconPixelCount; ++i) {
        indices[i] = 0;
        // A transparent pixel keeps index 0, which may be a real colour of the image; the mask in
        // EncodeIcon is what marks it.
        if (pixels[i].a < IconOpaqueAlpha) {
            continue;
        }
        int32_t bestDistance = INT32_MAX;
        for (int32_t p = 0; p < used; ++p) {
            int32_t dr = pixels[i].r - palette->r[p];
            int32_t dg = pixels[i].g - palette->g[p];
            int32_t db = pixels[i].b - palette->b[p];
            // Each pixel takes the nearest entry, not necessarily that of the box its colour fell
            // in. The largest distance is 3 * 255 * 255 = 195075, well within 32 bits, and a tie
            // goes to the lower index.
            int32_t distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                indices[i] = static_cast<uint8_t>(p);
            }
        }
    }
}

std::vector<uint8_t> EncodeIcon(const IconPixel* pixels)
{
    IconPalette palette;
    uint8_t indices[IconPixelCount];
    QuantizeIcon(pixels, &palette, indices);

    std::vector<uint8_t> out;
    out.reserve(IconDirSize + IconEntrySize + ImageBytes);
    // The directory: a reserved zero, the resource type and a count of one image, followed by that
    // image's entry.
    Put16(out, 0);
    Put16(out, IconResourceType);
    Put16(out, 1);
    out.push_back(static_cast<uint8_t>(IconSide));
    out.push_back(static_cast<uint8_t>(IconSide));
    out.push_back(0);  // colour count: 0 stands for 256
    out.push_back(0);
    Put16(out, 1);
    Put16(out, BitsPerPixel);
    Put32(out, ImageBytes);
    // The image starts right after the directory and its single entry, at 6 + 16 = 22.
    Put32(out, IconDirSize + IconEntrySize);

    // The bitmap header begins here; its field order and widths are fixed by the format.
    Put32(out, InfoHeaderSize);
    Put32(out, IconSide);
    Put32(out, 2 * IconSide);  // an icon's height counts the XOR and the AND rows
    Put16(out, 1);
    Put16(out, BitsPerPixel);
    // Zero means uncompressed pixels.
    Put32(out, 0);
    Put32(out, XorRowBytes * IconSide + AndRowBytes * IconSide);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, IconPaletteSize);
    Put32(out, 0);
    for (int32_t i = 0; i < IconPaletteSize; ++i) {
        // Palette entries are stored blue first, with a reserved fourth byte.
        out.push_back(palette.b[i]);
        out.push_back(palette.g[i]);
        out.push_back(palette.r[i]);
        out.push_back(0);
    }
    // Bitmap rows are stored from the bottom up, in the colour data and the mask alike.
    for (int32_t row = IconSide - 1; row >= 0; --row) {
        for (int32_t col = 0; col < IconSide; ++col) {
            out.push_back(indices[row * IconSide + col]);
        }
    }
    for (int32_t row = IconSide - 1; row >= 0; --row) {
        uint8_t bits[AndRowBytes] = {};
        for (int32_t col = 0; col < IconSide; ++col) {
            if (pixels[row * IconSide + col].a < IconOpaqueAlpha) {
                // A set bit marks a transparent pixel, and the leftmost pixel is the top bit:
                // column 10 sets 0x20 in byte 1.
                bits[col / 8] |= static_cast<uint8_t>(0x80u >> (col % 8));
            }
        }
        out.insert(out.end(), bits, bits + AndRowBytes);
    }
    return out;
}
