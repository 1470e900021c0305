#pragma once

#include <cstdint>

#include "tools/assetgen/lib/indexed_image.h"

namespace assetgen {

// Eggs of cpsprite.dat. Egg kinds 0-3 are the chicken's egg colours green,
// red, blue, yellow (the egg ramps 96, 16, 48, 56), 4 the grey, speckled
// duck's egg.
constexpr int kEggColourRamps[4] = {96, 16, 48, 56};

// The 8 shades, light to dark, an egg kind is drawn with.
const std::uint8_t* eggShades(int eggKind);

// A rolling egg in one direction (0..7): 12 frames of 8x7. The egg lies
// across its way and rolls about its long axis, so its speckles travel
// forward over the shell.
IndexedImage drawEggPicture(int eggKind, int direction);

// One frame of it, at any size: the blown-up pictures start from it.
IndexedImage drawEggFrame(int eggKind, int direction, int frame, int width, int height, double centreX,
                          double centreY);

}  // namespace assetgen
