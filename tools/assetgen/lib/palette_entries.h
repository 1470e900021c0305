// The fixed entries of the standard palette (assets/palette.txt) that
// pictures draw in directly, whatever the tile or sprite.
#pragma once

namespace assetgen {

constexpr int kWhite = 1;
constexpr int kRed = 2;
constexpr int kBlack = 4;
constexpr int kYellow = 7;

}  // namespace assetgen
