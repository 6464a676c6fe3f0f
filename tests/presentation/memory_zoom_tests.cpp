// memory_zoom_tests.cpp: the zoomed window: the zoom copy's pixels and clipping, and a played game shown at
// 200 % and 300 % exactly as at 100 %, every pixel made 2 x 2 or 3 x 3, every frame of every animation; and
// the window's changes, which are all a canvas needs to show every picture.
#include <gtest/gtest.h>

#include <vector>

#include "engine/seams.h"
#include "memory/memory_surface.h"
#include "memory/pixel_zoom.h"
#include "presentation/skin_layout.h"
#include "presentation/skin_loader.h"
#include "tests/presentation/test_services.h"
#include "tests/presentation/played_game.h"
#include "tests/presentation/test_skin.h"

namespace {

constexpr uint32_t Untouched = 0xDEADBEEF;

// A 5 x 4 source whose pixels name their place.
std::vector<uint32_t> NamedSource()
{
    std::vector<uint32_t> source(20);
    for (int32_t i = 0; i < 20; ++i) source[i] = 0x1000u + static_cast<uint32_t>(i);
    return source;
}

// A canvas given only what TakeWindowChanges names, as the browser's is: resized (and blank) whenever the
// window is. Counts the pictures it was shown and those that differed from the window.
struct ChangesCanvas {
    std::vector<uint32_t> shown;
    int32_t pictures;
    int32_t wrong;
    int32_t outside;
};
ChangesCanvas canvas;

void PresentChanges()
{
    const int32_t width = memorySurface.windowWidth;
    if (canvas.shown.size() != memorySurface.window.size()) canvas.shown.assign(memorySurface.window.size(), Untouched);
    WindowRect r{};
    if (TakeWindowChanges(&r)) {
        if (r.x < 0 || r.y < 0 || r.x + r.width > width || r.y + r.height > memorySurface.windowHeight) {
            ++canvas.outside;
            return;
        }
        for (int32_t y = r.y; y < r.y + r.height; ++y) {
            for (int32_t x = r.x; x < r.x + r.width; ++x) {
                canvas.shown[static_cast<size_t>(y) * width + x] =
                    memorySurface.window[static_cast<size_t>(y) * width + x];
            }
        }
    }
    ++canvas.pictures;
    if (canvas.shown != memorySurface.window) ++canvas.wrong;
}

}  // namespace

