// test_skin.h: a small flat-colour skin built in the tests with the encoder, whose pixels say what they are.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "presentation/skin_format.h"

// A picture to encode, kept top-down as 0xRRGGBB for easy reading.
struct TestPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

TestPicture MakePicture(int32_t width, int32_t height, const std::function<uint32_t(int32_t x, int32_t y)>& color);

// The fixture's pictures: every background pixel is 0x10YYXX (its own position), every ball sprite
// 0x8C00B0 with c = colour in red's low bits and the frame in green, and each cell of the small sheets
// one flat colour naming the sheet (red) and the cell (green).
uint32_t BackgroundColor(int32_t x, int32_t y);
uint32_t BallColorOf(int32_t color, int32_t frame);
uint32_t ScoreDigitColor(int32_t digit);
uint32_t NextColorColor(int32_t color);
uint32_t ClockDigitColor(int32_t digit);
uint32_t GameTypeColor(int32_t type);

// Fixture geometry.
constexpr int32_t TestTile = 10;
constexpr int32_t TestPitch = 12;
constexpr int32_t TestBoardX = 40;
constexpr int32_t TestBoardY = 20;
constexpr int32_t TestBackgroundWidth = 200;
constexpr int32_t TestBackgroundHeight = 150;
constexpr int32_t TestScoreDigitWidth = 6;
constexpr int32_t TestScoreDigitHeight = 8;
constexpr int32_t TestClockDigitWidth = 5;
constexpr int32_t TestClockDigitHeight = 7;
constexpr int32_t TestPreviewCell = 8;
constexpr int32_t TestGameTypeWidth = 12;
constexpr int32_t TestGameTypeHeight = 8;

struct TestSkin {
    std::array<int32_t, SkinLayoutFieldCount> layout;
    std::array<TestPicture, SkinRecordCount> pictures;  // width 0 = absent record
};

TestSkin MakeTestSkin();
std::vector<uint8_t> EncodeTestSkin(const TestSkin& skin);

// A file for this test only (named after the running test), holding `bytes`; returns its path.
std::string WriteTestFile(const std::string& name, const std::vector<uint8_t>& bytes);

// Resets the game, the options, the layout and the memory surface.
void ResetPresentation();
