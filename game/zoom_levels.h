// zoom_levels.h: the window's zoom levels and how the View menu's shortcuts and a start choose among them.
#pragma once

#include <cstdint>

// Level z shows every pixel of the skin as z x z pixels: 100 %, 200 % and 300 %.
constexpr int32_t MinZoomLevel = 1;
constexpr int32_t MaxZoomLevel = 3;
// A screen of this many dots per inch or more is a high-DPI one; BaseDpi is the one a skin is drawn for.
constexpr int32_t HighDpiThreshold = 144;
constexpr int32_t BaseDpi = 96;

// Which levels fit the screen: bit z set when a window at level z fits the work area. Level 1 counts as
// fitting whatever the mask says: it is the skin's own size, which the window takes in any case.
constexpr uint32_t ZoomLevelBit(int32_t level) { return 1u << level; }

// The largest level, at most `wanted`, that fits (at least 1).
int32_t FittingZoomLevel(int32_t wanted, uint32_t fits);
// The shortcuts: the next level up, or down, that fits; the current level when there is none.
int32_t ZoomedInLevel(int32_t current, uint32_t fits);
int32_t ZoomedOutLevel(int32_t current, uint32_t fits);
// The level a start chooses: the kept level (0: none kept), which stays the player's choice even where it
// does not fit this screen (FittingZoomLevel then gives the level in effect); with none kept, 1, but on a
// screen of HighDpiThreshold or more the largest level up to dpi / BaseDpi (rounded down) that fits.
int32_t StartZoomLevel(int32_t kept, int32_t dpi, uint32_t fits);
