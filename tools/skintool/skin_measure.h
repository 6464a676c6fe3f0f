// skin_measure.h: the skin tool's measure: can every player, colour-blind or not, tell the balls apart?
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "presentation/skin_format.h"
#include "tools/skintool/colour_vision.h"

// The goals a skin is measured against.
constexpr double GoalNormalDifference = 20;  // smallest CIEDE2000 difference between two balls, normal vision
constexpr double GoalViewDifference = 15;  // the same in each colour-blind view
constexpr double GoalEmblemOverlap = 0.5;  // largest intersection over union of two emblems
constexpr double GoalEmblemSpan = 0.4;  // smallest emblem width or height, as a share of the ball's diameter
constexpr double GoalEmblemLightness = 25;  // smallest L* difference between an emblem and its ball
// The frames where the ball is whole, which must show its emblem besides the resting frame 0: the
// jump (1 to 6) and the last two of the appearance.
constexpr int32_t WholeFrames[] = {1, 2, 3, 4, 5, 6, 19, 20};

// What the measure reads from one ball's picture.
struct BallReading {
    int32_t found;  // 1 when frame 0 shows a round ball
    double centreX;  // in sprite pixels
    double centreY;
    double radius;
    LinearRgb body;  // the mean colour of the body outside the emblem
    double bodyL;  // its L*
    int32_t emblemPixels;  // 0: no emblem found
    double emblemL;  // L* of the emblem's mean colour
    double emblemSpan;  // the larger of its width and height over the ball's diameter
    std::vector<uint8_t> emblem;  // tile x tile mask, 1 on the emblem
};

struct ClosestPair {
    double difference;
    int32_t first;
    int32_t second;
};

struct SkinMeasure {
    int32_t measured;  // 0: the skin lacks the pictures to measure; `problems` says why
    BallReading balls[ColorCount];
    ClosestPair closest[VisionCount];
    // The next-ball display's cells: the CIEDE2000 difference of each cell's ball from its board
    // ball (-1 when the skin has no next colours to read).
    double nextDifference[ColorCount];
    double largestOverlap;  // of two emblems
    int32_t overlapFirst;
    int32_t overlapSecond;
    std::vector<std::string> problems;  // each goal missed, in words; empty when the skin reaches them all
};

// Measures a skin as the game loads it.
void MeasureSkin(const ParsedSkin& skin, SkinMeasure* out);
// The table, one line each, for the command line.
std::string FormatMeasure(const SkinMeasure& measure, const std::string& name);
// Reads, parses and measures a skin file; `report` gets the text. Returns 0 when the skin reaches
// every goal, 1 otherwise (or when the file is not a skin).
int32_t MeasureSkinFile(const char* path, std::string* report);
