// refused_target_tests.cpp: the sign on a refused target on real pixels: a click the rules refuse flashes the
// middle of the target cell, the jump ticks flash it off and on until it ends by itself, and a drawing over
// the cell or a new refusal ends it without leaving flipped pixels behind.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/seams.h"
#include "memory/memory_surface.h"
#include "presentation/drawing_seam.h"
#include "presentation/refused_target.h"
#include "presentation/skin_loader.h"
#include "tests/presentation/test_skin.h"

namespace {

class RefusedTarget : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPresentation();
        ASSERT_EQ(LoadSkin(WriteTestFile("refused.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
        // A red ball in the top-left corner; the bottom-right corner walled off by two balls.
        game.board[CellIndex(0, 0)] = 0;
        game.board[CellIndex(7, 8)] = 1;
        game.board[CellIndex(8, 7)] = 1;
        DrawBoard();
        HandleCellClick(0, 0);
        ASSERT_EQ(game.selected, 1);
        DrawBall(0, 0, 0, FrameRest);
        clean = memorySurface.window;
    }

    // The window shows `clean` with the sign's square over (col, row) flipped when `shown`, nothing else.
    void ExpectSign(int32_t col, int32_t row, bool shown, const std::string& what) const
    {
        int32_t x = 0;
        int32_t y = 0;
        int32_t size = 0;
        ASSERT_EQ(RefusedTargetSquare(col, row, &x, &y, &size), 1);
        int32_t width = memorySurface.windowWidth;
        for (size_t i = 0; i < clean.size(); ++i) {
            int32_t px = static_cast<int32_t>(i % width);
            int32_t py = static_cast<int32_t>(i / width);
            bool inside = shown && px >= x && py >= y && px < x + size && py < y + size;
            uint32_t expected = clean[i] ^ (inside ? XorRectangleMask : 0u);
            ASSERT_EQ(memorySurface.window[i], expected) << what << " at " << px << "," << py;
            ASSERT_EQ(BackPixel(px, py), expected) << what << " back at " << px << "," << py;
        }
    }

    std::vector<uint32_t> clean;
};

}  // namespace

TEST_F(RefusedTarget, FlashesOnTheJumpTicksAndEndsByItself)
{
    HandleCellClick(8, 8);
    EXPECT_EQ(game.selected, 1) << "the ball stays selected";
    ExpectSign(8, 8, true, "at the refusal");
    EXPECT_EQ(RefusedTargetShowing(), 1);
    for (int32_t tick = 1; tick < RefusedTargetTicks; ++tick) {
        AdvanceRefusedTarget();
        ExpectSign(8, 8, tick % 2 == 0, "tick " + std::to_string(tick));
        EXPECT_EQ(RefusedTargetShowing(), 1) << tick;
    }
    AdvanceRefusedTarget();
    ExpectSign(8, 8, false, "ended");
    EXPECT_EQ(RefusedTargetShowing(), 0);
    AdvanceRefusedTarget();
    ExpectSign(8, 8, false, "a tick after the end flips nothing");
}

TEST_F(RefusedTarget, EndsUnderADrawingOfItsCellAndMovesWithANewRefusal)
{
    struct Case {
        const char* what;
        void (*between)();
    };
    const Case cases[] = {
        {"an erased cell", [] { EraseCell(8, 8); }},
        {"the background",
         [] {
             DrawBackground();
             DrawBoard();
             DrawBall(0, 0, 0, FrameRest);
         }},
        {"a ball drawn there",
         [] {
             DrawBall(8, 8, 2, FrameRest);
             EraseCell(8, 8);
         }},
    };
    for (const Case& c : cases) {
        clean = memorySurface.window;
        HandleCellClick(8, 8);
        ExpectSign(8, 8, true, c.what);
        c.between();
        EXPECT_EQ(RefusedTargetShowing(), 0) << c.what;
        // The drawing took the sign away; no later tick flips the new pixels.
        const std::vector<uint32_t> drawn = memorySurface.window;
        for (int32_t tick = 0; tick < RefusedTargetTicks; ++tick) {
            AdvanceRefusedTarget();
        }
        EXPECT_TRUE(memorySurface.window == drawn) << c.what;
    }

    // A second refused target while the first flashes: the first cell as it was, the sign on the second.
    game.board[CellIndex(6, 8)] = 1;
    game.board[CellIndex(7, 7)] = 1;
    game.board[CellIndex(8, 6)] = 1;
    game.board[CellIndex(7, 8)] = EmptyCell;
    DrawBoard();
    EraseCell(7, 8);
    DrawBall(0, 0, 0, FrameRest);
    clean = memorySurface.window;
    HandleCellClick(8, 8);
    AdvanceRefusedTarget();
    HandleCellClick(7, 8);
    ExpectSign(7, 8, true, "the second target");
}
