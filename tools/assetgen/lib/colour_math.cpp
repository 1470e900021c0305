/*
 * Converts a hue, saturation and lightness colour to 8-bit red, green and blue. hslToRgb8 folds
 * and clamps its inputs, then samples hueChannel at the hue shifted by plus and minus a third for
 * red and blue, and toByte clamps and rounds each result.
 */
#include "tools/assetgen/lib/colour_math.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

double hueChannel(double p, double q, double t)
{
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

int toByte(double v)
{
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

std::array<int, 3> hslToRgb8(double hueDegrees, double saturation, double lightness)
{
    // Applying fmod twice folds any hue, negative ones too, into 0..1: -30 degrees becomes
    // 330/360.
    const double h = std::fmod(std::fmod(hueDegrees, 360.0) + 360.0, 360.0) / 360.0;
    const double s = std::clamp(saturation, 0.0, 1.0);
    const double l = std::clamp(lightness, 0.0, 1.0);
    if (s == 0) {
        const int v = toByte(l);
        return {v, v, v};
    }
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return {toByte(hueChannel(p, q, h + 1.0 / 3)), toByte(hueChannel(p, q, h)),
            toByte(hueChannel(p, q, h - 1.0 / 3))};
}

}  // namespace assetgen
