// colour_vision.cpp: sRGB to CIELAB, the CIEDE2000 difference and the colour-blind simulation, once for the tool.
#include "tools/skintool/colour_vision.h"

#include <algorithm>
#include <cmath>

const char* const VisionNames[VisionCount] = {"normal vision", "protanopia", "deuteranopia", "tritanopia"};

namespace {

constexpr double Pi = 3.14159265358979323846;

// Machado, Oliveira and Fernandes (2009), "A Physiologically-based Model for Simulation of Color
// Vision Deficiency", IEEE TVCG 15(6), the matrices for severity 1.0 (dichromacy), applied to
// linear sRGB. Normal vision is the identity.
const double VisionMatrices[VisionCount][3][3] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}},
};

double Clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

double Radians(double degrees) { return degrees * Pi / 180; }

// The CIELAB companding of a tristimulus ratio (CIE 15:2004).
double LabF(double t)
{
    constexpr double Delta = 6.0 / 29.0;
    return t > Delta * Delta * Delta ? std::cbrt(t) : t / (3 * Delta * Delta) + 4.0 / 29.0;
}

// A hue angle in degrees, 0..360; 0 for a neutral colour.
double HueDegrees(double b, double a)
{
    if (a == 0 && b == 0) {
        return 0;
    }
    double h = std::atan2(b, a) * 180 / Pi;
    return h < 0 ? h + 360 : h;
}

}  // namespace

// The sRGB transfer function of IEC 61966-2-1.
double SrgbToLinear(int32_t value)
{
    double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double linear)
{
    double v = Clamp01(linear);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

LinearRgb SimulateVision(LinearRgb c, int32_t vision)
{
    const double(*m)[3] = VisionMatrices[vision >= 0 && vision < VisionCount ? vision : VisionNormal];
    return {Clamp01(m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b),
            Clamp01(m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b),
            Clamp01(m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b)};
}

// The sRGB primaries and D65 white of IEC 61966-2-1.
Lab LinearRgbToLab(LinearRgb c)
{
    double x = 0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b;
    double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    double z = 0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b;
    double fx = LabF(x / 0.95047);
    double fy = LabF(y);
    double fz = LabF(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// As written out in Sharma, Wu and Dalal (2005), "The CIEDE2000 Color-Difference Formula:
// Implementation Notes, Supplementary Test Data, and Mathematical Observations", Color Research
// and Application 30(1), equations 1 to 22.
double Ciede2000(Lab p, Lab q)
{
    double c1 = std::hypot(p.a, p.b);
    double c2 = std::hypot(q.a, q.b);
    double mean7 = std::pow((c1 + c2) / 2, 7);
    double g = 0.5 * (1 - std::sqrt(mean7 / (mean7 + std::pow(25.0, 7))));
    double a1 = (1 + g) * p.a;
    double a2 = (1 + g) * q.a;
    double cp1 = std::hypot(a1, p.b);
    double cp2 = std::hypot(a2, q.b);
    double h1 = HueDegrees(p.b, a1);
    double h2 = HueDegrees(q.b, a2);

    double dL = q.l - p.l;
    double dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180) {
            dh -= 360;
        } else if (dh < -180) {
            dh += 360;
        }
    }
    double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

    double meanL = (p.l + q.l) / 2;
    double meanC = (cp1 + cp2) / 2;
    double meanH = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::fabs(h1 - h2) <= 180) {
            meanH = (h1 + h2) / 2;
        } else if (h1 + h2 < 360) {
            meanH = (h1 + h2 + 360) / 2;
        } else {
            meanH = (h1 + h2 - 360) / 2;
        }
    }
    double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH)) +
               0.32 * std::cos(Radians(3 * meanH + 6)) - 0.20 * std::cos(Radians(4 * meanH - 63));
    double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    double meanC7 = std::pow(meanC, 7);
    double rc = 2 * std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7)));
    double l50 = (meanL - 50) * (meanL - 50);
    double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    double sc = 1 + 0.045 * meanC;
    double sh = 1 + 0.015 * meanC * t;
    double rt = -std::sin(Radians(2 * dTheta)) * rc;
    double l = dL / sl;
    double c = dC / sc;
    double h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}
