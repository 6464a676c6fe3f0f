// test_skin.cpp: the flat-colour test skin, temporary files, and the pieces of the program the tests stand in for.
#include "tests/presentation/test_skin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "memory/memory_surface.h"
#include "presentation/skin_layout.h"
#include "presentation/status_seam.h"
#include "tests/presentation/test_services.h"

// Gives the presentation tests a repeatable world: a clock, random numbers and best scores under
// the test's control, and a skin whose colours identify each pixel's origin. ResetPresentation
// comes first and puts this state back to fixed values. A skin then goes from MakeTestSkin through
// EncodeTestSkin to WriteTestFile, whose returned path the test hands to the loader. The colour
// functions both paint the pictures and give the values expected on screen.
uint32_t testTick;
int32_t testBestScores[GameTypeCount];

int32_t BestScoreOfType(int32_t gameType) { return testBestScores[gameType]; }

uint32_t testTickStep;
void (*testTickHook)();
namespace {
// Must not be 0: the shifts and xors would then give 0 for ever. ResetPresentation seeds it.
uint32_t randomState;
}

uint32_t TickCount()
{
    // The hook runs before the tick is read, so a value it puts in testTick is the one this call
    // returns. The step is added afterwards: from 100 with a step of 5, the reads give 100, then
    // 105.
    if (testTickHook != nullptr) {
        testTickHook();
    }
    uint32_t now = testTick;
    testTick += testTickStep;
    return now;
}

// A fixed sequence (xorshift32), the same in every run of a test, so the rules' random cells can be played.
uint32_t RandomNumber()
{
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    return randomState;
}

// Returns at once and leaves the clock alone; time moves only by testTickStep or by the test
// itself.
void WaitInDelay(uint32_t) {}

TestPicture MakePicture(int32_t width, int32_t height, const std::function<uint32_t(int32_t x, int32_t y)>& color)
{
    TestPicture picture;
    picture.width = width;
    picture.height = height;
    // The cast comes before the multiplication, so the product is worked out in size_t rather than
    // in 32 bits.
    picture.pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            picture.pixels[static_cast<size_t>(y) * width + x] = color(x, y);
        }
    }
    return picture;
}

// Positions stay distinct only below 256 in each direction, which 200 x 150 keeps to: (199, 149)
// gives 0x1095C7.
uint32_t BackgroundColor(int32_t x, int32_t y) { return 0x100000u | (y & 0xFF) << 8 | (x & 0xFF); }
// Colour 2 in frame 24 gives 0x8218B0. Red starts at 0x80, apart from the background's 0x10 and
// the small sheets' 0x20 to 0x50.
uint32_t BallColorOf(int32_t color, int32_t frame) { return (0x80u + color) << 16 | frame << 8 | 0xB0u; }
uint32_t ScoreDigitColor(int32_t digit) { return 0x20005Cu | digit << 8; }
uint32_t NextColorColor(int32_t color) { return 0x30005Cu | color << 8; }
uint32_t ClockDigitColor(int32_t digit) { return 0x40005Cu | digit << 8; }
uint32_t GameTypeColor(int32_t type) { return 0x50005Cu | type << 8; }

TestSkin MakeTestSkin()
{
    TestSkin skin;
    // The values go in by position, so their order must match the field indexes such as
    // FieldTileSize.
    skin.layout = {
        TestTile, TestPitch, TestBoardX, TestBoardY,
        1,  // scoreDigitGap
        2,        2,  // score
        150,      2,  // best score
        1,        3,  // clock digit gap, group gap
        2,        135,  // clock
        150,      135,  // game type
        150,      20,        150,        35,         150, 50,  // preview places
    };
    skin.pictures[RoleBackground] = MakePicture(TestBackgroundWidth, TestBackgroundHeight, BackgroundColor);
    // Rows are colours and columns are frames: pixel (245, 23) lies in row 2, column 24.
    skin.pictures[RoleBalls] = MakePicture(BallSheetFrames * TestTile, 7 * TestTile, [](int32_t x, int32_t y) {
        return BallColorOf(y / TestTile, x / TestTile);
    });
    skin.pictures[RoleScoreDigits] =
        MakePicture(10 * TestScoreDigitWidth, TestScoreDigitHeight,
                    [](int32_t x, int32_t) { return ScoreDigitColor(x / TestScoreDigitWidth); });
    skin.pictures[RoleNextColors] = MakePicture(7 * TestPreviewCell, TestPreviewCell,
                                                [](int32_t x, int32_t) { return NextColorColor(x / TestPreviewCell); });
    skin.pictures[RoleClockDigits] =
        MakePicture(10 * TestClockDigitWidth, TestClockDigitHeight,
                    [](int32_t x, int32_t) { return ClockDigitColor(x / TestClockDigitWidth); });
    skin.pictures[RoleGameTypes] = MakePicture(3 * TestGameTypeWidth, TestGameTypeHeight,
                                               [](int32_t x, int32_t) { return GameTypeColor(x / TestGameTypeWidth); });
    return skin;
}

std::vector<uint8_t> EncodeTestSkin(const TestSkin& skin)
{
    // Owns the pixel bytes that the sources only point to, so it must live until EncodeSkin
    // returns. It has its full size from the start, so no row vector moves.
    std::vector<std::vector<uint8_t>> rows(SkinRecordCount);
    SkinImageSource sources[SkinRecordCount];
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        const TestPicture& picture = skin.pictures[i];
        // Bottom row first, blue-green-red.
        for (int32_t y = picture.height - 1; y >= 0; --y) {
            for (int32_t x = 0; x < picture.width; ++x) {
                uint32_t c = picture.pixels[static_cast<size_t>(y) * picture.width + x];
                // The cast keeps the lowest byte, blue: 0x20075C is stored as 5C, 07, 20.
                rows[i].push_back(static_cast<uint8_t>(c));
                rows[i].push_back(static_cast<uint8_t>(c >> 8));
                rows[i].push_back(static_cast<uint8_t>(c >> 16));
            }
        }
        sources[i] = SkinImageSource{picture.width, picture.height, picture.width ? rows[i].data() : nullptr};
    }
    std::vector<uint8_t> bytes;
    EXPECT_EQ(EncodeSkin(skin.layout.data(), sources, &bytes), 0);
    return bytes;
}

std::string WriteTestFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    // Null when no test is running, so call this only from a test or its SetUp.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string stem = std::string(info->test_suite_name()) + "_" + info->name() + "_" + name;
    // Parameterised tests have slashes in their names, which would be taken for directories.
    for (char& c : stem) {
        if (c == '/') {
            c = '_';
        }
    }
    std::string path = ::testing::TempDir() + "orvanta_" + stem;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr) << path;
    if (file != nullptr) {
        if (!bytes.empty()) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        }
        std::fclose(file);
    }
    return path;
}

void ResetPresentation()
{
    // The cursor's frame belongs to the surface about to be reset: taken off it first, so that no frame of
    // an earlier test is flipped back on the fresh one.
    HideBoardCursor();
    std::memset(&game, 0, sizeof game);
    // Zeroing the game is not relied on to empty the board; each cell gets its empty mark
    // explicitly.
    for (int32_t& cell : game.board) {
        cell = EmptyCell;
    }
    ResetSettings();
    std::memset(&skinLayout, 0, sizeof skinLayout);
    for (int32_t& best : testBestScores) {
        best = 100;
    }
    testTick = 0;
    testTickStep = 0;
    testTickHook = nullptr;
    // The same seed at each reset, so every test replays the same sequence.
    randomState = 2463534242u;
    ResetMemorySurface();
}
