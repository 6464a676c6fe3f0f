// zoom_levels_test.cpp: the levels the shortcuts step to, the one a start takes, and what does not fit.
#include <gtest/gtest.h>

#include "game/zoom_levels.h"

namespace {

constexpr uint32_t Up2 = ZoomLevelBit(1) | ZoomLevelBit(2);
constexpr uint32_t Up3 = ZoomLevelBit(1) | ZoomLevelBit(2) | ZoomLevelBit(3);
// Only 300 %: cannot happen with one window, but shows that a level that does not fit is skipped.
constexpr uint32_t Only3 = ZoomLevelBit(3);

}  // namespace

TEST(ZoomLevels, ShortcutsStepToTheNextLevelThatFits)
{
    const struct {
        int32_t current;
        uint32_t fits;
        int32_t in, out;
    } cases[] = {
        {1, Up3, 2, 1},
        {2, Up3, 3, 1},
        {3, Up3, 3, 2},
        {1, Up2, 2, 1},
        {2, Up2, 2, 1},
        // Nothing above 100 % fits (an empty mask too): zooming in stays.
        {1, ZoomLevelBit(1), 1, 1},
        {1, 0, 1, 1},
        {1, Only3, 3, 1},
        {3, Only3, 3, 1},
        // A level kept from a larger screen, no longer fitting, still steps down by the levels that fit.
        {3, Up2, 3, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomedInLevel(c.current, c.fits), c.in) << c.current << " " << c.fits;
        EXPECT_EQ(ZoomedOutLevel(c.current, c.fits), c.out) << c.current << " " << c.fits;
    }
}

TEST(ZoomLevels, AStartChoosesTheKeptLevelOrOnHighDpiScreensTheLargestThatFits)
{
    const struct {
        const char* name;
        int32_t kept, dpi;
        uint32_t fits;
        int32_t level;
    } cases[] = {
        {"kept 200 %", 2, 96, Up3, 2},
        // Kept as the choice; the level in effect is the largest that fits (below).
        {"kept 300 %, the screen too small now", 3, 96, Up2, 3},
        {"kept 100 % on a high-DPI screen", 1, 192, Up3, 1},
        {"kept 300 %, nothing larger fits", 3, 288, ZoomLevelBit(1), 3},
        {"none kept, 96 DPI", 0, 96, Up3, 1},
        {"none kept, 120 DPI", 0, 120, Up3, 1},
        {"none kept, 143 DPI", 0, 143, Up3, 1},
        {"none kept, 144 DPI: 1.5 rounds down", 0, 144, Up3, 1},
        {"none kept, 192 DPI", 0, 192, Up3, 2},
        {"none kept, 192 DPI, 200 % too large", 0, 192, ZoomLevelBit(1), 1},
        {"none kept, 288 DPI", 0, 288, Up3, 3},
        {"none kept, 288 DPI, 300 % too large", 0, 288, Up2, 2},
        {"none kept, 480 DPI: at most 300 %", 0, 480, Up3, 3},
        {"a kept value out of range is none", 9, 192, Up3, 2},
        {"a negative one too", -2, 96, Up3, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartZoomLevel(c.kept, c.dpi, c.fits), c.level) << c.name;
    }
    EXPECT_EQ(FittingZoomLevel(StartZoomLevel(3, 96, Up2), Up2), 2);
    EXPECT_EQ(FittingZoomLevel(StartZoomLevel(3, 288, ZoomLevelBit(1)), ZoomLevelBit(1)), 1);
    EXPECT_EQ(FittingZoomLevel(0, Up3), 1);
    EXPECT_EQ(FittingZoomLevel(7, Up3), 3);
}
