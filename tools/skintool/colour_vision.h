// colour_vision.h: colour science for the skin tool's measure: sRGB, CIELAB, CIEDE2000, colour-blind views.
#pragma once

#include <cstdint>

// A colour as light: linear sRGB, each channel 0..1.
struct LinearRgb {
    double r;
    double g;
    double b;
};

struct Lab {
    double l;
    double a;
    double b;
};

// The four ways of seeing a skin is measured in: normal vision and the three dichromacies.
enum Vision : int32_t { VisionNormal, VisionProtanopia, VisionDeuteranopia, VisionTritanopia, VisionCount };
extern const char* const VisionNames[VisionCount];

// One 8-bit sRGB channel value (0..255) as linear light, and a linear value (clamped to 0..1) back to 0..1 sRGB.
double SrgbToLinear(int32_t value);
double LinearToSrgb(double linear);
// How a colour looks to an eye of `vision` (VisionNormal returns it unchanged), clamped to the display's range.
LinearRgb SimulateVision(LinearRgb colour, int32_t vision);
// CIELAB under the D65 white of sRGB.
Lab LinearRgbToLab(LinearRgb colour);
// The CIEDE2000 colour difference (kL = kC = kH = 1).
double Ciede2000(Lab first, Lab second);
