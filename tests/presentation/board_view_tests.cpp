// board_view_tests.cpp: the board drawn on real pixels: background, erase source, balls, guards, clipping, release.
#include <gtest/gtest.h>

#include <string>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "presentation/board_view.h"
#include "presentation/drawing_seam.h"
#include "memory/memory_surface.h"
#include "presentation/skin_layout.h"
#include "presentation/skin_loader.h"
#include "tests/presentation/test_skin.h"

namespace {

class BoardView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPresentation();
        ASSERT_EQ(LoadSkin(WriteTestFile("board.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
    }
};

int32_t CellLeft(int32_t col) { return TestBoardX + col * TestPitch; }
int32_t CellTop(int32_t row) { return TestBoardY + row * TestPitch; }

// Every pixel of the cell's tile square, in back buffer and window alike, as `expected(dx, dy)` says.
template <typename F>
void ExpectCell(int32_t col, int32_t row, F expected, const char* what)
{
    for (int32_t dy = 0; dy < TestTile; ++dy) {
        for (int32_t dx = 0; dx < TestTile; ++dx) {
            int32_t x = CellLeft(col) + dx;
            int32_t y = CellTop(row) + dy;
            ASSERT_EQ(BackPixel(x, y), expected(dx, dy)) << what << " back " << x << "," << y;
            ASSERT_EQ(WindowPixel(x, y), expected(dx, dy)) << what << " window " << x << "," << y;
        }
    }
}

}  // namespace

TEST_F(BoardView, BallsLandOnTheirCellsAndEraseCopiesTheTopLeftCell)
{
    DrawBall(3, 5, 4, 2);
    ExpectCell(
        3, 5, [](int32_t, int32_t) { return BallColorOf(4, 2); }, "ball");
    // The strip between cells (pitch 12, tile 10) stays background.
    EXPECT_EQ(BackPixel(CellLeft(3) + TestTile, CellTop(5)), BackgroundColor(CellLeft(3) + TestTile, CellTop(5)));
    EXPECT_EQ(BackPixel(CellLeft(3), CellTop(5) - 1), BackgroundColor(CellLeft(3), CellTop(5) - 1));

    // The background under cell (3, 5) differs from that under (0, 0); erasing shows the latter.
    EraseCell(3, 5);
    ExpectCell(
        3, 5, [](int32_t dx, int32_t dy) { return BackgroundColor(TestBoardX + dx, TestBoardY + dy); }, "erased");

    DrawBallAt(1, 2, 6, 24);
    EXPECT_EQ(BackPixel(1, 2), BallColorOf(6, 24));
    EXPECT_EQ(BackPixel(10, 11), BallColorOf(6, 24));
    EXPECT_EQ(BackPixel(11, 12), BackgroundColor(11, 12));

    // Cut by the top-left corner: the part inside shows, nothing wraps round.
    DrawBallAt(-3, -4, 2, 0);
    EXPECT_EQ(WindowPixel(0, 0), BallColorOf(2, 0));
    EXPECT_EQ(WindowPixel(6, 5), BallColorOf(2, 0));
    EXPECT_EQ(WindowPixel(7, 0), BackgroundColor(7, 0));
    EXPECT_EQ(WindowPixel(0, 6), BackgroundColor(0, 6));
    EXPECT_EQ(WindowPixel(TestBackgroundWidth - 1, 0), BackgroundColor(TestBackgroundWidth - 1, 0));
}

TEST_F(BoardView, DrawBoardDrawsBallsAtRestAndLeavesEmptyCells)
{
    game.board[CellIndex(0, 0)] = 0;
    game.board[CellIndex(8, 0)] = 6;
    game.board[CellIndex(4, 4)] = 3;
    game.board[CellIndex(8, 8)] = 1;
    DrawBoard();
    ExpectCell(
        0, 0, [](int32_t, int32_t) { return BallColorOf(0, 0); }, "0,0");
    ExpectCell(
        8, 0, [](int32_t, int32_t) { return BallColorOf(6, 0); }, "8,0");
    ExpectCell(
        4, 4, [](int32_t, int32_t) { return BallColorOf(3, 0); }, "4,4");
    ExpectCell(
        8, 8, [](int32_t, int32_t) { return BallColorOf(1, 0); }, "8,8");
    // An empty cell keeps its own part of the background.
    ExpectCell(
        5, 7, [](int32_t dx, int32_t dy) { return BackgroundColor(CellLeft(5) + dx, CellTop(7) + dy); }, "empty");

    game.board[CellIndex(2, 6)] = 5;
    DrawCellBall(2, 6);
    ExpectCell(
        2, 6, [](int32_t, int32_t) { return BallColorOf(5, 0); }, "cell ball");
    game.board[CellIndex(2, 6)] = EmptyCell;
    DrawCellBall(2, 6);
    ExpectCell(
        2, 6, [](int32_t, int32_t) { return BallColorOf(5, 0); }, "empty cell keeps what it shows");
}

// Colours, frames and cells from a hostile saved file never reach outside a sheet or the board.
TEST_F(BoardView, OutOfRangeValuesDrawNothing)
{
    struct Case {
        int32_t col, row, color, frame;
    };
    const Case cases[] = {
        {0, 0, EmptyCell, 0}, {0, 0, 7, 0}, {0, 0, -2, 0}, {0, 0, 1000000, 0}, {0, 0, 0, 25},
        {0, 0, 0, -1},        {9, 0, 0, 0}, {0, 9, 0, 0},  {-1, 0, 0, 0},      {0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        memorySurface.blitCount = 0;
        DrawBall(c.col, c.row, c.color, c.frame);
        EXPECT_EQ(memorySurface.blitCount, 0) << c.col << " " << c.row << " " << c.color << " " << c.frame;
    }
    memorySurface.blitCount = 0;
    EraseCell(9, 9);
    EraseCell(-1, 3);
    DrawCellBall(9, 0);
    DrawCellBall(0, -1);
    EXPECT_EQ(memorySurface.blitCount, 0);
}

TEST_F(BoardView, BoardGeometryComesFromTheSkin)
{
    int32_t x = -1, y = -1, pitch = -1, tile = -1;
    GetBoardGeometry(&x, &y, &pitch, &tile);
    EXPECT_EQ(x, TestBoardX);
    EXPECT_EQ(y, TestBoardY);
    EXPECT_EQ(pitch, TestPitch);
    EXPECT_EQ(tile, TestTile);
}

// A pitch of 0 is a legal skin: every cell lands on the board's corner, nothing divides by it.
TEST_F(BoardView, ZeroPitchDrawsEveryCellAtTheCorner)
{
    skinLayout.cellPitch = 0;
    DrawBall(8, 8, 2, 0);
    EXPECT_EQ(BackPixel(TestBoardX, TestBoardY), BallColorOf(2, 0));
}

// A board placed outside the background (the format allows any position) draws nothing anywhere else.
TEST_F(BoardView, BoardOutsideTheBackgroundTouchesNothingElse)
{
    std::vector<uint32_t> back = memorySurface.back;
    std::vector<uint32_t> window = memorySurface.window;
    skinLayout.boardX = 65535;
    skinLayout.boardY = 65535;
    skinLayout.cellPitch = 65535;
    skinLayout.tileSize = 65535;
    game.board[CellIndex(8, 8)] = 6;
    DrawBoard();
    EraseCell(8, 8);
    EXPECT_TRUE(memorySurface.back == back);
    EXPECT_TRUE(memorySurface.window == window);
}

// The back buffer starts at 1024 x 768, which a 640 x 480 skin leaves as it is, and grows to hold the
// largest background loaded, keeping what it shows: a repaint then restores every pixel of a 1920 x 1440
// skin, and a smaller skin loaded afterwards draws into the grown buffer.
TEST(BoardViewLarge, BackBufferGrowsToHoldTheLargestBackground)
{
    ResetPresentation();
    TestSkin vga = MakeTestSkin();
    vga.pictures[RoleBackground] = MakePicture(640, 480, BackgroundColor);
    ASSERT_EQ(LoadSkin(WriteTestFile("vga.skn", EncodeTestSkin(vga)).c_str()), 0);
    EXPECT_EQ(memorySurface.backWidth, 1024);
    EXPECT_EQ(memorySurface.backHeight, 768);
    // Drawn before the growth, kept by it.
    DrawBallAt(600, 460, 5, 0);

    TestSkin large = MakeTestSkin();
    auto largeColor = [](int32_t x, int32_t y) { return 0x200000u | static_cast<uint32_t>((x * 3 + y) & 0xFFFF); };
    large.pictures[RoleBackground] = MakePicture(1920, 1440, largeColor);
    // A skin the parser refuses (cut short by a byte) changes nothing, the buffer included.
    std::vector<uint8_t> broken = EncodeTestSkin(large);
    broken.resize(broken.size() - 1);
    EXPECT_EQ(LoadSkin(WriteTestFile("broken.skn", broken).c_str()), 1);
    EXPECT_EQ(memorySurface.backWidth, 1024);
    EXPECT_EQ(BackPixel(600, 460), BallColorOf(5, 0));

    memorySurface.failNextPrepare = 1;
    EXPECT_EQ(LoadSkin(WriteTestFile("large.skn", EncodeTestSkin(large)).c_str()), 1);
    EXPECT_EQ(BackPixel(600, 460), BallColorOf(5, 0)) << "grown for a skin the platform refused, picture kept";
    ASSERT_EQ(LoadSkin(WriteTestFile("large.skn", EncodeTestSkin(large)).c_str()), 0);
    EXPECT_EQ(memorySurface.backWidth, 1920);
    EXPECT_EQ(memorySurface.backHeight, 1440);
    EXPECT_EQ(memorySurface.windowWidth, 1920);
    EXPECT_EQ(memorySurface.windowHeight, 1440);
    DrawBallAt(1915, 1435, 3, 0);
    std::vector<uint32_t> shown = memorySurface.window;
    EXPECT_EQ(WindowPixel(1919, 1439), BallColorOf(3, 0));
    EXPECT_EQ(WindowPixel(1914, 1439), largeColor(1914, 1439));
    std::fill(memorySurface.window.begin(), memorySurface.window.end(), 0u);
    PaintMemoryWindow();
    EXPECT_TRUE(memorySurface.window == shown) << "a repaint restores the whole 1920 x 1440 picture";

    ASSERT_EQ(LoadSkin(WriteTestFile("small.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
    EXPECT_EQ(memorySurface.backWidth, 1920);
    EXPECT_EQ(memorySurface.windowWidth, TestBackgroundWidth);
    DrawBall(8, 8, 2, 0);
    shown = memorySurface.window;
    std::fill(memorySurface.window.begin(), memorySurface.window.end(), 0u);
    PaintMemoryWindow();
    EXPECT_TRUE(memorySurface.window == shown);
}

// A background whose buffer would pass the limit (21846 x 1 needs 21846 x 768) is refused with message 2
// and changes nothing; a buffer at the limit is made.
TEST(BoardViewLarge, BackBufferBeyondTheLimitRefusesTheSkin)
{
    ResetPresentation();
    ASSERT_EQ(LoadSkin(WriteTestFile("small.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
    std::vector<uint32_t> window = memorySurface.window;
    TestSkin thin = MakeTestSkin();
    thin.pictures[RoleBackground] = MakePicture(21846, 1, BackgroundColor);
    std::string thinPath = WriteTestFile("thin.skn", EncodeTestSkin(thin));
    EXPECT_EQ(LoadSkin(thinPath.c_str()), 1);
    EXPECT_EQ(memorySurface.lastMessageText, SkinMessageText(SkinMessageNotValid, thinPath.c_str()));
    EXPECT_EQ(memorySurface.backWidth, 1024);
    EXPECT_EQ(memorySurface.backHeight, 768);
    EXPECT_EQ(skinLayout.backgroundWidth, TestBackgroundWidth);
    EXPECT_TRUE(memorySurface.window == window);

    EXPECT_EQ(ReserveBackBuffer(65535, 85), 1);
    EXPECT_EQ(ReserveBackBuffer(4096, 4097), 1);
    EXPECT_EQ(ReserveBackBuffer(21845, 768), 0);
    EXPECT_EQ(memorySurface.backWidth, 21845);
    EXPECT_EQ(BackPixel(TestBoardX, TestBoardY), BackgroundColor(TestBoardX, TestBoardY));
}

// A repaint after covering the window restores the last drawn state, a jump pose included.
TEST_F(BoardView, RepaintRestoresTheLastDrawnState)
{
    DrawBall(1, 1, 2, 3);
    std::vector<uint32_t> shown = memorySurface.window;
    std::fill(memorySurface.window.begin(), memorySurface.window.end(), 0u);
    PaintMemoryWindow();
    EXPECT_TRUE(memorySurface.window == shown);
}

// After shutdown released the pictures or the surface, drawing touches nothing.
TEST_F(BoardView, DrawingAfterReleaseIsANoOp)
{
    std::vector<uint32_t> back = memorySurface.back;
    ReleaseSkinPictures();
    DrawBackground();
    DrawBall(0, 0, 1, 0);
    EraseCell(2, 2);
    EXPECT_EQ(memorySurface.blitCount, 1);  // the loader's own DrawBackground
    EXPECT_TRUE(memorySurface.back == back);

    ResetPresentation();
    ASSERT_EQ(LoadSkin(WriteTestFile("again.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
    ReleaseDrawingSurface();
    memorySurface.blitCount = 0;
    DrawBackground();
    DrawBoard();
    DrawBall(0, 0, 1, 0);
    PaintMemoryWindow();
    EXPECT_EQ(memorySurface.blitCount, 0);
    EXPECT_EQ(BackPixel(0, 0), 0xFFFFFFFFu);
}