TEST(PixelZoom, EachPixelBecomesASquareAndNothingOutsideIsTouched)
{
    const std::vector<uint32_t> source = NamedSource();
    const struct {
        const char* name;
        int32_t x, y, width, height, zoom;
        int32_t targetWidth, targetHeight;
    } cases[] = {
        {"whole source at 1", 0, 0, 5, 4, 1, 5, 4},
        {"whole source at 2", 0, 0, 5, 4, 2, 10, 8},
        {"whole source at 3 into a larger target", 0, 0, 5, 4, 3, 17, 13},
        {"inner rectangle at 3", 1, 1, 3, 2, 3, 15, 12},
        {"rectangle past the source's corner", 3, 2, 10, 10, 2, 10, 8},
        {"rectangle before the source's corner", -2, -3, 4, 5, 2, 10, 8},
        {"target smaller than the zoomed source", 0, 0, 5, 4, 3, 7, 5},
        {"huge rectangle", INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 2, 10, 8},
        {"far outside", 100000, 100000, INT32_MAX, INT32_MAX, 3, 15, 12},
        {"empty", 1, 1, 0, 3, 2, 10, 8},
        {"zoom 0 copies nothing", 0, 0, 5, 4, 0, 10, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> target(static_cast<size_t>(c.targetWidth) * c.targetHeight, Untouched);
        ZoomCopyRect(source.data(), 5, 4, target.data(), c.targetWidth, c.targetHeight, c.x, c.y, c.width, c.height,
                     c.zoom);
        for (int32_t ty = 0; ty < c.targetHeight; ++ty) {
            for (int32_t tx = 0; tx < c.targetWidth; ++tx) {
                int64_t sx = c.zoom > 0 ? tx / c.zoom : -1;
                int64_t sy = c.zoom > 0 ? ty / c.zoom : -1;
                bool inside = c.zoom > 0 && sx < 5 && sy < 4 && sx >= c.x && sy >= c.y &&
                              sx < static_cast<int64_t>(c.x) + c.width && sy < static_cast<int64_t>(c.y) + c.height;
                uint32_t expected = inside ? source[sy * 5 + sx] : Untouched;
                ASSERT_EQ(target[ty * c.targetWidth + tx], expected) << tx << "," << ty;
            }
        }
    }
}

// The played game (a jump, a path, an explosion, new balls, a new skin, a repaint) watched at 100 % and
// at 200 % and 300 %: the same number of pictures, and each zoomed window is the 100 % one with every
// pixel made zoom x zoom, while the back buffer holds the 100 % picture.
TEST(MemoryZoom, AZoomedWindowShowsEveryPictureOfThePlayPixelForPixel)
{
    ResetPresentation();
    ASSERT_EQ(LoadSkin(WriteTestFile("zoom.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
    ShowBoardCursor(4, 5);
    const std::vector<ShownPicture> unzoomed = WatchSteps(PlayedGameSteps());
    ASSERT_GT(unzoomed.size(), 50u);

    for (int32_t zoom : {2, 3}) {
        SCOPED_TRACE(zoom);
        ResetPresentation();
        SetMemoryZoom(zoom);
        ASSERT_EQ(LoadSkin(WriteTestFile("zoom.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
        ASSERT_EQ(memorySurface.windowWidth, TestBackgroundWidth * zoom);
        ASSERT_EQ(memorySurface.windowHeight, TestBackgroundHeight * zoom);
        ShowBoardCursor(4, 5);
        const std::vector<ShownPicture> zoomed = WatchSteps(PlayedGameSteps());
        ASSERT_EQ(zoomed.size(), unzoomed.size());
        const int32_t width = TestBackgroundWidth * zoom;
        for (size_t i = 0; i < zoomed.size(); ++i) {
            const std::vector<uint32_t>& small = unzoomed[i].window;
            const std::vector<uint32_t>& large = zoomed[i].window;
            ASSERT_EQ(large.size(), small.size() * zoom * zoom) << unzoomed[i].step;
            ASSERT_TRUE(zoomed[i].back == unzoomed[i].back) << unzoomed[i].step << ", picture " << i;
            for (size_t k = 0; k < large.size(); ++k) {
                int32_t x = static_cast<int32_t>(k % width);
                int32_t y = static_cast<int32_t>(k / width);
                ASSERT_EQ(large[k], small[(y / zoom) * TestBackgroundWidth + x / zoom])
                    << unzoomed[i].step << ", picture " << i << ", pixel " << x << "," << y;
            }
        }
    }
}

// A change of zoom sizes the window and repaints it from the back buffer at once; 0 counts as 1.
TEST(MemoryZoom, ChangingTheZoomResizesAndRepaints)
{
    ResetPresentation();
    ASSERT_EQ(LoadSkin(WriteTestFile("zoom.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
    DrawBall(2, 3, 5, 0);
    const std::vector<uint32_t> shown = memorySurface.window;
    SetMemoryZoom(3);
    ASSERT_EQ(memorySurface.windowWidth, 3 * TestBackgroundWidth);
    EXPECT_EQ(WindowPixel(3 * TestBackgroundWidth - 1, 3 * TestBackgroundHeight - 1),
              shown[TestBackgroundWidth * TestBackgroundHeight - 1]);
    EXPECT_EQ(WindowPixel(3 * (TestBoardX + 2 * TestPitch) + 2, 3 * (TestBoardY + 3 * TestPitch)), BallColorOf(5, 0));
    SetMemoryZoom(0);
    EXPECT_EQ(memorySurface.zoom, 1);
    EXPECT_TRUE(memorySurface.window == shown);
}

// The browser's canvas copies only what TakeWindowChanges names: it shows the window exactly at every
// picture of the played game, at 100 % and zoomed, and is told of nothing when nothing was drawn.
TEST(MemoryWindowChanges, CopyingOnlyTheChangesShowsEveryPictureOfThePlay)
{
    for (int32_t zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        ResetPresentation();
        SetMemoryZoom(zoom);
        ASSERT_EQ(LoadSkin(WriteTestFile("changes.skn", EncodeTestSkin(MakeTestSkin())).c_str()), 0);
        ShowBoardCursor(4, 5);
        canvas = ChangesCanvas{};
        PresentChanges();
        testTickHook = PresentChanges;
        for (const PlayStep& step : PlayedGameSteps()) {
            step.run();
            PresentChanges();
        }
        testTickHook = nullptr;
        EXPECT_GT(canvas.pictures, 50);
        EXPECT_EQ(canvas.wrong, 0);
        EXPECT_EQ(canvas.outside, 0);
        WindowRect none{};
        EXPECT_EQ(TakeWindowChanges(&none), 0);
        // A ball drawn: its tile alone, at the zoom (the play ends on a skin whose board lies elsewhere).
        DrawBall(2, 3, 5, 0);
        WindowRect ball{};
        ASSERT_EQ(TakeWindowChanges(&ball), 1);
        EXPECT_EQ(ball.x, (skinLayout.boardX + 2 * TestPitch) * zoom);
        EXPECT_EQ(ball.y, (skinLayout.boardY + 3 * TestPitch) * zoom);
        EXPECT_EQ(ball.width, TestTile * zoom);
        EXPECT_EQ(ball.height, TestTile * zoom);
    }
}
