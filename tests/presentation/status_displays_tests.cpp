// status_displays_tests.cpp: score, best score, clock, preview, markers and game type on real pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "presentation/board_view.h"
#include "memory/memory_surface.h"
#include "presentation/skin_layout.h"
#include "presentation/skin_loader.h"
#include "presentation/status_displays.h"
#include "records/high_scores.h"
#include "tests/presentation/test_services.h"
#include "tests/presentation/test_skin.h"

namespace {

class StatusDisplays : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPresentation();
        ASSERT_EQ(LoadSkin(WriteTestFile("status.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
    }
};

// The digit a fixture cell shows at (x, y) in both buffers, from a sheet whose cells are `red`0d5C;
// '.' for anything else (background, another sheet).
char CellAt(int32_t x, int32_t y, uint32_t red)
{
    uint32_t back = BackPixel(x, y);
    if (back != WindowPixel(x, y) || (back >> 16) != red || (back & 0xFF) != 0x5C) {
        return '.';
    }
    return static_cast<char>('0' + ((back >> 8) & 0xFF));
}

// The five score digits from (x, y), each read at its cell's middle and at both corners.
std::string ScoreShown(int32_t x, int32_t y)
{
    std::string shown;
    for (int32_t p = 0; p < DigitPlaces; ++p) {
        int32_t left = x + p * (TestScoreDigitWidth + 1);
        char middle = CellAt(left + 3, y + 4, 0x20);
        bool whole = CellAt(left, y, 0x20) == middle &&
                     CellAt(left + TestScoreDigitWidth - 1, y + TestScoreDigitHeight - 1, 0x20) == middle;
        shown += whole ? middle : '?';
    }
    return shown;
}

// The clock as H:MM:SS, read at the five places the layout puts them (w = 5 + 1, g = 3): each digit
// must fill its cell exactly, with background on both sides.
std::string ClockShown()
{
    const int32_t w = TestClockDigitWidth + 1;
    const int32_t g = 3;
    const int32_t places[] = {2, 2 + w + g, 2 + 2 * w + g, 2 + 3 * w + 2 * g, 2 + 4 * w + 2 * g};
    const int32_t y = 135;
    std::string shown;
    for (int32_t i = 0; i < 5; ++i) {
        if (i == 1 || i == 3) {
            shown += ':';
        }
        int32_t x = places[i];
        char digit = CellAt(x, y, 0x40);
        bool whole = CellAt(x + TestClockDigitWidth - 1, y + TestClockDigitHeight - 1, 0x40) == digit &&
                     BackPixel(x - 1, y) == BackgroundColor(x - 1, y) &&
                     BackPixel(x + TestClockDigitWidth, y) == BackgroundColor(x + TestClockDigitWidth, y);
        shown += whole ? digit : '?';
    }
    return shown;
}

void SetNext(int32_t i, int32_t color, int32_t col, int32_t row) { game.next[i] = NextBall{color, col, row}; }

}  // namespace

TEST_F(StatusDisplays, ScoreShowsFiveDigitsWithLeadingZeros)
{
    struct Case {
        int32_t score;
        const char* shown;
    };
    for (Case c : {Case{0, "00000"}, Case{123, "00123"}, Case{99999, "99999"}, Case{100000, "00000"},
                   Case{1234567, "34567"}, Case{INT32_MAX, "83647"}, Case{-5, "00000"}}) {
        game.score = c.score;
        DrawScore();
        EXPECT_EQ(ScoreShown(2, 2), c.shown) << c.score;
    }
    // The places sit one gap apart: the pixel column between two digits stays background.
    EXPECT_EQ(BackPixel(2 + TestScoreDigitWidth, 2), BackgroundColor(2 + TestScoreDigitWidth, 2));
}

TEST_F(StatusDisplays, BestScoreIsTheCurrentTypesBest)
{
    testBestScores[0] = 500;
    testBestScores[1] = 34567;
    testBestScores[2] = 7;
    for (auto [type, shown] : {std::pair{0, "00500"}, std::pair{1, "34567"}, std::pair{2, "00007"}}) {
        game.gameType = static_cast<uint8_t>(type);
        DrawBestScore();
        EXPECT_EQ(ScoreShown(150, 2), shown) << type;
    }
    // The score's own place is left alone.
    EXPECT_EQ(ScoreShown(2, 2), ".....");
}

TEST_F(StatusDisplays, ClockShowsHoursMinutesSeconds)
{
    struct Case {
        uint32_t seconds;
        const char* shown;
    };
    for (Case c : {Case{0, "0:00:00"}, Case{59, "0:00:59"}, Case{3725, "1:02:05"}, Case{36000, "0:00:00"},
                   Case{45296, "2:34:56"}, Case{35999, "9:59:59"}}) {
        game.clockStart = 1000;
        testTick = 1000 + c.seconds * 1000 + 999;
        DrawClock();
        EXPECT_EQ(ClockShown(), c.shown) << c.seconds;
    }
}

TEST_F(StatusDisplays, DigitOperationsPlaceOneCellAndRefuseOtherDigits)
{
    DrawScoreDigit(100, 60, 2, 7);
    EXPECT_EQ(CellAt(100 + 2 * 7, 60, 0x20), '7');
    EXPECT_EQ(CellAt(100 + 2 * 7 + 5, 60 + 7, 0x20), '7');
    EXPECT_EQ(CellAt(100 + 2 * 7 + 6, 60, 0x20), '.');
    DrawClockDigit(20, 1, 4);
    EXPECT_EQ(CellAt(2 + 20 + 6, 135, 0x40), '4');
    memorySurface.blitCount = 0;
    for (int32_t digit : {-1, 10, 1000}) {
        DrawScoreDigit(0, 0, 0, digit);
        DrawClockDigit(0, 0, digit);
    }
    EXPECT_EQ(memorySurface.blitCount, 0);
}

TEST_F(StatusDisplays, GameTypeShowsItsCell)
{
    for (int32_t type = 0; type < 3; ++type) {
        game.gameType = static_cast<uint8_t>(type);
        DrawGameType();
        EXPECT_EQ(CellAt(150, 135, 0x50), '0' + type);
        EXPECT_EQ(CellAt(150 + TestGameTypeWidth - 1, 135 + TestGameTypeHeight - 1, 0x50), '0' + type);
    }
    memorySurface.blitCount = 0;
    game.gameType = 3;
    DrawGameType();
    DrawBestScore();
    EXPECT_EQ(memorySurface.blitCount, 0);
}

// Bit 1 of hintMode shows the colours on top, else their places are wiped from the background under
// each place; bit 0 shows markers (frame 24) on the field, else the cells are erased from the board's
// top-left cell.
TEST_F(StatusDisplays, HintModesDecidePreviewAndMarkers)
{
    SetNext(0, 2, 0, 8);
    SetNext(1, 5, 4, 3);
    SetNext(2, 0, 8, 0);
    const int32_t previewY[] = {20, 35, 50};
    for (int32_t mode = 0; mode < 4; ++mode) {
        settings.hintMode = mode;
        // Dirty every place first, so a wipe or an erase is seen.
        for (int32_t i = 0; i < 3; ++i) {
            DrawBallAt(150, previewY[i], 1, 1);
            DrawBall(game.next[i].col, game.next[i].row, 1, 1);
        }
        DrawNextPreview();
        DrawNextHints();
        for (int32_t i = 0; i < 3; ++i) {
            int32_t x = 150 + 7;
            int32_t y = previewY[i] + 7;
            uint32_t preview = BackPixel(x, y);
            EXPECT_EQ(preview, WindowPixel(x, y));
            EXPECT_EQ(preview, mode >= 2 ? NextColorColor(game.next[i].color) : BackgroundColor(x, y))
                << "mode " << mode << " place " << i;
            int32_t cx = TestBoardX + game.next[i].col * TestPitch + 9;
            int32_t cy = TestBoardY + game.next[i].row * TestPitch + 9;
            uint32_t cell = BackPixel(cx, cy);
            EXPECT_EQ(cell, WindowPixel(cx, cy));
            EXPECT_EQ(cell,
                      mode & 1 ? BallColorOf(game.next[i].color, 24) : BackgroundColor(TestBoardX + 9, TestBoardY + 9))
                << "mode " << mode << " ball " << i;
        }
    }
}

// A hint mode or a next ball that no options dialog could produce draws nothing at all.
TEST_F(StatusDisplays, HostileNextBallsAndHintModesDrawNothing)
{
    SetNext(0, 7, 0, 0);
    SetNext(1, -1, 1, 1);
    SetNext(2, 3, 12, 40);
    settings.hintMode = 3;
    memorySurface.blitCount = 0;
    DrawNextPreview();
    DrawNextHints();
    // Only next[2]'s colour is on the sheet, and only for the preview: its cell is off the board.
    EXPECT_EQ(memorySurface.blitCount, 1);
    EXPECT_EQ(BackPixel(150, 50), NextColorColor(3));

    for (int32_t mode : {-1, 4, 1000}) {
        settings.hintMode = mode;
        SetNext(0, 1, 0, 0);
        memorySurface.blitCount = 0;
        DrawNextPreview();
        DrawNextHints();
        EXPECT_EQ(memorySurface.blitCount, 0) << mode;
    }
}
