// status_displays.h: the digit cells behind the score, best score and clock displays.
#pragma once

#include <cstdint>

constexpr int32_t DigitPlaces = 5;

// The hint option's bits: the next balls' markers on the board, their colours in the preview at the top.
constexpr int32_t HintMarkersBit = 1;
constexpr int32_t HintPreviewBit = 2;

// One score digit at place `place` (0 = most significant) of the display starting at (x, y).
void DrawScoreDigit(int32_t x, int32_t y, int32_t place, int32_t digit);
// One clock digit at place `place` of the group starting `groupOffset` pixels right of clockX.
void DrawClockDigit(int32_t groupOffset, int32_t place, int32_t digit);
