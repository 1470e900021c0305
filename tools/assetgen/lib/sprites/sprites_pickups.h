#pragma once

#include "tools/assetgen/lib/indexed_image.h"
#include "tools/assetgen/lib/sprites/sprites_source.h"

namespace assetgen {

// The pickup effects, effect kinds 41..53 as pickup 0..12: extra time taken
// by a chicken and by a duck, superfowl, radioactive feed, the four keys taken
// by a chicken, the four taken by a duck, the raised minimum speed.
IndexedImage drawPickup(const TextPictureSet& art, int pickup);

}  // namespace assetgen
