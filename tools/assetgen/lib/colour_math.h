#pragma once

#include <array>

namespace assetgen {

// Hue in degrees, saturation and lightness in 0..1; returns 8-bit r, g, b.
std::array<int, 3> hslToRgb8(double hueDegrees, double saturation, double lightness);

}  // namespace assetgen
