// board_cursor_tests.cpp: the keyboard cursor's frame on real pixels: shown, moved and hidden exactly, and
// kept over its cell by every drawing of the cell, through a played game and a change of skin.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "presentation/board_cursor.h"
#include "presentation/drawing_seam.h"
#include "memory/memory_surface.h"
#include "presentation/skin_layout.h"
#include "presentation/skin_loader.h"
#include "tests/presentation/played_game.h"
#include "tests/presentation/test_skin.h"

namespace {

// The fixture's 10-pixel tiles carry a frame of 2 pixels.
constexpr int32_t FrameThickness = 2;

class BoardCursor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPresentation();
        ASSERT_EQ(LoadSkin(WriteTestFile("cursor.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
    }
};

// Whether (x, y) lies in the frame of the tile whose top-left pixel is (left, top).
bool InFrame(int32_t x, int32_t y, int32_t left, int32_t top, int32_t size = TestTile, int32_t t = FrameThickness)
{
    int32_t dx = x - left;
    int32_t dy = y - top;
    if (dx < 0 || dy < 0 || dx >= size || dy >= size) {
        return false;
    }
    return dx < t || dy < t || dx >= size - t || dy >= size - t;
}

// The window shows `clean` with the frame's pixels flipped by the mask, and nothing else changed.
void ExpectFrameOver(const std::vector<uint32_t>& clean, int32_t left, int32_t top, const std::string& what,
                     int32_t size = TestTile)
{
    ASSERT_EQ(clean.size(), memorySurface.window.size()) << what;
    int32_t width = memorySurface.windowWidth;
    for (size_t i = 0; i < clean.size(); ++i) {
        int32_t x = static_cast<int32_t>(i % width);
        int32_t y = static_cast<int32_t>(i / width);
        uint32_t expected = clean[i] ^ (InFrame(x, y, left, top, size) ? XorRectangleMask : 0u);
        ASSERT_EQ(memorySurface.window[i], expected) << what << " at " << x << "," << y;
        ASSERT_EQ(BackPixel(x, y), expected) << what << " back at " << x << "," << y;
    }
}

int32_t CellLeft(int32_t col) { return TestBoardX + col * TestPitch; }
int32_t CellTop(int32_t row) { return TestBoardY + row * TestPitch; }

}  // namespace

TEST_F(BoardCursor, ShownMovedAndHiddenExactly)
{
    DrawBall(3, 5, 4, 0);
    const std::vector<uint32_t> clean = memorySurface.window;
    int32_t writes = memorySurface.blitCount;
    ShowBoardCursor(3, 5);
    ExpectFrameOver(clean, CellLeft(3), CellTop(5), "shown");
    EXPECT_GT(memorySurface.blitCount, writes) << "counted as window writes, so a front end presents them";
    // Showing it where it is does not flip it back.
    ShowBoardCursor(3, 5);
    ExpectFrameOver(clean, CellLeft(3), CellTop(5), "shown again");
    ShowBoardCursor(4, 5);
    ExpectFrameOver(clean, CellLeft(4), CellTop(5), "moved, the old cell as it was");
    ShowBoardCursor(8, 8);
    ExpectFrameOver(clean, CellLeft(8), CellTop(8), "the last cell");
    HideBoardCursor();
    EXPECT_TRUE(memorySurface.window == clean);
    HideBoardCursor();
    EXPECT_TRUE(memorySurface.window == clean) << "hiding twice flips nothing";
    ShowBoardCursor(0, 0);
    ShowBoardCursor(9, 0);
    EXPECT_TRUE(memorySurface.window == clean) << "a cell off the board hides it";
    ShowBoardCursor(-1, 4);
    EXPECT_TRUE(memorySurface.window == clean);
}

// Played with the cursor on (4, 5) and without it: every picture on the way, the frames of the path, the
// explosion and the new balls included, is the same but for the frame over the cell, which follows the
// board to its new place with the new skin. Hiding it at the end leaves the picture as if it had never been.
TEST(BoardCursorPlay, EveryDrawingOfItsCellKeepsTheFrameThere)
{
    ResetPresentation();
    ASSERT_EQ(LoadSkin(WriteTestFile("plain.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
    std::vector<ShownPicture> plain = WatchSteps(PlayedGameSteps());

    ResetPresentation();
    ASSERT_EQ(LoadSkin(WriteTestFile("plain.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
    ShowBoardCursor(4, 5);
    std::vector<ShownPicture> framed = WatchSteps(PlayedGameSteps());

    ASSERT_EQ(framed.size(), plain.size());
    ASSERT_GT(plain.size(), 50u) << "the animations were watched frame by frame";
    // The play went as its steps say: the line scored, a new ball came in on the cursor's cell.
    EXPECT_EQ(game.score, 5);
    EXPECT_EQ(game.board[CellIndex(4, 5)], 6);
    EXPECT_EQ(game.board[CellIndex(1, 8)], 1);
    EXPECT_EQ(plain.back().boardX, 52) << "the game ends on the moved board";
    for (size_t i = 0; i < plain.size(); ++i) {
        const ShownPicture& p = plain[i];
        int32_t left = p.boardX + 4 * TestPitch;
        int32_t top = p.boardY + 5 * TestPitch;
        for (size_t k = 0; k < p.window.size(); ++k) {
            int32_t x = static_cast<int32_t>(k % TestBackgroundWidth);
            int32_t y = static_cast<int32_t>(k / TestBackgroundWidth);
            uint32_t expected = p.window[k] ^ (InFrame(x, y, left, top) ? XorRectangleMask : 0u);
            ASSERT_EQ(framed[i].window[k], expected) << p.step << ", picture " << i << ", pixel " << x << "," << y;
            ASSERT_EQ(framed[i].back[k], expected) << p.step << ", picture " << i << ", back " << x << "," << y;
        }
    }
    HideBoardCursor();
    EXPECT_TRUE(memorySurface.window == plain.back().window);
}

TEST_F(BoardCursor, DrawingNothingOrANeighbourLeavesTheFrameAsItIs)
{
    game.board[CellIndex(3, 5)] = EmptyCell;
    DrawBall(4, 5, 1, 0);
    ShowBoardCursor(3, 5);
    std::vector<uint32_t> framed = memorySurface.window;
    // An empty cell draws nothing, so the frame must not be flipped again.
    DrawBall(3, 5, EmptyCell, 0);
    DrawCellBall(3, 5);
    DrawBoard();
    EXPECT_TRUE(memorySurface.window == framed);
    DrawBall(2, 5, 3, 0);
    EraseCell(4, 5);
    HideBoardCursor();
    std::vector<uint32_t> hidden = memorySurface.window;
    ResetPresentation();
    ASSERT_EQ(LoadSkin(WriteTestFile("again.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
    DrawBall(4, 5, 1, 0);
    DrawBall(2, 5, 3, 0);
    EraseCell(4, 5);
    EXPECT_TRUE(memorySurface.window == hidden) << "the same picture as drawn without a cursor";
}

// On a skin whose tiles overlap (tile 14, pitch 12) the frame lies in the 10 x 10 square no neighbour's
// tile reaches, so drawing the neighbours never cuts into it; with tiles twice the pitch, or a pitch of 0,
// there is no such square and no frame.
TEST(BoardCursorSkins, OverlappingTilesKeepTheFrameOutOfTheNeighboursReach)
{
    ResetPresentation();
    TestSkin skin = MakeTestSkin();
    skin.layout[FieldTileSize] = 14;
    skin.pictures[RoleBalls] =
        MakePicture(BallSheetFrames * 14, 7 * 14, [](int32_t x, int32_t y) { return BallColorOf(y / 14, x / 14); });
    ASSERT_EQ(LoadSkin(WriteTestFile("overlap.skn", EncodeTestSkin(skin)).c_str()), 0);
    int32_t x = 0, y = 0, size = 0;
    ASSERT_EQ(CursorFrameSquare(3, 5, &x, &y, &size), 1);
    EXPECT_EQ(x, TestBoardX + 3 * TestPitch + 2);
    EXPECT_EQ(y, TestBoardY + 5 * TestPitch + 2);
    EXPECT_EQ(size, 10);

    DrawBall(3, 5, 2, 0);
    ShowBoardCursor(3, 5);
    for (int32_t col = 2; col <= 4; ++col) {
        for (int32_t row = 4; row <= 6; ++row) {
            if (col != 3 || row != 5) DrawBall(col, row, 6, 0);
        }
    }
    std::vector<uint32_t> framed = memorySurface.window;
    HideBoardCursor();
    std::vector<uint32_t> clean = memorySurface.window;
    for (int32_t k = 0; k < 100; ++k) {
        int32_t px = x + k % 10;
        int32_t py = y + k / 10;
        bool frame = InFrame(px, py, x, y, 10);
        size_t at = static_cast<size_t>(py) * TestBackgroundWidth + px;
        EXPECT_EQ(framed[at], clean[at] ^ (frame ? XorRectangleMask : 0u));
        EXPECT_EQ(clean[at], BallColorOf(2, 0));
    }

    skinLayout.tileSize = 24;
    EXPECT_EQ(CursorFrameSquare(3, 5, &x, &y, &size), 0);
    skinLayout.tileSize = 14;
    skinLayout.cellPitch = 0;
    EXPECT_EQ(CursorFrameSquare(3, 5, &x, &y, &size), 0);
    ShowBoardCursor(1, 1);
    EXPECT_TRUE(memorySurface.window == clean);
    HideBoardCursor();
    EXPECT_TRUE(memorySurface.window == clean);
}

TEST(BoardCursorSkins, TheFrameGrowsWithTheTile)
{
    const struct {
        int32_t size, thickness;
    } cases[] = {
        {1, 1}, {2, 1}, {3, 1}, {4, 2}, {10, 2}, {20, 2}, {42, 2}, {60, 3}, {84, 4}, {126, 6}, {65535, 3276},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CursorFrameThickness(c.size), c.thickness) << c.size;
    }
}

// After shutdown has released the surface, showing and hiding the cursor draws nothing.
TEST_F(BoardCursor, NothingIsDrawnAfterTheSurfaceIsReleased)
{
    ShowBoardCursor(2, 2);
    ReleaseDrawingSurface();
    HideBoardCursor();
    ShowBoardCursor(3, 3);
    DrawBall(3, 3, 1, 0);
    EXPECT_EQ(BackPixel(0, 0), 0xFFFFFFFFu);
    EXPECT_TRUE(memorySurface.window.empty());
}
