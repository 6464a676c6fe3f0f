// test_skin.h: the end-to-end test skin: flat colours that say what is drawn, its layout, and reading it back.
#pragma once

#include <cstdint>
#include <vector>

// Cells in a board row or column.
constexpr int32_t SkinBoardCells = 9;

// Layout of the test skin, in client pixels.
constexpr int32_t SkinTile = 20;
constexpr int32_t SkinPitch = 22;
constexpr int32_t SkinBoardX = 20;
constexpr int32_t SkinBoardY = 60;
constexpr int32_t SkinWidth = 240;
constexpr int32_t SkinHeight = 280;
constexpr int32_t SkinDigitWidth = 8;
constexpr int32_t SkinDigitHeight = 12;
constexpr int32_t SkinScoreGap = 2;
constexpr int32_t SkinScoreX = 20;
constexpr int32_t SkinScoreY = 10;
constexpr int32_t SkinBestX = 140;
constexpr int32_t SkinBestY = 10;
constexpr int32_t SkinClockGap = 1;
constexpr int32_t SkinClockGroupGap = 4;
constexpr int32_t SkinClockX = 20;
constexpr int32_t SkinClockY = 30;
constexpr int32_t SkinTypeWidth = 20;
constexpr int32_t SkinTypeX = 90;
constexpr int32_t SkinTypeY = 30;
constexpr int32_t SkinPreviewWidth = 12;
constexpr int32_t SkinPreviewX[3] = {140, 156, 172};
constexpr int32_t SkinPreviewY = 30;

// The large variants' backgrounds: the same picture in the top-left corner, a marker square in the other.
// The wide one passes the first 1024 x 768 of the back buffer by a few columns yet fits a window on a
// 1024 x 768 screen (which holds no window larger than itself and its frame).
constexpr int32_t SkinLargeWidth = 1920;
constexpr int32_t SkinLargeHeight = 1440;
constexpr int32_t SkinWideWidth = 1030;
constexpr int32_t SkinWideHeight = 700;
constexpr int32_t SkinLargeMarkerSize = 20;
constexpr uint32_t SkinLargeMarkerColor = 0x5A3C1E;

// Colours as 0xRRGGBB. The blue byte names the sheet; red and green name the cell.
constexpr uint32_t SkinBackgroundColor = 0x202020;
constexpr uint32_t SkinEmptyCellColor = 0x183018;
uint32_t BallSpriteColor(int32_t color, int32_t frame);
uint32_t ScoreDigitColor(int32_t digit);
uint32_t ClockDigitColor(int32_t digit);
uint32_t PreviewColor(int32_t color);
uint32_t GameTypeColor(int32_t type);

// What a pixel shows; -1 when it is not a cell of that sheet.
struct BallPixel {
    int32_t color;
    int32_t frame;
};
BallPixel DecodeBallPixel(uint32_t rgb);
int32_t DecodeScoreDigit(uint32_t rgb);
int32_t DecodeClockDigit(uint32_t rgb);
int32_t DecodePreview(uint32_t rgb);
int32_t DecodeGameType(uint32_t rgb);

// Variants of the skin file, for the loader's error messages.
enum SkinVariant : int32_t {
    SkinGood,
    SkinWrongMagic,
    SkinWrongVersion,
    SkinZeroPitch,  // cellPitch 0: every board cell at the same place
    SkinTruncated,  // ends right after the version byte
    SkinLarge,  // a background of SkinLargeWidth x SkinLargeHeight
    SkinWide,  // a background of SkinWideWidth x SkinWideHeight
};
std::vector<uint8_t> BuildTestSkin(int32_t variant);

// Pixel centres of the places the tests read.
int32_t CellCenterX(int32_t col);
int32_t CellCenterY(int32_t row);
int32_t ScorePlaceX(int32_t place);
int32_t BestPlaceX(int32_t place);
int32_t ClockPlaceX(int32_t place);
