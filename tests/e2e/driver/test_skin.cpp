// test_skin.cpp: writes the test skin's bytes and turns the colours read from the screen back into what they show.
#include "tests/e2e/driver/test_skin.h"

#include <cstring>

namespace {

constexpr char Magic[] = "Skin4Orvanta";
// The array also holds a terminating zero, so its size is 13; counting 12 keeps that zero out of
// the file and lets the version byte follow the text directly.
constexpr int32_t MagicSize = 12;
constexpr int32_t RecordCount = 6;
constexpr int32_t FrameCount = 25;
constexpr int32_t ColorCount = 7;

// The ball sheet's blue byte; red is FrameRedBase + FrameRedStep * frame, green ColorGreenBase +
// ColorGreenStep * colour.
constexpr uint32_t BallBlue = 0xA5;
// Both channels must stay within a byte for the colours to be reversible: the last frame, 24,
// gives red 4 + 240 = 244, and the last colour, 6, gives green 64 + 144 = 208.
constexpr int32_t FrameRedBase = 4;
constexpr int32_t FrameRedStep = 10;
constexpr int32_t ColorGreenBase = 0x40;
constexpr int32_t ColorGreenStep = 0x18;

// A small sheet: cell i is red, greenBase + greenStep * i, blue; the blue byte tells the sheets apart.
struct Sheet {
    int32_t red;
    int32_t greenBase;
    int32_t greenStep;
    uint32_t blue;
    int32_t cells;
};
// The score and clock sheets agree in red and green, so only the blue byte tells a score digit
// from a clock digit.
constexpr Sheet ScoreSheet{0xF0, 0x10, 0x10, 0x11, 10};
constexpr Sheet ClockSheet{0xF0, 0x10, 0x10, 0x22, 10};
constexpr Sheet PreviewSheet{0xE0, ColorGreenBase, ColorGreenStep, 0x33, ColorCount};
constexpr Sheet TypeSheet{0xD0, 0x20, 0x20, 0x44, 3};

// Cell 3 of ScoreSheet has green 0x10 + 3 * 0x10 = 0x40, giving 0xF04011. The cell is not checked
// here; it must lie in 0 to cells - 1 for DecodeSheet to give it back.
uint32_t SheetColor(const Sheet& sheet, int32_t cell)
{
    uint32_t green = static_cast<uint32_t>(sheet.greenBase + sheet.greenStep * cell);
    return static_cast<uint32_t>(sheet.red) << 16 | green << 8 | sheet.blue;
}

struct Picture {
    int32_t width;
    int32_t height;
    std::vector<uint32_t> rgb;  // top row first
};

Picture MakePicture(int32_t width, int32_t height, uint32_t fill)
{
    return Picture{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, fill)};
}

// Clips at the right and bottom edges only, so x and y must not be negative.
void FillRect(Picture& p, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rgb)
{
    for (int32_t yy = y; yy < y + h && yy < p.height; ++yy)
        for (int32_t xx = x; xx < x + w && xx < p.width; ++xx) p.rgb[static_cast<size_t>(yy) * p.width + xx] = rgb;
}

// Low byte first, and bits above the sixteenth are dropped: 0x1234 is written as 34 12.
void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put24(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v);
    out.push_back(static_cast<uint8_t>(v >> 16));
}

// An image record: an ignored byte, W, H, then blue-green-red pixels with the bottom row first.
std::vector<uint8_t> EncodeRecord(const Picture& p)
{
    std::vector<uint8_t> out;
    out.push_back(0);
    Put16(out, static_cast<uint32_t>(p.width));
    Put16(out, static_cast<uint32_t>(p.height));
    // Pictures are held top row first, so the rows are walked backwards to put the bottom one
    // first. Rows are not padded, which makes a record exactly 5 + 3 * width * height bytes long.
    for (int32_t y = p.height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < p.width; ++x) {
            uint32_t c = p.rgb[static_cast<size_t>(y) * p.width + x];
            out.push_back(static_cast<uint8_t>(c));
            out.push_back(static_cast<uint8_t>(c >> 8));
            out.push_back(static_cast<uint8_t>(c >> 16));
        }
    }
    return out;
}

