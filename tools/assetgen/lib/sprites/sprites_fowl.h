#pragma once

#include "tools/assetgen/lib/indexed_image.h"
#include "tools/assetgen/lib/sprites/sprites_source.h"

namespace assetgen {

// A fowl picture of cpsprite.dat: group 0 chicken, 1 superchicken, 2 duck,
// 3 superduck, in one direction (0..7, the game's order). Chickens and ducks
// walk in 12 frames, superfowl run in 4. The bodies, capes and leg rigs come
// from the text pictures "<species>-<view>" and "cape-<view>-<n>".
IndexedImage drawFowlPicture(const TextPictureSet& art, int group, int direction);

// The body turned to a direction, without legs or cape: what the blown-up
// pictures start from.
IndexedImage fowlBody(const TextPictureSet& art, int species, int direction);

}  // namespace assetgen
