#pragma once

#include <algorithm>
#include <cmath>

#include "tools/assetgen/lib/palette.h"

// Colour measures for checking that palette entries look as intended.
struct Look {
    double hue;        // degrees
    double chroma;     // 0..1, max - min component
    double lightness;  // 0..1, HSL lightness
    double luma;       // 0..1, perceived brightness
};

inline Look lookOf(assetgen::Rgb6 c)
{
    const double r = c.r / 63.0, g = c.g / 63.0, b = c.b / 63.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double chroma = mx - mn;
    double hue = 0;
    if (chroma > 0) {
        if (mx == r) hue = 60 * std::fmod((g - b) / chroma + 6, 6.0);
        else if (mx == g) hue = 60 * ((b - r) / chroma + 2);
        else hue = 60 * ((r - g) / chroma + 4);
    }
    return {hue, chroma, (mx + mn) / 2, 0.30 * r + 0.59 * g + 0.11 * b};
}

// Signed distance between two hues, -180..180.
inline double hueDistance(double a, double b)
{
    return std::fmod(a - b + 540.0, 360.0) - 180.0;
}