Picture Strip(const Sheet& sheet, int32_t cellWidth, int32_t height)
{
    Picture p = MakePicture(sheet.cells * cellWidth, height, 0);
    for (int32_t i = 0; i < sheet.cells; ++i) FillRect(p, i * cellWidth, 0, cellWidth, height, SheetColor(sheet, i));
    return p;
}

int32_t Red(uint32_t rgb) { return static_cast<int32_t>((rgb >> 16) & 0xFF); }
int32_t Green(uint32_t rgb) { return static_cast<int32_t>((rgb >> 8) & 0xFF); }
uint32_t Blue(uint32_t rgb) { return rgb & 0xFF; }

// The inverse of SheetColor, by exact match: for ScoreSheet, 0xF04011 leaves 0x40 - 0x10 = 0x30,
// which is cell 3. A blended or foreign colour gives -1.
int32_t DecodeSheet(const Sheet& sheet, uint32_t rgb)
{
    if (Red(rgb) != sheet.red || Blue(rgb) != sheet.blue) return -1;
    int32_t g = Green(rgb) - sheet.greenBase;
    // The sign is tested by itself because a negative multiple of the step also has remainder 0.
    if (g < 0 || g % sheet.greenStep != 0 || g / sheet.greenStep >= sheet.cells) return -1;
    return g / sheet.greenStep;
}

}  // namespace

// Colour 2 in frame 3 has red 4 + 30 = 0x22 and green 0x40 + 0x30 = 0x70, giving 0x2270A5.
uint32_t BallSpriteColor(int32_t color, int32_t frame)
{
    return static_cast<uint32_t>(FrameRedBase + FrameRedStep * frame) << 16 |
           static_cast<uint32_t>(ColorGreenBase + ColorGreenStep * color) << 8 | BallBlue;
}

uint32_t ScoreDigitColor(int32_t digit) { return SheetColor(ScoreSheet, digit); }
uint32_t ClockDigitColor(int32_t digit) { return SheetColor(ClockSheet, digit); }
uint32_t PreviewColor(int32_t color) { return SheetColor(PreviewSheet, color); }
uint32_t GameTypeColor(int32_t type) { return SheetColor(TypeSheet, type); }

// Undoes BallSpriteColor. Both fields are -1 unless blue, red and green all fit, so a half-decoded
// pixel is never returned.
BallPixel DecodeBallPixel(uint32_t rgb)
{
    BallPixel none{-1, -1};
    if (Blue(rgb) != BallBlue) return none;
    int32_t r = Red(rgb) - FrameRedBase;
    int32_t g = Green(rgb) - ColorGreenBase;
    if (r < 0 || r % FrameRedStep != 0 || r / FrameRedStep >= FrameCount || g < 0 || g % ColorGreenStep != 0 ||
        g / ColorGreenStep >= ColorCount)
        return none;
    return BallPixel{g / ColorGreenStep, r / FrameRedStep};
}

int32_t DecodeScoreDigit(uint32_t rgb) { return DecodeSheet(ScoreSheet, rgb); }
int32_t DecodeClockDigit(uint32_t rgb) { return DecodeSheet(ClockSheet, rgb); }
int32_t DecodePreview(uint32_t rgb) { return DecodeSheet(PreviewSheet, rgb); }
int32_t DecodeGameType(uint32_t rgb) { return DecodeSheet(TypeSheet, rgb); }

std::vector<uint8_t> BuildTestSkin(int32_t variant)
{
    // The other variants share the ordinary size and differ only in the bytes written further
    // down.
    int32_t width = variant == SkinLarge ? SkinLargeWidth : variant == SkinWide ? SkinWideWidth : SkinWidth;
    int32_t height = variant == SkinLarge ? SkinLargeHeight : variant == SkinWide ? SkinWideHeight : SkinHeight;
    Picture background = MakePicture(width, height, SkinBackgroundColor);
    if (variant == SkinLarge || variant == SkinWide)
        FillRect(background, width - SkinLargeMarkerSize, height - SkinLargeMarkerSize, SkinLargeMarkerSize,
                 SkinLargeMarkerSize, SkinLargeMarkerColor);
    // The cells are painted at the normal pitch in every variant; SkinZeroPitch changes only the
    // number stored in the layout.
    for (int32_t row = 0; row < SkinBoardCells; ++row)
        for (int32_t col = 0; col < SkinBoardCells; ++col)
            FillRect(background, SkinBoardX + col * SkinPitch, SkinBoardY + row * SkinPitch, SkinTile, SkinTile,
                     SkinEmptyCellColor);
    // Frames run across the sheet and colours run down it.
    Picture balls = MakePicture(FrameCount * SkinTile, ColorCount * SkinTile, 0);
    for (int32_t color = 0; color < ColorCount; ++color)
        for (int32_t frame = 0; frame < FrameCount; ++frame)
            FillRect(balls, frame * SkinTile, color * SkinTile, SkinTile, SkinTile, BallSpriteColor(color, frame));
    // This order fixes both the size table and the record bodies, so the two stay in step.
    Picture pictures[RecordCount] = {
        background,
        balls,
        Strip(ScoreSheet, SkinDigitWidth, SkinDigitHeight),
        Strip(PreviewSheet, SkinPreviewWidth, SkinPreviewWidth),
        Strip(ClockSheet, SkinDigitWidth, SkinDigitHeight),
        Strip(TypeSheet, SkinTypeWidth, SkinDigitHeight),
    };
    // The 21 layout numbers in file order.
    const int32_t layout[21] = {
        SkinTile,          variant == SkinZeroPitch ? 0 : SkinPitch,
        SkinBoardX,        SkinBoardY,
        SkinScoreGap,      SkinScoreX,
        SkinScoreY,        SkinBestX,
        SkinBestY,         SkinClockGap,
        SkinClockGroupGap, SkinClockX,
        SkinClockY,        SkinTypeX,
        SkinTypeY,         SkinPreviewX[0],
        SkinPreviewY,      SkinPreviewX[1],
        SkinPreviewY,      SkinPreviewX[2],
        SkinPreviewY,
    };

    // The records are encoded before anything is written because their sizes come ahead of their
    // bytes.
    std::vector<uint8_t> records[RecordCount];
    for (int32_t i = 0; i < RecordCount; ++i) records[i] = EncodeRecord(pictures[i]);

    std::vector<uint8_t> out(Magic, Magic + MagicSize);
    if (variant == SkinWrongMagic) out[0] = 's';
    out.push_back(variant == SkinWrongVersion ? 1 : 0);
    // This variant ends after 13 bytes, the magic and the version, with no size table, layout or
    // pictures.
    if (variant == SkinTruncated) return out;
    // Each size counts the record's 5 leading bytes as well as its pixels. Six sizes take 18 bytes
    // and the layout 42, so the first record starts at offset 13 + 18 + 42 = 73.
    for (const std::vector<uint8_t>& r : records) Put24(out, static_cast<uint32_t>(r.size()));
    for (int32_t v : layout) Put16(out, static_cast<uint32_t>(v));
    for (const std::vector<uint8_t>& r : records) out.insert(out.end(), r.begin(), r.end());
    return out;
}

// Half a tile is added to land in the middle of the cell, away from its edges. The normal pitch is
// assumed, whatever variant was built.
int32_t CellCenterX(int32_t col) { return SkinBoardX + col * SkinPitch + SkinTile / 2; }
int32_t CellCenterY(int32_t row) { return SkinBoardY + row * SkinPitch + SkinTile / 2; }
int32_t ScorePlaceX(int32_t place) { return SkinScoreX + place * (SkinDigitWidth + SkinScoreGap) + SkinDigitWidth / 2; }
int32_t BestPlaceX(int32_t place) { return SkinBestX + place * (SkinDigitWidth + SkinScoreGap) + SkinDigitWidth / 2; }

// The place must be 0 to 4, counted from the left. The digits form groups of one, two and two, so
// the group gap is added once from place 1 and twice from place 3, on top of the ordinary digit
// gap.
int32_t ClockPlaceX(int32_t place)
{
    const int32_t w = SkinDigitWidth + SkinClockGap;
    const int32_t g = SkinClockGroupGap;
    const int32_t offsets[5] = {0, w + g, 2 * w + g, 3 * w + 2 * g, 4 * w + 2 * g};
    return SkinClockX + offsets[place] + SkinDigitWidth / 2;
}
